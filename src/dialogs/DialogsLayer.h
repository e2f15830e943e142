#pragma once

class OutlineWindow;

// The editing and application dialogs reach the main window through its named services; install()
// binds them to every main window made.
namespace DialogsLayer {

// Registers the binding once; a main window made before the call is bound too.
void install();

// Binds the dialogs' entry points to one window.
void bind(OutlineWindow& window);

} // namespace DialogsLayer
