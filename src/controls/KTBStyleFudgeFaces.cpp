/*
 * Lays out and draws what sits on a button's panel: icon, caption, menu arrow, colour swatch or
 * embedded widget. The bar's UseIcon, UseCaption and Vertical settings choose the layout.
 * DrawButton paints everything itself, whereas DrawControl moves and resizes a live widget and
 * paints only its caption, turning to DrawButton when the bar shows labels only. Both expect the
 * caller to have set the font and caption colour on g, because the measurements that place the
 * text depend on them.
 */
#include "controls/KTBStyleFudge.h"

#include "controls/ControlText.h"
#include "controls/KTBButton.h"
#include "controls/KillerToolBar.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Its height stands for one line of text; a caption that measures taller within its room has
// wrapped.
const QString oneLineSample = QStringLiteral("W");

bool named(const KTBButton& button, const char* name)
{
    return button.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The caption shortened with an ellipsis until it fits the width. The layout gives a button the
// caption's width in whole pixels, its fraction dropped; a caption fits the room so measured, else every
// caption would lose its last letters to a fraction of a pixel.
QString condensed(Graphics& g, const QString& text, double width)
{
    // A caption 50.7 wide in a room of 50 counts as 50 and stays whole.
    if (static_cast<int>(ControlText::StringWidth(g, text)) <= width)
        return text;
    const QString ellipsis = QStringLiteral("\u2026");
    QString shown = text;
    // Here the full width counts, fraction included. If no letter fits, the loop ends on an empty
    // string and the ellipsis alone is returned, even where it is wider than the room.
    while (!shown.isEmpty() && ControlText::StringWidth(g, shown + ellipsis) > width)
        shown.chop(1);
    return shown + ellipsis;
}

// What the style reads of an embedded control's kind.
bool carriesOwnText(const QWidget& control)
{
    // Check boxes and radio buttons derive from QAbstractButton, not from these two classes, so
    // they do not match and get their caption from the style.
    return qobject_cast<const QPushButton*>(&control) || qobject_cast<const QToolButton*>(&control);
}

bool isCheckOrRadio(const QWidget& control)
{
    return qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control);
}

bool isEditField(const QWidget& control)
{
    // QPlainTextEdit does not derive from QTextEdit and needs its own test.
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QTextEdit*>(&control) ||
           qobject_cast<const QPlainTextEdit*>(&control);
}

} // namespace

// Puts the caption at the foot of the button within the width J, as one centred line or wrapped if
// it is too wide for J less a gap on both sides. With a gap of 8, a button 50 high has its
// baseline 43 below the top; a caption 40 wide in a J of 60 starts 10 in.
void KTBStyleFudge::drawCaption(Graphics& g, KTBButton& button, KillerToolBar& toolbar, int off, int J)
{
    const int gap = GetButtonGap();
    const double hW = ControlText::StringHeight(g, oneLineSample, 1024);
    const double hC = ControlText::StringHeight(g, button.Caption, J - 2 * gap);
    const int baseline = button.y + off + button.Height - gap + 1;
    if (hW < hC) {
        toolbar.DrawMultiLineText(g, button.Caption, button.x + off, baseline, J - gap, J);
    } else {
        const double width = ControlText::StringWidth(g, button.Caption);
        g.DrawString(button.Caption, static_cast<int>(button.x + off + (J - width) / 2), baseline);
    }
}

