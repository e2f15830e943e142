/*
 * Works out the bold, italic, underline and colour of a row's title and forces them into style
 * strings. resetStyle fills the object's four values from the export options and, where asked,
 * from the style stored in the list. parseStyle then rewrites a style string record by record,
 * reading those values, so resetStyle has to run for the row before anything is forced.
 */
#include "output/GatheredText.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "output/OutputHost.h"
#include "platform/Listbox.h"

namespace {

constexpr QChar recordEnd(0xAC);
const QString black = QStringLiteral("000000000");

QString colourDigits(const QColor& colour)
{
    const ColorValue value = (static_cast<ColorValue>(colour.red()) << 16) |
                             (static_cast<ColorValue>(colour.green()) << 8) |
                             static_cast<ColorValue>(colour.blue());
    return CanvasFieldGlobals::getColorValue(value);
}

// The first matching source wins: the custom colour, then the row's PowerView colour, then the
// title's own. An empty result means that no colour was chosen, which is not the same as black.
QString titleColour(const GatheredText& gathered, int row, const QString& title, bool own)
{
    if (!gathered.option("color"))
        return {};
    if (gathered.option("custom"))
        return colourDigits(gathered.options.Value(QStringLiteral("color")).value<QColor>());
    if (gathered.option("powerview"))
        return colourDigits(OutputHost::pvColor(row));
    // The stored style starts with "1|" and three flags, so its nine colour digits begin at index
    // 5.
    if (gathered.option("default") && own)
        return title.mid(5, 9);
    return {};
}

// One record's flag part with the forced places; styled stays on for the rest of the string once any
// record is bold, italic, underlined or coloured.
QString forcedFlags(const GatheredText& gathered, const QString& flags, bool forceBold, bool forceUnderline,
                    bool forceColor, bool& styled)
{
    QString out;
    const qsizetype length = flags.size();
    for (qsizetype c = 1; c <= length; ++c) {
        const QChar ch = flags.at(c - 1);
        // This test comes before place 16 is reached, so a record's own flags already count for
        // its styled place.
        if ((c == 1 && (ch == u'1' || (forceBold && gathered.boldValue == QLatin1String("1")))) ||
            (c == 2 && ch == u'1') ||
            (c == 3 && (ch == u'1' || (forceUnderline && gathered.underlineValue == QLatin1String("1")))) ||
            (c == 4 && (flags.mid(3, 9) != black || (forceColor && gathered.colorValue != black))))
            styled = true;
        if (c == 1 && forceBold) {
            out += gathered.boldValue;
        } else if (c == 3 && forceUnderline) {
            out += gathered.underlineValue;
        } else if (c == 4 && forceColor) {
            out += gathered.colorValue;
            // The colour stands for places 4 to 12; the loop's increment then goes on at 13.
            c = 12;
        } else {
            out += c == 16 && styled ? QChar(u'1') : ch;
        }
    }
    return out;
}

} // namespace

void GatheredText::resetStyle(const Listbox& list, int row, int column, bool own)
{
    boldValue.clear();
    italicValue.clear();
    underlineValue.clear();
    colorValue.clear();
    const QString title = list.Cell(row, column);
    // Places here include the leading "1|", so bold is place 3, while forcedFlags sees it as place
    // 1.
    const auto ownFlag = [&](int place) { return own && title.mid(place - 1, 1) == QLatin1String("1"); };
    const QString on = QStringLiteral("1");
    if (option("bold") || ownFlag(3))
        boldValue = on;
    if (ownFlag(4))
        italicValue = on;
    if (option("underline") || ownFlag(5))
        underlineValue = on;
    colorValue = titleColour(*this, row, title, own);
}

QString GatheredText::parseStyle(const QString& style, bool forceBold, bool forceUnderline,
                                 bool forceColor) const
{
    QString result;
    // Declared outside the loop so that it carries over: after a bold record at 1, a plain record
    // at 9 also leaves with place 16 set to 1.
    bool styled = false;
    // The end mark closes each record, so splitting leaves an empty last piece that has to be
    // skipped.
    for (const QString& piece : style.split(recordEnd, Qt::SkipEmptyParts)) {
        const QStringList fields = piece.split(QLatin1Char('|'));
        result += QString::number(fields.value(0).toInt()) + QLatin1Char('|');
        result += forcedFlags(*this, fields.value(1), forceBold, forceUnderline, forceColor, styled);
        result += recordEnd;
    }
    return result;
}
