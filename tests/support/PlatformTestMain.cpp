/*
 * Runs the GoogleTest tests under a GuardedApplication, preparing the environment both before and
 * after constructing it.
 */
#include "platform/GuardedApplication.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestEnvironment::prepareProcess();
    GuardedApplication app(argc, argv);
    TestEnvironment::prepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
