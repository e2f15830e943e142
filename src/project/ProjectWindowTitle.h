#pragma once

class OutlineWindow;

// The main window's title while it shows the project's file: the file's name, and "(Read-Only)" when a
// save will ask where to, because the file is open read-only here or its disk takes no save in its place.
namespace ProjectWindowTitle {

// The title as it holds now, for a window that has a file.
void show(OutlineWindow& window);

} // namespace ProjectWindowTitle
