/*
 * Runs replaceAll on a field in a test host and checks what it leaves behind: the text, the record
 * of each character, the caret, the undo entry and the report box. A report would wait for an
 * answer, so the tests of replaceAll keep a Reports object alive, whose runner notes the box and
 * clicks its button. Positions in the field count from 1, while the record lists of an undo entry
 * count from 0. The last test asks getReplace directly for the casing that the first test checks
 * through whole replacements.
 */
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MsgWindow.h"
#include "editor/EditorLayer.h"
#include "editor/RecordEdits.h"
#include "editor/TypingFieldHost.h"
#include "support/StandInFieldWindow.h"
#include "support/StoredFormat.h"
#include "undo/UndoStack.h"

#include <QLabel>
#include <QPushButton>

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The reports shown, as "heading / explanation", each answered at once.
struct Reports
{
    Reports()
    {
        EditorLayer::install();
        // The runner is set for MsgWindow as a whole, not for one box, so only one Reports can
        // listen at a time.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            // An entry has three parts: the window title, the heading and the explanation, joined
            // by " / ".
            seen << box.windowTitle() + QStringLiteral(" / ") + box.TitleText->text() +
                        QStringLiteral(" / ") + box.ExplanationText->text();
            box.Button1->click();
        });
    }
    // The runner holds this object's address and must not outlive it, or a later box would write
    // into a destroyed list.
    ~Reports() { MsgWindow::setModalRunner({}); }

    QStringList seen;
};

// One call of replaceAll and the text it must leave. The strings are read as UTF-8, so quotes and
// accented letters reach the field as single characters.
struct Case
{
    const char* text;
    const char* find;
    const char* replacement;
    bool wholeWord;
    bool matchCase;
    const char* expected;
};

TEST(ReplaceAll, matchesLeftmostWithoutOverlapAndRecasesEachOccurrence)
{
    // In "aaa" the first two letters match and the third is left over, giving "bba"; "cat" to
    // "cats" shows that inserted text is not searched again. For whole words, quotes and the pound
    // sign end a word but an accented letter does not. Casing follows each occurrence, even when
    // the search matches case: "BOB" gives "ROBERT" and "Bob" gives "Robert". An occurrence
    // without letters, such as "1999", counts as upper case, and one that starts with an
    // apostrophe gets a capital. "McDonald" shows that a capitalised result keeps the inner
    // capitals as typed.
    const Case cases[] = {
        {"aaaa", "aa", "bb", false, false, "bbbb"},
        {"aaa", "aa", "bb", false, false, "bba"},
        {"abab", "ab", "x", false, false, "xx"},
        {"cat cat", "cat", "cats", false, false, "cats cats"},
        {"cat, catalog (cat)", "cat", "dog", true, false, "dog, catalog (dog)"},
        {"\u201Ccat\u201D \u201Acat\u00A3 \u00E9cat", "cat", "dog", true, false,
         "\u201Cdog\u201D \u201Adog\u00A3 \u00E9cat"},
        {"Bob BOB bob", "bob", "robert", false, false, "Robert ROBERT robert"},
        {"Bob BOB bob", "Bob", "robert", false, true, "Robert BOB bob"},
        {"in 1999", "1999", "the year", false, false, "in THE YEAR"},
        {"'tis here", "'tis", "it is", false, false, "It is here"},
        {"Bob", "bob", "mcDonald", false, false, "McDonald"},
        {"\u00E9t\u00E9 \u00C9T\u00C9", "\u00E9t\u00E9", "summer", false, false, "summer SUMMER"},
    };
    for (const Case& c : cases) {
        // A new listener and a new host for each row, so no text, caret or history carries over
        // from the row before.
        const Reports reports;
        TypingFieldHost host;
        host.load(QString::fromUtf8(c.text), 1);
        host.field->replaceAll(QString::fromUtf8(c.find), QString::fromUtf8(c.replacement), c.wholeWord,
                               c.matchCase, QStringLiteral("Find"));
        EXPECT_EQ(host.field->Text(), QString::fromUtf8(c.expected)) << c.text << " / " << c.find;
        EXPECT_TRUE(host.consistent()) << c.text;
    }
}

