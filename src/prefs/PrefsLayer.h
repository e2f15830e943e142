#pragma once

class OutlineWindow;

// The preferences layer's share of every main window: the dialog its deferred actions open.
namespace PrefsLayer {

// Binds every main window, present and to come, once per process.
void install();
void bind(OutlineWindow& window);

} // namespace PrefsLayer
