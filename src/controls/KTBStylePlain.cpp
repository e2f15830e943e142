#include "controls/KTBStylePlain.h"

#include "controls/ControlText.h"
#include "controls/KTBButton.h"
#include "controls/KillerToolBar.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <algorithm>

namespace {

const QColor background(236, 236, 236);
const QColor spacerLine(191, 191, 197);
const QColor dragCaption(128, 128, 128);
const QColor lostFocusArrow(180, 180, 180);

bool showsSwatch(const KTBButton& button)
{
    return button.Name.compare(QLatin1String("color"), Qt::CaseInsensitive) == 0 ||
           button.Name.compare(QLatin1String("highlight"), Qt::CaseInsensitive) == 0;
}

// The icon with its mask applied: black in the mask keeps the icon's pixel, white leaves it out.
QImage maskedIcon(Picture& icon, Picture* mask)
{
    QImage shown = icon.image().convertToFormat(QImage::Format_ARGB32);
    if (!mask || mask->Width() != icon.Width() || mask->Height() != icon.Height())
        return shown;
    const QImage alpha = mask->image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const auto* masking = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(masking[x]) > 127)
                line[x] = 0;
    }
    return shown;
}

QImage greyed(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return image;
}

} // namespace

void KTBStylePlain::ToolbarBackground(Graphics& g, KillerToolBar&)
{
    g.ForeColor = background;
    g.FillRect(0, 0, g.Width(), g.Height());
}

void KTBStylePlain::updateBackground(Graphics& g, KillerToolBar& toolbar, int, int)
{
    ToolbarBackground(g, toolbar);
}

void KTBStylePlain::ButtonBackground(Graphics& g, KTBButton& button, KillerToolBar&, const QString& state)
{
    QColor face;
    if (state.compare(QLatin1String("Over"), Qt::CaseInsensitive) == 0)
        face = QColor(220, 228, 242);
    else if (state.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0)
        face = QColor(190, 200, 222);
    else if (state.compare(QLatin1String("Selected"), Qt::CaseInsensitive) == 0)
        face = QColor(206, 206, 214);
    else
        return; // at rest, disabled and dragged buttons show the bar's background
    g.ForeColor = face;
    g.FillRect(button.x + 1, button.y + 1, button.Width - 2, button.Height - 2);
    g.ForeColor = face.darker(130);
    g.DrawRect(button.x + 1, button.y + 1, button.Width - 2, button.Height - 2);
}

void KTBStylePlain::drawLook(Graphics& g, KTBButton& button, KillerToolBar& toolbar, const QString& state,
                             const QColor& caption, bool pressed)
{
    ButtonBackground(g, button, toolbar, state);
    g.TextFont = QStringLiteral("System");
    g.TextSize = 11;
    g.Bold = false;
    g.ForeColor = caption;
    const QString faceState =
        state.compare(QLatin1String("Disabled"), Qt::CaseInsensitive) == 0 ? state : QString();
    if (button.RectControl) {
        DrawControl(g, button, toolbar, pressed, faceState);
        return;
    }
    Picture& icon = requireObject(button.Icon.get());
    if (state.compare(QLatin1String("Disabled"), Qt::CaseInsensitive) == 0 ||
        state.compare(QLatin1String("Drag"), Qt::CaseInsensitive) == 0) {
        Picture faded(greyed(maskedIcon(icon, button.IconMask.get())));
        DrawButton(g, button, toolbar, faded, pressed, faceState);
        return;
    }
    Picture shown(maskedIcon(icon, button.IconMask.get()));
    DrawButton(g, button, toolbar, shown, pressed, faceState);
}

void KTBStylePlain::ButtonNormal(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.ButtonNormal",
              [&] { drawLook(g, button, toolbar, QStringLiteral("Normal"), Qt::black, false); });
}

void KTBStylePlain::ButtonSelected(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.ButtonSelected", [&] {
        ButtonBackground(g, button, toolbar, QStringLiteral("Selected"));
        ButtonNormal(g, button, toolbar);
    });
}

void KTBStylePlain::ButtonDisabled(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.ButtonDisabled", [&] {
        drawLook(g, button, toolbar, QStringLiteral("Disabled"), QColor(150, 150, 150), false);
    });
}

void KTBStylePlain::ButtonOver(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.ButtonOver",
              [&] { drawLook(g, button, toolbar, QStringLiteral("Over"), Qt::black, false); });
}

void KTBStylePlain::ButtonDown(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.ButtonDown",
              [&] { drawLook(g, button, toolbar, QStringLiteral("Down"), Qt::black, true); });
}

void KTBStylePlain::ButtonDrag(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.ButtonDrag",
              [&] { drawLook(g, button, toolbar, QStringLiteral("Drag"), dragCaption, false); });
}

