#pragma once

#include <QString>

#include <functional>

class FolderItem;
class QWidget;

// Services the shell needs from neighbouring modules that are wired at start-up. Each has a plain
// default so the shell works on its own; the owners of the real services replace them.
namespace ShellServices {

// The text encoding that suits the system's language (an encoding name).
inline std::function<QString()> systemLanguageEncoding;
// Four lines of "label", two tabs and a value (OS version, memory, processor type and speed).
inline std::function<QString()> systemInformation;
// True when the path lies inside the user's trash.
inline std::function<bool(const QString& path)> isInsideTrash;
// Ends any auto-completion in progress in the editor fields.
inline std::function<void()> ACOff;
// A plain message box for the failures that end the program (title, text, parent).
inline std::function<void(const QString& title, const QString& text, QWidget* parent)> displayMessage;

// Reads a project into the main window (the project reader), with its source tag.
inline std::function<void(const FolderItem& file, const QString& tag)> openOutline;
// Shows the getting-started tour.
inline std::function<void()> showGettingStarted;

// Fills every service that nobody has set yet with its default.
void installDefaults();

} // namespace ShellServices
