/*
 * Builds style records, each made of a position, a bar, 27 characters that are read by place, and
 * the end mark 0xAC.
 */
#include "output/GatheredText.h"

namespace {

constexpr QChar recordEnd(0xAC);
const QString black = QStringLiteral("000000000");

QString flagOrZero(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("0") : value;
}

} // namespace

QString GatheredText::headingRecord()
{
    return QStringLiteral("1|10000000000000110000.000.00\u00AC");
}

QString GatheredText::plainBreakRecord(int position)
{
    return QString::number(position) + QStringLiteral("|00000000000000100000.000.00\u00AC");
}

// After the bar, alignment is place 13, element 14, space before 18, line spacing 19 and the
// margins 20 to 27, so each value must keep its width: one character, or four for a margin.
QString GatheredText::nextParagraphRecord(int position, const QString& element) const
{
    return QString::number(position) + QStringLiteral("|000000000000") + nextAlignment + element +
           QStringLiteral("100") + nextSpaceBefore + nextLineSpacing + nextLM + nextRM + recordEnd;
}

QString GatheredText::numberLabelRecord() const
{
    const QString styleFlags = flagOrZero(boldValue) + flagOrZero(italicValue) + flagOrZero(underlineValue);
    const QString colour = colorValue.isEmpty() ? black : colorValue;
    // Bold alone in black gives 100, nine zeros, 001 and 1, which is the same record as
    // headingRecord.
    const bool styled = styleFlags != QLatin1String("000") || colour != black;
    return QStringLiteral("1|") + styleFlags + colour + QStringLiteral("001") + (styled ? u'1' : u'0') +
           QStringLiteral("0000.000.00\u00AC");
}
