#pragma once

#include <functional>

// Where a page that fills in a screenplay begins instead of at the line that no longer fits: one rule for
// the view's wrap and for the print, PDF and export wraps, so a script breaks its pages in the same places
// on the screen and on paper. Each wrap reads the marks of its own pass and restarts in its own way.
namespace SmartPageBreak {

// The marks a pass keeps at the moment the page fills, positions 1-based as in the records.
struct Marks
{
    // The break that heads the paragraph being laid out; 0 where that paragraph cannot move (the text's
    // first, which no return opens).
    int paragraphBreak = 0;
    // The line that break closes, so the paragraph's first line is the one after it.
    int paragraphLine = 0;
    // The break of the heading or cue the paragraph goes with; 0 when it goes with none.
    int keepWith = 0;
    // The first character of the latest sentence.
    int sentenceStart = 0;
};

enum class Move
{
    None,
    // The page begins with the latest sentence: the restart is the character before it.
    SentenceSplit,
    // The heading or cue goes to the new page with the paragraph: the restart is its break.
    WithKeepWith,
    // The paragraph goes whole: the restart is its break.
    WholeParagraph
};

struct Choice
{
    Move move = Move::None;
    int restart = 0;
};

// The first rule that holds, a rule holding only where its restart is allowed: a wrap refuses the restart
// of its last move, which would lay the same block out again, page after page. The sentence start's line
// is looked up only where a split is weighed.
Choice choose(const Marks& marks, const std::function<int(int position)>& lineOf,
              const std::function<bool(int restart)>& allowed);

} // namespace SmartPageBreak
