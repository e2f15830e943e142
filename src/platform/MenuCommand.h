#pragma once

#include <functional>

class QObject;

// A menu's command runs once the menu has closed and the handler that reported the choice has returned.
// Run at once, a command that opens a window, lets events run or rebuilds the menu's owner would run
// under the menu's own mouse or key handler, and a menu deleted on close would be freed beneath it. The
// keys the writer types behind the choice, a shortcut's included, wait for the command: they belong to
// what it leaves, the window it opens or the text it changed.
namespace MenuCommand {

// Queues the command to the context, inside the failure boundary; it is dropped when the context is
// gone by the time it would run.
void runAfterClose(QObject& context, std::function<void()> command);

} // namespace MenuCommand
