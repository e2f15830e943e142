#include "FakeMainWindow.h"

#include "app/MethodsDisplay.h"

#include <gtest/gtest.h>

TEST(MethodsDisplay, progressAndLabelGoToTheMainWindowsBar)
{
    FakeMainWindow& main = installFakeMainWindow();
    main.bar.setValue(5);
    EXPECT_EQ(Methods::updateProgressBar(3), 0);
    EXPECT_EQ(main.bar.Value(), 8);
    Methods::setStatusBar(QStringLiteral("Switch Mode"));
    EXPECT_EQ(main.bar.label, QStringLiteral("Switch Mode"));
}