// The report quotes the search text and the replacement as they were passed, although the first
// occurrence in the text became "Robert". One hit reads "1 time", two read "2 times".
TEST(ReplaceAll, reportsTheCountAndTheReplacementAsTyped)
{
    const Reports reports;
    TypingFieldHost host;
    host.load(QStringLiteral("Bob met bob"), 1);
    host.field->replaceAll(QStringLiteral("bob"), QStringLiteral("robert"), false, false,
                           QStringLiteral("Find"));
    host.load(QStringLiteral("Bob met"), 1);
    host.field->replaceAll(QStringLiteral("met"), QStringLiteral("saw"), false, false,
                           QStringLiteral("Spell"));
    // The text is "Bob saw" by now, so nothing matches and the failure report follows. The two
    // flags checked below are therefore read after a run that found nothing.
    host.field->replaceAll(QStringLiteral("x"), QStringLiteral("y"), false, false, QStringLiteral("Find"));
    EXPECT_EQ(
        reports.seen,
        (QStringList{
            QStringLiteral(
                "Replace All. / Replace All Complete. / \"bob\" was replaced by \"robert\" 2 times."),
            QStringLiteral("Replace All. / Replace All Complete. / \"met\" was replaced by \"saw\" 1 time."),
            QStringLiteral("Replace All. / Replace All Failed. / The text \"x\" could not be found.")}));
    EXPECT_FALSE(Methods::updatingScenes);
    EXPECT_FALSE(Methods::FoundWord);
}

// Only the first letter of "cat" is bold and coloured. All six letters of "kitten" must take that
// style, not just the three that had a record before, and the space at position 7 must stay plain.
// The caret ends behind the last replacement, at 1 + 6 = 7.
TEST(ReplaceAll, longerReplacementsTakeTheFirstCharactersStyle)
{
    const Reports reports;
    TypingFieldHost host;
    host.load(QStringLiteral("cat dog"), 1);
    RecordEdits(*host.field)[1].bold = true;
    RecordEdits(*host.field)[1].textcolor = 0xFF0000;
    host.field->replaceAll(QStringLiteral("cat"), QStringLiteral("kitten"), false, false,
                           QStringLiteral("Find"));
    ASSERT_EQ(host.field->Text(), QStringLiteral("kitten dog"));
    for (int p = 2; p <= 6; ++p) {
        EXPECT_TRUE(host.field->characterFields(p).bold) << p;
        EXPECT_EQ(host.field->characterFields(p).textcolor, 0xFF0000u) << p;
    }
    EXPECT_FALSE(host.field->characterFields(7).bold);
    EXPECT_EQ(host.field->SelStart, 7);
}

