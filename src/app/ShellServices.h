#pragma once

#include <QString>

#include <functional>

class FolderItem;

// Services the shell needs from neighbouring modules that are wired at start-up. Each has a plain
// default so the shell works on its own; the owners of the real services replace them.
namespace ShellServices {

// Ends any auto-completion in progress in the editor fields.
inline std::function<void()> ACOff;
// Asks the program to end with the code once its event loop runs; tests record the request instead, as
// Qt would otherwise keep every later event loop of the process from running.
inline std::function<void(int code)> endProgram;

// Reads a project into the main window (the project reader), with its source tag.
inline std::function<void(const FolderItem& file, const QString& tag)> openOutline;
// Shows the getting-started tour.
inline std::function<void()> showGettingStarted;

// Fills every service that nobody has set yet with its default.
void installDefaults();

} // namespace ShellServices
