#pragma once

#include <QString>
#include <QStringView>

// The reading side of RTF: control words, groups and labels taken apart from the front of a source.
// Every operation reads `source` from `position` and leaves `position` just after what it consumed, so a
// caller keeps one position and continues with the text that remains. None of them fails on malformed
// or truncated RTF: each pass of every loop consumes at least one character.
namespace RTFModule {

bool RtfIsAlpha(QChar c);
// A digit or a minus sign: the characters of a control word's parameter.
bool RtfIsNumeric(QChar c);

// Reads one control word with its parameter, one control symbol or one hexadecimal escape, starting just
// after its backslash. `word` is a view into `source`: the word's letters, the symbol's character, or
// "'" for a hexadecimal escape (whose two hex digits become the parameter). A control word without a
// number has the parameter 1; a control symbol leaves the parameter as it was. The delimiter after a
// control word is left unread, except a space, which belongs to the word.
void RtfParseCommand(QStringView source, qsizetype& position, QStringView& word, int& parameter);

// Skips the rest of a group, starting just after its opening brace, up to and including its matching
// closing brace; escaped braces and the data of "\bin" never count as delimiters.
void RtfIgnoreGroup(QStringView source, qsizetype& position);

// Reads plain text up to and including its ";"; stops before a backslash or a brace.
QString RtfParseLabel(QStringView source, qsizetype& position);

} // namespace RTFModule
