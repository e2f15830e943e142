#include "formats/import/PdfGluedCues.h"

#include "formats/import/ScreenplayLineClassifier.h"

#include <algorithm>

namespace {

qsizetype lettersIn(QStringView text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The speech after the join opens with a word that goes on in small letters, not in a plural's "s"
// alone, or with a parenthetical.
bool opensSpeech(QStringView speech)
{
    const QStringView word = speech.left(speech.indexOf(u' '));
    const QStringView rest = word.mid(1);
    if (word.size() < 2)
        return false;
    if (word.front() == u'(')
        return rest.front().isLower();
    return word.front().isUpper() && rest.front().isLower() &&
           !(lettersIn(rest) == 1 && rest.front() == u's');
}

// Where the cue the text opens with ends, at its first small letter; 0 where it opens with none.
qsizetype gluedCueIn(const QString& text)
{
    const auto small = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLower(); });
    const qsizetype join = small - text.cbegin() - 1;
    if (join < 2)
        return 0;
    const QChar last = text.at(join - 1);
    const QStringView cue = QStringView(text).left(join);
    const bool cueEnds = cue.front().isLetter() && lettersIn(cue) >= 2 &&
                         (last.isUpper() || (last == u')' && cue.contains(u'(')));
    if (!cueEnds || !opensSpeech(QStringView(text).mid(join)) ||
        ScreenplayLineClassifier::opensScene(cue.toString()))
        return 0;
    return join;
}

// The text opens with the cue, a word of one capital right after it.
bool opensWithKnown(const QString& text, const QString& cue)
{
    const qsizetype n = cue.size();
    return text.size() > n + 1 && text.startsWith(cue) && text.at(n).isUpper() && !text.at(n + 1).isLetter();
}

} // namespace

qsizetype PdfGluedCues::cueIn(const QString& text)
{
    const auto seen = std::find_if(known.cbegin(), known.cend(),
                                   [&](const QString& cue) { return opensWithKnown(text, cue); });
    if (seen != known.cend())
        return seen->size();
    const qsizetype cue = gluedCueIn(text);
    if (cue > 0 && !known.contains(text.left(cue)))
        known << text.left(cue);
    return cue;
}
