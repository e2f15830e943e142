#pragma once

#include <QList>
#include <QtGlobal>

#include <initializer_list>

// The seeds a seeded walk runs: the fixed ones CI runs, then, when the environment variable
// STORYLOOM_WALK_SEEDS names a count N, the N seeds that follow STORYLOOM_WALK_FIRST_SEED (1000 unless
// named), so a sweep by hand widens the search and every seed it runs can be run again.
inline QList<unsigned> walkSeeds(std::initializer_list<unsigned> fixed)
{
    QList<unsigned> seeds(fixed);
    bool counted = false;
    const int extra = qEnvironmentVariableIntValue("STORYLOOM_WALK_SEEDS", &counted);
    if (!counted || extra <= 0)
        return seeds;
    bool named = false;
    const int start = qEnvironmentVariableIntValue("STORYLOOM_WALK_FIRST_SEED", &named);
    const unsigned first = named ? static_cast<unsigned>(start) : 1000u;
    qInfo("Walking %d more seeds from %u", extra, first);
    for (int i = 0; i < extra; ++i)
        seeds.append(first + static_cast<unsigned>(i));
    return seeds;
}
