/*
 * Builds three pages of the tab panel: a list canvas with its scrollbar, a card canvas with its
 * scrollbar, and a story task page of two text fields, a scrollbar and three painted canvases.
 * Each control is made through mControls with a design rectangle, edge locks, a page number and a
 * tab index, and the window keeps the pointers. Bottom edges are not locked at this point:
 * setControls does that once the panels have their final height.
 */
#include "mainwindow/OutlineWindow.h"

#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "platform/Canvas.h"
#include "platform/Listbox.h"

#include <QStackedWidget>

namespace {

// Page numbers as mControls takes them. createFrame passes 0 for controls that lie on no page, so
// 0 cannot serve as a page number here.
constexpr int powerViewPage = 8;
constexpr int cardsPage = 9;
constexpr int storyTaskPage = 10;

// For the scrollbars: tied to the right edge but not to the left, they keep their width of 16
// while the page widens.
constexpr Locks topRight = Lock::Top | Lock::Right;
// Tied to both sides, a control stretches with the page, so its right edge keeps meeting the
// scrollbar that starts at 535.
constexpr Locks leftTopRight = Lock::Left | Lock::Top | Lock::Right;

FieldSettings taskTitleField()
{
    // This is a local copy, so the overrides below do not reach other fields built from the same
    // editable settings.
    FieldSettings s = editableFieldSettings();
    s.AcceptTabs = true;
    s.Limit = 300;
    s.LeftMargin = 12;
    s.RightMargin = 20;
    s.Padding = 10;
    s.BorderOffset = 10;
    s.CenterVertical = true;
    s.AlignmentMenu = false;
    // Here the right and top borders are switched on, in taskInfoField the right and bottom ones,
    // so the two fields frame the block together with STLineCanvas between them.
    s.borderRight = s.borderTop = true;
    return s;
}

FieldSettings taskInfoField()
{
    FieldSettings s = editableFieldSettings();
    s.AcceptTabs = true;
    s.Multiline = true;
    s.Padding = 10;
    s.MinWrapWidth = 200;
    s.borderRight = s.borderBottom = true;
    return s;
}

} // namespace

void OutlineWindow::createBoardPages()
{
    // The canvas ends at 535, where the scrollbar begins, and 535 + 16 = 551 is the width
    // createFrame gives TabsPanel. Top 79 plus height 421 ends at 500.
    PVCanvas = mControls->make<ListCanvas>("PVCanvas", {0, 79, 535, 421}, leftTopRight, powerViewPage, 69);
    PVCanvas->Hierarchical = true;
    PVCanvas->setFocusPolicy(Qt::ClickFocus);
    mControls->recordBinding(PVCanvas, "MouseEnter");
    mControls->recordBinding(PVCanvas, "MouseDown");
    mControls->recordBinding(PVCanvas, "GotFocus");
    mControls->recordBinding(PVCanvas, "setControls");
    PVScrollbar = mControls->makeScrollbar<ListScrollbar>("PVScrollbar", {535, 79, 16, 421}, topRight,
                                                          powerViewPage, 70, 1, 20);

    CardCanvas = mControls->make<DragCanvas>("CardCanvas", {0, 79, 535, 421}, leftTopRight, cardsPage, 71);
    CardCanvas->setFocusPolicy(Qt::ClickFocus);
    mControls->recordBinding(CardCanvas, "cardClick");
    mControls->recordBinding(CardCanvas, "dragInfo");
    mControls->recordBinding(CardCanvas, "GotFocus");
    mControls->recordBinding(CardCanvas, "setControls");
    mControls->recordBinding(CardCanvas, "dropCard");
    cardScrollbar = mControls->makeScrollbar<dragScrollbar>("cardScrollbar", {535, 79, 16, 421}, topRight,
                                                            cardsPage, 72, 1, 20);

    // The page is a stack without gaps: title from 79 to 119, line canvas to 135, info field to
    // 500. The left 50 pixels belong to the arrow and holes canvases, so a changed height or
    // margin has to be carried through to the neighbours.
    STTitleField = mControls->makeField("STTitleField", {50, 79, 485, 40}, leftTopRight, storyTaskPage, 73,
                                        taskTitleField(),
                                        {"FieldModified", "MenuAction", "Open", "TextChange", "SelChange",
                                         "MouseDown", "LostFocus", "KeyDown", "GotFocus", "SetControls"});
    STInfoField = mControls->makeField("STInfoField", {50, 135, 485, 365}, leftTopRight, storyTaskPage, 74,
                                       taskInfoField(),
                                       {"FieldModified", "MenuAction", "KeyDown", "TextChange", "SelChange",
                                        "MouseDown", "LostFocus", "GotFocus", "SetControls", "Open"});
    STScrollbar = mControls->makeScrollbar<VerticalScrollbar>("STScrollbar", {535, 79, 16, 421}, topRight,
                                                              storyTaskPage, 75, 1, 20);
    STArrowCanvas =
        mControls->makeCanvas("STArrowCanvas", {0, 79, 50, 40}, Lock::None, storyTaskPage, 76, {"Paint"});
    STLineCanvas =
        mControls->makeCanvas("STLineCanvas", {0, 119, 535, 16}, leftTopRight, storyTaskPage, 77, {"Paint"});
    // Starts and ends level with STInfoField beside it; setControls locks the bottom of both, so
    // they grow by the same amount.
    STHolesCanvas =
        mControls->makeCanvas("STHolesCanvas", {0, 135, 50, 365}, Lock::Top, storyTaskPage, 78, {"Paint"});
}
