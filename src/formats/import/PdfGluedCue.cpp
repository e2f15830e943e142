/*
 * Finds where a cue in capitals runs straight into its speech on one line, by taking the first
 * small letter as the second character of the speech.
 */
#include "formats/import/PdfGluedCue.h"

#include "formats/import/ScreenplayLineClassifier.h"

#include <algorithm>

namespace PdfGluedCue {

namespace {

qsizetype lettersIn(QStringView text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The word after the join goes on in small letters, not in a plural's "s" alone.
bool opensSentenceWord(QStringView word)
{
    const QStringView rest = word.mid(1);
    return word.size() >= 2 && word.front().isUpper() && rest.front().isLower() &&
           !(lettersIn(rest) == 1 && rest.front() == u's');
}

} // namespace

// Gives the cue's length, or 0 for none: in "DR. BENNETTWill." the first small letter is at 12, so
// the join is 11.
qsizetype lengthIn(const QString& text)
{
    const auto small = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLower(); });
    const qsizetype join = small - text.cbegin() - 1;
    // Empty text gives -1 here; text without small letters joins before its last character, and
    // opensSentenceWord refuses so short a word.
    if (join < 2)
        return 0;
    const QChar last = text.at(join - 1);
    const QStringView cue = QStringView(text).left(join);
    const QStringView speech = QStringView(text).mid(join);
    const QStringView word = speech.left(speech.indexOf(u' '));
    const bool cueEnds = cue.front().isLetter() && lettersIn(cue) >= 2 &&
                         (last.isUpper() || (last == u')' && cue.contains(u'(')));
    if (!cueEnds || !opensSentenceWord(word) || ScreenplayLineClassifier::opensScene(cue.toString()))
        return 0;
    return join;
}

} // namespace PdfGluedCue