void KTBStyleFudge::DrawButton(Graphics& g, KTBButton& button, KillerToolBar& toolbar, Picture& icon,
                               bool pressed, const QString& state)
{
    withTrail("KTBStyleFudge.DrawButton", [&] {
        const int gap = GetButtonGap();
        const int off = pressed ? 1 : 0;
        const int x = button.x;
        const int y = button.y;
        // J is the room for icon and caption. On a horizontal bar a menu button gives up the
        // arrow's strip: 60 wide less 12 leaves 48. On a vertical bar the arrow takes no room from
        // J.
        const int J = button.Width - (button.Menu && !toolbar.Vertical() ? GetDropDownWidth() : 0);
        if (toolbar.UseIcon() && toolbar.UseCaption()) {
            // The stored icon decides the layout, not the picture passed in; the copies made for
            // other states have the same size.
            const int iconWidth = requireObject(button.Icon.get()).Width();
            if (iconWidth > 16 && (GetCaptionsUnder() || toolbar.Vertical())) {
                drawCaption(g, button, toolbar, off, J);
                g.DrawPicture(icon, static_cast<int>(x + off + (J - icon.Width()) / 2.0), y + off + 6);
            } else {
                // Caption beside the icon. With a gap of 8 and an icon 16 wide, the icon covers 8
                // to 24 and the text starts at 28. For a J of 100 the caption is cut to 68, so it
                // ends by 96.
                g.DrawPicture(icon, x + off + gap,
                              static_cast<int>(y + off + (button.Height - icon.Height()) / 2.0));
                const double height = ControlText::StringHeight(g, button.Caption, 255);
                g.DrawString(condensed(g, button.Caption, J - 2 * gap - icon.Width()),
                             static_cast<int>(x + off + iconWidth + 1.5 * gap),
                             static_cast<int>(y + off + button.Height / 2.0 + height / 2 - 2));
            }
        } else if (toolbar.UseIcon()) {
            // Declared outside the tests so that the swatch outlives them: shown below refers to
            // it without owning it.
            std::shared_ptr<Picture> swatch;
            // These two buttons show their current colour in place of the icon passed in. A veil
            // painted on that icon is therefore not seen, and createColorPic greys the swatch from
            // button.Enabled instead.
            if (named(button, "color"))
                swatch = createColorPic(button.buttonColor, button.Enabled, true);
            else if (named(button, "highlight"))
                swatch = createColorPic(button.buttonColor, button.Enabled, false);
            Picture& shown = swatch ? *swatch : icon;
            g.DrawPicture(shown, static_cast<int>(x + off + (J - shown.Width()) / 2.0),
                          static_cast<int>(y + off + (button.Height - shown.Height()) / 2.0));
        } else {
            const double hW = ControlText::StringHeight(g, oneLineSample, 1024);
            const double hC = ControlText::StringHeight(g, button.Caption, J - 2 * gap);
            if (toolbar.Vertical() && hW < hC) {
                toolbar.DrawMultiLineText(g, button.Caption, x + off,
                                          static_cast<int>(y + off + button.Height - 1.5 * gap + 1), J - gap,
                                          J);
            } else {
                const double width = ControlText::StringWidth(g, button.Caption);
                const double height = ControlText::StringHeight(g, button.Caption, 1024);
                g.DrawString(condensed(g, button.Caption, J - 2 * gap),
                             static_cast<int>(x + off + (J - width) / 2),
                             static_cast<int>(y + off + button.Height / 2.0 + height / 2 - 3));
            }
        }
        if (!button.Menu)
            return;
        // Set only now, after the caption has been drawn in the colour the caller chose.
        g.ForeColor = state.compare(QLatin1String("Disabled"), Qt::CaseInsensitive) == 0
                          ? QColor(128, 128, 128)
                          : QColor(Qt::black);
        if (toolbar.Vertical()) {
            // The three points make a triangle pointing right on a vertical bar; the horizontal
            // one below points down, 8 wide and 4 high, with its tip at the button's width less
            // 12.
            const QPoint origin(x + off + button.Width - gap, y + off + 4);
            g.FillPolygon({origin + QPoint(2, 2), origin, origin + QPoint(0, 4)});
        } else {
            const QPoint origin(x + button.Width - 12, static_cast<int>(y + button.Height / 2.0 - 2));
            g.FillPolygon({origin + QPoint(0, 4), origin + QPoint(4, 0), origin + QPoint(-4, 0)});
        }
    });
}

// Built on a transparent picture, so that a white colour shows white rather than as a hole.
std::shared_ptr<Picture> KTBStyleFudge::createColorPic(const QColor& colour, bool enabled, bool isText)
{
    return withTrail("KTBStyleFudge.createColorPic", [&] {
        const QColor shown = enabled ? colour : QColor(128, 128, 128);
        // The bar under the letter is 12 x 4 and lands at (2, 12), filling the last four rows of
        // the 16; the square is 14 x 14 at (1, 1), which leaves a clear margin of one pixel all
        // round.
        Picture swatch(isText ? 12 : 14, isText ? 4 : 14);
        QColor border = shown;
        // The edge is one pixel of the darker shade, left visible because the next fill is inset
        // by 1. A disabled swatch has 102 around 128.
        DarkenColorByPercent(0.8, border);
        Graphics& s = swatch.graphics();
        s.ForeColor = border;
        s.FillRect(0, 0, swatch.Width(), swatch.Height());
        s.ForeColor = shown;
        s.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);

        QImage clear(16, 16, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        auto result = std::make_shared<Picture>(clear);
        Graphics& r = result->graphics();
        if (isText) {
            r.TextFont = QStringLiteral("Times New Roman");
            r.TextSize = 14;
            r.Bold = true;
            r.ForeColor = enabled ? QColor(Qt::black) : QColor(128, 128, 128);
            const QString letter = QStringLiteral("A");
            r.DrawString(letter, static_cast<int>((16 - ControlText::StringWidth(r, letter)) / 2),
                         static_cast<int>(ControlText::TextAscent(r) - 4));
            r.DrawPicture(swatch, 2, 12);
        } else {
            r.DrawPicture(swatch, 1, 1);
        }
        return result;
    });
}

