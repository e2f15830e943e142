#pragma once

// The preferences layer's share of every main window: the dialog its deferred actions open.
namespace PrefsLayer {

// Provides the main windows, present and to come, with the preferences dialog.
void install();

} // namespace PrefsLayer
