#pragma once

#include <QColor>

class Listbox;

// The steps laid against the PowerView structure list by position alone: the first section covers the
// first steps, each further one the steps after it, a point the steps at its offset inside its section.
namespace Methods {

// Writes column 1 of every row: a section's start step (1 for the first), a point row's start (its
// section's start plus its offset).
void updatePV(Listbox& structure);

// The colour of the step at a 0-based index: the first point covering it in the first section covering
// it, else that section's; past every section the last section's; white for an empty list.
QColor getPVColor(const Listbox& structure, int step);

} // namespace Methods
