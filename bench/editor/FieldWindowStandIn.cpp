#include "../../tests/support/StandInFieldWindow.h"

namespace {

// The editor's benchmarks run without a main window, and their fields post to one whenever the full
// script changes or a suggestion closes: the stand-in is there before the first benchmark.
[[maybe_unused]] const bool fieldWindowStandIn = (StandInFieldWindow::provide(), true);

} // namespace
