#pragma once

#include "app/charProps.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The HTML writer: turns the gathered export (ExportModule::gathered with its line table) into one page,
// or a series of linked pages of bounded size, and leaves the page texts in htmlPages for the export
// writer to save. Page sizes are counted in UTF-8 bytes, the form in which the pages are written.
namespace HTMLModule {

// Character to replacement text; every replacement is plain ASCII.
using EscapeTable = QHash<char32_t, QString>;

// The finished pages of the last run, page 1 first.
inline QStringList htmlPages;

// The page being built, and its length in UTF-8 bytes.
inline QString body;
inline qsizetype bodyBytes = 0;
inline int pageCount = 1;

// Fixed by the first reset of a run.
inline bool useEscapeDictionary = false;
inline bool addKey = false;
inline QString keyData;
inline bool showPVBlock = false;
inline int LeftMargin = 25;
inline int pointSize = 12;
inline QString outlineFont;
inline int propsCount = 0;
// What starts or ends at each position of the gathered text, asked for every character: BlockMark bits.
enum BlockMark : char
{
    headingMark = 1,
    contentStartMark = 2,
    stepEndMark = 4
};
inline QByteArray blockMarks;
inline bool hasMark(int pos, BlockMark mark)
{
    return pos >= 0 && pos < blockMarks.size() && (blockMarks.constData()[pos] & mark) != 0;
}

// The kind's caption, set by every page head.
inline QString docInfo;
// The page just closed ended inside a content block; the next page head re-opens it.
inline bool contentReOpen = false;

// What the line conversion has open.
inline bool contentOpen = false;
inline bool paraOpen = false;
inline bool lastWasInFontTag = false;
inline bool renderPowerView = false;
inline bool needFontTag = false;

// The style of the last character written with styling: which character tags are open.
inline ColorValue oldTextColor = 0;
inline bool oldBold = false;
inline bool oldItalic = false;
inline bool oldUnderline = false;
inline bool oldStrikeOut = false;

// Built by the first escape in table mode and kept for the rest of the program run.
inline std::optional<EscapeTable> HTMLEscapeDict;

// The driver (HTMLModule.cpp): all pages of one export into htmlPages; title may be empty.
void buildHTML(const QString& title);
void resetHTML(bool firstPage);
// Whether the export is of the report kind ("Script", "Outline", ...).
bool kindIs(const char* kind);

// Page head, closing and PowerView key (HTMLModuleHead.cpp).
void buildHeader(const QString& title);
void buildFooter(int nextPage);
void buildKey();

// Line conversion (HTMLModuleLines.cpp).
void parseLine(const QString& line, int lineStart);
void closeStyle();
void resetStyle();

// Escaping and colour text (HTMLModuleEscape.cpp).
QString HTMLescape(const QString& text);
// The escape table as the export font chooses its curly double quotes.
EscapeTable createEscapeDict(const QString& exportFont);
QString colorToString(ColorValue value);
QString colorToString(const QColor& colour);
QString hexPad(const QString& s);
bool colorsEqual(ColorValue a, ColorValue b);

// Appends to the page and keeps its byte count.
void put(QStringView text);
void putLine(QStringView text = {});
// Appends one character of export text escaped; the text is in the system encoding already. Plain
// characters that follow one another in the same text wait in plainPending and go in together with the
// next piece, or with flushPlain, which the line conversion calls before its line goes away.
void putEscaped(QStringView character);
void flushPlain();
inline QStringView plainPending;

} // namespace HTMLModule
