#pragma once

#include <QString>

#include <functional>
#include <vector>

// The compact form screenplay text takes on cards: a cue runs on with its parentheticals and speech
// ("JOHN: (quietly) Hello."), headings, cues, transitions and shots are in capitals. Free of any control,
// so the step cards and the scene cards share it.
namespace CardForm {

// What the walk reads of a character's format record.
struct Mark
{
    bool paragraphStart = false;
    int element = 0;
};
// The record of a 1-based character position; 0 is the record that belongs to no character.
using MarkAt = std::function<Mark(int position)>;

// The records of a text from its style string: record 1 opens a paragraph; every record of the string
// that opens a paragraph marks its start position with the element it names. Records that fall outside
// the text are skipped. A text that opens with a break has an emptied first paragraph, which the string
// keeps as the first of two records at 1; record 0 takes it, and opens no paragraph otherwise.
std::vector<Mark> marksFromStyle(const QString& text, const QString& style);

// The step script's card form: paragraph starts stay single line breaks except where a cue joins.
QString parseScript(const QString& text, const std::vector<Mark>& marks);

// One scene of the full script, characters start to end (1-based), in card form: a heading at the start
// is left out (the card shows it as its title) and every other paragraph boundary becomes a blank line.
// recordCount is the number of character records the script holds. firstElement is the element of the
// script's first paragraph, which the caller reads from where the script keeps it: a first paragraph
// emptied by an edit is formatted by the record before the text, and the break at 1 opens the next one.
QString sceneContent(const QString& text, const MarkAt& markAt, int recordCount, int firstElement, int start,
                     int end);

} // namespace CardForm
