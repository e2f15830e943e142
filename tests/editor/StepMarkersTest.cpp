/*
 * Checks that the steps of a full script keep their end markers when an edit reaches across them.
 * saveStepMarkers keeps the markers of the selection in stepBreakText and stepBreakProps before
 * the text goes, and addStepMarkers puts them back afterwards and empties that store. Both work on
 * the field's one store, so their order matters, and a refused edit has to clear it too. A random
 * sweep then mixes typing, deletion, replacement and scene moves, and checks the steps after each
 * round and undo and redo wherever an entry was made.
 */
#include "EditorTestSupport.h"
#include "FullScriptFixture.h"
#include "ScriptFieldHost.h"

#include "support/StoredFormat.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace FullScriptFixture;

namespace {

// Steps "aa", "bbbb", "cccc", "dd|ee" and "zz": markers at 3, 8, 13, 19 and 22, an inner break at 16.
void fiveSteps(CanvasField& f)
{
    // Record positions count within a step: 3 in step 4 is position 16 of the text. Its element 5
    // and its margins are what the save test looks for.
    loadSteps(f,
              {{"aa", record(1, 2)},
               {"bbbb", record(1, 2)},
               {"cccc", record(1, 2)},
               {para("dd|ee"), record(1, 2) + record(3, 5, false, true, "1.25", "0.50")},
               {"zz", record(1, 2)}},
              1);
    ASSERT_EQ(f.Text(), para("aa|bbbb|cccc|dd|ee|zz|"));
}

// A saved marker formats the heading of the step behind it but carries the number of the step it
// ends, which is what step means here. Bold, style and colour are not carried over.
void expectHeadingMarker(const CanvasField& f, const charProps& r, int step)
{
    EXPECT_EQ(storedFormat(r).element, 1);
    EXPECT_EQ(storedFormat(r).alignment, f.getAlignment(1));
    EXPECT_EQ(storedFormat(r).spacebefore, f.getSpaceBefore(1));
    EXPECT_EQ(storedFormat(r).LM, "0.00");
    EXPECT_EQ(storedFormat(r).RM, "0.00");
    EXPECT_FALSE(r.bold || r.hasStyle);
    EXPECT_EQ(r.textcolor, 0u);
    EXPECT_TRUE(r.isLineBreak);
    EXPECT_EQ(r.stepNumber, step);
}

} // namespace

TEST(StepMarkersSave, selectionFromStepTwoIntoStepFour)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    fiveSteps(f);
    f.setSelection(5, 13, false); // "bbb|cccc|dd|e"
    // The selection covers 5 to 17 and so the markers at 8 and 13, those of steps 2 and 3. The
    // break at 16 is inside step 4 and is not saved.
    f.scenes().steps().saveStepMarkers(nullptr);
    ASSERT_EQ(f.scenes().steps().stepBreakProps.size(), 2);
    EXPECT_EQ(f.scenes().steps().stepBreakText, QString(2, QChar(13)));
    expectHeadingMarker(f, f.scenes().steps().stepBreakProps[0], 2);
    // The trailing marker opens what is left of the paragraph in which the selection ends.
    const charProps& trailing = f.scenes().steps().stepBreakProps[1];
    EXPECT_EQ(storedFormat(trailing).element, 5);
    EXPECT_EQ(storedFormat(trailing).LM, "1.25");
    EXPECT_EQ(storedFormat(trailing).RM, "0.50");
    EXPECT_EQ(trailing.stepNumber, 3);

    // No element is set on cue, yet the trailing marker becomes element 3, with cue's alignment,
    // spacing and left margin but not its bold. This second save replaces the first, so two
    // markers remain and not four.
    charProps cue;
    cue.setAlignment(2);
    cue.setSpacebefore(1);
    cue.setLinespacing(1);
    cue.setLM("3.50");
    cue.setRM("1.00");
    cue.bold = true;
    f.scenes().steps().saveStepMarkers(&cue);
    ASSERT_EQ(f.scenes().steps().stepBreakProps.size(), 2);
    const charProps& speaker = f.scenes().steps().stepBreakProps[1];
    EXPECT_EQ(storedFormat(speaker).element, 3);
    EXPECT_EQ(storedFormat(speaker).alignment, 2);
    EXPECT_EQ(storedFormat(speaker).spacebefore, 1);
    EXPECT_EQ(storedFormat(speaker).linespacing, 1.0F);
    EXPECT_EQ(storedFormat(speaker).LM, "3.50");
    EXPECT_FALSE(speaker.bold);
    EXPECT_TRUE(speaker.isLineBreak);
    EXPECT_EQ(speaker.stepNumber, 3);
}

