#pragma once

#include "platform/Dictionary.h"

#include <QString>
#include <QVariant>

// The eight screenplay elements and the element format table every field starts with. Codes are the
// numbers stored on paragraph breaks and in style strings; key names form the table's keys
// ("SlugLM", "CharacterReturn", ...) here and in the preference store.
namespace ElementTable {

enum Element : int
{
    General = 0,
    SceneHeading = 1,
    Action = 2,
    Character = 3,
    Parenthetical = 4,
    Dialogue = 5,
    Transition = 6,
    Shot = 7,
};

constexpr int elementCount = 8;

bool isElement(int code);
// Scene headings, characters, transitions and shots are shown, and so measured, in capitals.
bool showsCapitals(int code);
// "Slug" for a scene heading; empty for a code outside 0 to 7.
QString keyName(int code);
// "Scene Heading" for a scene heading; empty for a code outside 0 to 7.
QString displayName(int code);
// "G", "S", "A", "C", "P", "D", "T", "H".
QString letter(int code);

// The element Tab opens after a paragraph with text of this element, and the element an empty paragraph
// of this element takes on Tab; General for a code outside 0 to 7.
int tabAfter(int code);
int tabOnEmpty(int code);
// The elements whose paragraphs Return splits at the caret instead of opening the next element after.
bool splitsOnReturn(int code);

// Fills the table with the 56 fallback entries, all "LM" keys first, then "RM", "Return", "SB", "LS",
// "Alignment", "SK".
void fillFallback(Dictionary<QVariant>& table);

} // namespace ElementTable