// Places the embedded widget for the bar's layout, draws its caption where the widget has no text
// of its own, and sets its enabled state last. Repeated painting is what keeps the widget in step
// with the button's position.
void KTBStyleFudge::DrawControl(Graphics& g, KTBButton& button, KillerToolBar& toolbar, bool pressed,
                                const QString& state)
{
    withTrail("KTBStyleFudge.DrawControl", [&] {
        // With icons showing, a pressed widget keeps the place and state it already has.
        if (pressed && toolbar.UseIcon())
            return;
        QWidget& control = requireObject(button.RectControl.data());
        const int gap = GetButtonGap();
        const int x = button.x;
        const int y = button.y;
        const int W = button.Width;
        const int H = button.Height;
        // Button positions count from the bar's corner, but move() counts from the widget's
        // parent, so the bar's own position is added. With the bar at 100, a button at 20 and a
        // gap of 8, the left edge is 128.
        const int L = toolbar.x();
        const int T = toolbar.y();
        const QString caption = carriesOwnText(control) ? QString() : button.Caption;
        // setLeft and setTop each keep the other coordinate, so they can run in either order.
        // Centring reads the widget's current size, so a resize along the same axis has to come
        // before it.
        const auto setLeft = [&](double left) { control.move(static_cast<int>(left), control.y()); };
        const auto setTop = [&](double top) { control.move(control.x(), static_cast<int>(top)); };
        const auto centreAcross = [&] { setLeft(x + W / 2.0 - control.width() / 2.0 + L); };
        const auto gapLeft = [&] { setLeft(x + gap + L); };
        const auto gapTop = [&] { setTop(y + gap + T); };
        const auto centreDown = [&] { setTop(y + H / 2.0 - control.height() / 2.0 + T); };
        const auto centreDownInBar = [&] { setTop(H / 2.0 - control.height() / 2.0 + T); };
        const auto fill = [&] { control.resize(W - 2 * gap, control.height()); };

        if (!toolbar.UseIcon()) {
            // Labels only: the control leaves the window and the button shows its caption.
            QWidget* window = control.window();
            control.move(window->width(), window->y() - control.height());
            // Only fills the parameter: without icons DrawButton takes its caption-only branch and
            // does not draw the picture. It is given the button's full caption, even for a push
            // button.
            Picture blank(1, 1);
            DrawButton(g, button, toolbar, blank, pressed, state);
        } else if (toolbar.UseCaption() && toolbar.Vertical()) {
            // drawCaption reads the caption from the button, so a copy carries the possibly
            // emptied one and the real button keeps its own.
            KTBButton captioned = button;
            captioned.Caption = caption;
            drawCaption(g, captioned, toolbar, 0, W);
            if (!toolbar.SmallIcon) {
                carriesOwnText(control) ? centreDown() : gapTop();
                if (isCheckOrRadio(control)) {
                    centreAcross();
                } else {
                    fill();
                    gapLeft();
                }
            } else if (control.width() < W - 2 * gap && !isEditField(control)) {
                centreAcross();
                gapTop();
            } else {
                gapLeft();
                gapTop();
                fill();
            }
        } else if (toolbar.UseCaption()) {
            if (!toolbar.SmallIcon) {
                carriesOwnText(control) ? centreDown() : gapTop();
                centreAcross();
                const double width = ControlText::StringWidth(g, caption);
                g.DrawString(caption, static_cast<int>(x + (W - width) / 2), y + H - gap + 1);
            } else {
                const double height = ControlText::StringHeight(g, caption, 1024);
                g.DrawString(caption, x + gap, static_cast<int>(y + H / 2.0 + height / 2 - 2));
                // The height is cut before centreDownInBar reads it. In a bar and button 30 high,
                // a widget of 40 becomes 30 and sits at 0; centred first, it would start at -5.
                if (control.height() > g.Height())
                    control.resize(control.width(), g.Height());
                if (carriesOwnText(control))
                    centreAcross();
                else
                    setLeft(x + 2 * gap + ControlText::StringWidth(g, caption) + L);
                centreDownInBar();
            }
        } else if (toolbar.Vertical()) {
            if (isCheckOrRadio(control)) {
                centreAcross();
                gapTop();
            } else {
                gapTop();
                fill();
                gapLeft();
            }
        } else {
            centreDownInBar();
            fill();
            gapLeft();
        }
        // Any other text, the empty one included, enables the widget again, so leaving the
        // disabled state needs no separate step.
        const bool enabled = state.compare(QLatin1String("Disabled"), Qt::CaseInsensitive) != 0;
        if (control.isEnabled() != enabled)
            control.setEnabled(enabled);
    });
}
