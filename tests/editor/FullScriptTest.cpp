/*
 * Checks that the steps of a script, joined into one field's text with a marker return after each
 * step, can be queried, loaded, read back and taken apart again. The FullScriptJoin tests look at
 * the joined strings alone; the others put stored steps into a CanvasField and ask it for text,
 * records, step numbers or the undo entry. A stored step counts its records from 1 in that step,
 * while the field counts from 1 in the whole text, so loading and reading back must reverse each
 * other's shift.
 */
#include "EditorTestSupport.h"
#include "FullScriptFixture.h"
#include "RecordingMainWindowServices.h"
#include "ScriptFieldHost.h"

#include "editor/FullScriptJoin.h"
#include "editor/RecordEdits.h"
#include "undo/UndoStack.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSignalSpy>

using FullScriptJoin::StoredStep;
using namespace FullScriptFixture;

namespace {

// A lone NUL character and not an empty string: an empty step answers with "", so a step that does
// not exist needs an answer that differs from it.
const QString notFound = QString(QChar(0));

} // namespace

TEST(FullScriptSteps, queriesAnswerByStepAndOutsideTheText)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    // a1 b2 marker3 marker4 c5 marker6: step 2 is nothing but its marker, so position 4 is a step
    // end and an empty step at once.
    loadSteps(f, {{"ab", record(1, 2)}, {"", ""}, {"c", record(1, 2)}}, 1);
    ASSERT_EQ(f.Text(), para("ab||c|"));
    EXPECT_EQ(stepNumbers(f), (QList<int>{1, 1, 1, 2, 3, 3}));
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(f.isStepEnd(p), p == 3 || p == 4 || p == 6) << p;
        EXPECT_EQ(f.isEmptyStep(p), p == 4) << p;
    }
    EXPECT_EQ(f.EditableTextLength(), 5);
    // Position 7, one past the end, still answers the last step; 8 and -1 lie further out and
    // answer 1.
    const QList<std::pair<int, int>> steps{{4, 2}, {7, 3}, {8, 1}, {-1, 1}, {5, 3}};
    for (const auto& [position, step] : steps)
        EXPECT_EQ(f.getStepNumber(position), step) << position;
    // Position 0 asks for the caret's step: a caret at 4 gives step 2, and a caret at 0 falls back
    // to step 1.
    f.SelStart = 4;
    EXPECT_EQ(f.getStepNumber(0), 2);
    f.SelStart = 0;
    EXPECT_EQ(f.getStepNumber(0), 1);
}

TEST(FullScriptSteps, stepLengthCountsTheCaretsStepWithItsMarker)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    // The steps take 1 to 4, 5 to 15 and 16 to 17, so the caret at 8 is in step 2. Ten digits and
    // the marker make 11, and the second argument's three characters raise that to 14.
    loadSteps(f, {{"abc", record(1, 2)}, {"0123456789", record(1, 2)}, {"z", record(1, 2)}}, 8);
    EXPECT_EQ(f.getStepTextLength(QString(), QString(), 0), 11);
    EXPECT_EQ(f.getStepTextLength(QString(), QStringLiteral("xyz"), 0), 14);
    // With the caret one past the end the count follows no step: the first argument's length is
    // the answer, and with both arguments empty it is the whole text's 17.
    f.SelStart = f.textLength() + 1;
    EXPECT_EQ(f.getStepTextLength(QStringLiteral("new"), QString(), 0), 3);
    EXPECT_EQ(f.getStepTextLength(QString(), QString(), 0), f.textLength());
}

