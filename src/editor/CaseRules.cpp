#include "editor/CaseRules.h"

#include "app/UnicodeStuff.h"

#include <functional>

namespace {

// Walks the text a code point at a time; each piece the rule gives is appended with its length.
CaseMapping mapEach(const QString& text, const std::function<QString(const QString&)>& rule)
{
    CaseMapping result;
    result.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = rule(text.mid(i, width));
        result.text += piece;
        result.pieceLengths.append(static_cast<int>(piece.size()));
        i += width;
    }
    return result;
}

QString sameLength(const QString& character, const QString& form)
{
    return form.size() == character.size() ? form : character;
}

bool isSeparator(const QString& character)
{
    static const QString separators = QStringLiteral(" '[({<-.\r");
    return character.size() == 1 && separators.contains(character.at(0));
}

bool isQuotationMark(const QString& character)
{
    const char32_t code = character.toUcs4().value(0);
    return code == 0x22 || (code >= 0x2000 && code <= 0x2FFF);
}

} // namespace

namespace CaseRules {

CaseMapping upper(const QString& text)
{
    return mapEach(text, [](const QString& c) { return sameLength(c, UnicodeStuff::Upper(c)); });
}

CaseMapping lower(const QString& text)
{
    return mapEach(text, [](const QString& c) { return sameLength(c, UnicodeStuff::Lower(c)); });
}

CaseMapping title(const QString& text)
{
    bool wordStart = true;
    int quotes = 0;
    CaseMapping result = mapEach(text, [&](const QString& c) {
        const QString piece = wordStart ? UnicodeStuff::Upper(c) : UnicodeStuff::Lower(c);
        if (isSeparator(c)) {
            wordStart = true;
        } else if (isQuotationMark(c)) {
            // An opening mark starts a word; a closing one leaves the flag as the mark found it.
            if (quotes % 2 == 0)
                wordStart = true;
            ++quotes;
        } else {
            wordStart = false;
        }
        return piece;
    });
    // The same length either way, so the piece lengths still hold.
    result.text.replace(QStringLiteral("'S "), QStringLiteral("'s "));
    return result;
}

CaseMapping toggle(const QString& text)
{
    return mapEach(text, [](const QString& c) {
        const QString upperForm = UnicodeStuff::Upper(c);
        return upperForm == c ? UnicodeStuff::Lower(c) : upperForm;
    });
}

} // namespace CaseRules
