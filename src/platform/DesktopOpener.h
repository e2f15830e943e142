#pragma once

#include <QUrl>

#include <functional>

// Hands a file or an address to the desktop's opener, xdg-open, without waiting for it. Qt's own
// QDesktopServices::openUrl reports success as soon as xdg-open has started, so a desktop with no program
// for the file (no PDF viewer, no browser) looked like one that opened it; here xdg-open's exit status,
// read once it ends, is the answer. Its messages still go to our terminal.
namespace DesktopOpener {

// Called on the GUI thread, from a pass of the event loop of its own, once the desktop has answered:
// false when xdg-open could not be started, failed or was killed.
using Outcome = std::function<void(bool opened)>;

// A local file goes to xdg-open as its path, any other address as its encoded text.
void open(const QUrl& address, Outcome outcome);

} // namespace DesktopOpener
