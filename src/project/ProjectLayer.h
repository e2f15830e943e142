#pragma once

class OutlineWindow;

// The project file's operations (settings sections, writing, reading, new project, auto-save) reach
// the main window through its named services; install() binds them to every main window made.
namespace ProjectLayer {

// Registers the binding once; a main window made before the call is bound too.
void install();

// Binds the project operations to one window.
void bind(OutlineWindow& window);

} // namespace ProjectLayer
