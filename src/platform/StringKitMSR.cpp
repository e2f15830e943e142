#include "platform/StringKitMSR.h"

#include <algorithm>

namespace StringKit {

void MSR::Add(const QString& search, const QString& replacement)
{
    if (search.isEmpty())
        return;
    auto& bucket = mBuckets[search.front().unicode()];
    const auto same =
        std::find_if(bucket.begin(), bucket.end(), [&](const Entry& e) { return e.search == search; });
    if (same != bucket.end())
        same->replacement = replacement;
    else
        bucket.push_back({search, replacement});
}

void MSR::Compress()
{
    for (auto& bucket : mBuckets) {
        std::stable_sort(bucket.begin(), bucket.end(),
                         [](const Entry& l, const Entry& r) { return l.search.size() > r.search.size(); });
        bucket.shrink_to_fit();
    }
    mBuckets.squeeze();
}

QString MSR::ReplaceAll(const QString& data) const
{
    QString result;
    result.reserve(data.size());
    const QStringView rest(data);
    for (qsizetype i = 0; i < data.size();) {
        const auto bucket = mBuckets.constFind(data[i].unicode());
        const Entry* match = nullptr;
        if (bucket != mBuckets.constEnd()) {
            const auto found = std::find_if(bucket->begin(), bucket->end(),
                                            [&](const Entry& e) { return rest.mid(i).startsWith(e.search); });
            if (found != bucket->end())
                match = &*found;
        }
        if (match) {
            result += match->replacement;
            i += match->search.size();
        } else {
            result += data[i];
            ++i;
        }
    }
    return result;
}

} // namespace StringKit
