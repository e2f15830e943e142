/*
 * Turns Qt's mouse events into hover, click, menu and drag-to-reorder behaviour for the tool bar.
 * Event_MouseDown answers each press true or false, and that answer decides whether the moves and
 * release after it are acted on. An accepted press leaves its button in initialButton and goes on
 * as a plain press, which clicks if released on the same button, or, with the command key, as a
 * drag that trades places with neighbours. MouseOverAt and ResetMouse handle hover, which is held
 * off while IsMouseDown is set. Most faces are drawn into gBuffer after PrepareBuffer, then copied
 * to the picture that paints show.
 */
#include "controls/KillerToolBar.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsState.h"
#include "controls/KTBMenuPresenter.h"
#include "controls/KTBStyle.h"
#include "controls/KeyboardState.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QCursor>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>

#include <algorithm>

namespace {

QRect cell(const KTBButton& button)
{
    return {button.x, button.y, button.Width, button.Height};
}

// The buttons whose menus the main window builds at each press, and how it builds them.
struct WindowMenu
{
    const char* name;
    // Member pointers let one row name both steps: rebuild runs first, then menu reads back what
    // it built.
    void (MainWindowHost::*rebuild)();
    QMenu* (MainWindowHost::*menu)();
};

const WindowMenu windowMenus[] = {
    {"highlight", &MainWindowHost::createHighlightMenu, &MainWindowHost::highlightMenu},
    {"addChar", &MainWindowHost::createCharacterMenus, &MainWindowHost::addMenu},
    {"editChar", &MainWindowHost::createCharacterMenus, &MainWindowHost::editMenu},
    {"deleteChar", &MainWindowHost::createCharacterMenus, &MainWindowHost::deleteMenu},
};

} // namespace

// ---- Qt's mouse events -------------------------------------------------------------------------------

void KillerToolBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // False means the gesture is already over, for instance because a menu was opened;
    // mouseMoveEvent and mouseReleaseEvent then ignore the rest of it.
    mPressTaken = Event_MouseDown(at.x(), at.y(), event->button() == Qt::RightButton);
    event->accept();
}

void KillerToolBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Qt reports no single button for a move, so the held buttons are asked for instead. A move
    // with a button held after a refused press does nothing: it is neither hover nor drag.
    if (event->buttons() == Qt::NoButton)
        Event_MouseMove(at.x(), at.y());
    else if (mPressTaken)
        Event_MouseDrag(at.x(), at.y());
}

