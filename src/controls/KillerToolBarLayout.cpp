/*
 * Works out where each catalogue entry goes and how big it is, along with the bar's height and the
 * line breaks of captions. Update drives a pass: it fixes the bar's height, builds ButtonsUsed
 * from ButtonsAvail with each button placed at the end of the one before, then stretches a
 * control, refreshes the bar and repaints the controls. Stretching can start a second pass inside
 * the first, and the outer pass then goes on with the buttons the inner one built. Measuring sets
 * the font on the bar's shared drawing surface.
 */
#include "controls/KillerToolBar.h"

#include "controls/ControlText.h"
#include "controls/CustomBevelButton.h"
#include "controls/KTBStyle.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QPushButton>

#include <algorithm>

namespace {

bool isPushOrBevel(const QWidget& control)
{
    return qobject_cast<const QPushButton*>(&control) || qobject_cast<const CustomBevelButton*>(&control);
}

// A caption broken at spaces into lines narrower than limit.
QStringList breakLines(Graphics& g, const QString& text, int limit)
{
    // Candidates carry a leading space while measured and are trimmed when stored. If "Big Icons"
    // fits but "Big Icons with" does not, "Big Icons" is stored and "with" starts the next line.
    // An empty text yields one empty line, provided a space is narrower than limit.
    QStringList lines;
    QString current;
    QString lastFitting;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        current += QLatin1Char(' ') + word;
        if (ControlText::StringWidth(g, current) < limit) {
            lastFitting = current;
            continue;
        }
        // A first word too wide for the limit would leave an empty line above it; it is not kept.
        if (!lines.isEmpty() || !lastFitting.trimmed().isEmpty())
            lines << lastFitting.trimmed();
        // The word that overflowed starts the new line unmeasured, so a single word wider than
        // limit stays whole on its own line.
        current = word;
        lastFitting = word;
    }
    if (!current.isEmpty())
        lines << current.trimmed();
    return lines;
}

} // namespace

Graphics& KillerToolBar::measuringGraphics()
{
    Graphics& g = controlGraphics();
    g.TextFont = QStringLiteral("System");
    g.TextSize = 11;
    return g;
}

void KillerToolBar::Update()
{
    withTrail("KToolbar.Update", [&] {
        measuringGraphics();
        // Must match the spacing wanted on both sides of a button; it goes into every measurement
        // of this pass.
        const int inset = sameName(mName, QStringLiteral("Character Toolbar"))
                              ? requireObject(ButtonStyle.get()).GetButtonGap()
                              : 7;
        ButtonsUsed.clear();
        StretchBtn.reset();
        // The extent across the bar's direction, shared by its buttons. For a horizontal bar it is
        // read again after SetBarHeight, since that call changes the height; the 0 passed is
        // ignored there.
        int cross = width();
        if (!mVertical) {
            SetBarHeight(0);
            cross = height();
        }
        bool stretchFound = false;
        for (size_t i = 0; i < ButtonsAvail.size(); ++i) {
            KTBList& entry = ButtonsAvail[i];
            // A hidden entry takes no place, so a button's position in ButtonsUsed can differ from
            // its entry's place in the catalogue. The button is given both index and entry.Index
            // for that reason.
            if (!entry.Visible) {
                if (entry.RectControl)
                    entry.RectControl->setVisible(false);
                continue;
            }
            const auto& icon = SmallIcon ? entry.Icon16 : entry.Icon;
            const auto& mask = SmallIcon ? entry.IconMask16 : entry.IconMask;
            int x = 0;
            int y = 0;
            if (!ButtonsUsed.empty()) {
                const KTBButton& last = *ButtonsUsed.back();
                (mVertical ? y : x) = mVertical ? last.y + last.Height : last.x + last.Width;
            }
            // Also run for spacers, whose result is replaced below. For a control on a horizontal
            // bar the call may widen the control itself, so it has to come before the stretch test
            // on its width.
            int along = mVertical ? GetAvailableButtonHeight(entry, icon.get(), inset)
                                  : GetAvailableButtonWidth(entry, icon.get(), inset);
            const int index = static_cast<int>(ButtonsUsed.size());
            std::shared_ptr<KTBButton> button;
            if (entry.IsSpace) {
                along = requireObject(ButtonStyle.get()).GetSpacerWidth();
                button = KTBButton::makeSpacer(x, y, mVertical ? cross : along, mVertical ? along : cross,
                                               this, index, entry.Index);
            } else if (entry.RectControl) {
                button = KTBButton::makeControl(entry.Name, entry.Caption, entry.HelpTag, x, y,
                                                mVertical ? cross : along, mVertical ? along : cross, this,
                                                entry.Enabled, index, entry.Index, entry.RectControl);
            } else {
                button = KTBButton::makeButton(entry.Name, entry.Caption, entry.HelpTag, icon, mask, x, y,
                                               mVertical ? cross : along, mVertical ? along : cross, this,
                                               entry.Enabled, entry.Selected, index, entry.Index, entry.Menu,
                                               entry.Sticky, entry.buttonColor);
            }
            ButtonsUsed.push_back(button);
            // The first entry that qualifies wins. StretchStart is the width in this pass, which
            // may already include an earlier stretch.
            if (entry.RectControl && mUseIcon && !stretchFound && entry.Stretch &&
                entry.RectControl->width() >= entry.DefaultWidth) {
                StretchBtn = button;
                StretchStart = entry.RectControl->width();
                StretchDefault = entry.DefaultWidth;
                stretchFound = true;
            }
        }
        StretchControl();
        refreshToolbar();
        RefreshControls();
    });
}