// Each record of "xAByAB" coloured by its position (1 to 6): the records after replacing every "AB", and
// the undo entry's copies of the records before and after.
TEST(ReplaceAll, everyRecordFollowsItsOccurrenceAndTheEntryKeepsBothSides)
{
    struct RecordCase
    {
        const char* replacement;
        const char* text;
        QList<ColorValue> colours;
    };
    // A replacement longer than, as long as and shorter than the two letters it replaces. Even at
    // equal length the second letter takes the colour of the first: "QR" gives 2, 2 and not 2, 3.
    // With "Q" the records 3 and 6 drop out.
    const RecordCase cases[] = {
        {"QRS", "xQRSyQRS", {1, 2, 2, 2, 4, 5, 5, 5}},
        {"QR", "xQRyQR", {1, 2, 2, 4, 5, 5}},
        {"Q", "xQyQ", {1, 2, 4, 5}},
    };
    // Reads the half-open range from up to but not including to. The field is read from 1 to
    // propsBound() + 1 and the entry from 0 to its size, so both yield one colour per character.
    const auto coloursOf = [](const auto& records, qsizetype from, qsizetype to) {
        QList<ColorValue> colours;
        for (qsizetype p = from; p < to; ++p)
            colours << records[p].textcolor;
        return colours;
    };
    for (const RecordCase& c : cases) {
        const Reports reports;
        TypingFieldHost host;
        host.load(QStringLiteral("xAByAB"), 1);
        for (int p = 1; p <= 6; ++p)
            RecordEdits(*host.field)[p].textcolor = ColorValue(p);
        host.field->replaceAll(QStringLiteral("AB"), QString::fromUtf8(c.replacement), false, true,
                               QStringLiteral("Find"));
        ASSERT_EQ(host.field->Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(coloursOf(host.field->wholeRecords(), 1, host.field->propsBound() + 1), c.colours)
            << c.replacement;
        const auto entry = host.currentEntry();
        ASSERT_TRUE(entry);
        EXPECT_EQ(coloursOf(entry->oldStyle, 0, entry->oldStyle.size()),
                  QList<ColorValue>({1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(coloursOf(entry->newStyle, 0, entry->newStyle.size()), c.colours);
        // Colours 3 and 6 are in no record after the replacement, so undo can bring them back only
        // from the entry's old copies.
        host.uMgr().Undo();
        EXPECT_EQ(coloursOf(host.field->wholeRecords(), 1, host.field->propsBound() + 1),
                  QList<ColorValue>({1, 2, 3, 4, 5, 6}));
    }
}

// The first record also carries the format of its paragraph, so deleting the text it stands on
// must not lose that format. Record 4, made bold here, moves to position 1 when "ab " goes. The
// result has to be a paragraph record with the old alignment and spacing, but without the bold.
TEST(ReplaceAll, anEmptyReplacementAtTheStartRepairsTheFirstParagraphRecord)
{
    const Reports reports;
    TypingFieldHost host;
    host.load(QStringLiteral("ab cd"), 1);
    RecordEdits(*host.field).paragraphRecord(1).setAlignment(2);
    RecordEdits(*host.field).paragraphRecord(1).setSpacebefore(12);
    RecordEdits(*host.field)[4].bold = true;
    host.field->replaceAll(QStringLiteral("ab "), QString(), false, false, QStringLiteral("Find"));
    ASSERT_EQ(host.field->Text(), QStringLiteral("cd"));
    const charProps& first = host.field->wholeRecord(1);
    EXPECT_TRUE(first.isLineBreak);
    EXPECT_EQ(storedFormat(first).alignment, 2);
    EXPECT_EQ(storedFormat(first).spacebefore, 12);
    EXPECT_FALSE(first.bold);
    EXPECT_EQ(first.textcolor, 0u);

    // Replacing the whole text leaves the one record of an empty text.
    host.field->replaceAll(QStringLiteral("cd"), QString(), false, false, QStringLiteral("Find"));
    EXPECT_EQ(host.field->Text(), QString());
    EXPECT_EQ(host.field->propsBound(), 1);
}

// Typing and undoing first leaves an entry that can still be redone. A run that finds nothing must
// neither add an entry nor move the index, since either would disturb that redo.
TEST(ReplaceAll, nothingFoundLeavesTheHistoryAlone)
{
    const Reports reports;
    TypingFieldHost host;
    host.load(QStringLiteral("cat"), 4);
    host.type(QStringLiteral("s"));
    host.uMgr().Undo();
    const auto entries = host.uMgr().actions;
    const int index = host.uMgr().index;
    host.field->replaceAll(QStringLiteral("dog"), QStringLiteral("cat"), false, false,
                           QStringLiteral("Find"));
    EXPECT_EQ(host.uMgr().actions, entries);
    EXPECT_EQ(host.uMgr().index, index);
    EXPECT_EQ(host.field->Text(), QStringLiteral("cat"));
    EXPECT_FALSE(Methods::updatingScenes);
}

// One entry covers both replacements, so a single undo restores the text, the caret at 2 and the
// italic record 5. After redo the second "dogs" starts at position 6, which is italic because it
// follows the first letter of the second "cat". The caret returns to 10, behind the ninth and last
// character.
TEST(ReplaceAll, undoAndRedoBringBackTextStylesAndCarets)
{
    const Reports reports;
    TypingFieldHost host;
    host.load(QStringLiteral("cat cat"), 2);
    RecordEdits(*host.field)[5].italic = true;
    host.field->replaceAll(QStringLiteral("cat"), QStringLiteral("dogs"), false, false,
                           QStringLiteral("Find"));
    ASSERT_EQ(host.field->Text(), QStringLiteral("dogs dogs"));
    EXPECT_EQ(host.field->SelStart, 10);
    ASSERT_TRUE(host.currentEntry());
    EXPECT_EQ(host.currentEntry()->menuText, QStringLiteral("Replace All"));
    EXPECT_EQ(host.uMgr().actions.size(), 1);

    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("cat cat"));
    EXPECT_EQ(host.field->SelStart, 2);
    EXPECT_TRUE(host.field->characterFields(5).italic);
    EXPECT_FALSE(host.field->characterFields(4).italic);
    host.uMgr().Redo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("dogs dogs"));
    EXPECT_EQ(host.field->SelStart, 10);
    EXPECT_TRUE(host.field->characterFields(6).italic);
    EXPECT_TRUE(host.consistent());
}

// The text does contain "cat", so the empty list shows that a read-only field ends the run without
// even the failure report.
TEST(ReplaceAll, aReadOnlyFieldChangesNothingAndReportsNothing)
{
    const Reports reports;
    TypingFieldHost host([](CanvasField& f) { f.ReadOnly = true; });
    host.load(QStringLiteral("cat"), 1);
    host.field->replaceAll(QStringLiteral("cat"), QStringLiteral("dog"), false, false,
                           QStringLiteral("Find"));
    EXPECT_EQ(host.field->Text(), QStringLiteral("cat"));
    EXPECT_TRUE(reports.seen.isEmpty());
}

TEST(ReplaceAll, aReplacementTellsOfTheChangedParagraphsInEitherView)
{
    const Reports reports;
    // Lives across both rounds, so the check after the loop covers the two views together.
    const PostedActions posted;
    for (const bool fullScript : {false, true}) {
        TypingFieldHost host;
        host.load(QStringLiteral("cat"), 1);
        host.field->FullContentMode = fullScript;
        const QSignalSpy told(host.field, &CanvasField::ParagraphsChange);
        host.field->replaceAll(QStringLiteral("cat"), QStringLiteral("dog"), false, false,
                               QStringLiteral("Find"));
        EXPECT_TRUE(host.field->saveAllSteps);
        // Whether the list stands for this text is its owner's to know.
        EXPECT_FALSE(told.isEmpty()) << "the scene list's owner told of the changed paragraphs";
    }
    EXPECT_TRUE(posted.names.isEmpty());
}

TEST(ReplaceAll, getReplaceRecasesLikeTheSelection)
{
    TypingFieldHost host;
    // Start, length and expected result. With nothing selected there are no letters to judge by,
    // and the answer is upper case, as for "1999" in the first test.
    const std::tuple<int, int, QString> cases[] = {{1, 3, QStringLiteral("Them")},
                                                   {5, 3, QStringLiteral("THEM")},
                                                   {9, 3, QStringLiteral("them")},
                                                   {1, 0, QStringLiteral("THEM")}};
    for (const auto& [start, length, expected] : cases) {
        host.load(QStringLiteral("Teh TEH teh"), start, length);
        EXPECT_EQ(host.field->editing().getReplace(QStringLiteral("them")), expected) << start;
    }
}

} // namespace
