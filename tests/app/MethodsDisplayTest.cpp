#include "FakeMainWindow.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsState.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

TEST(MethodsDisplay, showWindowCentresOnTheMainWindow)
{
    FakeMainWindow& main = installFakeMainWindow(); // at 100, 100, 780 by 525
    QStringList modal;
    Methods::setModalShow([&](QWidget& shown) { modal << shown.objectName(); });
    struct Case
    {
        QSize size;
        bool modal;
        QPoint topLeft;
    };
    // left = 100 + 780 / 2 - width / 2, top = 100 + 525 / 2 - height / 2, made whole.
    for (const Case c : {Case{{200, 100}, false, {390, 313}}, Case{{417, 121}, true, {282, 302}}}) {
        QWidget window;
        window.setObjectName(QStringLiteral("shown"));
        window.resize(c.size);
        Methods::showWindow(window, c.modal);
        EXPECT_EQ(window.pos(), c.topLeft);
    }
    EXPECT_EQ(modal, QStringList{QStringLiteral("shown")});
    Methods::setModalShow({});
    Q_UNUSED(main);
}

TEST(MethodsDisplay, displayFontIsArialWhenItDraws)
{
    Methods::setDisplayFont();
    const bool arial = QFontDatabase::families().contains(QStringLiteral("Arial"), Qt::CaseInsensitive);
    if (arial)
        EXPECT_EQ(Methods::DisplayTextFont, QStringLiteral("Arial"));
    EXPECT_EQ(Methods::DisplayTextSize, Methods::DisplayTextFont == QLatin1String("Arial") ? 12 : 11);
}

TEST(MethodsDisplay, progressAndLabelGoToTheMainWindowsBar)
{
    FakeMainWindow& main = installFakeMainWindow();
    main.bar.setValue(5);
    EXPECT_EQ(Methods::updateProgressBar(3), 0);
    EXPECT_EQ(main.bar.Value(), 8);
    Methods::setStatusBar(QStringLiteral("Switch Mode"));
    EXPECT_EQ(main.bar.label, QStringLiteral("Switch Mode"));
}
