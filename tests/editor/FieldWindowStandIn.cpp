#include "support/StandInEnvironment.h"
#include "support/StandInFieldWindow.h"

namespace {

// The editor's tests run without a main window, and its fields post to one whenever the full script
// changes or a suggestion closes.
[[maybe_unused]] const testing::Environment* const fieldWindowStandIn =
    StandInEnvironment::add(&StandInFieldWindow::provide);

} // namespace
