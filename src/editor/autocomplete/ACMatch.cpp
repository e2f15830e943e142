/*
 * Trims, compares and filters text without touching shared state, so offering entries and
 * accepting one can both use these in any order.
 */
#include "editor/autocomplete/ACMatch.h"

namespace ACMatch {

QString trimLeft(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    return text.mid(first);
}

QString trimRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool endsWith(const QString& text, const QString& end)
{
    return text.endsWith(end, Qt::CaseInsensitive);
}

bool holds(const QStringList& list, const QString& entry)
{
    return list.contains(entry, Qt::CaseInsensitive);
}

QStringList candidates(const QStringList& list, const QString& typed)
{
    QStringList found;
    if (typed.isEmpty())
        return found;
    for (const QString& entry : list) {
        // The entry must be strictly longer because offer() shows what follows the typed text:
        // with "dawn" typed, the entry "DAWN" has no rest of its own to show.
        if (entry.size() > typed.size() && entry.startsWith(typed, Qt::CaseInsensitive))
            found << entry;
    }
    return found;
}

} // namespace ACMatch
