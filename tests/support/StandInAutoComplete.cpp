#include "support/StandInAutoComplete.h"

#include <gtest/gtest.h>

namespace {

// Every test of these layers runs with the stand-in, as any of their windows may end an auto-completion.
class StandInAutoCompleteEnvironment final : public testing::Environment
{
public:
    void SetUp() override { StandInAutoComplete::instance(); }
};

// The framework owns each environment it is given.
testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new StandInAutoCompleteEnvironment);

} // namespace