TEST(FullScriptJoin, workedExampleOfTwoSteps)
{
    const auto loads = FullScriptJoin::join({{"INT. HOUSE", record(1, 1, false, true, "0.00", "0.00", 1)},
                                             {"Bob runs.", record(1, 2, false, true, "0.00", "0.00", 1)}},
                                            {0, 2, 0});
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[0].text, para("INT. HOUSE|"));
    EXPECT_EQ(loads[1].text, para("Bob runs.|"));
    const QString whole = loads[0].style + loads[1].style;
    // Step 1's ten characters put its marker at 11, and step 2 runs from 12 to its marker at 21.
    // The marker at 11 already has step 2's element, 2. The row at 12 has 0 in its fifteenth
    // place, the line break, because the marker in front is the break that opens the paragraph.
    const QString expected = QString("1|000000000000011001") + "00.000.00" + QChar(0xAC) +
                             "11|000000000000021001" + "00.000.00" + QChar(0xAC) + "12|000000000000020001" +
                             "00.000.00" + QChar(0xAC) + "21|000000000000021001" + "00.000.00" + QChar(0xAC);
    EXPECT_EQ(whole, expected);
}

TEST(FullScriptJoin, markerTakesTheNextStepsFirstParagraph)
{
    // The 2 reaches a marker only when the next step is empty: it becomes the space before of an
    // element 1 paragraph. A string that no record can be read from gives element 0 with no space.
    const FullScriptJoin::HeadingFormat heading{0, 2, 0};
    struct Case
    {
        const char* name;
        StoredStep next;
        QString marker; // the flag row of step 1's marker
    };
    const QList<Case> cases{
        {"own margins",
         {"Hi", record(1, 5, false, true, "1.50", "2.25")},
         "000000000000051000"
         "01.502.25"},
        {"empty script",
         {"", ""},
         "000000000000011002"
         "00.000.00"},
        {"malformed string",
         {"Hi", "garbage"},
         "000000000000001000"
         "00.000.00"},
    };
    for (const Case& c : cases) {
        const auto loads = FullScriptJoin::join({{"a", record(1, 2)}, c.next}, heading);
        // Step 1 is one character long, so its marker stands at 2; comparing the end leaves the
        // record at 1 out.
        EXPECT_TRUE(loads[0].style.endsWith("2|" + c.marker + QChar(0xAC)))
            << c.name << ": " << loads[0].style.toStdString();
    }
}

// Reading back drops the marker from the text and counts from the step's own start again: b stands
// at 4 in the field, and its record comes back at 1.
TEST(FullScriptWriteBack, storedFormOfEachStep)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    loadSteps(f, {{"a", record(1, 2)}, {"", ""}, {"b", record(1, 5)}}, 1);
    ASSERT_EQ(f.Text(), para("a||b|"));
    EXPECT_EQ(f.getStepText(1), "a");
    EXPECT_EQ(f.getStepStyle(1), record(1, 2));
    EXPECT_EQ(f.getStepText(2), "");
    // The lone marker holds the format of step 3's first paragraph.
    EXPECT_EQ(f.getStepStyle(2), record(1, 5));
    EXPECT_EQ(f.getStepText(3), "b");
    EXPECT_EQ(f.getStepStyle(3), record(1, 5));
    for (int step : {0, 4}) {
        EXPECT_EQ(f.getStepText(step), notFound);
        EXPECT_EQ(f.getStepStyle(step), notFound);
    }
    // An empty first step comes back with no style at all, where the empty second step above gave
    // its marker's record.
    loadSteps(f, {{"", ""}, {"b", record(1, 2)}}, 1);
    EXPECT_EQ(f.getStepText(1), "");
    EXPECT_EQ(f.getStepStyle(1), "");
}

TEST(FullScriptWriteBack, boldWordAndInnerBreakGetRecords)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    // a1 space2 b3 c4 space5 d6 break7 e8: bold goes on at 3 and off at 5, so bc alone is bold.
    // The second paragraph's record sits on the return at 7, not on e.
    const QString style =
        record(1, 2) + record(3, 2, true, false) + record(5, 2, false, false) + record(7, 5);
    loadSteps(f, {{para("a bc d|e"), style}}, 1);
    EXPECT_EQ(f.getStepStyle(1), style);
}

