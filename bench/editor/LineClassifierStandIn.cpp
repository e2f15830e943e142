#include "../../tests/support/StandInLineClassifier.h"

namespace {

// The editor's benchmarks run without the importer, whose classifier paste as script reads its lines
// with: the stand-in is there before the first benchmark.
[[maybe_unused]] const bool lineClassifierStandIn = (StandInLineClassifier::provide(), true);

} // namespace
