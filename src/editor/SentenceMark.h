#pragma once

#include <QChar>

// Where the latest sentence starts, as the layout reads a text from left to right for the smart page
// break: a full stop marks itself and stays pending until the first character after it that is not a
// space, which starts the sentence. Positions are 1-based.
namespace SentenceMark {

inline constexpr int fullStop = '.';
inline constexpr int space = ' ';

// Moves the mark past a position's character, given the character after it.
inline void markOne(int& sentence, int& period, int position, int at, int after)
{
    if (at == fullStop) {
        sentence = position;
        period = position;
    } else if (period >= 1 && at != space) {
        sentence = position;
        period = 0;
    } else if (period >= 1 && at == space && after != space) {
        sentence = position + 1;
        period = 0;
    }
}

// The mark after the positions first to last of a text whose character after last can be read, as marking
// them one by one leaves it. A full stop sets the mark whatever it held, and without one pending no other
// character moves it: only the characters from the last full stop on are read, or, with one pending and
// none in the run, those up to the sentence's start. A long followed script's lines cost a scan back to
// their last full stop rather than a step through each character.
inline void markRun(int& sentence, int& period, const QChar* text, int first, int last)
{
    int from = last;
    while (from >= first && text[from - 1].unicode() != fullStop)
        --from;
    if (from < first) {
        if (period == 0)
            return;
        from = first;
    }
    for (int k = from; k <= last; ++k) {
        markOne(sentence, period, k, text[k - 1].unicode(), text[k].unicode());
        if (period == 0)
            return;
    }
}

} // namespace SentenceMark
