#include "support/StandInFieldWindow.h"

#include <gtest/gtest.h>

namespace {

// The editor's tests run without a main window, and its fields post to one whenever the full script
// changes or a suggestion closes.
class FieldWindowStandIn final : public testing::Environment
{
public:
    void SetUp() override { StandInFieldWindow::provide(); }
};

[[maybe_unused]] const testing::Environment* const fieldWindowStandIn =
    testing::AddGlobalTestEnvironment(new FieldWindowStandIn);

} // namespace
