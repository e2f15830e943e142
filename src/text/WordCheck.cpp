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
QString unquoted(const QString& word)
{
    if (word.size() > 3 && word.startsWith(apostrophe) && word.endsWith(apostrophe))
        return word.mid(1, word.size() - 2);
    return word;
}

} // namespace

bool FoldedList::contains(const QStringList& list, const QString& word)
{
    // Any change of the list detaches it from the copy held here, so equal data means an unchanged list.
    if (!mBuilt || mSource.constData() != list.constData() || mSource.size() != list.size()) {
        mSource = list;
        mFolded.clear();
        mFolded.reserve(list.size());
        for (const QString& entry : list)
            mFolded.insert(entry.toCaseFolded());
        mBuilt = true;
    }
    return mFolded.contains(word.toCaseFolded());
}

QStringList stems(const QString& word)
{
    const qsizetype n = word.size();
    QStringList result(5);
    if (endsWith(word, "es"))
        result[0] = word.left(n - 1);
    if (endsWith(word, "ches") || endsWith(word, "sses"))
        result[1] = word.left(n - 2);
    if (endsWith(word, "ies"))
        result[2] = word.left(n - 3) + QLatin1Char('y');
    if (endsWith(word, "ling"))
        result[3] = word.left(n - 3) + QLatin1Char('e');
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
    const QString text = unquoted(word);
    if (isNumber(text))
        return true;
    // An empty key would let every word through a blank dictionary line.
    const auto known = [&](const QString& key) { return !key.isEmpty() && inDictionary(key); };
    if (known(text))
        return true;
    const QStringList wordStems = stems(text);
    if (std::any_of(wordStems.begin(), wordStems.end(), known))
        return true;

    thread_local FoldedList ignored, user, terms, additions;
    if (ignored.contains(lists.ignored, text) || user.contains(lists.user, text) ||
        terms.contains(lists.terms, text) || additions.contains(lists.additions, text))
        return true;
    return std::any_of(wordStems.begin(), wordStems.end(), [&](const QString& stem) {
        return !stem.isEmpty() && additions.contains(lists.additions, stem);
    });
}

} // namespace WordCheck
