/*
 * Checks what opening an outline file changes, on success and on failure. Each test writes a file,
 * opens it with a source name such as "onLoad", "Listbox" or "SavedOutline", and reads the outcome
 * from the window, the preferences and the flags in Methods. A good file replaces the panel's
 * settings and steps, marks its library row and is remembered as the last one; a bad file changes
 * the refAvailable flag and the two texts and leaves the earlier outline loaded. The source name
 * decides whether a message box appears and how a file that cannot be read is treated.
 */
#include "ReferenceFixture.h"

#include <QStackedWidget>

using ReferenceOutlines::OpenReference;

namespace {

// Compared in full with the content field, so the two \r breaks and the spaces at the joins of the
// literals count.
const QString olderVersion = QStringLiteral("You have older version Reference Outlines in your Library "
                                            "Folder. \r\rIf reinstalling does not work then "
                                            "please contact Storyloom Support.");

} // namespace

class ReferenceReaderTest : public ReferenceFixture
{
};

TEST_F(ReferenceReaderTest, LoadsTheOutlineAndShowsTheStepMatchingTheUsersStep)
{
    // The user's second step is selected, so the reference list should open on its own second row.
    userSteps(5, 1);
    const QString info = write(QStringLiteral("heist.slr"), OutlineSketch{});
    // The reader finds the library row by the save info in column 6. The second row's "x" matches
    // nothing and must stay unmarked.
    window->referencePanel().LibraryList->AddRow(
        QStringList{QStringLiteral("Heist"), {}, {}, {}, {}, {}, info});
    window->referencePanel().LibraryList->AddRow(
        QStringList{QStringLiteral("Other"), {}, {}, {}, {}, {}, QStringLiteral("x")});
    open(QStringLiteral("listbox"), info);

    EXPECT_TRUE(Methods::refAvailable);
    EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Heist"));
    EXPECT_EQ(window->referencePanel().RefGenre, QStringLiteral("Thriller"));
    EXPECT_EQ(QList<int>({window->referencePanel().RefLM, window->referencePanel().RefRM,
                          window->referencePanel().RefTM, window->referencePanel().RefBM}),
              QList<int>({108, 72, 36, 48}));
    EXPECT_EQ(window->referencePanel().RefOFont, QStringLiteral("Arial"));
    EXPECT_EQ(window->referencePanel().RefOSize, 14);
    EXPECT_EQ(window->referencePanel().RefSSize, 12);
    EXPECT_EQ(window->powerViewPanel().refStructure, QStringLiteral("structure of Heist"));
    EXPECT_TRUE(window->referencePanel().forceRefUpdate);
    EXPECT_FALSE(window->referencePanel().RefScriptView);

    const CanvasField& script = *window->referencePanel().RefSceneField;
    const FieldPageSettings& page = script.pageSettings();
    // Neighbouring flags have opposite values, so reading the header one field off would turn the
    // whole list around.
    EXPECT_EQ(QList<bool>({script.SmartBreaks, page.showDBottom, page.showDTop, page.showSBottom,
                           page.showSTop, page.numberContinueds}),
              QList<bool>({true, false, true, false, true, false}));
    EXPECT_EQ(page.STopLabel, QStringLiteral("CONTINUED:"));
    // Header and footer take the script's left and right margins, 108 and 72, rather than values
    // of their own.
    EXPECT_EQ(QList<int>({page.HLM, page.FLM, page.HRM, page.FRM, script.TopMargin, script.BottomMargin}),
              QList<int>({108, 108, 72, 72, 36, 48}));

    ASSERT_EQ(window->ReferenceList->ListCount(), 3);
    // Column 7 packs thirteen values into one cell, separated by colons.
    EXPECT_EQ(window->ReferenceList->Cell(2, 7), QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13"));
    EXPECT_EQ(window->ReferenceList->ListIndex(), 1);
    EXPECT_EQ(title(), QStringLiteral("2. Heist step 2"));
    EXPECT_EQ(content(), QStringLiteral("Content 2"));

    EXPECT_EQ(window->referencePanel().LibraryList->Cell(0, 7), QStringLiteral("Loaded"));
    EXPECT_EQ(window->referencePanel().LibraryList->Cell(1, 7), QString());
    EXPECT_EQ(prefs().GetString(QStringLiteral("lastRef")), ReferenceOutlines::lastRefText(info));
    EXPECT_EQ(window->ListPanel->currentIndex(), 1);
    EXPECT_EQ(window->TabsPanel->currentIndex(), 5);
    EXPECT_TRUE(boxes.isEmpty());
    // Both flags must be down again after the load; while they are up, choosing a reference step
    // shows nothing.
    EXPECT_FALSE(Methods::IndexChange);
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ReferenceReaderTest, SelectsTheLastReferenceStepPastItsEndAndNoneWithoutAUserStep)
{
    // The user is on index 5 but the outline has three steps, so the selection stops at the last
    // index, 2.
    userSteps(6, 5);
    const QString info = write(QStringLiteral("a.slr"), OutlineSketch{});
    open(QStringLiteral("onLoad"), info);
    EXPECT_EQ(window->ReferenceList->ListIndex(), 2);
    EXPECT_EQ(title(), QStringLiteral("3. Heist step 3"));

    // Without a selected user step the reference list has no selection either; it does not fall
    // back to row 0.
    userSteps(6, -1);
    open(QStringLiteral("onLoad"), info);
    EXPECT_EQ(window->ReferenceList->ListIndex(), -1);
}

TEST_F(ReferenceReaderTest, TheSecureFlagDecidesSelection)
{
    userSteps(1, 0);
    // Just "1" blocks selecting text; "0", an empty value and a non-number all allow it. The
    // blocking case runs first, so the next one also proves that a later load lifts the block.
    const struct
    {
        QString secure;
        bool selectable;
    } cases[] = {{QStringLiteral("1"), false},
                 {QStringLiteral("0"), true},
                 {QString(), true},
                 {QStringLiteral("x"), true}};
    for (const auto& c : cases) {
        OutlineSketch sketch;
        sketch.secure = c.secure;
        open(QStringLiteral("onLoad"), write(QStringLiteral("s.slr"), sketch));
        EXPECT_EQ(window->referencePanel().RefTitleField->AllowSelection, c.selectable)
            << c.secure.toStdString();
        EXPECT_EQ(window->referencePanel().RefSceneField->AllowSelection, c.selectable)
            << c.secure.toStdString();
    }
}

TEST_F(ReferenceReaderTest, SavedOutlineSelectsTheLaterOfTwoRowsWithOneSaveInfo)
{
    userSteps(1, 0);
    const QString info = write(QStringLiteral("a.slr"), OutlineSketch{});
    // Rows 0 and 2 carry the same save info with a different one between them. Both get the mark,
    // and the selection ends on the later.
    for (int row = 0; row < 3; ++row)
        window->referencePanel().LibraryList->AddRow(
            QStringList{{}, {}, {}, {}, {}, {}, row == 1 ? QStringLiteral("other") : info});
    open(QStringLiteral("SavedOutline"), info);
    EXPECT_EQ(window->referencePanel().LibraryList->Cell(0, 7), QStringLiteral("Loaded"));
    EXPECT_EQ(window->referencePanel().LibraryList->Cell(2, 7), QStringLiteral("Loaded"));
    EXPECT_EQ(window->referencePanel().LibraryList->ListIndex(), 2);
}

TEST_F(ReferenceReaderTest, AFailedLoadChangesOnlyTheFlagAndTheTexts)
{
    userSteps(2, 0);
    // A good outline is loaded first, so that each failure below has rows, a title, a mark and a
    // remembered file that it must leave alone.
    const QString good = write(QStringLiteral("good.slr"), OutlineSketch{});
    window->referencePanel().LibraryList->AddRow(QStringList{{}, {}, {}, {}, {}, {}, good});
    open(QStringLiteral("Listbox"), good);
    const QString lastRef = prefs().GetString(QStringLiteral("lastRef"));

    OutlineSketch noMark;
    noMark.header = QStringLiteral("[3.0]");
    // This header has the mark but an older version, while the one above lacks the mark. The two
    // lead to different messages.
    OutlineSketch oldVersion;
    oldVersion.header = QStringLiteral("[2.0][###]");
    // A count somewhat above the stored steps is accepted, as 5 for 2 is in a later test; 10002
    // for a single step is refused.
    OutlineSketch overshoot;
    overshoot.steps = 1;
    overshoot.stepCount = QStringLiteral("10002");
    // Four bytes of 0xff read as a signed 32-bit length give -1.
    QByteArray negative(4, '\xff');
    ReferenceCodec::Outline wideMargins = outline(OutlineSketch{});
    // The values are changed in the composed outline, so this case has to be encoded by hand
    // further down. They add up to zero, which means a check of their sum alone would let them
    // through.
    wideMargins.header[11] = QStringLiteral("2000000000");
    wideMargins.header[13] = QStringLiteral("-2000000000");
    const struct
    {
        const char* name;
        QString info;
        QString title;
        QString content;
    } cases[] = {
        {"missing", FolderItem(library + QStringLiteral("/gone.slr")).SaveInfo(),
         ReferenceOutlines::noValidFiles, olderVersion},
        {"older version", write(QStringLiteral("old.slr"), oldVersion), ReferenceOutlines::noValidFiles,
         olderVersion},
        {"negative length", write(QStringLiteral("neg.slr"), negative + "abc"),
         ReferenceOutlines::noValidFiles, olderVersion},
        {"step count far past the steps", write(QStringLiteral("n.slr"), overshoot),
         ReferenceOutlines::noValidFiles, olderVersion},
        {"margins past the page",
         write(QStringLiteral("wide.slr"),
               ReferenceCodec::encode(ReferenceCodec::compose(wideMargins), ReferenceCodec::password())),
         ReferenceOutlines::noValidFiles, olderVersion},
        {"an outline font size no menu offers",
         FolderItem(QStringLiteral(STORYLOOM_TEST_DATA "/reference-font-size-2000.slr")).SaveInfo(),
         ReferenceOutlines::noValidFiles, olderVersion},
        {"no mark", write(QStringLiteral("mark.slr"), noMark), ReferenceOutlines::noFiles,
         ReferenceOutlines::checkExtension},
    };
    for (const auto& c : cases) {
        // Boxes left from the previous case are dropped and the flag is raised again, so both
        // results belong to this load.
        boxes.clear();
        Methods::refAvailable = true;
        open(QStringLiteral("Listbox"), c.info);
        EXPECT_FALSE(Methods::refAvailable) << c.name;
        EXPECT_EQ(title(), c.title) << c.name;
        EXPECT_EQ(content(), c.content) << c.name;
        EXPECT_EQ(boxes, QStringList{QStringLiteral(
                             "Open Reference File Failed. / The chosen Reference File is not avaiable.")})
            << c.name;
        // The previous outline stays loaded behind the message.
        EXPECT_EQ(window->ReferenceList->ListCount(), 3) << c.name;
        EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Heist")) << c.name;
        EXPECT_EQ(window->referencePanel().LibraryList->Cell(0, 7), QStringLiteral("Loaded")) << c.name;
        EXPECT_EQ(prefs().GetString(QStringLiteral("lastRef")), lastRef) << c.name;
        EXPECT_FALSE(Methods::IndexChange) << c.name;
        EXPECT_FALSE(Methods::ProcessingData) << c.name;
    }

    // Only "Listbox" asks with a box.
    boxes.clear();
    // The file is one that failed with a box above; from "onLoad" the same failure shows in the
    // texts alone.
    open(QStringLiteral("onLoad"), write(QStringLiteral("old.slr"), oldVersion));
    EXPECT_EQ(title(), ReferenceOutlines::noValidFiles);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ReferenceReaderTest, SavedOutlineStopsQuietlyOnNothingReadButNotOnADamagedFile)
{
    userSteps(1, 0);
    window->referencePanel().RefTitleField->setText(QStringLiteral("kept"), false);
    Methods::refAvailable = true;
    // Nothing can be read from a missing file, and this source then leaves the flag and the title
    // as they were.
    open(QStringLiteral("SavedOutline"), FolderItem(library + QStringLiteral("/gone.slr")).SaveInfo());
    EXPECT_TRUE(Methods::refAvailable);
    EXPECT_EQ(title(), QStringLiteral("kept"));

    // This file exists and has content, so the quiet exit does not apply. The literal is split
    // because a hex escape runs on over hex digits: joined, \x05 would swallow the letters
    // "abcde".
    open(QStringLiteral("SavedOutline"), write(QStringLiteral("bad.slr"), QByteArrayLiteral("\0\0\0\x05"
                                                                                            "abcde")));
    EXPECT_FALSE(Methods::refAvailable);
    EXPECT_EQ(title(), ReferenceOutlines::noValidFiles);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ReferenceReaderTest, AStepCountBeyondTheStoredStepsAddsEmptyRows)
{
    userSteps(1, 0);
    // Two stored steps with a count of 5 give five rows: 0 and 1 are filled, and 2 to 4 are empty
    // in all eight columns.
    OutlineSketch five;
    five.steps = 2;
    five.stepCount = QStringLiteral("5");
    open(QStringLiteral("onLoad"), write(QStringLiteral("five.slr"), five));
    ASSERT_EQ(window->ReferenceList->ListCount(), 5);
    EXPECT_EQ(window->ReferenceList->Cell(1, 1), QStringLiteral("Heist step 2"));
    for (int row = 2; row < 5; ++row)
        for (int column = 0; column < 8; ++column)
            EXPECT_TRUE(window->ReferenceList->Cell(row, column).isEmpty());

    window->referencePanel().RefTitleField->setText(QStringLiteral("kept"), false);
    // Neither a non-number nor the lowest 32-bit integer yields a row, yet the load succeeds. With
    // no row to select, the title keeps its earlier text.
    for (const char* count : {"x", "-2147483648"}) {
        OutlineSketch none;
        none.stepCount = QLatin1String(count);
        open(QStringLiteral("onLoad"), write(QStringLiteral("none.slr"), none));
        EXPECT_TRUE(Methods::refAvailable) << count;
        EXPECT_EQ(window->ReferenceList->ListCount(), 0) << count;
        EXPECT_EQ(title(), QStringLiteral("kept")) << count;
    }
}

TEST_F(ReferenceReaderTest, ALinkToAnOutlineOpens)
{
    userSteps(1, 0);
    write(QStringLiteral("real.slr"), OutlineSketch{});
    // The link lies outside the library folder and points into it, so the load has to follow it to
    // reach the outline.
    ASSERT_TRUE(QFile::link(library + QStringLiteral("/real.slr"), root + QStringLiteral("/link.slr")));
    open(QStringLiteral("Listbox"), FolderItem(root + QStringLiteral("/link.slr")).SaveInfo());
    EXPECT_TRUE(Methods::refAvailable);
    EXPECT_EQ(title(), QStringLiteral("1. Heist step 1"));
}