// Positions passed here count in the joined text: the first step fills 1 to 3, the second 4 to 6.
// In the second call 2 belongs to step 1 and 99 to nothing, so 4 and 5 have no usable record and
// must still get their step number.
TEST(FullScriptLoad, recordsOutsideTheStepAreSkippedAndNothingIsLeftUntagged)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    QSignalSpy changes(&f, &CanvasField::TextChange);
    f.FullContentMode = true;
    f.setStepTextAndStyle(para("ab|"), record(1, 2, true) + record(3, 1), 1, 2, 0);
    // A stray record far past the text and one before the step's own characters.
    f.setStepTextAndStyle(para("cd|"), record(2, 2, true, false) + record(99, 2) + record(6, 1), 2, 2, 0);
    EXPECT_EQ(f.Text(), para("ab|cd|"));
    EXPECT_EQ(stepNumbers(f), (QList<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_TRUE(f.characterFields(1).bold && f.characterFields(2).bold);
    EXPECT_FALSE(f.characterFields(4).bold || f.characterFields(5).bold);
    // A load is no edit: it flags no data change, and the two calls together give one TextChange.
    EXPECT_FALSE(f.editPass().dataChange);
    EXPECT_EQ(f.SelStart, 0);
    EXPECT_EQ(changes.count(), 1);
}

// Random steps with bold runs, inner paragraphs, first-paragraph indents and empty steps at the start,
// in the middle and at the end go into the full script and come back as they were stored.
TEST(FullScriptRoundTrip, randomStepsComeBackAsStored)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    // The seed is fixed, so a failing round fails again on the next run.
    QRandomGenerator random(1717);
    for (int round = 0; round < 20; ++round) {
        const int count = 1 + random.bounded(6);
        QList<StoredStep> steps;
        for (int k = 0; k < count; ++k) {
            // The first step is empty in every third round and the last in every fourth from round
            // 1, whatever is drawn; otherwise one step in five is.
            const bool empty =
                (k == 0 && round % 3 == 0) || (k == count - 1 && round % 4 == 1) || random.bounded(5) == 0;
            if (empty) {
                steps.append(
                    {QString(),
                     k == 0 ? QString() : record(1, 1, false, true, "0.00", "0.00", f.getSpaceBefore(1))});
                continue;
            }
            QString text;
            QString style = record(1, 2 + random.bounded(4), false, true, random.bounded(2) ? "1.25" : "0.00",
                                   random.bounded(2) ? "0.50" : "0.00");
            bool bold = false;
            const int length = 1 + random.bounded(12);
            for (int c = 1; c <= length; ++c) {
                // A return neither opens nor ends a step's text, so a text of one or two
                // characters has none. Position 1 already has the opening record, and a later
                // position gets at most one.
                const bool paragraph = c > 1 && c < length && random.bounded(6) == 0;
                text += paragraph ? QChar(13) : QChar(u'a' + random.bounded(26));
                if (paragraph) {
                    // The return's record repeats the current bold state, so a bold run goes on
                    // across it.
                    style += record(c, 2 + random.bounded(4), bold, true);
                } else if (c > 1 && random.bounded(4) == 0) {
                    bold = !bold;
                    style += record(c, 2, bold, false);
                }
            }
            steps.append({text, style});
        }
        loadSteps(f, steps, 0);
        const QString firstText = f.Text();
        const QList<charProps> firstRecords = recordCopies(f);
        for (int k = 0; k < count; ++k) {
            ASSERT_EQ(f.getStepText(k + 1), steps[k].text) << round << " step " << k + 1;
            const QString back = f.getStepStyle(k + 1);
            // Only this step's style is replaced, so a difference points to the string read back
            // from it.
            QList<StoredStep> again = steps;
            again[k].style = back;
            // What comes back loads to the same field: styles normalised, indents kept.
            loadSteps(f, again, 0);
            EXPECT_EQ(f.Text(), firstText) << round;
            EXPECT_TRUE(sameRecords(recordCopies(f), firstRecords)) << round << " step " << k + 1;
            // The stored steps go back in, so the next step is read from them and not from the
            // reload.
            loadSteps(f, steps, 0);
        }
        EXPECT_EQ(f.getStepText(count + 1), notFound);
        EXPECT_EQ(f.SelStart, 0);
    }
}

