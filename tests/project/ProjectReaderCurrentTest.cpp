/*
 * Checks how ProjectReader::readCurrent fills a live window from a project given as a list of
 * numbered fields. Each test lets body() build that list from the fields it cares about, passes it
 * through read(), and then compares lists, text fields, preferences and Methods values with what
 * the fields said. These targets outlive a single read, so several tests first put in values that
 * differ from the expected ones, or read more than once, to show that old content is really
 * replaced.
 */
#include "ReaderFixture.h"

#include "app/MethodsState.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "project/MethodsSections.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>

namespace {

class CurrentLayout : public ReaderFixture
{
protected:
    // A new ProjectReader serves every call, so successive reads share only the window, the
    // preferences and the Methods values. The source matters to the test of the saved active
    // field, where code 7 leads to a different page for ClickedFile than for Menu; the other tests
    // keep the default.
    void read(const QStringList& fields, const QString& source = QStringLiteral("Menu"))
    {
        ProjectReader(*window, source).readCurrent(fields);
    }
};

} // namespace

// Field 2 announces three steps, but the labels decide how many are taken. "1." and "2." match
// their places, then "4." stands where "3." is due, so reading stops with two rows and "Four"
// never reaches the list.
TEST_F(CurrentLayout, readsTheProjectFieldsAndStopsTheStepsAtTheFirstLabelOutOfStep)
{
    window->characterPanel().CharacterList->AddRow(QStringLiteral("OLD"));
    Methods::Copyright = QStringLiteral("old");
    read(body({{1, QStringLiteral("Title\tAuthor\t1/2/2026\tCopy\tGenre\tTheme\tLogline\t")},
               {2, QStringLiteral("3")},
               {8, stepCells(QStringLiteral("1."), QStringLiteral("One")) + stepCells(QStringLiteral("2.")) +
                       stepCells(QStringLiteral("4."), QStringLiteral("Four"))}}));
    EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Title"));
    EXPECT_EQ(Methods::Author, QStringLiteral("Author"));
    EXPECT_EQ(Methods::CreationDate, QStringLiteral("1/2/2026"));
    EXPECT_EQ(Methods::Copyright, QStringLiteral("Copy"));
    EXPECT_EQ(Methods::Logline, QStringLiteral("Logline"));
    ASSERT_EQ(window->OutlineList->ListCount(), 2);
    EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("One"));
    EXPECT_EQ(window->OutlineList->Cell(1, 0), QStringLiteral("2."));
    EXPECT_EQ(window->OutlineList->Cell(1, 11), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_EQ(window->characterPanel().CharacterList->ListCount(), 0);
}

