/*
 * Trims, matches and re-cases a piece of text, keeping no state between calls; blank here means a
 * space, Chr(13) or Chr(10), so a tab stays.
 */
#include "output/SpotlightText.h"

#include "app/UnicodeStuff.h"

namespace SpotlightText {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(13) || c == QChar(10);
}

} // namespace

QString trimBlank(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool startsWithForm(const QString& text, qsizetype from, const QString& form)
{
    // Checked first because mid would silently shorten a range that runs past the end. The form
    // has to arrive in upper case, since only the text is converted.
    if (from < 0 || from + form.size() > text.size())
        return false;
    return UnicodeStuff::Upper(text.mid(from, form.size())) == form;
}

QString titleCase(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString letter = text.mid(i, length);
        result += wordStart ? UnicodeStuff::Upper(letter) : UnicodeStuff::Lower(letter);
        // Only a space opens a new word, so "anne-marie o'neil" becomes "Anne-marie O'neil".
        wordStart = letter == QLatin1String(" ");
        i += length;
    }
    return result;
}

} // namespace SpotlightText
