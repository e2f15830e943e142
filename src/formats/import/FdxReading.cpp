/*
 * Turns the attributes of FDX paragraphs and runs into values and writes them as the records of a
 * style string. RunStyle::of and ParagraphFormat::of read the attributes, with ElementDefaults
 * filling in what a paragraph leaves out; record and recordFlags then write both together.
 * ParagraphFormat::of leaves the margins at 0.00, so a caller that wants others sets them before
 * asking for a record.
 */
#include "formats/import/FdxReading.h"

#include "app/CanvasFieldGlobals.h"
#include "app/UtilityModule.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldModel.h"
#include "platform/NumberText.h"
#include "platform/XmlNode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace FdxReading {

bool sameText(const QString& text, QLatin1String word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

bool isElement(const XmlNode* node, QLatin1String name)
{
    return node && node->isElement() && sameText(node->name(), name);
}

const XmlNode* childElement(const XmlNode& parent, QLatin1String name)
{
    const XmlNode* child = parent.firstChild();
    while (child && !isElement(child, name))
        child = child->nextSibling();
    return child;
}

int elementCode(const QString& type)
{
    static const std::array<QLatin1String, 7> types{
        QLatin1String("Scene Heading"), QLatin1String("Action"),   QLatin1String("Character"),
        QLatin1String("Parenthetical"), QLatin1String("Dialogue"), QLatin1String("Transition"),
        QLatin1String("Shot")};
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (sameText(type, types[i]))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QString elementKey(int element)
{
    // The index is the code elementCode returns, so both tables must keep the same order. A code
    // outside 0 to 7 takes the nearest end.
    static const std::array<const char*, 8> keys{"General",       "Slug",     "Action",     "Character",
                                                 "Parenthetical", "Dialogue", "Transition", "Shot"};
    return QLatin1String(keys.at(static_cast<std::size_t>(std::clamp(element, 0, 7))));
}

int wholeNumber(double value)
{
    return NumberText::toInt32(std::round(value));
}

int spaceBeforeLines(const QString& points)
{
    // Rounded twice, first to whole points, then to lines of 12 points: "17" gives 1.42 and so 1
    // line, while "17.5" becomes 18 first, gives 1.5 and so 2 lines.
    const int lines = wholeNumber(wholeNumber(NumberText::val(points)) / 12.0);
    return std::clamp(lines, 0, 2);
}

QString rightMarginFrom(double rightIndent, int pageWidthPixels)
{
    // For example, 816 pixels at 96 to the inch are 8.5 inches, and a right indent of 7.25 leaves
    // "1.25".
    const float pageInches =
        static_cast<float>(pageWidthPixels) / static_cast<float>(CanvasFieldGlobals::screenDPI);
    return NumberText::Format(static_cast<double>(pageInches) - rightIndent, u"0.00");
}

QString recordMargin(const QString& margin)
{
    // Only the length is tested here, so any four characters pass unchanged. "1.5" becomes "1.50"
    // and "12.25" becomes "9.99".
    if (margin.size() == 4)
        return margin;
    return NumberText::Format(std::clamp(NumberText::val(margin), 0.0, 9.99), u"0.00");
}

bool RunStyle::styled() const
{
    // allCaps is left out because a record has no field for it.
    return bold || italic || underline || strikeout || colour != QColor(Qt::black);
}

RunStyle RunStyle::of(const XmlNode& run, bool withColour)
{
    const QString words = run.attribute(QStringLiteral("Style"));
    // Each word is sought anywhere in the attribute, so "Bold+Underline" sets both flags.
    const auto has = [&words](const char* word) {
        return words.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    RunStyle style;
    style.bold = has("Bold");
    style.italic = has("Italic");
    style.underline = has("Underline");
    style.strikeout = has("Strikeout");
    style.allCaps = has("AllCaps");
    if (withColour) {
        const QColor colour = UtilityModule::ColorFromHexString(run.attribute(QStringLiteral("Color")));
        // White text would vanish on the white page.
        style.colour = colour == QColor(Qt::white) ? QColor(Qt::black) : colour;
    }
    return style;
}

QString ParagraphFormat::record(int position, const RunStyle& run, bool isLineBreak, bool hasStyle) const
{
    return QString::number(position) + QLatin1Char('|') + recordFlags(run, isLineBreak, hasStyle);
}

QString ParagraphFormat::recordFlags(const RunStyle& run, bool isLineBreak, bool hasStyle) const
{
    const auto flag = [](bool on) {
        return QLatin1Char(CanvasFieldGlobals::getBooleanValue(on) ? '1' : '0');
    };
    QString out;
    out.reserve(32);
    out += flag(run.bold);
    out += flag(run.italic);
    out += flag(run.underline);
    // The mask drops the alpha byte that rgb() includes, leaving only red, green and blue.
    out += CanvasFieldGlobals::getColorValue(run.colour.rgb() & 0xFFFFFFU);
    // These numbers are written without padding or separators, so a value of two digits would
    // shift every field after it.
    out += QString::number(alignment) + QString::number(element);
    out += flag(isLineBreak);
    out += flag(hasStyle);
    out += flag(run.strikeout);
    out += QString::number(spaceBefore) + QString::number(lineSpacing);
    out += recordMargin(leftMargin) + recordMargin(rightMargin);
    out += QChar(0x00AC);
    return out;
}

ElementDefaults ElementDefaults::of(int element, const CanvasFieldModel& script)
{
    return {script.getAlignment(element), script.getSpaceBefore(element), script.getLineSpacing(element)};
}

ParagraphFormat ParagraphFormat::of(const XmlNode& paragraph, int element, const ElementDefaults& defaults)
{
    const auto attribute = [&paragraph](const char* name) {
        return paragraph.attribute(QLatin1String(name));
    };
    ParagraphFormat format;
    format.element = element;
    const QString alignment = attribute("Alignment");
    format.alignment =
        alignment.isEmpty() ? defaults.alignment : UtilityModule::GetAlignmentFromString(alignment);
    const QString spaceBefore = attribute("SpaceBefore");
    // An attribute of "0" is not empty, so it gives no blank lines even where the element's
    // default has some.
    format.spaceBefore = spaceBefore.isEmpty() ? defaults.spaceBefore : spaceBeforeLines(spaceBefore);
    const QString spacing = attribute("Spacing");
    format.lineSpacing =
        spacing.isEmpty() ? defaults.lineSpacing : UtilityModule::GetLineSpacingFromString(spacing);
    return format;
}

bool runText(const XmlNode& run, bool dropLineFeeds, QString& text)
{
    // Only the first child is looked at: text behind another child is not read, and the caller's
    // string stays untouched when the result is false.
    const XmlNode* first = run.firstChild();
    if (!first || !first->isText())
        return false;
    text = first->value();
    if (dropLineFeeds)
        text.remove(QChar(10));
    text.remove(QChar(9));
    return true;
}

} // namespace FdxReading