// The caret at 7 is on d in step 4; 0 stands for the caret, and 8 is that step's marker. Three
// saves therefore leave one key, the step number as text.
TEST(FullScriptWriteBack, editedStepsAreKeyedOnce)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    loadSteps(f, {{"a", record(1, 2)}, {"b", record(1, 2)}, {"c", record(1, 2)}, {"d", record(1, 2)}}, 7);
    EXPECT_EQ(f.stepsEdited.Count(), 0);
    f.saveStepChanges(0);
    f.saveStepChanges(0);
    f.saveStepChanges(8);
    EXPECT_EQ(f.stepsEdited.Count(), 1);
    EXPECT_TRUE(f.stepsEdited.HasKey(QStringLiteral("4")));
}

TEST(FullScriptModeSwitch, restoreStepModeRecordsOneEntry)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    loadSteps(f, {{"ab", record(1, 2)}, {"cd", record(1, 2)}}, 5);
    // The load comes before the reset, so the entry read below is the mode switch's own.
    host.uMgr().Reset();
    const QString whole = f.Text();
    const QList<charProps> wholeRecords = recordCopies(f);
    const RecordedMainWindow<RecordingMainWindowServices> mainWindow;
    f.FullContentMode = false;
    f.restoreStepMode(QStringLiteral("cd"), record(1, 2, true), 2, 8);
    EXPECT_EQ(f.Text(), "cd");
    // One past the two characters, as the restored step has no marker after it.
    EXPECT_EQ(f.SelStart, 3);
    auto entry = host.currentEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->menuText, "Scene Mode Change");
    EXPECT_EQ(entry->oldContents.toString(), whole);
    EXPECT_EQ(entry->newContents.toString(), "cd");
    // 5 is the caret the field had in the joined script before the switch.
    EXPECT_EQ(entry->newStartPos, 5);
    EXPECT_EQ(entry->oldStartPos, 2);
    EXPECT_TRUE(sameRecords(entry->oldStyle, wholeRecords));
    ASSERT_EQ(entry->newStyle.size(), 2);
    // The copies do not follow the field's own records.
    RecordEdits(f)[1].bold = false;
    EXPECT_TRUE(entry->newStyle[0].bold);

    // Its undo is the window's, which joins the steps again.
    host.uMgr().Undo();
    // The 8 is the type given to restoreStepMode, handed on to the window in the one call it
    // receives.
    EXPECT_EQ(mainWindow->calls, QStringList{"replayScriptModeChange 8"});
}

TEST(FullScriptModeSwitch, menuTextByTypeAndNothingRecordedWithoutUndo)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    for (const auto& [type, name] : QList<std::pair<int, QString>>{
             {1, "Script Mode Change"}, {8, "Scene Mode Change"}, {3, "Scene Mode Change"}}) {
        loadSteps(f, {{"ab", record(1, 2)}}, 1);
        host.uMgr().Reset();
        f.restoreStepMode(QString(), QString(), 1, type);
        ASSERT_TRUE(host.currentEntry());
        EXPECT_EQ(host.currentEntry()->menuText, name);
        EXPECT_TRUE(host.currentEntry()->newStyle.isEmpty());
    }
    loadSteps(f, {{"ab", record(1, 2)}}, 1);
    host.uMgr().Reset();
    // The switch still replaces the text. After the reset, an entry found below could only come
    // from this switch.
    f.Undoable = false;
    f.restoreStepMode(QStringLiteral("x"), QString(), 1, 1);
    EXPECT_EQ(f.Text(), "x");
    EXPECT_FALSE(host.currentEntry());
}

TEST(FullScriptLoad, caretIsTakenAsPassed)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    // The text has five characters, so 6 is one past its end and 0 lies before its first
    // character.
    for (int caret : {0, 1, 4, 6}) {
        loadSteps(f, {{"ab", record(1, 2)}, {"c", record(1, 2)}}, caret);
        EXPECT_EQ(f.SelStart, caret);
    }
    // For a caret this far outside, only the text is checked: the load must still finish whole.
    loadSteps(f, {{"ab", record(1, 2)}, {"c", record(1, 2)}}, 9000);
    EXPECT_EQ(f.Text(), para("ab|c|"));
}
