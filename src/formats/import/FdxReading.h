#pragma once

#include <QColor>
#include <QString>

class CanvasFieldModel;
class XmlNode;

// What every reader of an FDX document shares: names compared without regard to case, the element
// table, FDX measures turned into the program's (points into blank lines, a right indent from the
// paper's left edge into a margin from its right edge), and the records of a style string.
namespace FdxReading {

// The node is an element of that name.
bool isElement(const XmlNode* node, QLatin1String name);
// The parent's first child element of that name; nullptr when it has none.
const XmlNode* childElement(const XmlNode& parent, QLatin1String name);
bool sameText(const QString& text, QLatin1String word);

// "Scene Heading" 1 up to "Shot" 7; any other type, or none, General 0.
int elementCode(const QString& type);
// "General", "Slug", "Action", ... the element's name in the element format preferences.
QString elementKey(int element);

// A whole number from an FDX number, halves away from zero.
int wholeNumber(double value);
// Points before a paragraph as blank lines, 0 to 2.
int spaceBeforeLines(const QString& points);
// The paper's width in inches minus a right indent, "0.00"; the width is held in single precision as
// the page layout keeps it.
QString rightMarginFrom(double rightIndent, int pageWidthPixels);
// A margin as it fits the four characters of a record: a text of another length is written with two
// decimals, 0.00 to 9.99.
QString recordMargin(const QString& margin);

// The character style of a "Text" run: its "Style" words and its "Color", white taken as black.
struct RunStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool allCaps = false;
    QColor colour = Qt::black;

    // Bold, italic, underline, strikeout or a colour: the run needs a record of its own.
    bool styled() const;
    bool operator==(const RunStyle&) const = default;
    static RunStyle of(const XmlNode& run, bool withColour);
};

// What a paragraph of an element takes for the alignment, space before and spacing it leaves out: the
// element's own, as the script field holds them.
struct ElementDefaults
{
    int alignment = 0;
    int spaceBefore = 0;
    int lineSpacing = 0;

    static ElementDefaults of(int element, const CanvasFieldModel& script);
};

// The paragraph fields every record of a paragraph repeats.
struct ParagraphFormat
{
    int element = 0;
    int alignment = 0;
    int spaceBefore = 0;
    int lineSpacing = 0;
    QString leftMargin = QStringLiteral("0.00");
    QString rightMargin = QStringLiteral("0.00");

    // A record at the position: the run's character style, or a plain one for a paragraph break.
    QString record(int position, const RunStyle& run, bool isLineBreak, bool hasStyle) const;
    // The record's text after its position and "|", through its closing "¬".
    QString recordFlags(const RunStyle& run, bool isLineBreak, bool hasStyle) const;

    bool operator==(const ParagraphFormat&) const = default;

    // A paragraph's alignment, space before and spacing; what it leaves out is its element's default.
    // Margins stay the element's own.
    static ParagraphFormat of(const XmlNode& paragraph, int element, const ElementDefaults& defaults);
};

// The text of a run's first child when that is a text node, without line feeds (when asked) and tabs;
// false when there is no such child.
bool runText(const XmlNode& run, bool dropLineFeeds, QString& text);

} // namespace FdxReading
