#include "support/StandInEnvironment.h"
#include "support/StandInMainWindowServices.h"

namespace {

// Every test of these layers runs with the stand-in, as any undoable list or field may ask the main
// window for something as it records or replays an edit.
[[maybe_unused]] testing::Environment* const environment =
    StandInEnvironment::add(&StandInMainWindowServices::provide);

} // namespace
