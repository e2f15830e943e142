#pragma once

class OutlineWindow;

// The text fields' clipboard operations as the window's named services, for the toolbar.
namespace ClipboardServices {

void install(OutlineWindow& window);

} // namespace ClipboardServices
