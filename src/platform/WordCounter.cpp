#include "platform/WordCounter.h"

#include "platform/NumberText.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace WordCounter {

// A reader per call rather than one shared reader: counts from two threads can then never disturb each
// other.
std::int32_t CountWords(const QByteArray& utf8Text)
{
    QTextBoundaryFinder reader(QTextBoundaryFinder::Word, QString::fromUtf8(utf8Text));
    std::int64_t words = 0;
    qsizetype previous = 0;
    for (qsizetype at = reader.toNextBoundary(); at != -1; at = reader.toNextBoundary()) {
        if (reader.boundaryReasons().testFlag(QTextBoundaryFinder::EndOfItem) && at > previous)
            ++words;
        previous = at;
    }
    return NumberText::toInt32(static_cast<double>(words));
}

} // namespace WordCounter
