/*
 * Counts the non-empty runs WordMoverUTF8 yields, so neighbouring separators add nothing.
 */
#include "platform/WordCounter.h"

#include "platform/WordMoverUTF8.h"

#include <QString>

namespace WordCounter {

std::int32_t CountWords(const QByteArray& utf8Text)
{
    static WordMoverUTF8 cachedCounter;
    cachedCounter.setData(QString::fromUtf8(utf8Text));
    std::int32_t words = 0;
    while (cachedCounter.MoveNext())
        if (cachedCounter.Length() > 0)
            ++words;
    // The splitter outlives the call, so its text is dropped here.
    cachedCounter.setData(QString());
    return words;
}

} // namespace WordCounter
