#include "controls/KTBButton.h"

#include "controls/KTBStyle.h"
#include "controls/KillerToolBar.h"
#include "platform/FailureTrail.h"
#include "platform/RuntimeException.h"

std::shared_ptr<KTBButton> KTBButton::makeButton(const QString& name, const QString& caption,
                                                 const QString& helpTag, std::shared_ptr<Picture> icon,
                                                 std::shared_ptr<Picture> iconMask, int x, int y, int width,
                                                 int height, KillerToolBar* owner, bool enabled,
                                                 bool selected, int index, int indexAvail, QMenu* menu,
                                                 bool sticky, const QColor& colour)
{
    auto button = std::make_shared<KTBButton>();
    button->Name = name;
    button->Caption = caption;
    button->HelpTag = helpTag;
    button->Icon = std::move(icon);
    button->IconMask = std::move(iconMask);
    button->x = x;
    button->y = y;
    button->Width = width;
    button->Height = height;
    button->Owner = owner;
    button->Enabled = enabled;
    button->Selected = selected;
    button->Index = index;
    button->IndexAvail = indexAvail;
    button->Menu = menu;
    button->Sticky = sticky;
    button->buttonColor = colour;
    return button;
}

std::shared_ptr<KTBButton> KTBButton::makeSpacer(int x, int y, int width, int height, KillerToolBar* owner,
                                                 int index, int indexAvail)
{
    auto spacer = std::make_shared<KTBButton>();
    spacer->Name = QStringLiteral("Space");
    spacer->x = x;
    spacer->y = y;
    spacer->Width = width;
    spacer->Height = height;
    spacer->Owner = owner;
    spacer->IsSpace = true;
    spacer->Index = index;
    spacer->IndexAvail = indexAvail;
    return spacer;
}

std::shared_ptr<KTBButton> KTBButton::makeControl(const QString& name, const QString& caption,
                                                  const QString& helpTag, int x, int y, int width, int height,
                                                  KillerToolBar* owner, bool enabled, int index,
                                                  int indexAvail, QWidget* control)
{
    auto button = std::make_shared<KTBButton>();
    button->Name = name;
    button->Caption = caption;
    button->HelpTag = helpTag;
    button->x = x;
    button->y = y;
    button->Width = width;
    button->Height = height;
    button->Owner = owner;
    button->Enabled = enabled;
    button->Index = index;
    button->IndexAvail = indexAvail;
    button->RectControl = control;
    return button;
}

KillerToolBar& KTBButton::owner() const
{
    return requireObject(Owner);
}

void KTBButton::PaintButton(Graphics& g)
{
    withTrail("KToolbarButton.PaintButton", [&] {
        KillerToolBar& toolbar = owner();
        if (IsDragging) {
            MouseDrag(g);
            return;
        }
        KTBStyle& style = requireObject(toolbar.ButtonStyle.get());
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
    toolbar.HelpTagShow(HelpTag);
    if (Enabled)
        requireObject(toolbar.ButtonStyle.get()).ButtonOver(g, *this, toolbar);
    else
        PaintButton(g);
}

void KTBButton::MouseExit()
{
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
    if (Enabled && !IsSpace && (!toolbar.UseIcon() || RectControl.isNull()))
        toolbar.MouseClick(*this);
}

void KTBButton::MouseDrag(Graphics& g)
{
    KillerToolBar& toolbar = owner();
    KTBStyle& style = requireObject(toolbar.ButtonStyle.get());
    if (IsSpace)
        style.DrawSpacer(g, *this, toolbar);
    else
        style.ButtonDrag(g, *this, toolbar);
}

void KTBButton::DrawMoreArrow(Graphics& g)
{
    KillerToolBar& toolbar = owner();
    requireObject(toolbar.ButtonStyle.get()).DrawMoreArrow(g, *this, toolbar);
}
