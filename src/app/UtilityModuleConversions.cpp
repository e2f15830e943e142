/*
 * Translates between stored texts and the codes, colours, flags and dates the program works with,
 * some of them in pairs such as GetAlignmentFromString and GetAlignmentFromNumber. The functions
 * keep no state, and unknown input generally yields a default such as 0, "Left" or black, so a
 * caller often cannot tell a bad value from a real one. Colours go out through hexDigits and come
 * back through leadingHex, and dates are read by parseUserDate in the user's locale.
 */
#include "app/UtilityModule.h"

#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <array>

namespace UtilityModule {
namespace {

bool sameText(const QString& text, QLatin1String word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

// Hexadecimal digits from the start of the text, up to the first character that is not one.
int leadingHex(QStringView digits)
{
    return NumberText::toInt32(val(QString(QStringLiteral("&h") + digits)));
}

QString hexDigits(int value, int places)
{
    // One zero fewer than the places is enough padding, since a number has at least one digit: 10
    // in two places is "0A", and 255 is "0FF" cut to "FF". A value too large for the places would
    // lose its leading digits.
    return QString(QString(places - 1, QLatin1Char('0')) + QString::number(value, 16).toUpper())
        .right(places);
}

// The user's own date formats, and the short one with the century written out, which is how most people
// type a year even where the short format shows two digits.
QDate parseUserDate(const QString& text)
{
    const QLocale locale;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString fullYear = shortFormat;
    // Without this test a format that already has "yyyy" would have both halves doubled and end
    // with eight letters.
    if (!fullYear.contains(QLatin1String("yyyy")))
        fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (const QString& format : {fullYear, shortFormat, locale.dateFormat(QLocale::LongFormat)}) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return date;
    }
    // A null date is invalid, which is how GetDateSecondsString knows that no format matched.
    return {};
}

} // namespace

std::int32_t GetAlignmentFromString(const QString& word)
{
    return withTrail("Utilities.GetAlignmentFromString", [&] {
        const std::pair<const char*, std::int32_t> words[] = {
            {"Left", 0}, {"Center", 1}, {"Right", 2}, {"Full", 3}, {"Justified", 3},
        };
        // "Full" and "Justified" share code 3, so "Justified" comes back from
        // GetAlignmentFromNumber as "Full". An unknown word gets 0, the same as "Left".
        for (const auto& [name, code] : words)
            if (sameText(word, QLatin1String(name)))
                return code;
        return 0;
    });
}

QString GetAlignmentFromNumber(std::int32_t code)
{
    return withTrail("Utilities.GetAlignmentFromNumber", [&] {
        static const std::array<const char*, 4> words{"Left", "Center", "Right", "Full"};
        // The range is checked before the cast, because a negative code would become a huge index.
        return QString::fromLatin1(code >= 0 && code < 4 ? words[static_cast<std::size_t>(code)] : "Left");
    });
}

std::int32_t GetLineSpacingFromString(const QString& text)
{
    return withTrail("Utilities.GetLineSpacingFromString", [&] {
        if (sameText(text, QLatin1String("1.5")))
            return 1;
        // The program's own FDX writer, like other programs, writes "2" for double spacing.
        if (sameText(text, QLatin1String("2")) || sameText(text, QLatin1String("3")))
            return 2;
        // The match is on the whole text, so "1", an empty text and "1.50" all end here.
        return 0;
    });
}

QString GetElementAsString(std::int32_t code)
{
    return withTrail("Utilities.GetElementAsString", [&] {
        static const std::array<const char*, 8> names{"General",    "Scene Heading", "Action",
                                                      "Character",  "Parenthetical", "Dialogue",
                                                      "Transition", "Shot"};
        // The fallback is "Action", code 2, and not the first name in the table.
        return QString::fromLatin1(code >= 0 && code < 8 ? names[static_cast<std::size_t>(code)] : "Action");
    });
}

bool GetBooleanFromString(const QString& text)
{
    return withTrail("Utilities.GetBooleanFromString", [&] {
        return sameText(text, QLatin1String("True")) || sameText(text, QLatin1String("Yes"));
    });
}

QString GetBooleanStringFromValue(const QVariant& value)
{
    return withTrail("Utilities.GetBooleanStringFromValue", [&] {
        bool isInteger = false;
        // A number counts as yes only when it is exactly 1, so 2 and -1 give "No". The conversion
        // sets isInteger, so the flag has to be read after the comparison.
        const bool yes = value.typeId() == QMetaType::Bool ? value.toBool()
                                                           : value.toLongLong(&isInteger) == 1 && isInteger;
        return yes ? QStringLiteral("Yes") : QStringLiteral("No");
    });
}

QString GetHexFromColor(const QColor& colour, bool fourDigits)
{
    return withTrail("Utilities.HexFromColor", [&]() -> QString {
        // Four digits scale by 255, not 257: full intensity is FE01, as the files written so far hold it.
        const auto part = [&](int component) {
            // A component of 128 is written as "7F80" (32640) in four digits and "80" in two.
            return fourDigits ? hexDigits(component * 255, 4) : hexDigits(component, 2);
        };
        return QLatin1Char('#') + part(colour.red()) + part(colour.green()) + part(colour.blue());
    });
}

QColor ColorFromHexString(const QString& text)
{
    return withTrail("Utilities.ColorFromHexString", [&] {
        QString digits = text;
        // Only the first hash is removed, wherever it stands; the length of what remains then
        // decides how the digits are read.
        if (const qsizetype hash = digits.indexOf(QLatin1Char('#')); hash >= 0)
            digits.remove(hash, 1);
        const QStringView view(digits);
        if (digits.size() == 12) {
            // Another program's four digits can exceed FE01; a component never goes past 255.
            const auto part = [&](int i) {
                // Dividing by 255 undoes the scaling in GetHexFromColor: FE01 is 65025 and gives
                // 255, while FFFF gives 257 and is held to 255.
                return std::min(NumberText::toInt32(leadingHex(view.mid(i * 4, 4)) / 255.0), 255);
            };
            return QColor(part(0), part(1), part(2));
        }
        if (digits.size() == 6)
            return QColor(leadingHex(view.mid(0, 2)), leadingHex(view.mid(2, 2)), leadingHex(view.mid(4, 2)));
        // Any other length, such as the short form "#FFF", is black.
        return QColor(0, 0, 0);
    });
}

QString validateMargin(const QString& margin)
{
    return withTrail("Utilities.validateMargin", [&] {
        const double inches = val(margin);
        // "0.1" becomes "0.25", but zero and negative margins pass through, and an accepted margin
        // keeps its own spelling.
        return inches > 0 && inches < 0.25 ? QStringLiteral("0.25") : margin;
    });
}

QString GetNumToWord(std::int32_t number)
{
    return withTrail("Utilities.getNumToWord", [&] {
        static const std::array<const char*, 10> words{"one", "two",   "three", "four", "five",
                                                       "six", "seven", "eight", "nine", "ten"};
        return number >= 1 && number <= 10 ? QString::fromLatin1(words[static_cast<std::size_t>(number - 1)])
                                           : QString();
    });
}

QString GetDateSecondsString(const QString& dateText)
{
    return withTrail("Utilities.GetDateSecondsString", [&] {
        QDate date = parseUserDate(dateText);
        if (!date.isValid()) {
            const QStringList fields = dateText.split(QLatin1Char('/'));
            // The second attempt swaps the first two fields, so "25/12/2024" can still be read
            // where the month comes first. A date valid in the user's own order never gets here.
            // Missing fields read as empty texts, so a text without slashes simply fails again.
            date = parseUserDate(fields.value(1) + QLatin1Char('/') + fields.value(0) + QLatin1Char('/') +
                                 fields.value(2));
        }
        // Whole seconds of local wall-clock time since 1 January 1904, as the framework's dates count.
        const std::int64_t seconds = date.isValid() ? QDate(1904, 1, 1).daysTo(date) * 86400 : 0;
        // 2 January 1904 gives "86400". Present-day dates exceed 32 bits, hence the 64-bit count.
        // An unreadable date and 1 January 1904 itself both give an empty text, and earlier dates
        // are negative.
        return seconds == 0 ? QString() : QString::number(seconds);
    });
}

} // namespace UtilityModule
