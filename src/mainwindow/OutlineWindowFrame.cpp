#include "mainwindow/OutlineWindow.h"

#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "mainwindow/commands/CommandSurface.h"

#include <QComboBox>
#include <QStackedWidget>

namespace {

constexpr int tabsPanelPages = 11;

} // namespace

// The controls that lie on no page: toolbars, menus, the tab strip, the status bar and the page panel;
// the command surface makes its own among them.
void OutlineWindow::createFrame()
{
    mCommandSurface->createFormatMenus();

    ElementMenu = mControls->make<QComboBox>("ElementMenu", {203, 35, 120, 20}, Lock::None, 0, 3);
    // Popup menus take 12 points unless their property list says otherwise.
    QFont font = ElementMenu->font();
    font.setPixelSize(12);
    ElementMenu->setFont(font);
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

    mCommandSurface->createZoomMenu();

    bottomToolbar =
        mControls->make<KillerToolBar>("bottomToolbar", {414, 29, 371, 29}, Lock::Left | Lock::Right, 0, 5);
    bottomToolbar->setFocusPolicy(Qt::NoFocus);
    mControls->bindOpen(bottomToolbar);
    mControls->recordBinding(bottomToolbar, "HelpTagText");
    mControls->recordBinding(bottomToolbar, "MouseExit");
    mControls->recordBinding(bottomToolbar, "Action");

    mCommandSurface->createPanelToolbar();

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
