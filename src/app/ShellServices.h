#pragma once

#include <functional>

// Services the shell needs from the layers above it, each set at start-up by the layer that owns it;
// one left unset is a wiring fault and fails when called.
namespace ShellServices {

// Asks the program to end with the code once its event loop runs; tests record the request instead, as
// Qt would otherwise keep every later event loop of the process from running.
inline std::function<void(int code)> endProgram;

// Gives endProgram its default, the end of the event loop, unless it is set already.
void installDefaults();

} // namespace ShellServices
