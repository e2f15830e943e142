/*
 * Finds where a paragraph starts and ends in a script, given the position of its opening record.
 */
#include "mainwindow/characters/ScriptParagraphs.h"

namespace ScriptParagraphs {

QString paragraphText(const QString& script, int position)
{
    // In "ANNA\rHi" position 1 starts at index 0, as no break comes first; in "\rANNA" it starts
    // at 1, past the break. Position 1 needs a script that is not empty.
    const qsizetype begin = position == 1 && script.at(0) != paragraphBreak ? 0 : position;
    const qsizetype end = script.indexOf(paragraphBreak, begin);
    return script.mid(begin, end < 0 ? -1 : end - begin);
}

bool isClosed(const QString& script, int position)
{
    const qsizetype begin = position == 1 && script.at(0) != paragraphBreak ? 0 : position;
    return script.indexOf(paragraphBreak, begin) >= 0;
}

} // namespace ScriptParagraphs
