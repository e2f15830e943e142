/*
 * Builds the main window in two stages and keeps its layout in step with its size. Layout makes
 * the content widget and the control factory on it and must run first, as CreateControls fills the
 * window through that factory in four steps. Later resizes of the content widget are caught by an
 * event filter and passed to layoutControls.
 */
#include "mainwindow/OutlineWindow.h"

#include <QEvent>

void OutlineWindow::Layout()
{
    setWindowTitle(QStringLiteral("Storyloom"));
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("contentArea"));
    // The design size is also the smallest: every control is laid out for it.
    content->setMinimumSize(designWidth, designHeight);
    content->setMaximumSize(32000, 32000);
    content->resize(designWidth, designHeight);
    content->installEventFilter(this);
    setCentralWidget(content);
    mControls = std::make_unique<OutlineControls>(*content);
}

// The order matters: createFrame in the first step makes the pages that later controls are put on,
// and Qt stacks later siblings above earlier ones.
void OutlineWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
}

void OutlineWindow::_CreateControls0()
{
    createFrame();
    createStepPages();
    mCharacterPanel->createCharacterPage();
}

// The characters and ZeruDezeri pages are split across the creation steps where the steps fall (after
// C1Scrollbar, after MysteryKey).
void OutlineWindow::_CreateControls1()
{
    mCharacterPanel->createCharacterStrips();
    mZeruDezeriPanel->createFactorControls();
}

void OutlineWindow::_CreateControls2()
{
    mZeruDezeriPanel->createFactorGraph();
    mReferencePanel->createReferencePages();
    mPowerViewPanel->createPowerViewPage();
    mStepCardsPanel->createCardsPage();
    mStoryTaskPanel->createStoryTaskPage();
    mTitlePagePanel->createTitleField();
}

void OutlineWindow::_CreateControls3()
{
    mTitlePagePanel->createTitleScrollbars();
    createListPanel();
}

bool OutlineWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentArea() && event->type() == QEvent::Resize) {
        layoutControls();
        // Returning false lets the content widget still handle the resize itself.
        return false;
    }
    return UndoWindow::guardedEventFilter(watched, event);
}

void OutlineWindow::layoutControls()
{
    mControls->anchors().apply(contentArea());
    // The character fields wait for setControls; a resize before that only moves the anchored
    // controls.
    if (mControlsSet)
        mCharacterPanel->setCharFields();
}