void KillerToolBar::SetBarHeight(int barHeight)
{
    withTrail("KToolbar.SetBarHeight", [&] {
        if (mVertical) {
            resize(width(), barHeight);
        } else {
            KTBStyle& style = requireObject(ButtonStyle.get());
            const int gap = style.GetButtonGap();
            int computed = 3 * gap - 3;
            if (mUseIcon && SmallIcon) {
                computed = gap + 16;
            } else if (mUseIcon && style.GetCaptionsUnder()) {
                if (mUseCaption) {
                    // A throwaway picture supplies a surface to measure on. Room is reckoned for
                    // one caption line only.
                    Picture scratch(32, 32);
                    Graphics& g = scratch.graphics();
                    g.TextFont = QStringLiteral("System");
                    g.TextSize = 11;
                    const double lineHeight = ControlText::StringHeight(g, QStringLiteral("W"), 1024);
                    computed = static_cast<int>(GetButtonHeight() + 1.5 * gap + lineHeight - 1);
                } else {
                    computed = GetButtonHeight() + 2 * gap - 3;
                }
            } else if (mUseIcon) {
                computed = GetButtonHeight() + gap;
            }
            if (sameName(mName, QStringLiteral("Bottom toolbar")))
                computed += 1;
            else if (sameName(mName, QStringLiteral("Main Toolbar")))
                computed = 36;
            resize(width(), computed);
        }
        // Sent on every call, even when the size stayed the same. As Update comes through here for
        // horizontal bars, a directly connected handler must not call Update.
        if (hasHandler(&KillerToolBar::Resized))
            Q_EMIT Resized(x(), y(), width(), height());
    });
}

int KillerToolBar::GetButtonHeight()
{
    return withTrail("KToolbar.GetButtonHeight", [&] {
        int tallest = 0;
        // Hidden entries, spacers and controls count too, so each needs an Icon. Hiding a button
        // therefore leaves the height alone; an empty catalogue gives 0.
        for (const KTBList& entry : ButtonsAvail)
            tallest = std::max(tallest, requireObject(entry.Icon.get()).Height());
        return tallest;
    });
}

void KillerToolBar::StretchControl()
{
    withTrail("KToolbar.StretchControl", [&] {
        // Vertical bars never stretch: their extent runs the other way from the control's width.
        if (!StretchBtn || !mUseIcon || mIsDragging || mVertical || !StretchBtn->RectControl)
            return;
        QWidget& control = *StretchBtn->RectControl;
        if (width() < LastButtonEnd && control.width() == StretchDefault)
            return;
        // Negative when the buttons run past the bar. With StretchStart 150, StretchDefault 80, a
        // bar of 300 and LastButtonEnd 400, free is -100 and the control shrinks to 80 rather than
        // 50.
        const int free = width() - LastButtonEnd;
        if (free == StretchWidth)
            return;
        control.resize(std::max(StretchStart + free, StretchDefault), control.height());
        // Stored before Update, because the nested pass comes back here: it finds the same free
        // space and returns instead of recursing on.
        StretchWidth = free;
        if (control.width() < width())
            Update();
    });
}

