#include "app/App.h"
#include "app/ShellServices.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestEnvironment::prepareProcess();
    App app(argc, argv);
    TestEnvironment::prepareApplication();
    // As in the program: the store with its defaults exists before any window or control.
    app.MakePreferences();
    // Paths that end the program must not end the test program.
    ShellServices::endProgram = [](int) {};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
