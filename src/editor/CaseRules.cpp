#include "editor/CaseRules.h"

#include "app/UnicodeStuff.h"

#include <array>
#include <functional>

namespace {

using Rule = std::function<QString(const QString&)>;

// A one-unit piece, nearly every piece of a script, goes on as its character: appending it as a string
// cost several times more for each character of a whole-script command.
void appendPiece(QString& text, const QString& piece)
{
    if (piece.size() == 1)
        text.append(piece.front());
    else
        text += piece;
}

// Walks the text a code point at a time; each piece the rule gives is appended with its length. A rule
// that depends on the character alone (pure) is asked once per ASCII character met: a script is mostly
// ASCII, and a string made and mapped per character was most of a whole-script command's time.
CaseMapping mapEach(const QString& text, const Rule& rule, bool pure = false)
{
    CaseMapping result;
    result.text.reserve(text.size());
    result.pieceLengths.reserve(text.size());
    std::array<QString, 128> asciiPieces;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text.at(i).unicode();
        if (pure && unit < asciiPieces.size()) {
            QString& piece = asciiPieces[unit];
            if (piece.isNull())
                piece = rule(QString(QChar(unit)));
            appendPiece(result.text, piece);
            result.pieceLengths.append(static_cast<int>(piece.size()));
            ++i;
            continue;
        }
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

const QString separators = QStringLiteral(" '[({<-.\r");

bool isSeparator(const QString& character)
{
    return character.size() == 1 && separators.contains(character.at(0));
}

bool isQuotationMark(const QString& character)
{
    const char32_t code = character.toUcs4().value(0);
    return code == 0x22 || (code >= 0x2000 && code <= 0x2FFF);
}

enum class CharacterKind
{
    Separator,
    QuotationMark,
    Other,
};

CharacterKind kindOfAscii(char16_t unit)
{
    if (separators.contains(QChar(unit)))
        return CharacterKind::Separator;
    return unit == u'"' ? CharacterKind::QuotationMark : CharacterKind::Other;
}

void passTitleCharacter(CharacterKind kind, bool& wordStart, int& quotes)
{
    if (kind == CharacterKind::Separator) {
        wordStart = true;
    } else if (kind == CharacterKind::QuotationMark) {
        // An opening mark starts a word; a closing one leaves the flag as the mark found it.
        if (quotes % 2 == 0)
            wordStart = true;
        ++quotes;
    } else {
        wordStart = false;
    }
}

} // namespace

namespace CaseRules {

CaseMapping upper(const QString& text)
{
    return mapEach(
        text, [](const QString& c) { return sameLength(c, UnicodeStuff::Upper(c)); }, true);
}

CaseMapping lower(const QString& text)
{
    return mapEach(
        text, [](const QString& c) { return sameLength(c, UnicodeStuff::Lower(c)); }, true);
}

CaseMapping title(const QString& text)
{
    bool wordStart = true;
    int quotes = 0;
    // The title rule depends on the word so far, so its ASCII forms are kept per case: each is asked of
    // the case tables once per command, and an ASCII character is classified without a string of its own.
    std::array<QString, 128> upperForms;
    std::array<QString, 128> lowerForms;
    CaseMapping result;
    result.text.reserve(text.size());
    result.pieceLengths.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text.at(i).unicode();
        qsizetype width = 1;
        QString piece;
        CharacterKind kind = CharacterKind::Other;
        if (unit < upperForms.size()) {
            QString& form = wordStart ? upperForms[unit] : lowerForms[unit];
            if (form.isNull())
                form = wordStart ? UnicodeStuff::Upper(QString(QChar(unit)))
                                 : UnicodeStuff::Lower(QString(QChar(unit)));
            piece = form;
            kind = kindOfAscii(unit);
        } else {
            width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString c = text.mid(i, width);
            piece = wordStart ? UnicodeStuff::Upper(c) : UnicodeStuff::Lower(c);
            kind = isSeparator(c)       ? CharacterKind::Separator
                   : isQuotationMark(c) ? CharacterKind::QuotationMark
                                        : CharacterKind::Other;
        }
        appendPiece(result.text, piece);
        result.pieceLengths.append(static_cast<int>(piece.size()));
        passTitleCharacter(kind, wordStart, quotes);
        i += width;
    }
    // The same length either way, so the piece lengths still hold.
    result.text.replace(QStringLiteral("'S "), QStringLiteral("'s "));
    return result;
}

CaseMapping toggle(const QString& text)
{
    return mapEach(
        text,
        [](const QString& c) {
            const QString upperForm = UnicodeStuff::Upper(c);
            return upperForm == c ? UnicodeStuff::Lower(c) : upperForm;
        },
        true);
}

} // namespace CaseRules
