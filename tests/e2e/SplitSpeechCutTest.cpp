#include "StepSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"

// A speech split by Return right after a full stop keeps the space that followed it at the start of the
// new line. Taking that break away again, selected alone, must give the speech back as it was: the break
// goes and nothing else, so the words on either side stay apart.
namespace {

using ProjectView::Paragraph;
using ProjectView::paragraphs;

// A sample speech and the words of it that end where Return splits it.
struct SplitSpeech
{
    const char* name;
    int step;
    QString words;
};

const SplitSpeech splitSpeeches[] = {
    {"step 1, a sentence inside its first line", 1, QStringLiteral("Last run of the year.")},
    {"step 3, its first line's last word", 3, QStringLiteral("Hold the light steady on the chart.")},
};

// What takes the selected break away.
struct BreakRemoval
{
    const char* name;
    bool cut;
};

const BreakRemoval breakRemovals[] = {{"Edit > Cut", true}, {"Backspace", false}};

// A speech split by Return after a word and its space, and the words in front of that word.
struct WordBeforeBreak
{
    const char* name;
    int step;
    QString words;
    QString word;
};

const WordBeforeBreak wordsBeforeBreaks[] = {
    {"step 1, inside its first line", 1, QStringLiteral("Last run of the year. Anyone who "),
     QStringLiteral("wants")},
    {"step 3, inside its first line", 3, QStringLiteral("Hold the light "), QStringLiteral("steady")},
};

// What takes the selected word away, and what it leaves after the words in front of it.
struct WordRemoval
{
    const char* name;
    enum class By
    {
        Cut,
        Backspace,
        Typing,
    } by;
    const char* leaves;
};

const WordRemoval wordRemovals[] = {
    {"Edit > Cut", WordRemoval::By::Cut, ""},
    {"Backspace", WordRemoval::By::Backspace, ""},
    {"a letter typed over it", WordRemoval::By::Typing, " x"},
};

class SplitSpeechSession : public StepSession
{
protected:
    // The step shown in the view, the caret at the start of its first line.
    void toStep(bool fullScript, int step)
    {
        chooseView(fullScript);
        clickStep(step - 1);
        if (fullScript)
            toStartOfStep(step);
        else
            caretToTop();
    }

    // The caret moved by the arrows from its line down to just after the words.
    void caretAfter(const QString& words)
    {
        CanvasField& field = scriptField();
        const qsizetype at = field.Text().indexOf(words, field.SelStart - 1);
        ASSERT_GE(at, 0) << words.toStdString();
        const int end = static_cast<int>(at + words.size()) + 1;
        for (int line = 0; line < 50 && field.currentline < field.getLine(end); ++line)
            press(Qt::Key_Down);
        press(Qt::Key_Home);
        for (int k = 0; k < 80 && field.SelStart < end; ++k)
            press(Qt::Key_Right);
        ASSERT_EQ(field.SelStart, end);
    }

    // Return after the speech's words, the break it made selected by Ctrl+Shift+Left and taken away: the
    // script as it was, and one undo gives the split back.
    void expectSplitTakenBack(bool fullScript, const SplitSpeech& speech, const BreakRemoval& removal)
    {
        toStep(fullScript, speech.step);
        const QList<Paragraph> whole = paragraphs(scriptField());
        caretAfter(speech.words);
        press(Qt::Key_Return);
        settle();
        const QList<Paragraph> split = paragraphs(scriptField());
        ASSERT_EQ(split.size(), whole.size() + 1);
        ASSERT_TRUE(split.contains(Paragraph{ElementTable::Dialogue, speech.words}));
        press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(scriptField().SelText, QStringLiteral("\r"));
        if (removal.cut)
            ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        else
            press(Qt::Key_Backspace);
        settle();
        EXPECT_EQ(paragraphs(scriptField()), whole);
        expectUndoneAndRedone(split, whole);
    }

    void takeSelectedWord(WordRemoval::By by)
    {
        switch (by) {
        case WordRemoval::By::Cut:
            ASSERT_TRUE(choose(QStringLiteral("EditCut")));
            break;
        case WordRemoval::By::Backspace:
            press(Qt::Key_Backspace);
            break;
        case WordRemoval::By::Typing:
            type(QStringLiteral("x"));
            break;
        }
    }

    // Return after a word and the space that follows it, then the caret back before the break and that word
    // selected by Ctrl+Shift+Left and taken away: the word goes with the space in front of it, and the break
    // stays, so the paragraph below keeps its own words and element.
    void expectWordBeforeTheBreakTaken(bool fullScript, const WordBeforeBreak& speech,
                                       const WordRemoval& removal)
    {
        toStep(fullScript, speech.step);
        caretAfter(speech.words + speech.word + QLatin1Char(' '));
        press(Qt::Key_Return);
        settle();
        const QList<Paragraph> split = paragraphs(scriptField());
        press(Qt::Key_Left);
        press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(scriptField().SelText, speech.word + QLatin1Char(' '));
        takeSelectedWord(removal.by);
        settle();
        QList<Paragraph> expected = split;
        const qsizetype at =
            expected.indexOf(Paragraph{ElementTable::Dialogue, speech.words + speech.word + u' '});
        ASSERT_GE(at, 0) << "no split line ending in " << speech.word.toStdString();
        expected[at].text = speech.words.chopped(1) + QLatin1String(removal.leaves);
        EXPECT_EQ(paragraphs(scriptField()), expected);
        expectUndoneAndRedone(split, expected);
    }

    // Each speech split and taken back in the view, each time saved and opened again.
    void splitAndTakeBackEachSpeech(bool fullScript)
    {
        openSample(OutlinePages::script);
        chooseView(true);
        const QList<Paragraph> sample = paragraphs(scriptField());
        int saved = 0;
        for (const SplitSpeech& speech : splitSpeeches) {
            for (const BreakRemoval& removal : breakRemovals) {
                SCOPED_TRACE(std::string(speech.name) + ", " + removal.name);
                expectSplitTakenBack(fullScript, speech, removal);
                saveAndReopenInTheFullScript(QStringLiteral("Split %1.slp").arg(++saved));
                EXPECT_EQ(paragraphs(scriptField()), sample);
            }
        }
    }
};

#define SPLIT_SPEECH_SCENARIO(name) WRITER_SCENARIO_OF(SplitSpeechSession, SplitSpeech, name)

} // namespace

SPLIT_SPEECH_SCENARIO(theBreakTakenBackStepByStepKeepsTheWordsApart)
{
    splitAndTakeBackEachSpeech(false);
}

SPLIT_SPEECH_SCENARIO(theBreakTakenBackInTheFullScriptKeepsTheWordsApart)
{
    splitAndTakeBackEachSpeech(true);
}

// The writer's own gesture: the last word before the break cut, deleted or typed over, at step 1 and a later
// step, in both views.
SPLIT_SPEECH_SCENARIO(theWordBeforeTheBreakTakenLeavesTheBreak)
{
    openSample(OutlinePages::script);
    for (const bool fullScript : {false, true}) {
        for (const WordBeforeBreak& speech : wordsBeforeBreaks) {
            for (const WordRemoval& removal : wordRemovals) {
                SCOPED_TRACE(std::string(fullScript ? "Full Script, " : "Step By Step, ") + speech.name +
                             ", " + removal.name);
                expectWordBeforeTheBreakTaken(fullScript, speech, removal);
                undoAll();
            }
        }
    }
}
