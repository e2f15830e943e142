/*
 * Creates the toolbar, the font, size and zoom menus and the tab strip of the main window, and
 * connects their handlers. The three create methods store the controls in public pointers that are
 * null until then, so install() comes after them. The tab strip is filled when its Open signal
 * arrives: panelToolbar_Open makes one tab per page and takes the captions from tabCaption. A
 * press on the strip can also trigger a save through the window.
 */
#include "mainwindow/commands/CommandSurface.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/PanelTabClass.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoablePopupMenu.h"

#include <QComboBox>
#include <QStackedWidget>

namespace {

// Popup menus take 12 points unless their property list says otherwise.
void setMenuFont(QWidget& menu)
{
    QFont font = menu.font();
    font.setPixelSize(12);
    menu.setFont(font);
}

// Only pages 1 and 8 change their caption with the FullScriptMode preference. The preference is
// read at each call, so tabs already made keep their old captions until panelToolbar_Open runs
// again. Any number outside 0 to 8 gives "Story Tasks".
QString tabCaption(int page)
{
    const bool fullScript = App::instance().prefs().GetBoolean(QStringLiteral("FullScriptMode"));
    switch (page) {
    case 0:
        return QStringLiteral("Outline");
    case 1:
        return fullScript ? QStringLiteral("Full Script") : QStringLiteral("Script");
    case 2:
        return QStringLiteral("Notes");
    case 3:
        return QStringLiteral("Characters");
    case 4:
        return QStringLiteral("ZeruDezeri");
    case 5:
        return QStringLiteral("Reference");
    case 6:
        return QStringLiteral("Library");
    case 7:
        return QStringLiteral("PowerView");
    case 8:
        return fullScript ? QStringLiteral("Scene Cards") : QStringLiteral("Step Cards");
    default:
        return QStringLiteral("Story Tasks");
    }
}

} // namespace

// The window is the QObject parent and deletes the surface, so mWindow is a plain reference and
// owns nothing.
CommandSurface::CommandSurface(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void CommandSurface::createFormatMenus()
{
    OutlineControls& controls = mWindow.outlineControls();
    topToolbar = controls.make<KillerToolBar>("topToolbar", {0, 0, 785, 29},
                                              Lock::Left | Lock::Top | Lock::Right, 0, 0);
    // A click on the bar leaves the keyboard focus where it was, so a field being edited does not
    // lose it to the toolbar.
    topToolbar->setFocusPolicy(Qt::NoFocus);
    controls.bindOpen(topToolbar);
    controls.recordBinding(topToolbar, "HelpTagText");
    controls.recordBinding(topToolbar, "Action");
    controls.recordBinding(topToolbar, "MouseEnter");
    controls.recordBinding(topToolbar, "MouseExit");

    FontMenu = controls.make<UndoablePopupMenu>("FontMenu", {7, 35, 116, 20}, Lock::None, 0, 1);
    setMenuFont(*FontMenu);
    FontMenu->setToolTip(QStringLiteral("Font"));
    controls.recordBinding(FontMenu, "GotFocus");
    controls.recordBinding(FontMenu, "modified");
    controls.recordBinding(FontMenu, "MouseEnter");
    controls.bindOpen(FontMenu);
    controls.recordBinding(FontMenu, "Change");

    SizeMenu = controls.make<UndoablePopupMenu>("SizeMenu", {137, 35, 51, 20}, Lock::None, 0, 2);
    setMenuFont(*SizeMenu);
    {
        // Filling a combo box and setting its row emit change signals. They are muted to the end
        // of this block, so that the starting size does not pass for a choice by the user.
        const QSignalBlocker quiet(SizeMenu);
        SizeMenu->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                            QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"),
                            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                            QStringLiteral("22"), QStringLiteral("24")});
        // Rows count from 0, so row 4 is the fifth entry, "12". A size inserted before it would
        // shift the default.
        SizeMenu->setCurrentIndex(4);
    }
    controls.recordBinding(SizeMenu, "MouseEnter");
    controls.recordBinding(SizeMenu, "modified");
    controls.recordBinding(SizeMenu, "GotFocus");
    controls.bindOpen(SizeMenu);
    controls.recordBinding(SizeMenu, "Change");
}

void CommandSurface::createZoomMenu()
{
    OutlineControls& controls = mWindow.outlineControls();
    ZoomMenu = controls.make<QComboBox>("ZoomMenu", {338, 34, 70, 20}, Lock::None, 0, 4);
    ZoomMenu->setEditable(true);
    // An editable QComboBox completes typed text from its items by default: typing "1" would bring
    // up "100%" and get in the way of entering another percentage.
    ZoomMenu->setCompleter(nullptr);
    // pageWidth has to stay at row 4, because pageWidthIndex is fixed at 4. A further percentage
    // placed before it means raising that constant too.
    ZoomMenu->addItems({QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("125%"),
                        QStringLiteral("150%"), pageWidth});
    ZoomMenu->setCurrentIndex(0);
    ZoomMenu->setEnabled(false);
    ZoomMenu->setToolTip(QStringLiteral("Zoom"));
    controls.recordBinding(ZoomMenu, "Change");
    controls.recordBinding(ZoomMenu, "KeyDown");
}

void CommandSurface::createPanelToolbar()
{
    OutlineControls& controls = mWindow.outlineControls();
    panelToolbar =
        controls.make<PanelTabClass>("panelToolbar", {0, 58, 780, 21}, Lock::Left | Lock::Right, 0, 6);
    // As with the top toolbar, clicking a tab does not pull the keyboard focus onto the strip.
    panelToolbar->setFocusPolicy(Qt::NoFocus);
    controls.recordBinding(panelToolbar, "MouseDown");
    controls.recordBinding(panelToolbar, "Open");
}

// Call it once, after the create methods. Qt makes no connection from a null sender, so without
// createPanelToolbar the strip would stay without handlers; a second call would connect them twice
// and each press would be handled twice.
void CommandSurface::install()
{
    bindToolbarAndMenus();
    bindZoomControls();
    connect(panelToolbar, &PanelTabClass::Open, this, &CommandSurface::panelToolbar_Open);
    connect(panelToolbar, &PanelTabClass::MouseDown, this, &CommandSurface::panelToolbar_MouseDown);
}

void CommandSurface::panelToolbar_Open()
{
    // Old tabs go first, so a repeated Open rebuilds the strip instead of adding a second set of
    // tabs.
    panelToolbar->Tabs.clear();
    // Both ends are included. The same page number picks the caption and is handed to the tab, so
    // the page constants must stay in step with the cases of tabCaption.
    for (int page = OutlinePages::outline; page <= OutlinePages::storyTasks; ++page) {
        auto tab = std::make_unique<pTabClass>();
        tab->NewTab(tabCaption(page), mWindow.TabsPanel, page, 0);
        // The move passes the tab to the strip's list, and the local pointer is empty afterwards.
        panelToolbar->Tabs.push_back(std::move(tab));
    }
}

// The handler does not learn which tab was pressed: while the characters page is in front, any
// press on the strip saves, even one on the tab already shown.
void CommandSurface::panelToolbar_MouseDown()
{
    if (mWindow.TabsPanel->currentIndex() == OutlinePages::characters)
        mWindow.SaveData();
}
