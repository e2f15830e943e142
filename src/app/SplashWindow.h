#pragma once

#include "platform/FailureGuarded.h"

#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class SplashKeys;
class SplashCanvas;

// The start-up window with its ball animation, whose timers finish start-up; later the About box.
class SplashWindow : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    SplashWindow();
    ~SplashWindow() override;

    // The open splash window, or a new one.
    static SplashWindow& instance();
    static bool exists();
    bool closedForGood() const { return mClosed; }

    SplashCanvas* splashCanvas;
    QTimer* SplashTimer;
    QTimer* animationTimer;
    QTimer* startUpTimer;

    // The lit ball: 1 to 10 light that ball, 0 and 11 none.
    int ballCounter = 0;

    void createBallPic();
    void createSplash();
    void startAnimation();
    void animate();

    // Arms SplashTimer, which starts the start-up, for right after the splash's first paint.
    void startUpAfterFirstPaint();
    void SplashTimer_Action();
    void animationTimer_Action();
    void startUpTimer_Action();

    // "Version 3.1.2" from the running version.
    static QString versionText();
    // The main window's bounds from "top:left:width:height", the main screen first in the list.
    static QRect mainWindowBounds(const QString& settings, const QList<QRect>& screens);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void closeInAboutMode();
    void showPicture(const QImage& picture);
    QImage basePicture();
    void takeKey(const QKeyEvent& key);
    bool waitsForTheStartUpsOpen();
    void closeOnceTheKeyboardLeaves();
    void passTheKeyboardOn();

    bool mClosed = false;
    // No preferences were stored here before this start; read before the start-up opens a project, which
    // stores them.
    bool mFirstRun = false;
    // The keys typed while start-up runs, in order, until the main window stands and they pass to it.
    std::vector<std::unique_ptr<QKeyEvent>> mHeldKeys;
    QPointer<SplashKeys> mHandedTo;
};
