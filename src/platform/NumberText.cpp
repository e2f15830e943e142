/*
 * Reads numbers from the start of a text, narrows doubles to whole numbers and writes doubles by
 * decimals or by pattern. Reading goes from val to the hexadecimal reader or to a scan for the
 * decimal prefix, which a short exact path or Qt's conversion then turns into a double. Format
 * lets formatFixed do the rounding and only trims or pads the digits it returns, so both round
 * alike. The functions share no state, and unreadable text gives 0 instead of an error.
 */
#include "platform/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace NumberText {
namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

double hexValue(QStringView digits)
{
    // Accumulates in a double, so a long run of digits loses precision instead of wrapping round.
    // "ff" gives 15 * 16 + 15 = 255, and no digit at all gives 0.
    double result = 0;
    for (const QChar c : digits) {
        const int digit = QStringView(QStringLiteral("0123456789abcdef")).indexOf(c.toLower());
        if (digit < 0)
            break;
        result = result * 16 + digit;
    }
    return result;
}

// The longest prefix that reads as a decimal number, or empty.
QStringView decimalPrefix(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == QLatin1Char('.'))
        for (++i; i < text.size() && isDigit(text[i]);)
            ++i;
    // A sign or a point with no digit is no number, while "5." and ".5" both pass.
    if (i == digitsStart || (i == digitsStart + 1 && text[digitsStart] == QLatin1Char('.')))
        return {};
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype e = i + 1;
        if (e < text.size() && (text[e] == QLatin1Char('-') || text[e] == QLatin1Char('+')))
            ++e;
        // The exponent counts only once a digit follows, so "2e" and "2e+x" both read as 2.
        if (e < text.size() && isDigit(text[e])) {
            while (e < text.size() && isDigit(text[e]))
                ++e;
            i = e;
        }
    }
    return text.left(i);
}

// A decimal of at most 15 digits and no exponent, read without a string: its digits and its power of ten
// are both exact doubles, so their one division rounds as the full conversion does. A margin is read
// this way for every line a render draws.
std::optional<double> shortDecimal(QStringView number)
{
    constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = number.startsWith(QLatin1Char('-'));
    std::uint64_t digits = 0;
    int count = 0;
    // Stays -1 until the point is met, then counts the digits after it: "12.50" gives digits 1250
    // and decimals 2, hence 12.5.
    int decimals = -1;
    for (const QChar c : number.mid(negative || number.startsWith(QLatin1Char('+')) ? 1 : 0)) {
        if (c == QLatin1Char('.')) {
            decimals = 0;
            continue;
        }
        // An exponent's letter ends up here too and leaves the number to the full conversion. The
        // limit, which leading zeros count towards, also keeps decimals inside the table.
        if (!isDigit(c) || ++count > 15)
            return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
        if (decimals >= 0)
            ++decimals;
    }
    const double value = static_cast<double>(digits) / powersOfTen[std::max(decimals, 0)];
    return negative ? -value : value;
}

template <typename Int> Int saturatingTruncate(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // The largest 64-bit integer rounds up to 2^63 as a double, so equality must saturate too:
    // casting that value would overflow.
    if (truncated >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(truncated);
}

} // namespace

double val(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t')))
        ++start;
    const QStringView rest = text.mid(start);
    if (rest.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        return hexValue(rest.mid(2));
    const QStringView number = decimalPrefix(rest);
    if (number.isEmpty())
        return 0;
    if (const std::optional<double> value = shortDecimal(number))
        return *value;
    bool ok = false;
    // Takes the exponents and the longer numbers; a conversion Qt reports as failed, overflow
    // included, gives 0.
    const double value = number.toString().toDouble(&ok);
    return ok ? value : 0;
}

std::int32_t toInt32(double value)
{
    return saturatingTruncate<std::int32_t>(value);
}

std::int64_t toInt64(double value)
{
    return saturatingTruncate<std::int64_t>(value);
}

QString formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double scale = std::pow(10.0, decimals);
    // The nudge absorbs the binary error of values such as 0.125 stored as 0.12499999...
    const double magnitude = std::floor(std::fabs(value) * scale + 0.5 + 1e-9);
    const double rounded = std::copysign(magnitude / scale, value);
    QString text = QString::number(rounded, 'f', decimals);
    // -0.001 with 2 decimals has magnitude 0 but still carries its sign.
    if (magnitude == 0 && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

QString Format(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    if (!pattern.contains(QLatin1Char('#')))
        return formatFixed(value, decimals);
    // Tested before formatFixed, which would turn these values into "0".
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // "#" is a digit shown only where it is significant, "0" one always shown.
    const QStringView integerPattern = point < 0 ? pattern : pattern.left(point);
    const QStringView fractionPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
    QString text = formatFixed(value, decimals);
    // The sign is set aside so that trimming and padding meet digits only: "#00" on -5 pads "5" to
    // "05" and ends as "-05".
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const qsizetype textPoint = text.indexOf(QLatin1Char('.'));
    QString integer = textPoint < 0 ? text : text.left(textPoint);
    QString fraction = textPoint < 0 ? QString() : text.mid(textPoint + 1);
    const qsizetype forcedInteger = integerPattern.count(QLatin1Char('0'));
    while (integer.size() > forcedInteger && integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    while (integer.size() < forcedInteger)
        integer.prepend(QLatin1Char('0'));
    // Digits up to the last "0" of the fraction pattern stay. "0.0#" forces one, so 2.5 goes from
    // "2.50" to "2.5"; "0.##" forces none, so 3 loses its fraction and its point.
    const qsizetype forcedFraction = fractionPattern.lastIndexOf(QLatin1Char('0')) + 1;
    while (fraction.size() > forcedFraction && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString result = integer;
    if (!fraction.isEmpty())
        result += QLatin1Char('.') + fraction;
    if (negative && !result.isEmpty())
        result.prepend(QLatin1Char('-'));
    return result;
}

} // namespace NumberText