TEST(StepMarkersSave, selectionToTheEndSavesHeadingsAndStepModeNothing)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    fiveSteps(f);
    f.setSelection(5, 17, false); // to the last editable character
    charProps cue;
    f.scenes().steps().saveStepMarkers(&cue);
    // The selection runs from 5 to 21 over the markers at 8, 13 and 19; the final one at 22 is not
    // editable. No text of step 5 is left behind it, so cue goes unused and the last marker is a
    // heading too.
    ASSERT_EQ(f.scenes().steps().stepBreakProps.size(), 3);
    for (int k = 0; k < 3; ++k)
        expectHeadingMarker(f, f.scenes().steps().stepBreakProps[k], k + 2);

    // Outside the full script, or without a selection, the markers saved before stay.
    f.FullContentMode = false;
    f.scenes().steps().saveStepMarkers(nullptr);
    EXPECT_EQ(f.scenes().steps().stepBreakProps.size(), 3);
    EXPECT_TRUE(f.scenes().steps().hasStepEndMarkers());
    f.FullContentMode = true;
    // In the full script a selection that crosses no marker, here "aa", empties the store.
    f.setSelection(1, 2, false);
    f.scenes().steps().saveStepMarkers(nullptr);
    EXPECT_FALSE(f.scenes().steps().hasStepEndMarkers());
    EXPECT_TRUE(f.scenes().steps().stepBreakText.isEmpty());
}

TEST(StepMarkersAdd, deletionFromStepOneIntoStepThreeLeavesBothMarkers)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    fiveSteps(f);
    f.setSelection(2, 9, false); // "a|bbbb|cc"
    // The action takes SelText and the markers are saved while the selection still exists. Adding
    // comes after Delete, with the caret at 2.
    auto action = std::make_shared<ChangeAction>(&f, 2, f.SelText, QString());
    f.scenes().steps().saveStepMarkers(nullptr);
    f.editing().Delete();
    f.scenes().steps().addStepMarkers(action, true, false, QString(), 0, 0, nullptr);
    EXPECT_EQ(f.Text(), para("a||cc|dd|ee|zz|"));
    // Step 1 ends at 2 and step 2 at 3, so step 2 is empty and "cc" still belongs to step 3.
    EXPECT_EQ(stepNumbers(f).mid(0, 6), (QList<int>{1, 1, 2, 3, 3, 3}));
    EXPECT_TRUE(f.isEmptyStep(3));
    expectHeadingMarker(f, f.wholeRecord(2), 1);
    EXPECT_EQ(f.SelStart, 2);
    EXPECT_EQ(action->newContents.toString(), QString(2, QChar(13)));
    EXPECT_EQ(action->newStyle.size(), 2);
    EXPECT_EQ(action->oldStartPos, 2);
    EXPECT_FALSE(f.scenes().steps().hasStepEndMarkers());
}

TEST(StepMarkersAdd, textBehindTheMarkersJoinsTheFollowingStep)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    fiveSteps(f);
    f.updateCharPos(20, false); // before "zz" of step 5
    // The store is filled by hand in place of a save. The numbers 3 and 4 go in as they are and
    // are not changed to fit their new place.
    f.scenes().steps().stepBreakText = QString(2, QChar(13));
    f.scenes().steps().stepBreakProps = {charProps(), charProps()};
    f.scenes().steps().stepBreakProps[0].isLineBreak = f.scenes().steps().stepBreakProps[1].isLineBreak =
        true;
    f.scenes().steps().stepBreakProps[0].stepNumber = 3;
    f.scenes().steps().stepBreakProps[1].stepNumber = 4;
    charProps format;
    format.setElement(5);
    format.setLM("2.00");
    auto action = std::make_shared<ChangeAction>(&f, 20, QString(), QString());
    f.scenes().steps().addStepMarkers(action, false, false, para("x|y"), 0, 2, &format);
    // The markers land at 20 and 21, and "x|y" behind them joins "zz" in step 5. The break at 23
    // takes format, the marker at 21 does not, and the caret ends behind the "y".
    EXPECT_EQ(f.Text(), para("aa|bbbb|cccc|dd|ee|||x|yzz|"));
    EXPECT_EQ(stepNumbers(f).mid(19, 5), (QList<int>{3, 4, 5, 5, 5}));
    EXPECT_EQ(storedFormat(f.wholeRecord(23)).element, 5);
    EXPECT_EQ(storedFormat(f.wholeRecord(23)).LM, "2.00");
    EXPECT_NE(storedFormat(f.wholeRecord(21)).LM, "2.00");
    EXPECT_EQ(action->newContents.toString(), para("||x|y"));
    EXPECT_EQ(action->newStyle.size(), 5);
    EXPECT_EQ(f.SelStart, 25);
}

