#include "mainwindow/UpperLayers.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

// A program put together without the layers above the main window fails at start-up, naming each
// interface that is missing. The check runs in a program of its own (the death test's child, started
// afresh), where no fixture has stood in for a layer yet.
TEST(UpperLayersDeathTest, aProgramWithoutItsUpperLayersFailsNamingEachInterface)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            try {
                UpperLayers::requireAll();
            } catch (const RuntimeException& failure) {
                std::cerr << failure.Message.toStdString() << std::endl;
                std::exit(3);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(3),
        "No installed layer provides PreferencesHost, DialogsHost, OutputDialogsHost, FindHost, ImportHost, "
        "ProjectFileHost, SpellingHost, AutoCompleteHost, SpellingWindowsHost, ScriptStyleHost, "
        "PageSetupHost, OutputDesktop, FieldWindowHost, MainWindowServices, ScriptLineClassifier, "
        "ProjectWords\\.");
}
