#include "RandomPastes.h"
#include "ScriptFieldHost.h"

#include "editor/RecordEdits.h"
#include "support/StandInFieldWindow.h"
#include "undo/UndoStack.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ElementTable;

namespace {

// The full script as the steps' loader leaves it: each character numbered with its step, the break that
// ends a step marking it.
struct FullScriptHost : ScriptFieldHost
{
    FullScriptHost()
        : ScriptFieldHost([](CanvasField& f) {
              f.Styled = true;
              f.FullContentMode = true;
          })
    {}

    // stepEnds lists the last position of each step but the last one.
    void steps(const QString& text, const QList<int>& elements, const QList<int>& stepEnds, int caret,
               int selection = 0)
    {
        script(text, elements, 1);
        int step = 1;
        for (int p = 1; p <= field->propsBound(); ++p) {
            RecordEdits(*field)[p].stepNumber = step;
            if (stepEnds.contains(p))
                ++step;
        }
        field->updateCharPos(caret, false);
        if (selection > 0)
            field->setSelection(caret, selection, false);
        uMgr().Reset();
    }

    void copy(int start, int length)
    {
        field->setSelection(start, length, false);
        field->Copy();
        field->DeselectText();
    }

    QList<int> stepEnds() const
    {
        QList<int> ends;
        for (int p = 1; p <= field->propsBound(); ++p)
            if (field->isStepEnd(p))
                ends << p;
        return ends;
    }
};

} // namespace

TEST(CanvasFieldPasteFullScript, atAStepsFirstPositionTheStepEndTakesTheCopysLeadingBreak)
{
    // Step 1 "INT. A|Act a", ended by the break at 13; step 2 opens with an empty paragraph (its format on
    // that marker) before the break at 14 and "Act c". A copy of "|Act a" pasted at 14 must neither step
    // over the break at 14 (the next paragraph suits the copy) nor take it in (the last paragraph suits):
    // the marker stands for the copy's break, and undo puts the marker's own format back.
    struct Case
    {
        const char* name;
        int emptyParagraph;
    };
    const Case cases[] = {
        {"the paragraph after the break suits the copy's first element", SceneHeading},
        {"the break's paragraph suits the copy's last element", Action},
    };
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FullScriptHost host;
        CanvasField& f = *host.field;
        host.steps(QStringLiteral("INT. A|Act a||Act c|"),
                   {SceneHeading, Action, c.emptyParagraph, Action, Action}, {13}, 14);
        const QString before = f.Text();
        const QList<charProps> recordsBefore = recordCopies(f);
        host.copy(7, 6);
        ASSERT_EQ(CanvasFieldGlobals::clipText, para(QStringLiteral("|Act a")));
        f.updateCharPos(14, false);
        f.Paste();

        EXPECT_EQ(host.text(), QStringLiteral("INT. A|Act a|Act a|Act c|"));
        EXPECT_EQ(host.elements(), (QList<int>{SceneHeading, Action, Action, Action, Action}));
        EXPECT_EQ(f.SelStart, 19);
        EXPECT_EQ(host.stepEnds(), (QList<int>{13, 25}));
        EXPECT_EQ(f.characterFields(16).stepNumber, 2);
        EXPECT_TRUE(host.consistent());
        const QList<charProps> recordsAfter = recordCopies(f);

        host.uMgr().Undo();
        EXPECT_EQ(f.Text(), before);
        EXPECT_TRUE(sameRecords(recordCopies(f), recordsBefore));
        host.uMgr().Redo();
        EXPECT_EQ(host.text(), QStringLiteral("INT. A|Act a|Act a|Act c|"));
        EXPECT_TRUE(sameRecords(recordCopies(f), recordsAfter));
    }
}

TEST(CanvasFieldPasteFullScript, aPasteOverAStepEndKeepsTheMarkerAndAsksForTheSceneList)
{
    struct Case
    {
        const char* name;
        bool retainOn;
        bool ownCopy;
        QString after;
    };
    const Case cases[] = {
        {"the editor's copy, retain format off", false, true, "INT. A|Act NT.|. B|Act b|"},
        // The copied heading fragment comes as a paragraph of its own.
        {"the editor's copy, retain format on", true, true, "INT. A|Act |NT.|. B|Act b|"},
        {"another program's text", true, false, "INT. A|Act nt.|. B|Act b|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceSwitch retain(QStringLiteral("retainFormat"), c.retainOn);
        FullScriptHost host;
        CanvasField& f = *host.field;
        host.steps(QStringLiteral("INT. A|Act a|INT. B|Act b|"),
                   {SceneHeading, Action, SceneHeading, Action, Action}, {13}, 1);
        const QString before = f.Text();
        const QList<charProps> recordsBefore = recordCopies(f);
        host.copy(2, 3); // "NT."
        if (!c.ownCopy)
            QGuiApplication::clipboard()->setText(QStringLiteral("nt."));
        // "a|INT" across the end of step 1.
        f.setSelection(12, 5, false);
        f.editPass().updateTyping = false;
        const QSignalSpy told(&f, &CanvasField::ParagraphsChange);
        f.Paste();

        EXPECT_EQ(host.text(), c.after);
        // The marker stays in front of what is left of step 2.
        const int markerAt = static_cast<int>(f.Text().indexOf(QStringLiteral(". B")));
        EXPECT_EQ(host.stepEnds(), (QList<int>{markerAt, f.propsBound()}));
        EXPECT_TRUE(host.consistent());
        EXPECT_FALSE(told.isEmpty()) << "the scene list's owner told of the changed paragraphs";
        const QString after = f.Text();
        const QList<charProps> recordsAfter = recordCopies(f);

        host.uMgr().Undo();
        EXPECT_EQ(f.Text(), before);
        EXPECT_TRUE(sameRecords(recordCopies(f), recordsBefore));
        host.uMgr().Redo();
        EXPECT_EQ(f.Text(), after);
        EXPECT_TRUE(sameRecords(recordCopies(f), recordsAfter));
    }
}

TEST(CanvasFieldPasteFullScript, randomCopiesAndPastesUndoToTheOriginalAndRedoToTheEnd)
{
    for (const bool retainOn : {false, true}) {
        for (quint32 seed : {3U, 11U, 29U}) {
            SCOPED_TRACE(testing::Message() << "retain " << retainOn << " seed " << seed);
            PreferenceSwitch retain(QStringLiteral("retainFormat"), retainOn);
            FullScriptHost host;
            CanvasField& f = *host.field;
            // Three steps: 1 to 13, 14 to 42, 43 to the end.
            host.steps(QStringLiteral("INT. A|Act a|JOHN|(softly)|Hi there|Act b|INT. B|Act c|"),
                       {SceneHeading, Action, Character, Parenthetical, Dialogue, Action, SceneHeading,
                        Action, Action},
                       {13, 42}, 1);
            for (int k = 20; k <= 24; ++k)
                RecordEdits(f)[k].bold = RecordEdits(f)[k].hasStyle = true;
            const QString original = f.Text();
            const QList<charProps> originalRecords = recordCopies(f);

            randomCopiesAndPastes(host, seed, 10);
            const QString final = f.Text();
            const QList<charProps> finalRecords = recordCopies(f);
            undoAll(host);
            EXPECT_EQ(f.Text(), original);
            EXPECT_TRUE(sameRecords(recordCopies(f), originalRecords));
            redoAll(host);
            EXPECT_EQ(f.Text(), final);
            EXPECT_TRUE(sameRecords(recordCopies(f), finalRecords));
        }
    }
}
