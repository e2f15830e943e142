#include "StepSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"

// The end of a speech cut from inside a word and pasted after a Return: the speech comes back under its
// cue, on a line of its own, and the word the cut split stays as the cut left it.
namespace {

using namespace ElementTable;
using ProjectView::Paragraph;
using ProjectView::paragraphs;

const QString spoken = QStringLiteral("The light falls KITCHEN night.");

class SpeechPasteSession : public StepSession
{
protected:
    // Two steps typed step by step: a scene with two speeches, and a scene of one line of action.
    void writeTwoScenes()
    {
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. HALL - NIGHT"));
        press(Qt::Key_Return);
        type(QStringLiteral("Anna waits."));
        speech(QStringLiteral("ANNA"), spoken);
        speech(QStringLiteral("BEN"), QStringLiteral("Yes."));
        answerTipOfTheDay();
        hold(Qt::Key_K, Qt::ControlModifier);
        type(QStringLiteral("INT. YARD - DAY"));
        press(Qt::Key_Return);
        type(QStringLiteral("Snow."));
        choose(QStringLiteral("ScriptViewFullScript"));
        settle();
    }

    // The caret at the start of the first line whose text begins so, moved there by the arrows.
    void caretToLine(const QString& begins)
    {
        CanvasField& field = scriptField();
        caretToTop();
        for (int line = 0; line < 20 && !field.Text().mid(field.SelStart - 1).startsWith(begins); ++line) {
            press(Qt::Key_Down);
            press(Qt::Key_Home);
        }
        ASSERT_TRUE(field.Text().mid(field.SelStart - 1).startsWith(begins));
    }

private:
    void speech(const QString& cue, const QString& line)
    {
        press(Qt::Key_Return);
        press(Qt::Key_3, Qt::ControlModifier);
        type(cue);
        press(Qt::Key_Return);
        type(line);
    }
};

#define SPEECH_PASTE_SCENARIO(name) WRITER_SCENARIO_OF(SpeechPasteSession, SpeechPaste, name)

// A selection from inside "KITCHEN", made by the keys.
struct SpeechCut
{
    const char* name;
    Qt::Key key;
    int presses;
    // Whether the selection runs over the step's end to the end of the script.
    bool overTheStepsEnd;
};

const SpeechCut speechCuts[] = {
    {"to the end of the line", Qt::Key_End, 1, false},
    {"over the step's end", Qt::Key_Down, 8, true},
};

} // namespace

// The end of ANNA's line cut from inside "KITCHEN", a Return there and the cut pasted into the empty line
// it opens: the rest of the speech comes back under ANNA's cue on a line of its own, undo gives back the
// script as written and redo the paste, which both views and the save keep. What the cut took of the
// second step goes into the first, and leaves the second empty.
SPEECH_PASTE_SCENARIO(aSpeechPastedAfterAReturnKeepsItsCueOnALineOfItsOwn)
{
    writeTwoScenes();
    // The full script closes the last step with a break.
    const QList<Paragraph> written = {{SceneHeading, QStringLiteral("INT. HALL - NIGHT")},
                                      {Action, QStringLiteral("Anna waits.")},
                                      {Character, QStringLiteral("ANNA")},
                                      {Dialogue, spoken},
                                      {Character, QStringLiteral("BEN")},
                                      {Dialogue, QStringLiteral("Yes.")},
                                      {SceneHeading, QStringLiteral("INT. YARD - DAY")},
                                      {Action, QStringLiteral("Snow.")},
                                      {SceneHeading, QString()}};
    ASSERT_EQ(paragraphs(scriptField()), written);

    QList<Paragraph> pasted;
    for (const SpeechCut& cut : speechCuts) {
        SCOPED_TRACE(cut.name);
        caretToLine(spoken);
        for (int k = 0; k < spoken.indexOf(QStringLiteral("TCHEN")); ++k)
            press(Qt::Key_Right);
        for (int k = 0; k < cut.presses; ++k)
            press(cut.key, Qt::ShiftModifier);
        press(Qt::Key_X, Qt::ControlModifier);
        settle();
        press(Qt::Key_Return);
        press(Qt::Key_V, Qt::ControlModifier);
        settle();

        pasted = written;
        pasted[3].text = QStringLiteral("The light falls KI");
        pasted.insert(4, {Character, QStringLiteral("ANNA")});
        pasted.insert(5, {Dialogue, QStringLiteral("TCHEN night.")});
        if (cut.overTheStepsEnd)
            pasted.append({SceneHeading, QString()});
        EXPECT_EQ(paragraphs(scriptField()), pasted);
        for (int k = 0; k < 3; ++k)
            undo();
        settle();
        EXPECT_EQ(paragraphs(scriptField()), written);
    }
    for (int k = 0; k < 3; ++k)
        redo();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), pasted);
    EXPECT_EQ(fullScriptFromTheSteps(), pasted);
    expectSavedAndReopened(pasted);
}
