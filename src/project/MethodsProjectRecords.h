#pragma once

#include <QString>

class OutlineWindow;

namespace Methods {

// The profile record of a character about whom nothing is known yet: 21 fields, the gender "0", 78 empty
// interview answers and one empty relationship. A character made without the profile wizard stores its
// name followed by this record, so the name fills the first field.
QString getEmptyCharacterData();

// The selection-start section of the project file: the carets of the step title, content, script and
// notes fields and of the story task's title and information fields, joined by Tab; a caret below 1 is
// written as 1.
QString getSelStartData(const OutlineWindow& window);

} // namespace Methods