TEST(StepMarkersAdd, dragInsertLeavesCaretAndRecordToTheDrag)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    fiveSteps(f);
    f.updateCharPos(5, false);
    f.scenes().steps().stepBreakText = QString(QChar(13));
    f.scenes().steps().stepBreakProps = {charProps()};
    f.scenes().steps().stepBreakProps[0].stepNumber = 2;
    auto action = std::make_shared<ChangeAction>(&f, 5, QString(), QString());
    f.DragInsert = true;
    f.OverType = true;
    f.scenes().steps().addStepMarkers(action, true, false, QString(), 0, 0, nullptr);
    f.DragInsert = false;
    // Even with OverType on the marker replaces no character: "bbbb" becomes "b|bbb".
    EXPECT_EQ(f.Text(), para("aa|b|bbb|cccc|dd|ee|zz|"));
    EXPECT_EQ(f.SelStart, 5);
    EXPECT_TRUE(f.OverType);
    EXPECT_TRUE(action->newContents.toString().isEmpty());
    EXPECT_FALSE(f.scenes().steps().hasStepEndMarkers());
}

TEST(StepMarkersAdd, refusedInsertionLeavesNoPhantomMarker)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    fiveSteps(f);
    f.setSelection(5, 13, false);
    f.scenes().steps().saveStepMarkers(nullptr);
    f.ReadOnly = true;
    f.Insert(QStringLiteral("x"), QString(), false);
    f.ReadOnly = false;
    // The refused Insert must drop the markers saved for it, or the letter typed next could bring
    // them in.
    EXPECT_FALSE(f.scenes().steps().hasStepEndMarkers());
    f.DeselectText();
    f.updateCharPos(2, false);
    host.key(Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    EXPECT_EQ(f.Text(), para("aqa|bbbb|cccc|dd|ee|zz|"));
}

namespace {

// Steps end in their markers, numbered 1 to N along the text without a gap, and props stays parallel.
::testing::AssertionResult stepsIntact(const CanvasField& f, int stepCount)
{
    if (f.propsBound() != f.textLength())
        return ::testing::AssertionFailure() << "records " << f.propsBound() << " for " << f.textLength();
    if (f.charAt(f.textLength()) != QChar(13))
        return ::testing::AssertionFailure() << "no final marker";
    int step = 1;
    for (int p = 1; p <= f.propsBound(); ++p) {
        const int n = f.characterFields(p).stepNumber;
        // A number may stay or rise by one, and rise only right behind a marker, as from 3 to 4 in
        // "aa|bbbb". Skipped, falling and misplaced numbers all fail.
        if (n != step && n != step + 1)
            return ::testing::AssertionFailure() << "step " << n << " at " << p << " after " << step;
        if (n == step + 1 && !f.isStepEnd(p - 1))
            return ::testing::AssertionFailure() << "step " << step << " not closed before " << p;
        step = n;
    }
    if (step != stepCount)
        return ::testing::AssertionFailure() << "last step " << step;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(StepMarkersSweep, randomEditsKeepEveryStepAndUndoExactly)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    QList<FullScriptJoin::StoredStep> steps;
    // One digit keeps each heading at 12 characters, so the records at 13, 31 and 35 fall on the
    // breaks.
    for (int k = 0; k < 6; ++k)
        steps.append({para("INT. PLACE " + QString::number(k) + "|Someone walks in.|BOB|Hi."),
                      record(1, 1) + record(13, 2) + record(31, 3) + record(35, 5)});
    loadSteps(f, steps, 1);
    host.uMgr().Reset();
    QRandomGenerator random(4242);
    for (int round = 0; round < 80; ++round) {
        const QString before = f.Text();
        const QList<charProps> records = recordCopies(f);
        const int editable = f.EditableTextLength();
        // bounded(n) gives 0 to n - 1 and needs n above 0, hence the added 1 and the floor of 1
        // for an empty text.
        const int at = 1 + random.bounded(std::max(editable, 1));
        const int kind = random.bounded(4);
        f.DeselectText();
        // Closing the open action keeps this round's typing out of the entry of the round before,
        // so one Undo takes back one round.
        f.EndCurrentAction();
        const int entries = host.undoCount();
        if (kind == 0) {
            f.updateCharPos(at, false);
            host.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        } else if (kind == 3) {
            f.moveScene(at, 1 + random.bounded(f.textLength()), 1);
        } else {
            // A step is 39 characters long at first, marker included, so a selection of up to 60
            // can cross two markers.
            const int length = 1 + random.bounded(std::max(1, std::min(60, editable - at + 1)));
            f.setSelection(at, length, false);
            if (kind == 1)
                host.key(random.bounded(2) ? Qt::Key_Delete : Qt::Key_Backspace);
            else
                host.key(Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        }
        ASSERT_TRUE(stepsIntact(f, 6)) << "round " << round << " kind " << kind;
        f.EndCurrentAction();
        // Without a new entry there is nothing to take back, and Undo would reach into an earlier
        // round.
        if (host.undoCount() == entries)
            continue;
        const QString after = f.Text();
        host.uMgr().Undo();
        ASSERT_EQ(f.Text(), before) << "round " << round << " kind " << kind;
        ASSERT_TRUE(sameRecords(recordCopies(f), records)) << "round " << round << " kind " << kind;
        host.uMgr().Redo();
        ASSERT_EQ(f.Text(), after) << "round " << round << " kind " << kind;
    }
}
