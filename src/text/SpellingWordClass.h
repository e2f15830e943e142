#pragma once

#include <QString>

// One suggestion candidate: the word as collected, its edit distance from the misspelled word (-1 once
// moved up for sounding alike) and its primary sound code.
struct wordClass
{
    wordClass(QString word_, int distance_, QString metaphone_)
        : word(std::move(word_)), distance(distance_), metaphone(std::move(metaphone_))
    {}

    QString word;
    int distance = 0;
    QString metaphone;
};

// Orders candidates by distance alone; word and code take no part.
struct wordClassComparer
{
    static int Compare(const wordClass& a, const wordClass& b)
    {
        return a.distance < b.distance ? -1 : a.distance > b.distance ? 1 : 0;
    }
    bool operator()(const wordClass& a, const wordClass& b) const { return Compare(a, b) < 0; }
};
