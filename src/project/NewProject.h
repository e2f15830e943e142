#pragma once

#include <QString>

class OutlineWindow;

// Replacing the open project with a new, untitled one: one empty step and one empty task, empty panels,
// the document settings reset as the reset preferences ask, not modified and with no undo history.
namespace NewProject {

void NewFile(OutlineWindow& window);

} // namespace NewProject
