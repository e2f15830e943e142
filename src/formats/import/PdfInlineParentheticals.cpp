#include "formats/import/PdfInlineParentheticals.h"

#include "formats/import/PdfLineAssembler.h"

namespace PdfInlineParentheticals {

namespace {

bool opensAt(const QString& text, qsizetype k)
{
    return k + 1 < text.size() && text.at(k) == u'(' && text.at(k + 1).isLower();
}

// The words before a bracket end a sentence, or a clause with a dash ("You -- (he points) -- are"): there a
// parenthetical parts the speech.
bool partsSpeechAfter(const QString& before)
{
    const QString word = before.trimmed().section(u' ', -1);
    return PdfLineAssembler::endsSentence(word) || word.endsWith(u'-') || word.endsWith(u'\u2014');
}

// Where the next parenthetical that parts the speech opens in the text after from; -1 where none does.
qsizetype nextFrom(const QString& text, qsizetype from, bool atFrom)
{
    for (qsizetype k = text.indexOf(u'(', from); k >= 0; k = text.indexOf(u'(', k + 1)) {
        if (!opensAt(text, k))
            continue;
        const QString before = text.mid(from, k - from);
        if (before.trimmed().isEmpty() ? atFrom : text.at(k - 1) == u' ' && partsSpeechAfter(before))
            return k;
    }
    return -1;
}

void append(Pieces& pieces, const QString& text)
{
    if (const QString piece = text.trimmed(); !piece.isEmpty())
        pieces.texts << piece;
}

} // namespace

Pieces cut(const QString& text, bool goesOn, bool opensParagraph)
{
    Pieces pieces;
    qsizetype from = 0;
    if (goesOn) {
        const qsizetype close = text.indexOf(u')');
        if (close < 0)
            return {{text}, Left::open};
        pieces.texts << text.left(close + 1);
        from = close + 1;
    }
    for (qsizetype open = nextFrom(text, from, opensParagraph && !goesOn); open >= 0;
         open = nextFrom(text, from, false)) {
        append(pieces, text.mid(from, open - from));
        const qsizetype close = text.indexOf(u')', open);
        if (close < 0) {
            pieces.texts << text.mid(open);
            pieces.left = Left::open;
            return pieces;
        }
        pieces.texts << text.mid(open, close + 1 - open);
        from = close + 1;
    }
    append(pieces, text.mid(from));
    if (from > 0 && text.mid(from).trimmed().isEmpty())
        pieces.left = Left::closed;
    return pieces;
}

bool opensWithParenthetical(const QString& text)
{
    return opensAt(text, 0);
}

} // namespace PdfInlineParentheticals
