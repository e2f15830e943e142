#pragma once

#include "StepSession.h"

// A step's first line at step 1 and at a later step, step by step and in the full script: emptied, the
// line is kept by the record before the text at step 1 and step by step, by the marker before its step
// at a later step of the full script.
struct FirstLinePlace
{
    const char* name;
    bool fullScript;
    int step;
};

inline constexpr FirstLinePlace firstLinePlaces[] = {
    {"step 1, Step By Step", false, 0},
    {"step 3, Step By Step", false, 2},
    {"step 1, Full Script", true, 0},
    {"step 3, Full Script", true, 2},
};

class FirstLineSession : public StepSession
{
protected:
    // The caret at the start of the place's first line, the field showing the place's view.
    void toFirstLine(const FirstLinePlace& place);
    // The index in paragraphs() of the paragraph the caret stands in.
    int paragraphAtCaret() const;
    // The caret's paragraph selected by Shift+Right up to its break.
    void selectTheParagraphsWords();
    // The first paragraph of an element after the caret's, selected from its start by the keys and
    // copied: a speech copied whole brings its cue along.
    ProjectView::Paragraph copyTheFirst(int element);
    // The project once the field has stored the script into its step: the writer opens the element list
    // and closes it again, the keys going back to the window.
    QStringList storedContent();
};

// The lines where two views of the project part, for a failure's message: the whole lists run long.
std::string linesThatDiffer(const QStringList& expected, const QStringList& seen);