// Both lists must keep at least one row for the panels to work on. With a step count of 0 the
// reader adds an empty step "1.", and the saved row 5 is brought back to row 0, the only one there
// is. The task list likewise gets one row with an empty title.
TEST_F(CurrentLayout, aFileWithoutStepsOrTasksGetsTheEmptyOnesOfANewProject)
{
    read(body({{2, QStringLiteral("0")}, {3, QStringLiteral("5")}}));
    ASSERT_EQ(window->OutlineList->ListCount(), 1);
    EXPECT_EQ(window->OutlineList->Cell(0, 0), QStringLiteral("1."));
    EXPECT_EQ(window->OutlineList->Cell(0, 11), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_EQ(window->OutlineList->ListIndex(), 0);
    EXPECT_EQ(Methods::CurrentStep, 1);
    ASSERT_EQ(window->STList->ListCount(), 1);
    EXPECT_EQ(window->STList->Cell(0, 1), QString());
}

TEST_F(CurrentLayout, fillsTasksAndCharactersAndSelectsFromTheSavedRows)
{
    const QString steps =
        stepCells(QStringLiteral("1.")) + stepCells(QStringLiteral("2.")) + stepCells(QStringLiteral("3."));
    // The saved texts go into fields 3 and 4; the numbers are the rows that must be selected
    // afterwards. A step row of -1 or 9 becomes the last of three, row 2. Tasks differ: -1 stays
    // "nothing selected", while 9 becomes the last of two, row 1.
    struct Case
    {
        QString savedStep, savedTask;
        int step, task;
    };
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("0"), 1, 0},
        {QStringLiteral("-1"), QStringLiteral("-1"), 2, -1},
        {QStringLiteral("9"), QStringLiteral("9"), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedStep.toStdString());
        // A task takes six cells, with its check mark first and its title second, so the text in
        // field 9 makes two rows. A character takes three: name, profile and key.
        read(body({{2, QStringLiteral("3")},
                   {3, c.savedStep},
                   {4, c.savedTask},
                   {8, steps},
                   {9, QStringLiteral("TRUE\tDone\t\t\t\t\tfalse\tOpen\t\tInfo\t\t\t")},
                   {11, QStringLiteral("ANN\tprofile\tKEYA\tBOB\tprofile\tKEYB\tBEN\tprofile\tKEYB\t")}}));
        EXPECT_EQ(window->OutlineList->ListIndex(), c.step);
        EXPECT_EQ(Methods::CurrentStep, c.step + 1);
        EXPECT_EQ(window->STList->ListIndex(), c.task);
        EXPECT_EQ(window->storyTaskPanel().CurrentTaskIndex, c.task);
    }
    // The same file was read three times, so counts of 2 and 3 also prove that rows are replaced
    // and do not pile up from read to read.
    ASSERT_EQ(window->STList->ListCount(), 2);
    EXPECT_TRUE(window->STList->CellCheck(0, 0));
    EXPECT_FALSE(window->STList->CellCheck(1, 0));
    EXPECT_EQ(window->STList->Cell(1, 3), QStringLiteral("Info"));
    ASSERT_EQ(window->characterPanel().CharacterList->ListCount(), 3);
    EXPECT_EQ(window->characterPanel().CharacterList->ListIndex(), 0);
    EXPECT_EQ(Methods::charDict.Value(QStringLiteral("KEYA")), QStringLiteral("ANN"));
    // Of two rows with one key the later name wins.
    EXPECT_EQ(Methods::charDict.Value(QStringLiteral("KEYB")), QStringLiteral("BEN"));

    // Without characters there is nothing to select, so the index must fall back to -1 and not
    // stay on the earlier row 0.
    read(body({}));
    EXPECT_EQ(window->characterPanel().CharacterList->ListIndex(), -1);
}

TEST_F(CurrentLayout, handsEachSectionToItsOwner)
{
    prefs().PutString(QStringLiteral("TM"), QStringLiteral("1.25"));
    prefs().PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(MORE!)"));
    prefs().PutString(QStringLiteral("SlugLM"), QStringLiteral("1.75"));
    // The section texts are taken while the preferences hold the distinctive values. The loop
    // below then overwrites those preferences with 0.50, so the checks can pass only if reading
    // the sections brings the values back.
    const QString layout = Methods::getLayoutData();
    const QString mores = Methods::getMCData();
    const QString elements = Methods::getElementData();
    for (const char* key : {"TM", "DBottomLabel", "SlugLM"})
        prefs().PutString(QLatin1String(key), QStringLiteral("0.50"));
    read(body({{10, QStringLiteral("structure")},
               {12, QStringLiteral("title page")},
               {13, elements},
               {15, mores},
               {16, layout}}));
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.25"));
    EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().DBottomLabel, QStringLiteral("(MORE!)"));
    EXPECT_EQ(window->scriptPage().ScriptField->elementDict.Value(QStringLiteral("SlugLM")).toString(),
              QStringLiteral("1.75"));
    EXPECT_EQ(sectionNames(), QStringList{QStringLiteral("structure")});
}