void KTBStylePlain::DrawSpacer(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.DrawSpacer", [&] {
        g.ForeColor = spacerLine;
        if (toolbar.Vertical()) {
            const int middle = button.y + button.Height / 2;
            g.DrawLine(button.x + 3, middle, button.x + button.Width - 4, middle);
        } else {
            const int middle = button.x + button.Width / 2;
            g.DrawLine(middle, button.y + 3, middle, button.y + button.Height - 4);
        }
        if (toolbar.IsDragging()) {
            g.ForeColor = Qt::black;
            g.DrawRect(button.x, button.y, button.Width, button.Height);
        }
    });
}

int KTBStylePlain::GetMoreArrowWidth(Graphics& g)
{
    g.TextFont = QStringLiteral("System");
    g.TextSize = 12;
    return static_cast<int>(ControlText::StringWidth(g, QStringLiteral("\u00BB")) + GetButtonGap());
}

void KTBStylePlain::DrawMoreArrow(Graphics& g, KTBButton&, KillerToolBar& toolbar)
{
    withTrail("KTBStylePlain.DrawMoreArrow", [&] {
        const int arrowWidth = GetMoreArrowWidth(g);
        g.Bold = true;
        g.ForeColor = toolbar.hasLostFocus ? lostFocusArrow : QColor(Qt::black);
        if (toolbar.Vertical())
            g.DrawString(QStringLiteral("\u00BB"), toolbar.width() - arrowWidth, g.Height() - 6);
        else
            g.DrawString(QStringLiteral("\u00BB"), toolbar.width() - arrowWidth + 4, 12);
        g.Bold = false;
    });
}

void KTBStylePlain::DrawButton(Graphics& g, KTBButton& button, KillerToolBar& toolbar, Picture& icon,
                               bool pressed, const QString&)
{
    withTrail("KTBStylePlain.DrawButton", [&] {
        const int gap = GetButtonGap();
        const int shift = pressed ? 1 : 0;
        const int dropDown = button.Menu ? GetDropDownWidth() : 0;
        const int faceWidth = button.Width - dropDown;
        const bool icons = toolbar.UseIcon();
        const bool captionUnder = icons && toolbar.UseCaption() && !toolbar.SmallIcon && GetCaptionsUnder();
        const bool captionBeside = icons && toolbar.UseCaption() && !captionUnder;
        int iconX = button.x + (faceWidth - icon.Width()) / 2;
        int iconY = button.y + (button.Height - icon.Height()) / 2;
        if (captionUnder)
            iconY = button.y + gap / 2;
        if (captionBeside)
            iconX = button.x + gap;
        if (icons) {
            if (showsSwatch(button)) {
                const QColor caption = g.ForeColor;
                g.ForeColor = button.buttonColor;
                g.FillRect(iconX + shift, iconY + shift, icon.Width(), icon.Height());
                g.ForeColor = caption;
            } else {
                g.DrawPicture(icon, iconX + shift, iconY + shift);
            }
        }
        if (!icons || toolbar.UseCaption()) {
            const double textWidth = ControlText::StringWidth(g, button.Caption);
            const int baseline = captionUnder
                                     ? button.y + button.Height - gap + 1
                                     : button.y + static_cast<int>((button.Height + g.TextAscent()) / 2) - 1;
            if (captionUnder && textWidth > faceWidth - gap)
                toolbar.DrawMultiLineText(g, button.Caption, button.x + shift, baseline + shift,
                                          faceWidth - gap, faceWidth);
            else if (captionBeside)
                g.DrawString(button.Caption, iconX + icon.Width() + gap / 2 + shift, baseline + shift);
            else
                g.DrawString(button.Caption, button.x + (faceWidth - textWidth) / 2 + shift,
                             baseline + shift);
        }
        if (dropDown) {
            // A small triangle pointing down at the right of the face.
            const int left = button.x + faceWidth;
            const int top = button.y + button.Height / 2 - 1;
            for (int row = 0; row < 3; ++row)
                g.DrawLine(left + row, top + row, left + 4 - row, top + row);
        }
    });
}

void KTBStylePlain::DrawControl(Graphics& g, KTBButton& button, KillerToolBar& toolbar, bool,
                                const QString& state)
{
    withTrail("KTBStylePlain.DrawControl", [&] {
        QWidget& control = requireObject(button.RectControl.data());
        const int gap = GetButtonGap();
        const QPoint cell = toolbar.geometry().topLeft() + QPoint(button.x, button.y);
        control.move(cell.x() + gap, cell.y() + std::max(0, (button.Height - control.height()) / 2));
        control.setEnabled(state.isEmpty());
        if (toolbar.UseIcon() && toolbar.UseCaption() && !button.Caption.isEmpty())
            g.DrawString(button.Caption, button.x + gap, button.y + button.Height - 2);
    });
}