void KillerToolBar::mouseReleaseEvent(QMouseEvent* event)
{
    // A press answered false has ended: its release is not ours.
    if (!std::exchange(mPressTaken, false))
        return;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void KillerToolBar::leaveEvent(QEvent*)
{
    Event_MouseExit();
}

// ---- Hit test and hover ------------------------------------------------------------------------------

int KillerToolBar::lastShownIndex() const
{
    // TotalVisibleButtons is an index, not a count: PrepareButtons starts it at -1 and adds one
    // per painted button, so three painted buttons give 2. The clamp covers a ButtonsUsed that has
    // become shorter since that pass; an empty list gives -1.
    return std::min(TotalVisibleButtons, static_cast<int>(ButtonsUsed.size()) - 1);
}

bool KillerToolBar::takesTheMouse(const KTBButton& button) const
{
    // Governs hover drawing only: GetCurrentButton still finds a button for which this is false,
    // and MouseOver still names it.
    return button.RectControl.isNull() || !mUseIcon;
}

std::shared_ptr<KTBButton> KillerToolBar::GetCurrentButton(int x, int y)
{
    return withTrail("KToolbar.GetCurrentButton", [&]() -> std::shared_ptr<KTBButton> {
        const int last = lastShownIndex();
        // Only the coordinate along the bar is tested, so a point above or below a horizontal bar
        // can still hit a button; callers that care about the other axis check it themselves. A
        // button at x 10 with Width 20 is hit from 11 to 29. Buttons past the last shown one are
        // not searched.
        for (int i = 0; i <= last; ++i) {
            const KTBButton& button = *ButtonsUsed[i];
            // Both bounds strict: the column at a button's own x belongs to no button.
            const bool inside = mVertical ? y > button.y && y < button.y + button.Height
                                          : x > button.x && x < button.x + button.Width;
            if (inside)
                return ButtonsUsed[i];
        }
        return nullptr;
    });
}

void KillerToolBar::repaintPlain(KTBButton& button)
{
    // Needs a gBuffer, so callers make sure of one first. Only this button's rectangle is copied
    // to the shown picture; after PrepareBuffer the rest of gBuffer may hold bare background, and
    // the other faces stay as they were on screen.
    button.PaintButton(gBuffer->graphics());
    DrawButton(button.x, button.y, button.Width, button.Height);
}

void KillerToolBar::Event_MouseMove(int x, int y)
{
    withTrail("KToolbar.MouseMove", [&] {
        if (ButtonsUsed.empty() || hasLostFocus)
            return;
        MouseOverAt(x, y);
    });
}

void KillerToolBar::MouseOverAt(int x, int y)
{
    withTrail("KToolbar.MouseOver", [&] {
        if (ButtonsUsed.empty() || lastShownIndex() < 0)
            return;
        const std::shared_ptr<KTBButton> hit = GetCurrentButton(x, y);
        if (!hit) {
            const KTBButton& first = *ButtonsUsed.front();
            const KTBButton& last = *ButtonsUsed.back();
            // A miss in a gap between buttons keeps the current hover, which stops flicker along
            // the row. Only a point beyond the ends or below the row resets it: if a horizontal
            // row ends at x 104, 104 is a miss that changes nothing and 105 resets.
            const bool outside = (!mVertical && x < first.x) || last.x + last.Width < x ||
                                 (mVertical && y < first.y) || last.y + last.Height < y;
            if (outside)
                ResetMouse();
            return;
        }
        if (hit->IsSpace || hit->IsHidden) {
            ResetMouse();
            return;
        }
        // Staying on the same button returns here, so the face is not redrawn and MouseOver is not
        // emitted for every pixel moved.
        if (IsMouseDown || hit == MouseMoveBtn)
            return;
        // Comes before any hover state changes: if there is no buffer, the old button stays
        // recorded as hovered and the next move tries again.
        if (!PrepareBuffer())
            return;
        if (MouseMoveBtn && takesTheMouse(*MouseMoveBtn))
            repaintPlain(*MouseMoveBtn);
        MouseMoveBtn = hit;
        Methods::toolbarButton = hit->Name;
        if (takesTheMouse(*hit)) {
            hit->MouseEnter(gBuffer->graphics());
            DrawButton(hit->x, hit->y, hit->Width, hit->Height);
        }
        // Rearms ResetMouse, which would otherwise return at once and leave this hover face
        // showing.
        HasReset = false;
        if (hasHandler(&KillerToolBar::MouseOver))
            Q_EMIT MouseOver(hit->Name);
    });
}

void KillerToolBar::ResetMouse()
{
    withTrail("KToolbar.ResetMouse", [&] {
        // Once per hover, however often the pointer crosses spacers or the end of the row.
        if (HasReset || lastShownIndex() < 0)
            return;
        // Set before the signal, so a handler that leads back into this method finds the work
        // already claimed.
        HasReset = true;
        ButtonsUsed.front()->MouseExit();
        if (hasHandler(&KillerToolBar::MouseOver))
            Q_EMIT MouseOver(QString());
        HelpTagShow(QString());
        // The hover is forgotten even when no buffer can be had, so MouseOverAt will treat the
        // next button as a new one.
        const std::shared_ptr<KTBButton> hovered = std::exchange(MouseMoveBtn, nullptr);
        if (hovered && takesTheMouse(*hovered) && PrepareBuffer())
            repaintPlain(*hovered);
    });
}

void KillerToolBar::Event_MouseExit()
{
    withTrail("KToolbar.MouseExit", [&] {
        // While a press is held its button keeps its state when the pointer leaves; the MouseExit
        // signal goes out either way.
        if (!IsMouseDown)
            ResetMouse();
        if (hasHandler(&KillerToolBar::MouseExit))
            Q_EMIT MouseExit();
    });
}

// ---- Press, release and click ------------------------------------------------------------------------

QPoint KillerToolBar::windowTopLeft() const
{
    // Added to placeInWindow this gives a screen position. A bar at (0, 30) in a window at (100,
    // 50) gives (100, 80); a bar that is its own window already has its screen position in
    // placeInWindow, so this part must be zero or it would count twice.
    return window() == this ? QPoint() : window()->geometry().topLeft();
}

QRect KillerToolBar::placeInWindow() const
{
    if (window() == this)
        return {geometry().topLeft(), size()};
    return {mapTo(window(), QPoint(0, 0)), size()};
}

bool KillerToolBar::Event_MouseDown(int x, int y, bool contextual)
{
    return withTrail("KToolbar.MouseDown", [&] {
        const std::shared_ptr<KTBButton> btn = GetCurrentButton(x, y);
        // The arrow is tested before the button under the pointer, and for either mouse button.
        // With a width of 200 and an arrow of 12, x from 189 to 199 opens the menu of hidden
        // buttons.
        if (hasMore && ButtonStyle) {
            const int arrow = ButtonStyle->GetMoreArrowWidth(controlGraphics());
            const bool onArrow =
                mVertical ? height() - arrow < y && y < height() : width() - arrow < x && x < width();
            if (onArrow) {
                const QRect place = placeInWindow();
                const QPoint at = windowTopLeft() + place.topLeft() + QPoint(x, y);
                ShowPopUpMenu(MoreMenu, at, [this](bool chosen, const QString& tag) {
                    // A dismissed menu is a cancel: the selection stays as it was.
                    if (!mIsPreference || !chosen)
                        return;
                    // In preference mode a choice from this menu stands in for clicking the hidden
                    // button: the item's data is that button's name, and the others are deselected
                    // first.
                    DeselectAllButtons();
                    SelectButton(tag, true, true);
                });
                return false;
            }
        }
        if (contextual) {
            ShowToolbarMenu();
            return false;
        }
        if (ButtonsUsed.empty() || !btn)
            return false;
        const bool command = KeyboardState::instance().command();
        // A spacer can be pressed only with the command key, which is what lets it be dragged to
        // another place.
        if ((btn->IsSpace && !command) || btn->IsHidden || hasLostFocus || !btn->Enabled)
            return false;
        // MouseDownCheck dereferences initialButton, so it must be set first; it also keeps the
        // button alive if the row is laid out again during the press.
        initialButton = btn;
        return MouseDownCheck(x, y, command);
    });
}

void KillerToolBar::Event_MouseUp(int x, int y)
{
    withTrail("KToolbar.MouseUp", [&] {
        // Must be cleared before MouseOverAt below, which ignores a hit while a press is held.
        IsMouseDown = false;
        const bool acrossInside = mVertical ? 0 < x && x < width() : 0 < y && y < height();
        const std::shared_ptr<KTBButton> released = GetCurrentButton(x, y);
        // A click needs the release on the pressed button, with no drag begun. The extra test
        // across the bar is needed because GetCurrentButton looks along it only.
        if (released && released == initialButton && !mIsDragging && acrossInside)
            PreferenceChanged(x, y);
        // DragIndex keeps its value after a drag, so on a later plain click it may be stale; the
        // range check and the button's own flag tell whether there is a drag to end.
        if (DragIndex >= 0 && DragIndex < static_cast<int>(ButtonsUsed.size()) &&
            ButtonsUsed[DragIndex]->IsDragging) {
            ButtonsUsed[DragIndex]->IsDragging = false;
            Update();
        }
        const bool wasDragging = mIsDragging;
        initialButton.reset();
        mIsDragging = false;
        DragDirection.clear();
        // With no hovered button recorded, MouseOverAt draws the hover face again even if the
        // pointer is still on the button just released.
        MouseMoveBtn.reset();
        MouseExitedButton = false;
        // The flag was saved before the reset because the redraw has to run with mIsDragging
        // already false.
        if (wasDragging)
            refreshToolbar();
        if (0 < x && x < width() && 0 < y && y < height())
            MouseOverAt(x, y);
    });
}

void KillerToolBar::PreferenceChanged(int x, int y)
{
    withTrail("KToolbar.PreferenceChanged", [&] {
        const std::shared_ptr<KTBButton> btn = GetCurrentButton(x, y);
        if (!btn)
            return;
        // The window hears of a toggle's click with its new state already set.
        if (mIsPreference && btn->Enabled && btn->Sticky)
            SelectButton(btn->Name, !btn->Selected, true);
        btn->MouseUp();
    });
}

// ---- Menus -------------------------------------------------------------------------------------------

void KillerToolBar::takeWindowMenus(const QString& pressedName)
{
    const auto pressed =
        std::find_if(std::begin(windowMenus), std::end(windowMenus),
                     [&](const WindowMenu& m) { return sameName(pressedName, QLatin1String(m.name)); });
    if (pressed == std::end(windowMenus) || !App::instance().hasMainWindowHost())
        return;
    MainWindowHost& host = App::instance().mainWindowHost();
    (host.*pressed->rebuild)();
    // One rebuild replaces the menus of its sibling buttons too (Add, Edit and Delete): each button takes
    // its fresh one, or it would be left without a menu, its arrow and its drop-down.
    for (const WindowMenu& m : windowMenus) {
        // The whole table is read, not just the pressed row: pressing editChar also hands out the
        // add and delete menus, and the highlight button gets whatever highlightMenu returns now.
        // A null leaves the button's menu alone.
        QMenu* fresh = (host.*m.menu)();
        if (!fresh)
            continue;
        for (const std::shared_ptr<KTBButton>& button : ButtonsUsed)
            if (sameName(button->Name, QLatin1String(m.name)))
                button->Menu = fresh;
        // The next layout makes the buttons from their entries again; they must find the new menus there.
        for (KTBList& entry : ButtonsAvail)
            if (sameName(entry.Name, QLatin1String(m.name)))
                entry.Menu = fresh;
    }
}

bool KillerToolBar::MouseDownCheck(int x, int y, bool command)
{
    return withTrail("KToolbar.MouseDownCheck", [&] {
        IsMouseDown = true;
        KTBButton& pressed = *initialButton;
        // In preference mode the command key is ignored and the press is a plain one.
        if (command && !mIsPreference) {
            pressed.MouseDrag(controlGraphics());
            update(cell(pressed));
            DragX = x;
            DragY = y;
            DragIndex = pressed.Index;
            // No index equals -1, so the first dragReorder call has to work out DragEnd afresh.
            DragIndexOld = -1;
            mIsDragging = true;
            return true;
        }
        pressed.MouseDown(controlGraphics());
        update(cell(pressed));
        // Must run before Menu is looked at, since it may replace the pressed button's menu.
        takeWindowMenus(pressed.Name);
        if (!pressed.Menu)
            return true;
        const QPoint at = dropDownPoint(windowTopLeft(), placeInWindow(), pressed, mVertical);
        // The window owns the menu; the pop-up only borrows it.
        ShowPopUpMenu(std::shared_ptr<QMenu>(std::shared_ptr<QMenu>(), pressed.Menu.data()), at, {});
        // A press that opens a menu ends here. Returning false makes the bar ignore the coming
        // release, so this flag must be cleared now or hover would stay blocked.
        IsMouseDown = false;
        return false;
    });
}

void KillerToolBar::ShowPopUpMenu(std::shared_ptr<QMenu> menu, const QPoint& at,
                                  std::function<void(bool chosen, const QString& tag)> after)
{
    withTrail("KToolbar.ShowPopupMenu", [&] {
        if (!menu)
            return;
        QPointer<KillerToolBar> self(this);
        // The callback holds the menu as well as using it: PrepareButtons replaces MoreMenu on
        // each pass, and without this share an open menu could be destroyed. The guarded pointer
        // covers a bar that is deleted before the menu closes.
        mPresenter->popup(*menu, QPoint(at.x(), at.y() + 4),
                          [self, menu, after = std::move(after)](QAction* chosen) {
                              if (self)
                                  self->menuClosed(chosen, after);
                          });
    });
}

void KillerToolBar::menuClosed(QAction* chosen, const std::function<void(bool, const QString&)>& after)
{
    withTrail("KToolbar.ShowPopupMenu", [&] {
        QString tag;
        if (chosen) {
            // The tag is copied out before the signal; afterwards the action is only compared with
            // null.
            tag = chosen->data().toString();
            if (hasHandler(&KillerToolBar::Action))
                Q_EMIT Action(tag, chosen->text());
        }
        ResetMouse();
        if (after)
            after(chosen != nullptr, tag);
    });
}

void KillerToolBar::ShowToolbarMenu()
{
    withTrail("KToolbar.ShowToolbarMenu", [&] {
        if (mIsPreference || NoCustomize)
            return;
        auto menu = std::make_shared<QMenu>();
        QList<QAction*> items;
        for (int style = 0; style < styleNames().size(); ++style) {
            items << menu->addAction(styleNames()[style]);
            // The data is the style's index, which is also its place in the items list, so the
            // current style can be looked up there directly. The separator occupies a place too,
            // hence the test for it below.
            items.back()->setData(QString::number(style));
        }
        items << menu->addSeparator();
        items << menu->addAction(QStringLiteral("Customize..."));
        items.back()->setData(QStringLiteral("5"));
        const int current = GetToolbarStyle();
        if (current >= 0 && current < items.size() && !items[current]->isSeparator()) {
            items[current]->setCheckable(true);
            items[current]->setChecked(true);
        }
        QPointer<KillerToolBar> self(this);
        // The menu has no parent, so the callback's share is what keeps it alive while it is open.
        mPresenter->popup(*menu, QCursor::pos(), [self, menu](QAction* chosen) {
            if (self && chosen)
                self->SetToolbarStyle(chosen->data().toString().toInt());
        });
    });
}

// ---- Dragging ----------------------------------------------------------------------------------------

void KillerToolBar::Event_MouseDrag(int x, int y)
{
    withTrail("KToolbar.MouseDrag", [&] {
        // DragX and DragY hold the last handled point, so a repeated event at the same place costs
        // nothing.
        if ((x == DragX && y == DragY) || !IsMouseDown)
            return;
        if (!mIsDragging) {
            trackPlainPress(x, y);
            return;
        }
        if (NoCustomize || mIsPreference || !PrepareBuffer())
            return;
        if (DragIndex < 0 || DragIndex >= static_cast<int>(ButtonsUsed.size()))
            return;
        const int upperBound = static_cast<int>(ButtonsUsed.size()) - 1;
        if (!mVertical) {
            ButtonsUsed[DragIndex]->x += x - DragX;
            DragReorderHor(x, upperBound);
            // Fetched again by index, because the reorder may have changed DragIndex and laid out
            // the row anew.
            const KTBButton& dragged = *ButtonsUsed[DragIndex];
            const bool towardsStart = x < DragX;
            const int left = towardsStart ? dragged.x : dragged.x - DragX;
            // The band is a width, not a right edge. Moving from 50 to 56 takes a 24-wide button
            // from 40 to 46: left is -4 and band 120, so the copy reaches 116, and DrawButton
            // clips it to the bar.
            const int band = towardsStart ? dragged.x + dragged.Width : dragged.x + dragged.Width + DragX;
            if (dragged.x >= 0) {
                PrepareButtons(left, 0, band, height());
                RefreshControls();
            }
        } else {
            ButtonsUsed[DragIndex]->y += y - DragY;
            DragReorderVert(y, upperBound);
            const KTBButton& dragged = *ButtonsUsed[DragIndex];
            const bool towardsStart = y < DragY;
            const int top = towardsStart ? dragged.y : dragged.y - DragY;
            const int band = towardsStart ? dragged.y + dragged.Height : dragged.y + dragged.Height + DragY;
            if (dragged.y >= 0) {
                PrepareButtons(0, top, width(), band);
                RefreshControls();
            }
        }
        ButtonsUsed[DragIndex]->IsDragging = true;
        // Updated last: both the step and the direction of the move above are measured against the
        // previous point.
        DragX = x;
        DragY = y;
    });
}

void KillerToolBar::DragReorderHor(int x, int upperBound)
{
    withTrail("KToolbar.DragReorderHorizontal", [&] { dragReorder(x, DragX, upperBound, false); });
}

void KillerToolBar::DragReorderVert(int y, int upperBound)
{
    withTrail("KToolbar.DragReorderVertical", [&] { dragReorder(y, DragY, upperBound, true); });
}

// Along the bar's axis, back is left or up and forward is right or down. The dragged button trades
// places with its neighbour once it has passed the neighbour's near edge.
void KillerToolBar::dragReorder(int position, int dragStart, int upperBound, bool vertical)
{
    const auto nearEdge = [vertical](const KTBButton& b) { return vertical ? b.y : b.x; };
    const auto farEdge = [vertical](const KTBButton& b) { return vertical ? b.y + b.Height : b.x + b.Width; };
    const QLatin1String back(vertical ? "U" : "L");
    const QLatin1String forward(vertical ? "D" : "R");
    // This share and the neighbour's keep both buttons valid while Update lays the row out again.
    const std::shared_ptr<KTBButton> dragged = ButtonsUsed[DragIndex];
    if (position < dragStart && DragIndex > 0) {
        const std::shared_ptr<KTBButton> neighbour = ButtonsUsed[DragIndex - 1];
        // After a forward swap, a reversal must not reuse the far edge held in DragEnd. Say the
        // index is 3 and DragIndexOld 3: taking one makes them differ, so the test below picks up
        // the near edge of the neighbour behind instead.
        if (DragDirection == forward)
            --DragIndexOld;
        if (DragIndex != DragIndexOld) {
            DragEnd = nearEdge(*neighbour);
            DragIndexOld = DragIndex;
        }
        // The dragged button must reach the neighbour's own starting edge: with the neighbour at
        // 40 and the dragged button starting from 64, they trade once it is at 40 or less.
        if (DragEnd >= nearEdge(*dragged)) {
            ReplaceArrayItem(dragged->IndexAvail, neighbour->IndexAvail);
            Update();
            // The index follows the dragged button to its new place. It now differs from
            // DragIndexOld, so the next move measures against the next neighbour.
            --DragIndex;
            DragDirection = back;
        }
    } else if (position > dragStart && DragIndex < upperBound) {
        const std::shared_ptr<KTBButton> neighbour = ButtonsUsed[DragIndex + 1];
        if (DragDirection == back)
            ++DragIndexOld;
        if (DragIndex != DragIndexOld) {
            DragEnd = farEdge(*neighbour);
            DragIndexOld = DragIndex;
        }
        // Here the far edges are compared: a neighbour spanning 88 to 112 trades places once a
        // 24-wide dragged button is at 88 or more.
        if (farEdge(*dragged) >= DragEnd) {
            ReplaceArrayItem(dragged->IndexAvail, neighbour->IndexAvail);
            Update();
            ++DragIndex;
            DragDirection = forward;
        }
    }
}

void KillerToolBar::trackPlainPress(int x, int y)
{
    const std::shared_ptr<KTBButton> hit = GetCurrentButton(x, y);
    if (!hit || !initialButton)
        return;
    KTBButton& pressed = *initialButton;
    // The bounds are checked as well as the hit, since a point off the side of the bar can still
    // hit the pressed button along its axis.
    const bool away = x < 0 || x > width() || y < 0 || y > height() || hit != initialButton;
    if (away) {
        if (!PrepareBuffer())
            return;
        repaintPlain(pressed);
        MouseExitedButton = true;
    }
    const bool inside =
        pressed.x < x && x < pressed.x + pressed.Width && pressed.y < y && y < pressed.y + pressed.Height;
    // The pressed face is drawn again only on coming back, not on each move within the button;
    // unlike the hit test, inside checks both axes.
    if (inside && MouseExitedButton) {
        MouseExitedButton = false;
        if (!PrepareBuffer())
            return;
        pressed.MouseDown(gBuffer->graphics());
        DrawButton(pressed.x, pressed.y, pressed.Width, pressed.Height);
    }
    DragX = x;
    DragY = y;
}
