#pragma once

#include <QString>

// The most text the program takes in at once, by an import or a paste. Laid out, a character costs about
// 120 bytes, so twenty million of them (some eighty long feature scripts) fit a writer's machine where
// more could run it out of memory and lose unsaved work; more is refused before any of it is laid out.
namespace TextLimit {

constexpr qsizetype mostCharacters = 20'000'000;

constexpr bool exceeds(qsizetype characters)
{
    return characters > mostCharacters;
}

// "(20,000,001 characters; the most is 20,000,000)", for the refusal's explanation.
QString countAndMost(qsizetype characters);
// "(at least 20,000,001 characters; the most is 20,000,000)", for a text refused before it was counted whole.
QString leastAndMost(qsizetype characters);

} // namespace TextLimit
