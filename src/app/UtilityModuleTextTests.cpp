/*
 * Tests single characters against fixed sets, cleans text and file names, and fits text to a
 * drawing width. The character tests share inSet, so they have the same rules for case and for
 * longer input. Truncate and checkWidth measure with the context as it is currently set; Truncate
 * shortens the text and leaves the size alone, while checkWidth changes the size and leaves the
 * text alone.
 */
#include "app/UtilityModule.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/WordCounter.h"

#include <algorithm>

namespace UtilityModule {
namespace {

// The text is sought as one run, so callers should pass a single character: "12" is found among
// the digits but "21" is not, and an empty text is found in every set.
bool inSet(const QString& text, QStringView set)
{
    return set.contains(text, Qt::CaseInsensitive);
}

// The end of the character that begins at position i (a surrogate pair is one character).
qsizetype characterEnd(const QString& text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() ? i + 2 : i + 1;
}

} // namespace

// The apostrophe and the hyphen are in this set, so both "don't" and "well-known" contain a split.
bool isWordSplit(const QString& character)
{
    return withTrail("Utilities.isWordSplit", [&] {
        return inSet(character, u"\" \r'|(){}[]:;,\u201A.?/\\!<>-_+=%*&$\u00A3#^@\u201C\u201D");
    });
}

bool Punctuation(const QString& character)
{
    return withTrail("Utilities.Punctuation", [&] { return inSet(character, u".,!?':;-\""); });
}

bool Digit(const QString& character)
{
    return withTrail("Utilities.Digit", [&] { return inSet(character, u"0123456789"); });
}

bool isAlphaUpper(const QString& character)
{
    // Ignoring case, this is the test for a Latin letter, capital or not.
    return inSet(character, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

bool hasAlpha(const QString& text)
{
    return withTrail("Utilities.hasAlpha", [&] {
        // Only unaccented Latin letters count, so a text of digits or of Greek letters gives
        // false, as does an empty one.
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
    });
}

QString stripControlCharacters(const QString& text)
{
    return withTrail("Utilities.stripControlCharacters", [&] {
        QString result = text;
        // The carriage return is spared, but tabs and line feeds go: "a\r\nb" becomes "a\rb".
        result.removeIf([](QChar c) { return c.unicode() < 32 && c != QLatin1Char('\r'); });
        return result;
    });
}

std::int32_t WordCount(const QString& text)
{
    return withTrail("Utilities.WordCount", [&] { return WordCounter::CountWords(text.toUtf8()); });
}

QString ValidateFileName(const QString& text)
{
    return withTrail("Utilities.validateFileName", [&] {
        QString name = text;
        name.replace(QLatin1Char('"'), QLatin1Char('\''));
        // Each character is replaced by one space, so the name keeps its length: "a/b:c" becomes
        // "a b c".
        for (const QChar c : {u'|', u'\u00AC', u'/', u'<', u':'})
            name.replace(c, QLatin1Char(' '));
        return name;
    });
}

QString Truncate(const QString& text, Graphics& g, int width)
{
    return withTrail("Utilities.Truncate", [&]() -> QString {
        if (g.StringWidth(text) < width)
            return text;
        // The character that reaches the width stays: the result is wider by it and the full stops. The
        // whole text is never shortened to itself with "..." added.
        for (qsizetype end = 0; end < text.size();) {
            // Moving by whole characters keeps the cut from falling inside a surrogate pair.
            end = characterEnd(text, end);
            if (end == text.size())
                break;
            const QString prefix = text.left(end);
            // With characters 10 wide and a width of 30, "abcdef" becomes "abc...". Trimming
            // removes a space left before the full stops.
            if (g.StringWidth(prefix) >= width)
                return prefix.trimmed() + QStringLiteral("...");
        }
        return text;
    });
}

int checkWidth(const QString& text, int startSize, int margin, Graphics& g)
{
    return withTrail("Utilities.checkWidth", [&] {
        if (startSize < 0)
            return startSize;
        // The room does not depend on the text size, so it is worked out once before the loop.
        const int available = g.Width() - margin;
        for (int size = startSize; size >= 1; --size) {
            g.TextSize = size;
            if (g.StringWidth(text) <= available)
                return size;
        }
        return 1;
    });
}

} // namespace UtilityModule
