/*
 * Keeps a document's colours in a list whose index is the number "\cf" names. Colours arrive
 * through parse or addcolor, getid finds their numbers, and getstring writes the table from entry
 * 1 on.
 */
#include "output/RtfColor.h"

#include "output/RTFModuleScanner.h"

#include <algorithm>

namespace {

ColorValue colourOf(int red, int green, int blue)
{
    // Clamping keeps an odd value out of its neighbour's bits: 300 becomes 255 and -5 becomes 0.
    const auto component = [](int value) { return static_cast<ColorValue>(std::clamp(value, 0, 255)); };
    return (component(red) << 16) | (component(green) << 8) | component(blue);
}

} // namespace

RtfColor::RtfColor() : c{0} {}

ColorValue RtfColor::getcolor(int index) const
{
    return index >= 1 && index <= count() ? c.at(index) : 0;
}

bool RtfColor::parse(QStringView text)
{
    // Entry 0 goes too; the table's leading semicolon puts it back.
    c.clear();
    int red = 0;
    int green = 0;
    int blue = 0;
    qsizetype position = 0;
    while (position < text.size()) {
        const QChar lead = text[position++];
        if (lead == u'{') {
            // A nested group is skipped whole, so that its closing brace does not end the table.
            RTFModule::RtfIgnoreGroup(text, position);
        } else if (lead == u';' || lead == u'}') {
            // Components keep their values until named again: ";\red255;\green255;" stores 0,
            // 0xFF0000 and 0xFFFF00.
            c.append(colourOf(red, green, blue));
            if (lead == u'}')
                return true;
        } else if (lead == u'\\') {
            QStringView word;
            int number = 0;
            RTFModule::RtfParseCommand(text, position, word, number);
            if (word == u"red")
                red = number;
            else if (word == u"green")
                green = number;
            else if (word == u"blue")
                blue = number;
        }
    }
    return true;
}

int RtfColor::getid(ColorValue colour) const
{
    const int last = count();
    // The search skips entry 0, so black is found only once it has been added as a colour, and 0
    // can mean "not found".
    for (int i = 1; i <= last; ++i)
        if (c.at(i) == colour)
            return i;
    return 0;
}

void RtfColor::addcolor(ColorValue colour)
{
    // After a parse that stored nothing the table lacks even entry 0; the first colour added is still 1.
    if (c.isEmpty())
        c.append(0);
    c.append(colour);
}

QString RtfColor::getstring() const
{
    // The semicolon after the word is the empty entry 0. A colour 0xFF8000 then follows as
    // "\red255\green128\blue0;".
    QString out = QStringLiteral("{\\colortbl;");
    const int last = count();
    for (int i = 1; i <= last; ++i) {
        const ColorValue colour = c.at(i);
        out += QStringLiteral("\\red%1\\green%2\\blue%3;")
                   .arg((colour >> 16) & 0xFF)
                   .arg((colour >> 8) & 0xFF)
                   .arg(colour & 0xFF);
    }
    return out + u'}';
}
