#pragma once

class QWidget;

// Who has the keyboard is the desktop's to say: the writer gives it to another program, or back to us,
// whatever the program last did.
namespace DesktopKeyboard {

// The desktop has the program's keyboard with one of the program's own windows, not with another program.
bool programHasTheKeyboard();

// Lets in what the desktop has told the program and the program has not heard yet (which window has the
// keyboard, which shows), without the writer's keys and clicks and without running timers. Called from a
// call the event loop makes, never inside a key, mouse, paint or timer handler.
void takeInTheDesktopsNews();

// Readies a window for its next show, asked as it opens. While another program has the keyboard the
// window is shown without taking it and asks for the writer's attention the desktop's way; it takes keys
// once the writer comes to it. True when the program has the keyboard, which the window may take.
bool readyToShow(QWidget& window);

} // namespace DesktopKeyboard
