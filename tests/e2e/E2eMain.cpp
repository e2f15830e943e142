#include "WriterSession.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/ShellServices.h"
#include "mainwindow/OutlineWindowHost.h"
#include "program/ProgramLayers.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// Made as start-up makes the program, in the sandbox every test program runs in. The program is started
// (its open event, splash and start-up steps) by each scenario, in a process of its own.
int main(int argc, char** argv)
{
    TestEnvironment::prepareProcess();
    FileTypes::declare();
    App app(argc, argv);
    TestEnvironment::prepareApplication();
    app.menuBar();
    app.setMainWindowHost(std::make_unique<OutlineWindowHost>());
    ProgramLayers::install();
    // A failure caught at the event boundary would be shown to the writer; here it fails the scenario.
    GuardedApplication::setFailureHandler([](const std::exception_ptr& failure) {
        WriterSession::noteEscapedFailure(failure);
        return true;
    });
    // Ending the program must not end the test program before its report.
    ShellServices::endProgram = [](int) {};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