TEST_F(CurrentLayout, appliesTheViewSettings)
{
    // Fields that wrap as printed take a zoom of their own.
    window->scriptPage().ScriptField->PrintWrap = true;
    window->titlePagePanel().TPField->PrintWrap = true;
    // The colour is nine digits, three for each channel: 010020030 gives 10, 20, 30. With a
    // screenDPI of 72 the left scene number margin of 1.25 becomes 90, while the saved right
    // margin of 0.00 is not taken and 0.75, or 54, stands in its place.
    read(body({{18, QStringLiteral("150%\t1\t1\t010020030\t0\t1\t1\t1\t0\t1\t0\t1\t1.25\t0.00\t")}}));
    EXPECT_FLOAT_EQ(window->scriptPage().ScriptField->Zoom, 1.5F);
    EXPECT_FLOAT_EQ(window->titlePagePanel().TPField->Zoom, 1.5F);
    EXPECT_EQ(window->commandSurface().lastZoom, QStringLiteral("150%"));
    // A percentage is applied during the read, so no zoom may be left waiting in fileZoom, and
    // loadingFile must be down again once the read is over.
    EXPECT_TRUE(Methods::fileZoom.isEmpty());
    EXPECT_FALSE(Methods::loadingFile);
    EXPECT_TRUE(window->scriptPage().ScriptField->PageView);
    EXPECT_TRUE(window->titlePagePanel().TPField->options().ShowPageBreak);
    EXPECT_TRUE(window->scriptPage().ScriptField->ScriptFormat);
    EXPECT_TRUE(window->stepFields().TitleField->SlugFormat);
    EXPECT_TRUE(window->scriptPage().ScriptField->sceneNumberLeft);
    EXPECT_FALSE(window->scriptPage().ScriptField->sceneNumberRight);
    EXPECT_FLOAT_EQ(window->scriptPage().ScriptField->pageSettings().sceneNumberLM,
                    1.25F * CanvasFieldGlobals::screenDPI);
    EXPECT_FLOAT_EQ(window->scriptPage().ScriptField->pageSettings().sceneNumberRM,
                    0.75F * CanvasFieldGlobals::screenDPI);
    // Cards across 0 would divide the card width by zero.
    EXPECT_EQ(window->stepCardsPanel().CardCanvas->cardsAcross, 3);
    EXPECT_TRUE(window->stepCardsPanel().CardCanvas->showPVColor);
    EXPECT_EQ(prefs().GetColor(QStringLiteral("HighlightColor")), QColor(10, 20, 30));
}

// "Page Width" is not a percentage, so no factor can be taken from it. The reader selects the menu
// entry and leaves the text in fileZoom, while the field's zoom and the user's own Zoom preference
// of 125% must stay as they were.
TEST_F(CurrentLayout, pageWidthSelectsItsEntryWithoutZoomingTheFields)
{
    const float before = window->scriptPage().ScriptField->Zoom;
    prefs().PutString(QStringLiteral("Zoom"), QStringLiteral("125%"));
    read(body({{18, QStringLiteral("Page Width\t1\t1\t253227192\t4\t0\t1\t0\t0\t0\t0\t0\t0.75\t0.75\t")}}));
    EXPECT_EQ(window->commandSurface().ZoomMenu->currentIndex(), 4);
    EXPECT_EQ(Methods::fileZoom, QStringLiteral("Page Width"));
    EXPECT_FLOAT_EQ(window->scriptPage().ScriptField->Zoom, before);
    EXPECT_EQ(window->stepCardsPanel().CardCanvas->cardsAcross, 4);
    EXPECT_EQ(prefs().GetString(QStringLiteral("Zoom")), QStringLiteral("125%"));
}

TEST_F(CurrentLayout, showsThePageOfTheSavedActiveField)
{
    struct Case
    {
        QString code, source;
        int page;
        bool titlePageLater;
    };
    // Code 7 shows page 10 at once when the source is Menu, but for ClickedFile the first page
    // stays up and setTitlePageFromFile records that the title page is still to come. Code 14
    // leaves page 0 showing.
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("Menu"), 0, false},
        {QStringLiteral("3"), QStringLiteral("Menu"), 1, false},
        {QStringLiteral("4"), QStringLiteral("Menu"), 2, false},
        {QStringLiteral("7"), QStringLiteral("Menu"), 10, false},
        {QStringLiteral("7"), QStringLiteral("ClickedFile"), 0, true},
        {QStringLiteral("9"), QStringLiteral("Recent"), 9, false},
        {QStringLiteral("14"), QStringLiteral("Menu"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.code + c.source).toStdString());
        // Both the page and the flag survive a read, so they are put back before each case;
        // otherwise a case expecting page 0 could fail because of the one before it.
        window->TabsPanel->setCurrentIndex(0);
        Methods::setTitlePageFromFile = false;
        read(body({{5, c.code}}), c.source);
        EXPECT_EQ(window->TabsPanel->currentIndex(), c.page);
        EXPECT_EQ(Methods::setTitlePageFromFile, c.titlePageLater);
    }
    // The flag belongs to Methods and not to the window, so it is cleared for whatever test runs
    // next.
    Methods::setTitlePageFromFile = false;
}
