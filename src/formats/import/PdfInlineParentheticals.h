#pragma once

#include <QString>
#include <QStringList>

// Some programs set a speech's parentheticals inline among its words ("than you.   (closer) And on the"),
// where a script parts them from its lines: a bracket that opens with a small letter after a sentence's
// end, or after a dash, is a parenthetical, a paragraph of its own, and the words before and after it are
// the speech's paragraphs. Inside a sentence it is the writer's aside and stays in its line.
namespace PdfInlineParentheticals {

// What a speech's line leaves the next one: a parenthetical set inline that goes on there, or one that
// closed at the line's end, so that the next line opens a paragraph.
enum class Left
{
    nothing,
    open,
    closed,
};

struct Pieces
{
    // The paragraphs the line holds, in order; the first goes on with the paragraph above.
    QStringList texts;
    Left left = Left::nothing;
};

// The line's text cut where its parentheticals stand. goesOn: the line above left one open, which this
// line closes; opensParagraph: the line opens a paragraph, so a parenthetical may open it.
Pieces cut(const QString& text, bool goesOn, bool opensParagraph);

// The line opens with a parenthetical, a small letter after its bracket.
bool opensWithParenthetical(const QString& text);

} // namespace PdfInlineParentheticals
