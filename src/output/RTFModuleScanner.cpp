#include "output/RTFModuleScanner.h"

#include <algorithm>
#include <limits>

namespace RTFModule {

namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value of the leading hex digits of up to two characters: "7d" is 125, "4z" 4, "zz" 0.
int readHexEscape(QStringView source, qsizetype& position)
{
    const qsizetype end = std::min(position + 2, source.size());
    int value = 0;
    bool digitsGoOn = true;
    for (; position < end; ++position) {
        const int digit = hexDigitValue(source[position]);
        digitsGoOn = digitsGoOn && digit >= 0;
        if (digitsGoOn)
            value = value * 16 + digit;
    }
    return value;
}

// A parameter's digit text as a decimal number: a leading minus makes it negative, the first character
// that cannot continue the number ends it ("-10-5" is -10), a lone minus is 0. Values beyond the int
// range saturate, so a hostile "\li99999999999" cannot wrap into a negative indent.
int readParameter(QStringView digits)
{
    if (digits.isEmpty())
        return 1;
    const bool negative = digits.front() == u'-';
    const qint64 limit =
        negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 magnitude = 0;
    for (qsizetype i = negative ? 1 : 0; i < digits.size() && digits[i].isDigit(); ++i)
        magnitude = std::min(limit, magnitude * 10 + (digits[i].unicode() - u'0'));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace

bool RtfIsAlpha(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool RtfIsNumeric(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'-';
}

void RtfParseCommand(QStringView source, qsizetype& position, QStringView& word, int& parameter)
{
    word = {};
    if (position >= source.size()) {
        parameter = 1;
        return;
    }
    const qsizetype lead = position++;
    if (source[lead] == u'\'') {
        word = source.mid(lead, 1);
        parameter = readHexEscape(source, position);
        return;
    }
    if (!RtfIsAlpha(source[lead])) {
        word = source.mid(lead, 1);
        return;
    }
    while (position < source.size() && RtfIsAlpha(source[position]))
        ++position;
    word = source.mid(lead, position - lead);
    const qsizetype digitsStart = position;
    while (position < source.size() && RtfIsNumeric(source[position]))
        ++position;
    parameter = readParameter(source.mid(digitsStart, position - digitsStart));
    if (position < source.size() && source[position] == u' ')
        ++position;
}

void RtfIgnoreGroup(QStringView source, qsizetype& position)
{
    int depth = 1;
    while (depth > 0 && position < source.size()) {
        const QChar c = source[position++];
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            --depth;
        } else if (c == u'\\') {
            QStringView word;
            int parameter = 0;
            RtfParseCommand(source, position, word, parameter);
            if (word.compare(u"bin", Qt::CaseInsensitive) == 0 && parameter > 0)
                position = std::min<qsizetype>(source.size(), position + parameter);
        }
    }
}

QString RtfParseLabel(QStringView source, qsizetype& position)
{
    const qsizetype start = position;
    while (position < source.size()) {
        const QChar c = source[position];
        if (c == u'\\' || c == u'{' || c == u'}')
            return source.mid(start, position - start).toString();
        if (c == u';') {
            ++position;
            return source.mid(start, position - 1 - start).toString();
        }
        ++position;
    }
    return source.mid(start).toString();
}

} // namespace RTFModule
