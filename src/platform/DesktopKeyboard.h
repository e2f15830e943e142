#pragma once

#include <qwindowdefs.h>

#include <optional>

class QByteArray;
class QWidget;
class QWindow;

// Who has the keyboard is the desktop's to say: the writer gives it to another program, or back to us,
// whatever the program last did.
namespace DesktopKeyboard {

enum class Holder
{
    program,
    anotherProgram,
    nobody,
};

// Where the desktop sends the writer's keys. Where the desktop can be asked (X11: a round trip to the X
// server) it answers at the moment of the call, so that another program activated while a long job held
// the event loop counts; elsewhere the answer is what the program has heard of it.
Holder keyboardHolder();

// The desktop has the program's keyboard with one of the program's own windows, not with another program.
bool programHasTheKeyboard();

// The platform hears of the keyboard only as the X server moves it. A window manager may give the keyboard
// to a window that a modal dialog blocks while the platform passes it on to the dialog in its own reckoning
// alone; once the dialog closes, the server already sends the keys to the window, so an activation asked for
// it moves nothing and the platform is never told. Tells the platform what the server would have told it.
void platformHearsTheKeysGoTo(QWindow& window);

// keyboardHolder() is the desktop's own answer at the moment of asking, with no news of it left to let in.
bool answersAtOnce();

// Lets in what the desktop has told the program and the program has not heard yet (which window has the
// keyboard, which shows), without the writer's keys and clicks and without running timers. Called from a
// call the event loop makes, never inside a key, mouse, paint or timer handler.
void takeInTheDesktopsNews();

// Why a window opens: by itself (a timer's tick, the end of a long job, the start), or as the answer to the
// writer's own gesture in one of the program's windows.
enum class Opening
{
    byItself,
    forTheWriter,
};

// Readies a window for its next show, asked as it opens. A window that opens by itself while another
// program has the keyboard is shown without taking it and asks for the writer's attention the desktop's
// way; it takes keys once the writer comes to it. A window for the writer takes the keyboard whatever the
// desktop did with it since the gesture: a closing chooser may have left it to another program's window.
// True when the window may take the keyboard.
bool readyToShow(QWidget& window, Opening opening = Opening::byItself);

// Tells the desktop that the window, already shown, came up without the writer's input, so that it is not
// taken for one the writer opened: the platform stamps the time of its own activation request on a modal
// window as it maps it.
void markShownWithoutInput(const QWindow& window);

// Asks the desktop to draw the writer's attention to the window, shown while another program has the
// keyboard. On X the request goes out whatever the platform has heard: it may not have heard yet that the
// keyboard went elsewhere, and would take the window for an active one that needs no attention.
void askForAttention(QWindow& window);

// Whether a native event of the platform is a request that the desktop activate the window, the
// platform's own or another program's, which the desktop may decline: it is no news that the window has
// the keyboard.
bool asksToActivate(const QByteArray& eventType, const void* event, const QWindow& window);

// Whether a native event of the platform tells that the desktop gave the keyboard to a window of the
// program other than the one named: the writer came to the program, by a click or the desktop's switcher.
bool givesAnotherWindowTheKeyboard(const QByteArray& eventType, const void* event, const QWindow& window);

// The keyboard came to a window of the program or left it, as a native event of the platform tells it, by the
// desktop's choice: not a move within the window, one that follows the pointer, or a grab's.
struct FocusChange
{
    WId window;
    bool gained;
};
std::optional<FocusChange> focusChangeOf(const QByteArray& eventType, const void* event);

// Has the platform take a native event that tells a window of the program it lost the keyboard as the news
// that the given window lost it.
void readdressFocusLoss(void* event, const QWindow& window);

} // namespace DesktopKeyboard
