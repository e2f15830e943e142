#pragma once

#include "app/charProps.h"

// The style a replacement's characters take, the same for a replace all in a field and in the project's
// stored texts: every character takes the character style of its occurrence's first character, and stays
// in that character's step.
namespace ReplacementStyle {

// The record a replacement's characters take from the record of its occurrence's first character: no
// break, and no indents of its own.
charProps of(const charProps& first);
// A record of the occurrence reused for a character of the replacement takes the style; a break keeps
// its record.
void give(charProps& record, const charProps& style);

} // namespace ReplacementStyle
