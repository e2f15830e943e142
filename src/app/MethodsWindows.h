#pragma once

#include <functional>

class QWidget;

namespace Methods {

// Hides every open floating window that is visible.
void hideFloating();
// Shows every open floating window, also those that were hidden before hideFloating ran.
void showFloating();

// Centres the window on the main window (not clamped to the screen) and shows it; a modal window is
// application-modal and the call returns once it has been hidden or closed.
void showWindow(QWidget* window, bool modal);
// How a modal window is run; tests replace it so that nothing blocks (an empty runner restores the real one).
void setModalShow(std::function<void(QWidget&)> runner);

// Closes every window but the main window, each once; a window that refuses to close stays open.
void closeWindows();

// The modified state last shown on the main window; only setProxyIcon reads and writes it.
inline bool windowModified = false;

// Brings the main window's modified mark and title-bar document in step with the open project, when the
// modified state changed since the last call or when forced (the file behind the window changed).
void setProxyIcon(bool force);

} // namespace Methods
