#include "app/SplashWindow.h"
#include "app/MethodsState.h"
#include "app/SplashCanvas.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QList<QRect> wideScreen = {QRect(0, 0, 1280, 1024)};

bool isBlue(const QColor& colour)
{
    return colour.blue() > colour.red() + 40;
}

} // namespace

TEST(SplashWindow, mainWindowBoundsFromTheStoredSettings)
{
    struct Case
    {
        QString settings;
        QRect bounds;
    };
    const Case cases[] = {
        {QStringLiteral("-1:-1:780:525"), QRect(250, 249, 780, 525)},
        {QStringLiteral("40:60:1000:700"), QRect(60, 40, 1000, 700)},
        {QStringLiteral("40:60:500:300"), QRect(60, 40, 780, 525)},
        {QStringLiteral("-5:60:900:600"), QRect(60, 212, 900, 600)},
        {QString(), QRect(0, 0, 780, 525)},
        {QStringLiteral("junk:12px"), QRect(12, 0, 780, 525)},
        // Bounds that meet no screen would leave the window out of reach: it comes back to the centre.
        {QStringLiteral("3000:5000:800:600"), QRect(240, 212, 800, 600)},
        // Numbers beyond any screen are held to what a window can be, and come back to the centre too.
        {QStringLiteral("9999999999:0:800:600"), QRect(240, 212, 800, 600)},
        {QStringLiteral(";:3e9"), QRect(250, 249, 780, 525)},
        {QStringLiteral("4E11"), QRect(250, 249, 780, 525)},
        {QStringLiteral("-9999999999:-4E11:800:600"), QRect(240, 212, 800, 600)},
        {QStringLiteral("0:0:9999999999:9999999999"), QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.toStdString());
        EXPECT_EQ(SplashWindow::mainWindowBounds(c.settings, wideScreen), c.bounds);
    }
}

TEST(SplashWindow, ballsLightUpInTurn)
{
    Methods::About = false;
    SplashWindow& splash = SplashWindow::instance();
    EXPECT_EQ(splash.size(), QSize(500, 325));
    QList<int> frames;
    splash.startAnimation();
    for (int tick = 0; tick < 13; ++tick) {
        splash.animationTimer_Action();
        frames << splash.ballCounter;
    }
    EXPECT_EQ(frames, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}));

    // Ball n's centre is at x = 45 + 40 + 37 (n - 1) + 15 and y = 195 + 10 + 15 in the window.
    splash.ballCounter = 2;
    splash.createBallPic();
    const QImage& frame = splash.splashCanvas->myPic();
    EXPECT_FALSE(isBlue(frame.pixelColor(100, 220)));
    EXPECT_TRUE(isBlue(frame.pixelColor(137, 220)));
    EXPECT_FALSE(isBlue(frame.pixelColor(174, 220)));
    splash.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return !SplashWindow::exists(); }, 5000));
}

TEST(SplashWindow, versionTextEndsTwentyPixelsFromTheRightEdge)
{
    Methods::About = true;
    SplashWindow& about = SplashWindow::instance();
    const QImage& picture = about.splashCanvas->myPic();
    // The darkest pixels of the bottom band belong to the version text, above its baseline at y = 303.
    int rightmost = -1;
    for (int y = 285; y <= 303; ++y)
        for (int x = 400; x < 500; ++x)
            if (qGray(picture.pixel(x, y)) < 60)
                rightmost = std::max(rightmost, x);
    EXPECT_GE(rightmost, 470);
    EXPECT_LT(rightmost, 480);
    EXPECT_FALSE(about.SplashTimer->isActive());
    EXPECT_FALSE(about.animationTimer->isActive());
    EXPECT_EQ(SplashWindow::versionText(), QStringLiteral("Version " STORYLOOM_VERSION));

    about.show();
    QTest::keyClick(&about, Qt::Key_A);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return !SplashWindow::exists(); }, 5000));
    Methods::About = false;
}

TEST(SplashWindow, clicksAndKeysDoNothingDuringStartUp)
{
    Methods::About = false;
    SplashWindow& splash = SplashWindow::instance();
    splash.show();
    QTest::mouseClick(splash.splashCanvas, Qt::LeftButton);
    QTest::keyClick(&splash, Qt::Key_A);
    EXPECT_TRUE(splash.isVisible());
    splash.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return !SplashWindow::exists(); }, 5000));
}

// Building the main window holds the event loop: the start-up waits for the splash to be on the screen.
TEST(SplashWindow, theStartUpBeginsOnceTheSplashHasPainted)
{
    Methods::About = false;
    SplashWindow& splash = SplashWindow::instance();
    splash.startUpAfterFirstPaint();
    ASSERT_TRUE(splash.SplashTimer->isActive());
    EXPECT_GT(splash.SplashTimer->interval(), 0);
    QImage screen(splash.size(), QImage::Format_RGB32);
    splash.splashCanvas->render(&screen);
    EXPECT_TRUE(splash.SplashTimer->isActive());
    EXPECT_EQ(splash.SplashTimer->interval(), 0);
    splash.SplashTimer->stop();
    splash.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return !SplashWindow::exists(); }, 5000));
}
