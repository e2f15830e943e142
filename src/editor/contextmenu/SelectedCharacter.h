#pragma once

class CanvasField;

namespace SelectedCharacter {

// The row of the project's character list whose name the field's selection is (trimmed, in any letter
// case), -1 for none or without a main window.
int row(const CanvasField& field);

} // namespace SelectedCharacter
