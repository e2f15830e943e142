#include "../tests/support/StandInMainWindowServices.h"

namespace {

// These benchmarks run without a main window, and their lists and fields ask one for something as they
// record and replay: the stand-in is there before the first benchmark.
[[maybe_unused]] const bool mainWindowServicesStandIn = (StandInMainWindowServices::provide(), true);

} // namespace
