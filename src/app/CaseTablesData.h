#pragma once

namespace UnicodeStuff {

// The pair lists of the Unicode 4.1.0 case mappings, as made by scripts/make-case-tables.py: UTF-8 lines
// "find TAB replacement" ended by CR.
extern const char lowerCaseList[];
extern const char upperCaseList[];

} // namespace UnicodeStuff
