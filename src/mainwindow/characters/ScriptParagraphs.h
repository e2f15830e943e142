#pragma once

#include "app/charProps.h"

#include <QString>

#include <vector>

// The paragraphs of one step's script as the main window's record array (OutlineWindow::styleProps)
// marks them: a record with isLineBreak opens a paragraph of its element.
namespace ScriptParagraphs {

// Element codes read here.
inline constexpr int character = 3;
inline constexpr int parenthetical = 4;
inline constexpr int dialogue = 5;

// Calls visit(position, element) for every paragraph record, in text order.
template <class Visit> void forEachParagraph(const std::vector<charProps>& records, int length, Visit visit)
{
    const int last = std::min(length, static_cast<int>(records.size()) - 1);
    for (int p = 1; p <= last; ++p)
        if (records[p].isLineBreak)
            visit(p, paragraphFormatKeptOn(records[p]).element);
}

// The paragraph that the record at the position opens: from the next character up to the next carriage
// return, or to the end of the script; the text's first paragraph begins with its first character.
QString paragraphText(const QString& script, int position);

// Whether the paragraph opened at the position (with its opening carriage return) has a carriage return
// after it.
bool isClosed(const QString& script, int position);

} // namespace ScriptParagraphs
