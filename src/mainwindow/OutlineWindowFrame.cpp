#include "mainwindow/OutlineWindow.h"

#include "controls/KillerToolBar.h"
#include "controls/PanelTabClass.h"
#include "controls/StatusBarClass.h"
#include "undo/UndoablePopupMenu.h"

#include <QComboBox>
#include <QStackedWidget>

namespace {

constexpr int tabsPanelPages = 11;

// Popup menus and lists take 12 points unless their property list says otherwise.
void setMenuFont(QWidget& menu, int pixels)
{
    QFont font = menu.font();
    if (pixels > 0)
        font.setPixelSize(pixels);
    menu.setFont(font);
}

} // namespace

// The controls that lie on no page: toolbars, menus, the tab strip, the status bar and the page panel.
void OutlineWindow::createFrame()
{
    topToolbar = mControls->make<KillerToolBar>("topToolbar", {0, 0, 785, 29},
                                                Lock::Left | Lock::Top | Lock::Right, 0, 0);
    topToolbar->setFocusPolicy(Qt::NoFocus);
    mControls->bindOpen(topToolbar);
    mControls->recordBinding(topToolbar, "HelpTagText");
    mControls->recordBinding(topToolbar, "Action");
    mControls->recordBinding(topToolbar, "MouseEnter");
    mControls->recordBinding(topToolbar, "MouseExit");

    FontMenu = mControls->make<UndoablePopupMenu>("FontMenu", {7, 35, 116, 20}, Lock::None, 0, 1);
    setMenuFont(*FontMenu, 12);
    FontMenu->setToolTip(QStringLiteral("Font"));
    mControls->recordBinding(FontMenu, "GotFocus");
    mControls->recordBinding(FontMenu, "modified");
    mControls->recordBinding(FontMenu, "MouseEnter");
    mControls->bindOpen(FontMenu);
    mControls->recordBinding(FontMenu, "Change");

    SizeMenu = mControls->make<UndoablePopupMenu>("SizeMenu", {137, 35, 51, 20}, Lock::None, 0, 2);
    setMenuFont(*SizeMenu, 12);
    {
        const QSignalBlocker quiet(SizeMenu);
        SizeMenu->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                            QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"),
                            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                            QStringLiteral("22"), QStringLiteral("24")});
        SizeMenu->setCurrentIndex(4);
    }
    mControls->recordBinding(SizeMenu, "MouseEnter");
    mControls->recordBinding(SizeMenu, "modified");
    mControls->recordBinding(SizeMenu, "GotFocus");
    mControls->bindOpen(SizeMenu);
    mControls->recordBinding(SizeMenu, "Change");

    ElementMenu = mControls->make<QComboBox>("ElementMenu", {203, 35, 120, 20}, Lock::None, 0, 3);
    setMenuFont(*ElementMenu, 12);
    // An item's index is its element code.
    ElementMenu->addItems({QStringLiteral("General"), QStringLiteral("Scene Heading"),
                           QStringLiteral("Action"), QStringLiteral("Character"),
                           QStringLiteral("Parenthetical"), QStringLiteral("Dialogue"),
                           QStringLiteral("Transition"), QStringLiteral("Shot")});
    ElementMenu->setCurrentIndex(1);
    ElementMenu->setEnabled(false);
    ElementMenu->setToolTip(QStringLiteral("Change Element"));
    mControls->recordBinding(ElementMenu, "MouseEnter");
    mControls->recordBinding(ElementMenu, "Change");

    ZoomMenu = mControls->make<QComboBox>("ZoomMenu", {338, 34, 70, 20}, Lock::None, 0, 4);
    ZoomMenu->setEditable(true);
    ZoomMenu->setCompleter(nullptr);
    ZoomMenu->addItems({QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("125%"),
                        QStringLiteral("150%"), QStringLiteral("Page Width")});
    ZoomMenu->setCurrentIndex(0);
    ZoomMenu->setEnabled(false);
    ZoomMenu->setToolTip(QStringLiteral("Zoom"));
    mControls->recordBinding(ZoomMenu, "Change");
    mControls->recordBinding(ZoomMenu, "KeyDown");

    bottomToolbar =
        mControls->make<KillerToolBar>("bottomToolbar", {414, 29, 371, 29}, Lock::Left | Lock::Right, 0, 5);
    bottomToolbar->setFocusPolicy(Qt::NoFocus);
    mControls->bindOpen(bottomToolbar);
    mControls->recordBinding(bottomToolbar, "HelpTagText");
    mControls->recordBinding(bottomToolbar, "MouseExit");
    mControls->recordBinding(bottomToolbar, "Action");

    panelToolbar =
        mControls->make<PanelTabClass>("panelToolbar", {0, 58, 780, 21}, Lock::Left | Lock::Right, 0, 6);
    panelToolbar->setFocusPolicy(Qt::NoFocus);
    mControls->recordBinding(panelToolbar, "MouseDown");
    mControls->recordBinding(panelToolbar, "Open");

    // Its design place lies below the content area; the start-up's control set-up moves it in.
    const QRect statusDesign(339, 642, 404, 15);
    StatusBar = mControls->make<StatusBarClass>("StatusBar", statusDesign, Lock::Right, 0, 7);
    // The bar's own fixed height gives way to the heights this window sets.
    StatusBar->setMinimumSize(0, 0);
    StatusBar->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    mControls->anchors().place(StatusBar, statusDesign);
    StatusBar->setFocusPolicy(Qt::NoFocus);
    StatusBar->setMaximum(0);
    StatusBar->ProgressActive = false;
    mControls->recordBinding(StatusBar, "MouseClick");

    TabsPanel = mControls->make<QStackedWidget>("TabsPanel", {0, 79, 551, 435},
                                                Lock::Left | Lock::Top | Lock::Right | Lock::Bottom, 0, 8);
    for (int i = 0; i < tabsPanelPages; ++i) {
        auto* page = new QWidget(TabsPanel);
        page->setGeometry(0, 0, TabsPanel->width(), TabsPanel->height());
        TabsPanel->addWidget(page);
    }
    TabsPanel->setCurrentIndex(0);
    mControls->recordBinding(TabsPanel, "Change");
    mControls->setPages(TabsPanel);
}
