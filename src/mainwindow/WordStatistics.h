#pragma once

#include <QString>

class OutlineWindow;

// The words and characters of one text or of several added up.
struct WordCounts
{
    int words = 0;
    int characters = 0;

    WordCounts& operator+=(const WordCounts& more)
    {
        words += more.words;
        characters += more.characters;
        return *this;
    }
    bool operator==(const WordCounts&) const = default;
};

// What the word count window shows: the focused field's selection, the current step (numbered from 1;
// 0 for none) and every step together, each for the outline (title and content), script and notes.
struct WordStatistics
{
    int stepNumber = 0;
    WordCounts selection;
    WordCounts stepOutline;
    WordCounts stepScript;
    WordCounts stepNotes;
    WordCounts outline;
    WordCounts script;
    WordCounts notes;
};

namespace WordStatisticsCount {

// Words by the word counter's rule; characters are code points other than the space.
WordCounts countText(const QString& text);

// Stores the fields in front first, so typing not yet in the list is counted. Reads the rows without
// yielding: a step deleted meanwhile would leave the count reading past the end.
WordStatistics collect(OutlineWindow& window);

} // namespace WordStatisticsCount
