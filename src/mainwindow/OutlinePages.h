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

// The spell-check window's field menu entry for a page shown, or -1 to keep the menu's choice.
inline int spellFieldFor(int page)
{
    switch (page) {
    case outline:
    case reference:
        return 0;
    case script:
        return 1;
    case notes:
        return 2;
    case storyTasks:
        return 3;
    case titlePage:
        return 4;
    default:
        return -1;
    }
}

} // namespace OutlinePages
