#pragma once

// The editing and application dialogs: install() provides every main window, present and to come, with the
// windows its commands open, and hands the layers below the hooks that reach the dialogs.
namespace DialogsLayer {

// Installs once; a main window made before the call is provided for too.
void install();

} // namespace DialogsLayer
