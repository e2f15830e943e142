#pragma once

#include <QList>

#include <algorithm>
#include <vector>

// A list of numbers that is only asked whether it holds one: sorted once, so each question is a binary
// search instead of a walk of the list.
class SortedLookup
{
public:
    SortedLookup() = default;
    explicit SortedLookup(const QList<int>& values) : mValues(values.begin(), values.end())
    {
        std::sort(mValues.begin(), mValues.end());
    }

    bool contains(int value) const { return std::binary_search(mValues.begin(), mValues.end(), value); }

private:
    std::vector<int> mValues;
};