void KillerToolBar::RefreshControls()
{
    withTrail("KToolbar.RefreshControls", [&] {
        const int last = lastShownIndex();
        for (int i = 0; i <= last; ++i)
            if (QWidget* control = ButtonsUsed[i]->RectControl)
                control->update();
    });
}

int KillerToolBar::GetAvailableButtonWidth(KTBList& entry, Picture* icon, int inset)
{
    return withTrail("KToolbar.GetAvailableButtonWidth", [&] {
        Graphics& g = measuringGraphics();
        KTBStyle& style = requireObject(ButtonStyle.get());
        const double p = inset;
        const double s = ControlText::StringWidth(g, entry.Caption);
        const bool under = !SmallIcon && style.GetCaptionsUnder();
        if (QWidget* control = entry.RectControl) {
            if (control->width() < entry.DefaultWidth)
                control->resize(entry.DefaultWidth, control->height());
            const int c = control->width();
            // Without icons the slot is sized by the caption alone, whatever the control's width.
            if (!mUseIcon)
                return static_cast<int>(s + 2 * p);
            if (!mUseCaption)
                return c + 2 * inset;
            if (under) {
                const int captionWidth = static_cast<int>(s + 1.5 * p + p);
                return captionWidth < c ? c + 2 * inset : captionWidth;
            }
            return isPushOrBevel(*control) ? c + 2 * inset : static_cast<int>(c + 1.5 * p + s + p);
        }
        int measured = 0;
        // With inset 7, a 32 wide icon and a 40 wide caption: icon only 46, caption under 61,
        // caption beside 89.5, cut to 89. A menu adds the drop-down width on top.
        if (!mUseIcon) {
            measured = static_cast<int>(s + 2 * p);
        } else {
            const int iconWidth = requireObject(icon).Width();
            if (!mUseCaption)
                measured = iconWidth + 2 * inset;
            else if (under)
                measured = std::max(static_cast<int>(s), iconWidth) + 3 * inset;
            else
                measured = static_cast<int>(iconWidth + 1.5 * p + s + p);
        }
        if (entry.Menu)
            measured += style.GetDropDownWidth();
        return measured;
    });
}

int KillerToolBar::GetAvailableButtonHeight(KTBList& entry, Picture*, int inset)
{
    return withTrail("KToolbar.GetAvailableButtonHeight", [&] {
        Graphics& g = measuringGraphics();
        // Captions wrap to the bar's width less one inset, so a narrower vertical bar can make its
        // buttons taller.
        const auto captionHeight = [&] { return GetTextHeight(g, entry.Caption, width() - inset); };
        if (!mUseIcon)
            return captionHeight() + 2 * inset;
        if (QWidget* control = entry.RectControl) {
            const int h = control->height();
            if (!mUseCaption || isPushOrBevel(*control))
                return h + 2 * inset;
            return h + captionHeight() + 2 * inset;
        }
        if (mUseCaption && !SmallIcon)
            return requireObject(entry.Icon.get()).Height() + captionHeight() + 2 * inset;
        // Icon and caption share the height here instead of adding up: a 13 high caption and a 16
        // high icon give max(27, 23) = 27.
        if (mUseCaption)
            return std::max(captionHeight() + 2 * inset, requireObject(entry.Icon16.get()).Height() + inset);
        if (!SmallIcon)
            return GetButtonHeight() + 2 * requireObject(ButtonStyle.get()).GetButtonGap() - 3;
        return 16 + inset;
    });
}

int KillerToolBar::GetTextHeight(Graphics& g, const QString& text, int limit)
{
    return withTrail("KToolbar.GetTextHeight", [&] {
        double total = 0;
        // Breaks lines as DrawMultiLineText does, so the height matches the drawn text only if
        // both use the same font and limit.
        for (const QString& line : breakLines(g, text, limit))
            total += ControlText::StringHeight(g, line, limit);
        return static_cast<int>(total);
    });
}

void KillerToolBar::DrawMultiLineText(Graphics& g, const QString& text, int left, int bottom, int limit,
                                      int areaWidth)
{
    withTrail("KToolbar.DrawMultilineText", [&] {
        const QStringList lines = breakLines(g, text, limit);
        double offset = 0;
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            // Centres each line by itself; one wider than areaWidth starts before left.
            const int x = static_cast<int>(left + (areaWidth - ControlText::StringWidth(g, *line)) / 2);
            g.DrawString(*line, x, bottom - offset);
            offset += ControlText::StringHeight(g, *line, limit);
        }
    });
}
