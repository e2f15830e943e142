#include "support/StandInAutoComplete.h"
#include "support/StandInEnvironment.h"

namespace {

// Every test of these layers runs with the stand-in, as any of their windows may end an auto-completion.
[[maybe_unused]] testing::Environment* const environment =
    StandInEnvironment::add([] { StandInAutoComplete::instance(); });

} // namespace
