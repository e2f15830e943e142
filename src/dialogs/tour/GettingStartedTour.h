#pragma once

class OutlineWindow;

// Binds the getting-started tour to the shell: the deferred action and Help > "Getting Started" open it,
// centred on the main window and never modal; asked again while open, it comes to the front as it was.
void installGettingStartedTour(OutlineWindow& window);
