#pragma once

#include <initializer_list>

// The pages of the main tab panel and of the list panel beside it, by what they show.
namespace OutlinePages {

enum Page
{
    outline = 0,
    script = 1,
    notes = 2,
    characters = 3,
    factors = 4,
    reference = 5,
    library = 6,
    powerView = 7,
    cards = 8,
    storyTasks = 9,
    titlePage = 10,
};

enum List
{
    stepList = 0,
    referenceList = 1,
    powerViewList = 2,
    storyTaskList = 3,
    sceneList = 4,
};

inline bool oneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values)
        if (v == value)
            return true;
    return false;
}

} // namespace OutlinePages
