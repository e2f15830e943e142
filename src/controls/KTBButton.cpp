/*
 * Makes the laid-out items of a toolbar and turns their paint and mouse events into calls on the
 * toolbar and its style. The three public makers start from makeItem and add what their kind
 * needs. The item draws nothing itself: its flags decide which operation of the owner's
 * ButtonStyle runs, and a click goes back to the toolbar. Owner must be set before any of these
 * events arrive.
 */
#include "controls/KTBButton.h"

#include "controls/KTBStyle.h"
#include "controls/KillerToolBar.h"
#include "platform/FailureTrail.h"
#include "platform/RuntimeException.h"

// What is not passed keeps the class default; notably, Enabled stays true, so a spacer counts as
// enabled too.
std::shared_ptr<KTBButton> KTBButton::makeItem(const QString& name, int x, int y, int width, int height,
                                               KillerToolBar* owner, int index, int indexAvail)
{
    auto item = std::make_shared<KTBButton>();
    item->Name = name;
    item->x = x;
    item->y = y;
    item->Width = width;
    item->Height = height;
    item->Owner = owner;
    item->Index = index;
    item->IndexAvail = indexAvail;
    return item;
}

std::shared_ptr<KTBButton> KTBButton::makeButton(const QString& name, const QString& caption,
                                                 const QString& helpTag, std::shared_ptr<Picture> icon,
                                                 std::shared_ptr<Picture> iconMask, int x, int y, int width,
                                                 int height, KillerToolBar* owner, bool enabled,
                                                 bool selected, int index, int indexAvail, QMenu* menu,
                                                 bool sticky, const QColor& colour)
{
    auto button = makeItem(name, x, y, width, height, owner, index, indexAvail);
    button->Caption = caption;
    button->HelpTag = helpTag;
    button->Icon = std::move(icon);
    button->IconMask = std::move(iconMask);
    button->Enabled = enabled;
    button->Selected = selected;
    // Held through a guarded pointer, so it reads as null once the menu has been deleted; the
    // button does not own it.
    button->Menu = menu;
    button->Sticky = sticky;
    button->buttonColor = colour;
    return button;
}

std::shared_ptr<KTBButton> KTBButton::makeSpacer(int x, int y, int width, int height, KillerToolBar* owner,
                                                 int index, int indexAvail)
{
    auto spacer = makeItem(QStringLiteral("Space"), x, y, width, height, owner, index, indexAvail);
    spacer->IsSpace = true;
    return spacer;
}

std::shared_ptr<KTBButton> KTBButton::makeControl(const QString& name, const QString& caption,
                                                  const QString& helpTag, int x, int y, int width, int height,
                                                  KillerToolBar* owner, bool enabled, int index,
                                                  int indexAvail, QWidget* control)
{
    auto button = makeItem(name, x, y, width, height, owner, index, indexAvail);
    button->Caption = caption;
    button->HelpTag = helpTag;
    button->Enabled = enabled;
    // This is what marks the item as an embedded control: other buttons leave it null. Guarded and
    // not owned, like the menu.
    button->RectControl = control;
    return button;
}

KillerToolBar& KTBButton::owner() const
{
    // A missing owner fails here, at the start of an event, and not later inside a drawing call.
    return requireObject(Owner);
}

void KTBButton::PaintButton(Graphics& g)
{
    withTrail("KToolbarButton.PaintButton", [&] {
        KillerToolBar& toolbar = owner();
        // Comes first, so the drag look wins over every other state.
        if (IsDragging) {
            MouseDrag(g);
            return;
        }
        KTBStyle& style = requireObject(toolbar.ButtonStyle.get());
        // The order decides between states that hold together: a button both selected and disabled
        // gets the disabled look, and a toolbar that has lost focus shows all its buttons that
        // way. Spacers look the same in either case.
        if (IsSpace)
            style.DrawSpacer(g, *this, toolbar);
        else if (toolbar.hasLostFocus || !Enabled)
            style.ButtonDisabled(g, *this, toolbar);
        else if (Selected)
            style.ButtonSelected(g, *this, toolbar);
        else
            style.ButtonNormal(g, *this, toolbar);
    });
}

void KTBButton::MouseEnter(Graphics& g)
{
    KillerToolBar& toolbar = owner();
    // Shown for disabled buttons too, so the user can still learn what they are for.
    toolbar.HelpTagShow(HelpTag);
    if (Enabled)
        requireObject(toolbar.ButtonStyle.get()).ButtonOver(g, *this, toolbar);
    else
        PaintButton(g);
}

void KTBButton::MouseExit()
{
    // Replaces the help text with an empty one. Nothing is redrawn here, as no graphics is handed
    // in; restoring the plain look is up to the caller.
    owner().HelpTagShow(QString());
}

void KTBButton::MouseDown(Graphics& g)
{
    KillerToolBar& toolbar = owner();
    if (Enabled)
        requireObject(toolbar.ButtonStyle.get()).ButtonDown(g, *this, toolbar);
}

void KTBButton::MouseUp()
{
    KillerToolBar& toolbar = owner();
    // Spacers need their own test because they are enabled by default. An item with an embedded
    // control reports a click only while the toolbar's UseIcon is false; one without a control
    // does so in either mode.
    if (Enabled && !IsSpace && (!toolbar.UseIcon() || RectControl.isNull()))
        toolbar.MouseClick(*this);
}

void KTBButton::MouseDrag(Graphics& g)
{
    KillerToolBar& toolbar = owner();
    KTBStyle& style = requireObject(toolbar.ButtonStyle.get());
    // Tested again because PaintButton hands over to this method before it reaches its own spacer
    // test.
    if (IsSpace)
        style.DrawSpacer(g, *this, toolbar);
    else
        style.ButtonDrag(g, *this, toolbar);
}

void KTBButton::DrawMoreArrow(Graphics& g)
{
    KillerToolBar& toolbar = owner();
    // The arrow belongs to the whole bar; the button is passed along only because the style's
    // operation takes one.
    requireObject(toolbar.ButtonStyle.get()).DrawMoreArrow(g, *this, toolbar);
}
