#include "app/SplashWindow.h"
#include "app/MethodsSounds.h"

#include "app/App.h"
#include "app/AutoCompleteHost.h"
#include "app/MainWindowHost.h"
#include "app/MethodsCheckUpdate.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "app/SplashCanvas.h"
#include "app/SplashKeys.h"
#include "platform/DesktopKeyboard.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/ImplicitInstance.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <cmath>

// The pictures sit in a library of their own; naming it here keeps the linker from dropping them.
static void loadArt()
{
    Q_INIT_RESOURCE(art);
}

namespace {

constexpr int windowWidth = 500;
constexpr int windowHeight = 325;
constexpr int minimumMainWidth = 780;
constexpr int minimumMainHeight = 525;

// The pictures are drawn by us and built into the program; each is loaded once.
const QImage& resourcePicture(const QString& name)
{
    static QHash<QString, QImage> cache;
    static const bool artLoaded = (loadArt(), true);
    Q_UNUSED(artLoaded);
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QImage(QStringLiteral(":/") + name));
    if (it->isNull())
        throw RuntimeException::io(QStringLiteral("The picture \"%1\" cannot be loaded.").arg(name));
    return *it;
}

void drawBallStrip(Picture& strip, int ballCounter)
{
    const QImage& grey = resourcePicture(QStringLiteral("greyball.png"));
    const QImage& blue = resourcePicture(QStringLiteral("blueball.png"));
    Graphics& g = strip.graphics();
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, strip.Width(), strip.Height());
    int x = 40;
    for (int ball = 1; ball <= 10; ++ball) {
        g.drawImage(ball == ballCounter ? blue : grey, x, 10);
        x += grey.width() + 7;
    }
    strip.Transparent = true;
}

} // namespace

SplashWindow::SplashWindow()
    : FailureGuarded(nullptr, Qt::Window | Qt::FramelessWindowHint), splashCanvas(new SplashCanvas(this)),
      SplashTimer(new QTimer(this)), animationTimer(new QTimer(this)), startUpTimer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Storyloom"));
    setFixedSize(windowWidth, windowHeight);
    setStyleSheet(QStringLiteral("background: white"));
    splashCanvas->setGeometry(0, 0, windowWidth, 326);
    splashCanvas->setBackdrop(resourcePicture(QStringLiteral("splash.jpg")));
    SplashTimer->setSingleShot(true);
    SplashTimer->setInterval(0);
    animationTimer->setInterval(100);
    startUpTimer->setInterval(100);
    connect(SplashTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &SplashWindow::SplashTimer_Action));
    connect(animationTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &SplashWindow::animationTimer_Action));
    connect(startUpTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &SplashWindow::startUpTimer_Action));
    connect(splashCanvas, &SplashCanvas::mouseUp, this, &SplashWindow::closeInAboutMode);
    connect(splashCanvas, &SplashCanvas::keyDown, this, &SplashWindow::closeInAboutMode);
    Event_Open();
}

SplashWindow::~SplashWindow() = default;

SplashWindow& SplashWindow::instance()
{
    return openInstance<SplashWindow>();
}

bool SplashWindow::exists()
{
    return ImplicitInstance<SplashWindow>::exists();
}

void SplashWindow::Event_Open()
{
    splashCanvas->resize(width(), height());
    if (!Methods::About)
        return;
    AutoCompleteHost::current().ACOff();
    Methods::hideFloating();
    createSplash();
}

QString SplashWindow::versionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(STORYLOOM_VERSION_MAJOR)
        .arg(STORYLOOM_VERSION_MINOR)
        .arg(STORYLOOM_VERSION_PATCH);
}

