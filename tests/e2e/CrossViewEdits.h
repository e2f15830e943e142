#pragma once

#include "CrossViewCommands.h"

#include <optional>
#include <utility>

// The gestures of a cross-view walk that edit the script and the titles by the keys and the Edit menu:
// words typed, words and lines at a step's first line cut, copied, pasted and typed again with another
// element, a selection across two steps, a whole step cut and pasted elsewhere, a speech pasted after a
// Return, a speech split by a Return and the last word before it cut, a word overtyped in an emptied first
// line. Each changes the model as the writer expects and hands back what it did, nothing when it found
// nothing to act on.
class CrossViewEdits : public CrossViewCommands
{
public:
    enum class WordEdit
    {
        Cut,
        Copy,
        Paste
    };
    // How a retyped first line is given another element.
    enum class Retyping
    {
        TabInTheEmptyLine,
        ElementBoxBeforeTyping,
        ElementBoxAfterTyping,
        ReturnAfterTyping,
    };

protected:
    // A word typed at the end of a step's script, the selected one step by step or any one in the full
    // script.
    QString typeWord(const QString& word, int step);
    // A word typed at the end of the selected step's title on the outline page.
    QString typeTitle(const QString& word);
    // Edit > Cut, Copy or Paste at the start of a step's first line: the first word or the whole line.
    QString editWordsAtStepStart(WordEdit edit, int picked, bool wholeLine);

    // A step's first line cut whole, typed again and given another element (`element` picks the element
    // box's row, or how many times Tab is pressed).
    QString retypeFirstLine(int picked, Retyping how, int element, const QString& word, const QString& more);
    // In the full script, a selection from a step into the next, then Step By Step.
    QString selectAcrossSteps(int picked, int lines);
    // In the full script, a step cut whole with the break that closes it, and pasted at the start of
    // another.
    QString cutWholeStep(int picked, int pastedInto);
    // The end of a speech's line cut from inside a word, a Return there and the cut pasted after it.
    QString pasteAfterReturnInSpeech(int picked, int line);
    // A Return at the end of the first line a speech's paragraph wraps onto, then the last word before it
    // selected by the keys and cut.
    QString cutLastWordAfterReturnInSpeech(int picked, int line);
    // Overtype switched on by the Insert key in a step's emptied first line, a word typed and overtype
    // switched off again.
    QString overtypeInEmptiedLine(int picked, const QString& word);

private:
    CanvasField& field() const { return scriptField(); }
    int stepOf(int picked) const;
    void typeAtCaret(int step, const QString& word);
    QString selectFirstWords(int step, bool wholeLine);
    bool meetsOpenStepEdgeFault(int step, const QString& words) const;
    bool cutFirstLine(int step);
    bool pasteFirstWords(int step);
    bool caretToStartOfParagraph(int step, int index);
    void pressTab(int step);
    void chooseElement(int step, int index, int element);
    QString whereIn(int step) const;
    // The speaker of each Dialogue paragraph of the step that a cue of a name alone opens, by index.
    QList<std::pair<int, QString>> spokenLines(int step) const;

    // The words the last Cut or Copy of words put on the clipboard, and the element of their line.
    struct Clip
    {
        QString words;
        int element = 0;
    };
    std::optional<Clip> mClip;
};
