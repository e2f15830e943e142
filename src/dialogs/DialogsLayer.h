#pragma once

class OutlineWindow;

// The editing and application dialogs: install() provides every main window made with the windows its
// commands open, and binds the rest of the dialogs' entry points to it.
namespace DialogsLayer {

// Registers the binding once; a main window made before the call is bound too.
void install();

// Binds the dialogs' entry points to one window.
void bind(OutlineWindow& window);

} // namespace DialogsLayer
