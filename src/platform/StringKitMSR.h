#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace StringKit {

// Multi search-and-replace: every occurrence of any search text is replaced by its replacement in one
// pass from the start; text that matches no entry is copied and a replacement is never searched again.
// Where several search texts match at one place, the longest wins; adding a search text again replaces
// its earlier replacement.
class MSR
{
public:
    void Add(const QString& search, const QString& replacement);
    // Orders each bucket for the replacing pass; call once after the last Add.
    void Compress();
    QString ReplaceAll(const QString& data) const;

    bool isEmpty() const { return mBuckets.isEmpty(); }

private:
    struct Entry
    {
        QString search;
        QString replacement;
    };

    // Entries by the first UTF-16 unit of their search text, so most positions cost one hash look-up.
    QHash<char16_t, std::vector<Entry>> mBuckets;
};

} // namespace StringKit
