#pragma once

#include <QString>

#include <functional>

class QWidget;

// Menu commands that a control handles itself: a control registers a handler for a command name, and
// the command reaches that handler while the control has the keyboard focus, before any window handler.
namespace CommandRouter {

// The handler answers true when the command should go on to the window's own handler.
using Handler = std::function<bool()>;

// Kept for as long as the control lives.
void registerHandler(QWidget* control, const QString& command, Handler handler);
bool hasHandler(const QWidget* control, const QString& command);
// Runs the focus widget's handler for the command; true when one ran and did not pass the command on.
bool dispatch(const QString& command);
// The same for a given control (the focus widget in dispatch).
bool dispatchTo(QWidget* control, const QString& command);

} // namespace CommandRouter
