#include "support/StandInEnvironment.h"
#include "support/StandInLineClassifier.h"

namespace {

// Every test of these layers runs with the stand-in, as any script field may be pasted into as script.
[[maybe_unused]] testing::Environment* const environment =
    StandInEnvironment::add(&StandInLineClassifier::provide);

} // namespace
