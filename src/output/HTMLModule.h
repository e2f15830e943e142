#pragma once

#include "app/charProps.h"
#include "output/HTMLRun.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

// The HTML writer: turns the gathered export (the export job's gathered text with its line table) into one
// page, or a series of linked pages of bounded size, and leaves the page texts in the run's htmlPages for the
// export writer to save.
namespace HTMLModule {

// Character to replacement text; every replacement is plain ASCII.
using EscapeTable = QHash<char32_t, QString>;

// The driver (HTMLModule.cpp): all pages of one export into the run's htmlPages; title may be empty.
void buildHTML(HTMLRun& run, const QString& title);
void resetHTML(HTMLRun& run, bool firstPage);
// Whether the export is of the report kind ("Script", "Outline", ...).
bool kindIs(const HTMLRun& run, const char* kind);

// Page head, closing and PowerView key (HTMLModuleHead.cpp).
void buildHeader(HTMLRun& run, const QString& title);
void buildFooter(HTMLRun& run, int nextPage);
void buildKey(HTMLRun& run);

// Line conversion (HTMLModuleLines.cpp).
void parseLine(HTMLRun& run, const QString& line, int lineStart);
void closeStyle(HTMLRun& run);
void resetStyle(HTMLRun& run);

// Escaping and colour text (HTMLModuleEscape.cpp).
QString HTMLescape(const HTMLRun& run, const QString& text);
// The escape table as the export font chooses its curly double quotes.
EscapeTable createEscapeDict(const QString& exportFont);
QString colorToString(ColorValue value);
QString colorToString(const QColor& colour);
QString hexPad(const QString& s);
bool colorsEqual(ColorValue a, ColorValue b);

// Appends to the run's page and keeps its byte count.
void put(HTMLRun& run, QStringView text);
void putLine(HTMLRun& run, QStringView text = {});
// Appends one character of export text escaped; the text is in the system encoding already. Plain
// characters that follow one another in the same text wait in the run's plainPending and go in together
// with the next piece, or with flushPlain, which the line conversion calls before its line goes away.
void putEscaped(HTMLRun& run, QStringView character);
void flushPlain(HTMLRun& run);

} // namespace HTMLModule
