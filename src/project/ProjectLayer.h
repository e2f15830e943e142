#pragma once

// The project layer's share of every main window: the project file (settings sections, writing,
// reading, new project, auto-save) and the reference outlines.
namespace ProjectLayer {

// Provides the main windows, present and to come, with the project file's operations.
void install();

} // namespace ProjectLayer
