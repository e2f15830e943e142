/*
 * Builds the spotlight window around the controls made by SpotlightView and keeps the widths of
 * menus, toolbar, canvas and window in step. The constructor makes and sizes the controls;
 * instance() then opens them once per window and installs the wheel filter. The toolbar hosts the
 * menus, so placeMenus sets a width by resizing the menu, updating the toolbar and reading where
 * its last button ends. Closing brings the floating windows back and schedules the window's
 * release.
 */
#include "dialogs/spotlight/SpotlightWindow.h"

#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "dialogs/spotlight/SpotlightWheel.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"

#include <QComboBox>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int designWidth = 472;
constexpr int menuWidth = 143;

// The widths with the widest cut first, until together they are at least `excess` narrower or all are down
// to `least`.
QList<int> narrowedBy(QList<int> widths, int excess, int least)
{
    // Levels the widest menus down step by step. With widths 200, 180, 143, an excess of 50 and a
    // least of 143, the first pass cuts 200 to 180 and leaves 30; the second cuts both 180s by 15,
    // giving 165, 165, 143.
    while (excess > 0) {
        const int widest = *std::max_element(widths.cbegin(), widths.cend());
        // The next level down: the largest width below the widest, but not under `least`, so a
        // pass stops where more menus join the tie.
        int next = least;
        for (const int width : widths)
            if (width < widest)
                next = std::max(next, width);
        if (widest <= next)
            break;
        const auto ties = static_cast<int>(std::count(widths.cbegin(), widths.cend(), widest));
        // The share per menu is rounded up, so the loop ends at or just past the excess: 5 pixels
        // over 2 menus takes 3 from each.
        const int cut = std::min(widest - next, (excess + ties - 1) / ties);
        for (int& width : widths)
            if (width == widest)
                width -= cut;
        excess -= cut * ties;
    }
    return widths;
}

} // namespace

SpotlightWindow::SpotlightWindow()
    : SpotlightView({QStringLiteral("SpotlightWindow"), QStringLiteral("parseScript")}, nullptr,
                    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Dialogue Spotlight"));
    createControls();
    // Needs the controls in place, since it resizes the toolbar, status bar, canvas and scroll
    // bar.
    setContentWidth(designWidth);
    DialogKeys::onEscape(*this, [this] { close(); });
}

SpotlightWindow::~SpotlightWindow() = default;

SpotlightWindow& SpotlightWindow::instance()
{
    auto& window = openInstance<SpotlightWindow>();
    // The flag is set before the controls open, so a nested call for the same window does not fill
    // them a second time.
    if (!std::exchange(window.mOpenRun, true)) {
        window.openControls();
        new SpotlightWheel(window, [&window](int x, int y, int deltaX, int deltaY) {
            return window.Event_MouseWheel(x, y, deltaX, deltaY);
        });
        window.Event_Open();
    }
    return window;
}

void SpotlightWindow::createControls()
{
    spotlightToolbar = new KillerToolBar(this);
    spotlightToolbar->setGeometry(0, 0, designWidth, 36);
    spotlightToolbar->setFocusPolicy(Qt::NoFocus);
    // The parts tile the design size: canvas 453 and scroll bar 19 make the width of 472; toolbar
    // 36, canvas 318 and status bar 22 make the height of 376 that setContentWidth fixes.
    createSpotlightControls(
        {QRect(10, 8, menuWidth, 20), QRect(165, 8, menuWidth, 20), QRect(320, 8, menuWidth, 20)},
        QRect(0, 36, 453, 318), QRect(453, 36, 19, 318));
    StatusBar = new StatusBarClass(this);
    StatusBar->setGeometry(0, 354, designWidth, 22);
    StatusBar->maximum = 0;
    StatusBar->messageOn = false;
    StatusBar->changeColor = false;
    StatusBar->ProgressActive = false;
    connect(spotlightToolbar, &KillerToolBar::HelpTagText, this,
            FailureBoundary::slot(this, &SpotlightWindow::spotlightToolbar_HelpTagText));
}

void SpotlightWindow::setContentWidth(int width)
{
    setFixedSize(width, 376);
    spotlightToolbar->resize(width, spotlightToolbar->height());
    StatusBar->resize(width, StatusBar->height());
    const int bar = DialogueScrollbar->width();
    // The scroll bar keeps its width and the canvas takes the rest: at 600 wide with a bar of 19,
    // the canvas gets 581 and the bar starts there.
    DialogueCanvas->resize(width - bar, DialogueCanvas->height());
    DialogueScrollbar->move(width - bar, DialogueScrollbar->y());
}

