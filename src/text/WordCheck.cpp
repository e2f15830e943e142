#include "text/WordCheck.h"

#include <algorithm>

namespace WordCheck {
namespace {

const QChar apostrophe(u'\'');

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The value of the 1-based position's character, -1 when it is not a digit.
int digitAt(const QString& word, qsizetype position)
{
    if (position < 1 || position > word.size())
        return -1;
    const QChar c = word.at(position - 1);
    return isDigit(c) ? c.unicode() - u'0' : -1;
}

bool endsWith(const QString& word, const char* ending)
{
    return word.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

bool isOrdinal(const QString& word)
{
    const qsizetype n = word.size();
    if (n == 0 || !isDigit(word.front()))
        return false;
    if (endsWith(word, "1st"))
        return n == 3 || digitAt(word, n - 3) > 1;
    if (endsWith(word, "2nd") || endsWith(word, "3rd"))
        return digitAt(word, n - 2) >= 0;
    if (n > 2 && endsWith(word, "th")) {
        if (n == 3)
            return digitAt(word, 1) > 3;
        const int units = digitAt(word, n - 2);
        const int tens = digitAt(word, n - 3);
        if (units < 0 || tens < 0)
            return false;
        return tens == 1 || (tens > 1 && (units > 3 || units == 0));
    }
    return false;
}

// A word in single quotes is judged without them once there is more than one letter between them.
bool isQuoted(const QString& word)
{
    return word.size() > 3 && word.startsWith(apostrophe) && word.endsWith(apostrophe);
}

} // namespace

bool FoldedList::contains(const QStringList& list, const QString& word)
{
    return containsFolded({&list}, word.toCaseFolded());
}

bool FoldedList::containsFolded(std::initializer_list<const QStringList*> lists, const QString& folded)
{
    // Any change of a list detaches it from the copy held here, so equal data means an unchanged list.
    const auto unchanged = [&] {
        return mSources.size() == lists.size() &&
               std::equal(lists.begin(), lists.end(), mSources.begin(),
                          [](const QStringList* list, const QStringList& held) {
                              return list->constData() == held.constData() && list->size() == held.size();
                          });
    };
    if (!unchanged()) {
        mSources.clear();
        mFolded.clear();
        qsizetype entries = 0;
        for (const QStringList* list : lists)
            entries += list->size();
        mFolded.reserve(entries);
        for (const QStringList* list : lists) {
            mSources.push_back(*list);
            for (const QString& entry : *list)
                mFolded.insert(entry.toCaseFolded());
        }
    }
    return mFolded.contains(folded);
}

std::array<QString, 5> stems(const QString& word)
{
    std::array<QString, 5> result;
    // Of the endings, only "ling" closes with a "g" and the others with an "s", whatever their case.
    const char16_t last = word.isEmpty() ? 0 : word.back().toCaseFolded().unicode();
    const qsizetype n = word.size();
    if (last == u'g' && endsWith(word, "ling"))
        result[3] = word.left(n - 3) + QLatin1Char('e');
    if (last != u's')
        return result;
    if (endsWith(word, "es"))
        result[0] = word.left(n - 1);
    if (endsWith(word, "ches") || endsWith(word, "sses"))
        result[1] = word.left(n - 2);
    if (endsWith(word, "ies"))
        result[2] = word.left(n - 3) + QLatin1Char('y');
    if (endsWith(word, "'s"))
        result[4] = word.left(n - 2);
    return result;
}

bool isNumber(const QString& word)
{
    if (word.isEmpty())
        return false;
    if (std::all_of(word.begin(), word.end(), isDigit))
        return true;
    return isOrdinal(word);
}

bool accepted(const QString& word, const std::function<bool(const QString& upperKey)>& inDictionary,
              const Lists& lists)
{
    // A dash or a run of dots stands between words and is spelled no way at all.
    if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
        return true;
    QString inside;
    const QString& text = isQuoted(word) ? (inside = word.mid(1, word.size() - 2)) : word;
    if (isNumber(text))
        return true;
    // An empty key would let every word through a blank dictionary line.
    const auto known = [&](const QString& key) { return !key.isEmpty() && inDictionary(key); };
    if (known(text))
        return true;
    const std::array<QString, 5> wordStems = stems(text);
    if (std::any_of(wordStems.begin(), wordStems.end(), known))
        return true;

    // The four lists take the word as written, so one set of them all answers; only the additions take
    // the stems.
    thread_local FoldedList listed, added;
    if (listed.containsFolded({&lists.ignored, &lists.user, &lists.terms, &lists.additions},
                              text.toCaseFolded()))
        return true;
    return std::any_of(wordStems.begin(), wordStems.end(), [&](const QString& stem) {
        return !stem.isEmpty() && added.containsFolded({&lists.additions}, stem.toCaseFolded());
    });
}

} // namespace WordCheck
