#include "app/App.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestEnvironment::prepareProcess();
    App app(argc, argv);
    TestEnvironment::prepareApplication();
    // As in the program: the store with its defaults exists before any window or control.
    app.MakePreferences();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
