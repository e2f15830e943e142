/*
 * Builds the controls of two pages, the reference page with its title and scene fields and the
 * library page with its list, and prepares them as they open. createReferencePages fills the
 * panel's public pointers and must run before install, which connects to the two fields through
 * them. The work install sets up happens later, when a field emits SetControls. Two small builders
 * derive both fields' settings from one shared base, so a change to that base reaches both.
 */
#include "mainwindow/reference/ReferencePanel.h"

#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Canvas.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

namespace {

constexpr int referencePage = 6;
constexpr int libraryPage = 7;

const QString smartSearch = QStringLiteral("SmartSearch");

// Both reference fields are read-only views with the edit entries as their only own menu entries.
FieldSettings referenceField()
{
    FieldSettings s;
    s.TextFont = QStringLiteral("Arial");
    s.ReadOnly = true;
    s.Padding = 10;
    s.Styled = true;
    s.ContextMenu = true;
    s.EditMenu = true;
    // The right border is left out here because only the scene field draws one: the title field
    // ends at 30 + 442 = 472, where RefIcon begins.
    s.borderLeft = s.borderTop = s.borderBottom = true;
    return s;
}

FieldSettings refTitleField()
{
    FieldSettings s = referenceField();
    s.Limit = 300;
    s.LeftMargin = 10;
    s.BorderOffset = 10;
    s.CenterVertical = true;
    return s;
}

FieldSettings refSceneField()
{
    FieldSettings s = referenceField();
    s.Multiline = true;
    s.MinWrapWidth = 200;
    s.HAlignment = 2;
    s.borderRight = true;
    return s;
}

} // namespace

// Only keeps the window; the control pointers stay null until createReferencePages has run.
ReferencePanel::ReferencePanel(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void ReferencePanel::createReferencePages()
{
    OutlineControls& controls = mWindow.outlineControls();
    const Locks topRight = Lock::Top | Lock::Right;
    const Locks leftTopRight = Lock::Left | topRight;
    // Rectangles are x, y, width, height and join up across the page: the title field ends at 472,
    // the icon at 504, the right canvas at 535 and the scroll bar at 551. Change one width and its
    // neighbours must move too.
    RefCanvasLeft =
        controls.makeCanvas("RefCanvasLeft", {0, 79, 31, 405}, Lock::Top, referencePage, 61, {"Paint"});
    RefTitleField = controls.makeField(
        "RefTitleField", {30, 79, 442, 40}, leftTopRight, referencePage, 62, refTitleField(),
        {"MenuAction", "Open", "SelChange", "MouseDown", "LostFocus", "GotFocus", "SetControls"});
    RefIcon = controls.makeCanvas("RefIcon", {472, 79, 32, 40}, topRight, referencePage, 63,
                                  {"MouseDown", "MouseEnter", "Paint"});
    RefIcon->setToolTip(QStringLiteral("Show Step Title List"));
    RefSceneField = controls.makeField("RefSceneField", {30, 119, 474, 365}, leftTopRight, referencePage, 64,
                                       refSceneField(),
                                       {"UpdateStatusBar", "MenuAction", "SelChange", "MouseDown",
                                        "LostFocus", "GotFocus", "SetControls", "Open"});
    RefCanvasRight =
        controls.makeCanvas("RefCanvasRight", {504, 79, 31, 405}, topRight, referencePage, 65, {"Paint"});
    // Reaches down to 79 + 421 = 500, beside the horizontal bar, while the scene field stops at
    // 484 to leave that bar its 16 pixels.
    RefvScrollbar = controls.makeScrollbar<VerticalScrollbar>("RefvScrollbar", {535, 79, 16, 421}, topRight,
                                                              referencePage, 66, 1, 20);
    RefhScrollbar = controls.makeScrollbar<HorizontalScrollBar>(
        "RefhScrollbar", {0, 484, 535, 16}, Lock::Left | Lock::Right, referencePage, 67, 20, 100);

    // Covers the same 551 by 421 area that the reference page's controls fill together.
    LibraryList = controls.make<Listbox>("LibraryList", {0, 79, 551, 421}, leftTopRight, libraryPage, 68);
    LibraryList->setTextSize(12);
    // Columns 4 to 6 hold the date in seconds, the origin and the file's path; a cell 7 beyond them
    // marks the loaded outline.
    LibraryList->setColumnCount(7);
    // One width for each of the seven columns; the three at 0% carry data without showing it, so
    // only four headings follow.
    LibraryList->setColumnWidths(QStringLiteral("36%,24%,25%,*,0%,0%,0%"));
    LibraryList->setHeadings({QStringLiteral("Title"), QStringLiteral("Genre"), QStringLiteral("Author"),
                              QStringLiteral("Created")});
    LibraryList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LibraryList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LibraryList->setToolTip(QStringLiteral("Double-Click to load selected Reference File"));
    controls.recordBinding(LibraryList, "DoubleClick");
    controls.bindPending(LibraryList, "CompareRows");
    controls.recordBinding(LibraryList, "CellBackgroundPaint");
    controls.recordBinding(LibraryList, "Open");
    controls.recordBinding(LibraryList, "Change");
    controls.bindPending(LibraryList, "CellTextPaint");
}

void ReferencePanel::install()
{
    // Each emission appends the entry again, so the menu holds it once only if SetControls comes
    // once.
    connect(RefTitleField, &CanvasField::SetControls, this,
            [this] { RefTitleField->contextMenu().CustomMenu.append(smartSearch); });
    connect(RefSceneField, &CanvasField::SetControls, this, [this] {
        RefSceneField->viewport().setVerticalScrollbar(RefvScrollbar);
        RefSceneField->viewport().setHorizontalScrollbar(RefhScrollbar);
        RefSceneField->contextMenu().CustomMenu.append(smartSearch);
    });
}

void ReferencePanel::ReferenceList_Open()
{
    mWindow.ReferenceList->setTextFont(QStringLiteral("System"));
    // The height is copied at this moment; a later change to the step list's rowheight does not
    // reach this list by itself.
    mWindow.ReferenceList->setDefaultRowHeight(mWindow.OutlineList->rowheight);
}
