#pragma once

#include <QString>

#include <functional>
#include <vector>

class Graphics;

// Line breaking and title shortening by cached character widths, shared by the self-drawn text views.
// Positions are 1-based and count UTF-16 units; a surrogate pair is one character and is never split.
namespace TextWrap {

using CharWidth = std::function<double(char32_t code)>;

// The line starts of a text: (0, 1, starts of further lines..., length + 1). A line breaks after a space,
// hyphen or punctuation (not punctuation before a quote mark), never before a space or a carriage return,
// and a word too wide for the line is cut before the character that overflows.
std::vector<int> lineStarts(const QString& text, double available, const CharWidth& width);

// The text when it is narrower than maxWidth, else its shortest prefix that reaches maxWidth with "..."
// added (trimmed, the "..." appended), or the whole text when only its last character reaches it.
QString truncate(const QString& text, Graphics& g, int maxWidth);

// The line starts of a small card's text, drawn from firstBaseline down one lineHeight apart: the same
// breaks as lineStarts, but the last character may break too, and the scan stops once a new line's
// baseline would lie below maxBaseline - 5. A stopped list closes with its last start again, so its last
// line is empty; a first baseline already too low keeps the first character alone.
std::vector<int> cardLineStarts(const QString& text, double maxWidth, int maxBaseline, int firstBaseline,
                                int lineHeight, const CharWidth& width);

} // namespace TextWrap