QImage SplashWindow::basePicture()
{
    QImage picture(splashCanvas->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    Picture canvas(picture);
    canvas.graphics().drawImage(resourcePicture(QStringLiteral("splash.jpg")), 0, 0);
    return canvas.image();
}

void SplashWindow::showPicture(const QImage& background)
{
    Picture picture(background);
    Graphics& g = picture.graphics();
    g.ForeColor = Qt::black;
    g.TextFont = Methods::DisplayTextFont.isEmpty() ? QStringLiteral("System") : Methods::DisplayTextFont;
    g.TextSize = Methods::DisplayTextSize > 0 ? Methods::DisplayTextSize : 11;
    const QString text = versionText();
    const double left = std::round(picture.Width() - g.StringWidth(text) - 20);
    g.DrawString(text, left, picture.Height() - 22);
    splashCanvas->setPic(picture.image());
    splashCanvas->drawPic();
}

void SplashWindow::createBallPic()
{
    withTrail("SplashWindow.createBallPic", [&] {
        Picture strip(420, 45);
        drawBallStrip(strip, ballCounter);
        Picture window(basePicture());
        window.graphics().DrawPicture(strip, 45, 195);
        showPicture(window.image());
    });
}

void SplashWindow::createSplash()
{
    withTrail("SplashWindow.createSplash", [&] { showPicture(basePicture()); });
}

void SplashWindow::startAnimation()
{
    withTrail("SplashWindow.startAnimation", [&] {
        ballCounter = 0;
        createBallPic();
        animationTimer->start();
    });
}

void SplashWindow::animate()
{
    withTrail("SplashWindow.animate", [&] {
        ++ballCounter;
        createBallPic();
    });
}

void SplashWindow::animationTimer_Action()
{
    if (ballCounter <= 10)
        animate();
    else
        startAnimation();
}

// Building the main window holds the event loop for a while: a splash painted after it would come too late.
// A splash the window system never shows lets the start-up go on after a moment all the same.
void SplashWindow::startUpAfterFirstPaint()
{
    constexpr int unpaintedStartMs = 500;
    SplashTimer->start(unpaintedStartMs);
    connect(
        splashCanvas, &SplashCanvas::painted, this,
        [this] {
            if (SplashTimer->isActive())
                SplashTimer->start(0);
        },
        Qt::SingleShotConnection);
}

void SplashWindow::SplashTimer_Action()
{
    withTrail("SplashTimer.Action", [&] {
        startAnimation();
        // Raised before the steps start, so that no poll can find start-up finished too early.
        Methods::startingUp = true;
        mFirstRun = Methods::PreferenceFile.isNull() || !Methods::PreferenceFile.Exists();
        App::instance().mainWindowHost().startUpThread();
        startUpTimer->start();
    });
}

QRect SplashWindow::mainWindowBounds(const QString& settings, const QList<QRect>& screens)
{
    const QStringList fields = settings.split(QLatin1Char(':'));
    // Held to what a window can be before any arithmetic, so a damaged setting cannot overflow the
    // rectangle's edges.
    const auto field = [&](int index) {
        const int stored = index < fields.size() ? NumberText::toInt32(val(fields.at(index))) : 0;
        return std::clamp(stored, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    };
    const int width = std::max(field(2), minimumMainWidth);
    const int height = std::max(field(3), minimumMainHeight);
    int top = field(0);
    int left = field(1);
    const QRect main = screens.isEmpty() ? QRect() : screens.first();
    const auto centred = [](int screenExtent, int extent) {
        return static_cast<int>(std::floor(screenExtent / 2.0 - extent / 2.0));
    };
    if (left < 0)
        left = centred(main.width(), width);
    if (top < 0)
        top = centred(main.height(), height);
    QRect bounds(left, top, width, height);
    // A window that meets no screen could never be reached again, so it comes back to the centre.
    const bool onSomeScreen = std::any_of(screens.begin(), screens.end(),
                                          [&](const QRect& screen) { return screen.intersects(bounds); });
    if (!screens.isEmpty() && !onSomeScreen)
        bounds.moveTo(centred(main.width(), width), centred(main.height(), height));
    return bounds;
}

// The project the start-up posted opens on a timer of its own: the window stands only once it has, or the
// keys typed meanwhile would reach the untitled project it replaces.
void SplashWindow::startUpTimer_Action()
{
    if (waitsForTheStartUpsOpen())
        return;
    startUpTimer->stop();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->geometry();
    const QRect bounds = mainWindowBounds(Methods::windowSettings, screens);
    MainWindowHost& host = App::instance().mainWindowHost();
    QMainWindow& main = host.window();
    main.setGeometry(bounds);
    // The writer may have gone to another program while the splash showed.
    DesktopKeyboard::readyToShow(main);
    {
        const FlagGuard quietToolbars(Methods::noToolbarUpdate, true);
        main.show();
    }
    if (App::instance().prefs().GetBoolean(QStringLiteral("maximized")))
        main.showMaximized();
    host.updateToolbarsFromTitle();
    host.focusTitleForNewProject();
    mHandedTo = new SplashKeys(main, std::exchange(mHeldKeys, {}));
    if (mFirstRun)
        host.runGlitchTimer(QStringLiteral("GettingStarted"));
    else
        Methods::checkUpdate();
    Methods::ApplicationLaunched = true;
    // Asked once the window stands, not inside this timer's action.
    QMetaObject::invokeMethod(
        qApp, [] { App::instance().offerRecoveredCopies(); }, Qt::QueuedConnection);
    closeOnceTheKeyboardLeaves();
}

// A file the desktop hands over once the start-up has chosen what to open is opened before the window
// stands, as one handed over before.
bool SplashWindow::waitsForTheStartUpsOpen()
{
    MainWindowHost& host = App::instance().mainWindowHost();
    if (Methods::startingUp || host.startUpOpenPending())
        return true;
    if (!Methods::ClickedFile)
        return false;
    host.runGlitchTimer(QStringLiteral("OpenClickedFile"));
    return true;
}

// A window manager hands the keyboard of a window that goes back to the window it came from: the splash gone
// before the main window has the keyboard would give the writer's keys to the program the writer left.
void SplashWindow::closeOnceTheKeyboardLeaves()
{
    if (QGuiApplication::focusWindow() != windowHandle()) {
        close();
        return;
    }
    // The splash has the keyboard now, so the next change of the focus window is its leaving; a splash
    // shown meanwhile as the About box stays until the writer closes it.
    connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, this,
        [this] {
            if (!Methods::About)
                close();
        },
        Qt::SingleShotConnection);
    // Without a window manager, or with one that leaves the keyboard where it is, nothing else ever moves
    // it: the splash passes it on itself.
    constexpr int keyboardLeavesMs = 1000;
    QTimer::singleShot(keyboardLeavesMs, this, FailureBoundary::slot(this, &SplashWindow::passTheKeyboardOn));
}

void SplashWindow::passTheKeyboardOn()
{
    if (Methods::About || mClosed)
        return;
    if (QGuiApplication::focusWindow() == windowHandle() && DesktopKeyboard::programHasTheKeyboard())
        App::instance().mainWindowHost().window().activateWindow();
    close();
}

void SplashWindow::closeInAboutMode()
{
    if (Methods::About)
        close();
}

// The writer may type from the moment the splash shows; the keys are the script's, not the splash's. A
// key the desktop still gives the splash as the main window takes over goes straight on.
void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    takeKey(*event);
    closeInAboutMode();
}

void SplashWindow::keyReleaseEvent(QKeyEvent* event)
{
    takeKey(*event);
}

void SplashWindow::takeKey(const QKeyEvent& key)
{
    if (Methods::About)
        return;
    if (mHandedTo)
        mHandedTo->add(key);
    else
        mHeldKeys.emplace_back(key.clone());
}

void SplashWindow::mousePressEvent(QMouseEvent*)
{
    closeInAboutMode();
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    SplashTimer->stop();
    animationTimer->stop();
    startUpTimer->stop();
    if (Methods::About)
        Methods::showFloating();
    mClosed = true;
    // Gone for good once closed; the next request makes a new window.
    releaseLater(this);
}