void SpotlightWindow::placeMenus(const QList<int>& widths)
{
    // In the order of `widths`, which are matched to the menus by index.
    QComboBox* menus[] = {CharacterMenu, ExtensionsMenu, TalkingToMenu};
    QList<int> shown = widths;
    const auto layOut = [&] {
        // Every layout measures a cell from the menu's width as it stands, so each starts from its own.
        for (int i = 0; i < 3; ++i)
            menus[i]->resize(shown.at(i) + mBarNarrowing, menus[i]->height());
        spotlightToolbar->Update();
    };
    layOut();
    // Taken before any resizing of the window, so both the excess and the final width are held to
    // the same limit.
    const int widest = widestContent();
    // A menu that would take the window past the screen shows its rows cut, as any narrow menu does.
    const int excess = spotlightToolbar->lastButtonEnd() - widest;
    if (excess > 0) {
        // Cuts from the widths asked for, not from the menus' present ones, and stops at the
        // design width of 143 for each menu.
        shown = narrowedBy(widths, excess, menuWidth);
        layOut();
    }
    // The present width is the lower bound, so the window does not shrink when the menus need less
    // room.
    const int content = std::min(std::max(width(), spotlightToolbar->lastButtonEnd()), widest);
    if (content == width() && excess <= 0)
        return;
    setContentWidth(content);
    // A layout wider than its toolbar hid the menus past the edge and kept room for the overflow arrow;
    // laid out again at the final widths, the toolbar shows them all.
    layOut();
}

int SpotlightWindow::widestContent() const
{
    // Until the window is shown its frame is unknown: the main window's, which the same desktop draws,
    // stands for it.
    const QWidget& framed = isVisible() ? static_cast<const QWidget&>(*this) : OutlineWindow::instance();
    // Left and right frame together, which the content must leave free on the screen.
    const int frame = framed.frameGeometry().width() - framed.width();
    // On a screen narrower than the design the design width still wins.
    return std::max(designWidth, screen()->availableGeometry().width() - frame);
}

void SpotlightWindow::openControls()
{
    // The toolbar opens first because it measures mBarNarrowing, which placeMenus adds to each
    // width it sets.
    spotlightToolbar_Open();
    CharacterMenu_Open();
    TalkingToMenu_Open();
}

void SpotlightWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
}

void SpotlightWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    Event_Close();
}

void SpotlightWindow::Event_Close()
{
    // Undoes the hideFloating of Event_Open.
    Methods::showFloating();
    mClosed = true;
    // Gone for good once closed: the next "Spotlight" makes a new window with fresh menus.
    releaseLater(this);
}

bool SpotlightWindow::guardedEvent(QEvent* event)
{
    // While the window is inactive its toolbar ignores presses and shows no hover.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        spotlightToolbar->LostFocus(event->type() == QEvent::WindowDeactivate);
    return SpotlightView::guardedEvent(event);
}

void SpotlightWindow::spotlightToolbar_Open()
{
    withTrail("SpotlightWindow.openToolbar", [&] {
        toolbarStyle = std::make_shared<KTBStyleFudge>();
        spotlightToolbar->Setup(QStringLiteral("Main Toolbar"), 0, 0, spotlightToolbar->width(),
                                spotlightToolbar->height(), false, toolbarStyle, 2, true, 32);
        spotlightToolbar->CreateControl(QStringLiteral("character"), QStringLiteral("Character Menu"),
                                        QStringLiteral("Character Menu"), true, CharacterMenu, false);
        spotlightToolbar->CreateControl(QStringLiteral("extensions"), QStringLiteral("Extensions Menu"),
                                        QStringLiteral("Extensions Menu"), true, ExtensionsMenu, false);
        spotlightToolbar->CreateControl(QStringLiteral("talkingto"), QStringLiteral("Talking To Menu"),
                                        QStringLiteral("Talking To Menu"), true, TalkingToMenu, false);
        spotlightToolbar->Update();
        // Compares the width the menu was made with to the one it has after the toolbar's first
        // layout. If the toolbar left it at 139, this is 4, and a cell meant for 200 is then asked
        // for with a resize to 204.
        mBarNarrowing = menuWidth - CharacterMenu->width();
    });
}

void SpotlightWindow::spotlightToolbar_HelpTagText(const QString& text)
{
    spotlightToolbar->setToolTip(text);
}

bool SpotlightWindow::Event_MouseWheel(int, int, int, int deltaY)
{
    // Only the vertical amount scrolls; a sideways turn is consumed all the same.
    withTrail("SpotlightWindow.MouseWheel", [&] { scrollByWheel(deltaY); });
    return true;
}

SpotlightCollector::Sinks SpotlightWindow::runSinks()
{
    SpotlightCollector::Sinks sinks;
    sinks.progressStart = [this](int total) {
        StatusBar->reset();
        StatusBar->setMaximum(total);
    };
    // Steps add to the bar's own value, so progressStart has to reset it before a run's first
    // step.
    sinks.progressStep = [this](int length) { StatusBar->setValue(StatusBar->value + length); };
    return sinks;
}

void SpotlightWindow::runEnded()
{
    StatusBar->reset();
    StatusBar->setProgressActive(false);
    StatusBar->updateCanvas();
}
