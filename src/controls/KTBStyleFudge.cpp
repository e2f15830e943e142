/*
 * Paints the bar's background, the framed panels behind buttons and each button state, and hands
 * the face itself to DrawControl for a button with an embedded control, or else to DrawButton. A
 * state runs in a fixed order: panel, caption font, face. The order counts because all three share
 * the ForeColor of g, which the panel changes and the caption is drawn in. A state arrives as
 * text, and the framed ones become an index into two colour tables. Resting and hover faces use
 * the button's stored icon, while pressed, disabled and dragged faces use a temporary copy.
 */
#include "controls/KTBStyleFudge.h"

#include "controls/KTBButton.h"
#include "controls/KillerToolBar.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace {

// A blend of two greys at t, in floating point, the fraction dropped.
int blend(int from, int to, double t)
{
    // The cast cuts towards zero: blend(252, 239, 0.5) works out at 245.5 and gives 245. A t of 0
    // gives from exactly.
    return static_cast<int>(from * (1 - t) + to * t);
}

QColor grey(int level)
{
    return {level, level, level};
}

// The frame's roles, each with its colour per panel state.
enum Role
{
    // The order here is the row order of roleColours, so a role added or moved needs the same
    // change in that table.
    Outline,
    OuterCorner,
    CornerTip,
    InnerCorner,
    FirstInnerLeft,
    FirstInnerTop,
    FirstInnerRight,
    FirstInnerBottom,
    SecondInnerLeft,
    SecondInnerTop,
    SecondInnerRight,
    SecondInnerBottom,
    ThirdInnerBottom,
};

// The panel states with a frame, as columns of the colour table.
enum PanelColours
{
    // These values index the columns of roleColours and also the rows of lowerBand, so both tables
    // must follow this order.
    DownColours,
    OverColours,
    OverSelectedColours,
    SelectedColours,
};

// Indexed by role, panel state, then red, green and blue: roleColours[Outline][OverColours] is
// 206, 206, 195.
constexpr int roleColours[13][4][3] = {
    {{157, 157, 146}, {206, 206, 195}, {130, 150, 166}, {130, 150, 166}},
    {{179, 179, 168}, {218, 216, 205}, {171, 179, 199}, {171, 179, 199}},
    {{215, 215, 204}, {232, 232, 221}, {206, 211, 218}, {206, 211, 218}},
    {{205, 203, 193}, {242, 242, 239}, {223, 229, 233}, {223, 229, 233}},
    {{220, 218, 209}, {248, 246, 243}, {255, 255, 255}, {255, 255, 255}},
    {{220, 218, 209}, {248, 246, 243}, {255, 255, 255}, {255, 255, 255}},
    {{229, 228, 221}, {239, 236, 230}, {242, 240, 237}, {255, 255, 255}},
    {{235, 234, 229}, {213, 208, 196}, {228, 222, 216}, {255, 255, 255}},
    {{227, 225, 218}, {248, 246, 243}, {255, 255, 255}, {255, 255, 255}},
    {{227, 225, 218}, {248, 246, 243}, {255, 255, 255}, {255, 255, 255}},
    {{229, 228, 221}, {244, 242, 238}, {249, 248, 246}, {255, 255, 255}},
    {{230, 230, 222}, {228, 225, 214}, {239, 236, 233}, {255, 255, 255}},
    {{229, 228, 221}, {239, 236, 230}, {251, 250, 249}, {255, 255, 255}},
};

// The lower band's top and bottom rows per panel state.
constexpr int lowerBand[4][2][3] = {
    {{210, 210, 210}, {252, 252, 252}},
    {{204, 224, 224}, {252, 252, 252}},
    {{210, 210, 186}, {255, 255, 255}},
    {{224, 224, 200}, {252, 252, 252}},
};

QColor colourOf(const int (&rgb)[3])
{
    return {rgb[0], rgb[1], rgb[2]};
}

bool stateIs(const QString& state, const char* name)
{
    return state.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Leaves its settings on g for the face drawn next: DrawButton and DrawControl measure and draw
// the caption without setting a font or colour first. It has to follow ButtonBackground, whose
// frame lines leave their own ForeColor behind.
void captionFont(Graphics& g, const QColor& colour)
{
    g.ForeColor = colour;
    g.TextFont = QStringLiteral("System");
    g.TextSize = 11;
}

// A white picture of the icon's size holding the icon, its outline taken from the icon's mask picture.
std::unique_ptr<Picture> maskedCopy(KTBButton& button)
{
    // The copy can be painted over, as veiledFace does with its veil, while the button's stored
    // icon keeps its pixels for the next resting state.
    Picture& icon = requireObject(button.Icon.get());
    auto copy = std::make_unique<Picture>(icon.Width(), icon.Height());
    copy->graphics().DrawPicture(icon, 0, 0);
    copy->mask().graphics().DrawPicture(requireObject(button.IconMask.get()), 0, 0);
    return copy;
}

} // namespace

void KTBStyleFudge::ToolbarBackground(Graphics& g, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.toolbarBackground", [&] { drawBackground(g, toolbar.Vertical()); });
}

// The position and width passed in are ignored: the whole background is drawn again.
void KTBStyleFudge::updateBackground(Graphics& g, KillerToolBar& toolbar, int, int)
{
    withTrail("KTBStyleFudge.updateBackground", [&] { drawBackground(g, toolbar.Vertical()); });
}

// Rows run one below the last visible row. Where a blend would divide by zero (a split row of 0 under
// three pixels high, a vertical context 0 high) t is 0.
void KTBStyleFudge::drawBackground(Graphics& g, bool vertical)
{
    const int width = g.Width();
    const int height = g.Height();
    // Each row is the line from x -1 to the width, both ends drawn; a one-pixel fill covers the same
    // pixels and draws far faster on wide bars.
    const auto row = [&](int y, int level) {
        g.ForeColor = grey(level);
        g.FillRect(-1, y, width + 2, 1);
    };
    if (vertical) {
        // At height 28, row 14 has t 0.5 and level 238, halfway from 252 down to 224.
        for (int i = 0; i <= height; ++i)
            row(i, blend(252, 224, height == 0 ? 0 : double(i) / height));
    } else {
        // The upper four tenths darken from 252 to 239, then the level drops and climbs again. At
        // height 30 the split is row 12: the first loop gives it 239, the second overwrites it
        // with 224, row 24 gets 238 and row 30 gets 240.
        const int split = static_cast<int>(height / 10.0 * 4);
        for (int i = 0; i <= split; ++i)
            row(i, blend(252, 239, split == 0 ? 0 : double(i) / split));
        // t is the split row over the row: the lightening is fastest just below the split.
        for (int i = split; i <= height; ++i)
            row(i, blend(252, 224, i == 0 ? 0 : double(split) / i));
    }
    // Drawn last, since both gradients also paint row 0 and would cover this dark top edge.
    row(0, 160);
}

// Draws the panel or nothing. An embedded control shown with icons, a bar being rearranged and a
// lost focus all suppress it, yet the calling state goes on to draw its face, so the face cannot
// count on a panel being there.
void KTBStyleFudge::ButtonBackground(Graphics& g, KTBButton& button, KillerToolBar& toolbar,
                                     const QString& state)
{
    withTrail("KTBStyleFudge.ButtonBackground", [&] {
        if ((button.RectControl && toolbar.UseIcon()) || toolbar.IsDragging() || toolbar.hasLostFocus)
            return;
        int colours = 0;
        // Whether the button is selected matters only for "Over"; a pressed button looks the same
        // either way.
        if (stateIs(state, "Down"))
            colours = DownColours;
        else if (stateIs(state, "Over"))
            colours = button.Selected ? OverSelectedColours : OverColours;
        else if (stateIs(state, "Selected"))
            colours = SelectedColours;
        else
            return; // "Normal", "Disabled" and "Drag" have no panel
        const int X = button.x + 2;
        const int Y = button.y + 2;
        const int W = button.Width - 4;
        const int H = button.Height - 3;
        // F is the height of the upper, lighter band. For a button 33 high, H is 30 and F is 12:
        // the upper gradient starts at Y + 2 and is 12 high, the lower starts at Y + 12 and is 14
        // high, so the lower one covers the last two rows of the upper.
        const double F = H / 10.0 * 4;
        toolbar.DrawGradient(g, X + 2, Y + 2, W - 4, static_cast<int>(F), grey(239), grey(255));
        toolbar.DrawGradient(g, X + 2, Y + static_cast<int>(F), W - 4, static_cast<int>(H - F - 4),
                             colourOf(lowerBand[colours][1]), colourOf(lowerBand[colours][0]));
        // The frame goes over the gradients, whose edges its inner lines share.
        drawPanelFrame(g, X, Y, W, H, colours);
    });
}

// Builds the frame from single lines, outermost first. With X and Y 10, W 40 and H 30, the top
// outline runs from x 13 to 46 at y 10, the right one stands at x 49 and the bottom one lies at y
// 38. The corner diagonal from (10, 12) to (12, 10) and the tip from (10, 11) to (11, 10) leave
// the pixel at (10, 10) unpainted, which makes the cut corner.
void KTBStyleFudge::drawPanelFrame(Graphics& g, int X, int Y, int W, int H, int colours)
{
    struct Line
    {
        int x1, y1, x2, y2;
        Role role;
    };
    const Line lines[] = {
        {X + 3, Y, X + W - 4, Y, Outline},
        {X, Y + 3, X, Y + H - 5, Outline},
        {X + W - 1, Y + 3, X + W - 1, Y + H - 5, Outline},
        {X + 3, Y + H - 2, X + W - 4, Y + H - 2, Outline},
        {X, Y + 2, X + 2, Y, OuterCorner},
        {X + W - 3, Y, X + W - 1, Y + 2, OuterCorner},
        {X, Y + H - 4, X + 2, Y + H - 2, OuterCorner},
        {X + W - 3, Y + H - 2, X + W - 1, Y + H - 4, OuterCorner},
        {X, Y + 1, X + 1, Y, CornerTip},
        {X + W - 2, Y, X + W - 1, Y + 1, CornerTip},
        {X, Y + H - 3, X + 1, Y + H - 2, CornerTip},
        {X + W - 2, Y + H - 2, X + W - 1, Y + H - 3, CornerTip},
        {X + 1, Y + 2, X + 2, Y + 1, InnerCorner},
        {X + W - 3, Y + 1, X + W - 2, Y + 2, InnerCorner},
        {X + 1, Y + H - 4, X + 2, Y + H - 3, InnerCorner},
        {X + W - 3, Y + H - 3, X + W - 2, Y + H - 4, InnerCorner},
        {X + W - 2, Y + 3, X + W - 2, Y + H - 5, FirstInnerRight},
        {X + 1, Y + 3, X + 1, Y + H - 5, FirstInnerLeft},
        {X + 3, Y + 1, X + W - 4, Y + 1, FirstInnerTop},
        {X + 3, Y + H - 3, X + W - 4, Y + H - 3, FirstInnerBottom},
    };
    const Line innerLines[] = {
        {X + W - 3, Y + 3, X + W - 3, Y + H - 5, SecondInnerRight},
        {X + 2, Y + 3, X + 2, Y + H - 5, SecondInnerLeft},
        {X + 3, Y + 2, X + W - 4, Y + 2, SecondInnerTop},
        {X + 3, Y + H - 4, X + W - 3, Y + H - 4, SecondInnerBottom},
        {X + 3, Y + H - 5, X + W - 3, Y + H - 5, ThirdInnerBottom},
    };
    const auto draw = [&](const Line& line) {
        g.ForeColor = colourOf(roleColours[line.role][colours]);
        g.DrawLine(line.x1, line.y1, line.x2, line.y2);
    };
    for (const Line& line : lines)
        draw(line);
    // Under the mouse the first inner bottom runs on round the corner, over the inner corner.
    if (colours == OverColours || colours == OverSelectedColours)
        draw({X + W - 3, Y + H - 3, X + W - 2, Y + H - 4, FirstInnerBottom});
    // These come last because ThirdInnerBottom runs on to X + W - 3 and takes over the lowest
    // pixel of SecondInnerRight.
    for (const Line& line : innerLines)
        draw(line);
}

void KTBStyleFudge::restingFace(Graphics& g, KTBButton& button, KillerToolBar& toolbar, const QString& panel)
{
    ButtonBackground(g, button, toolbar, panel);
    captionFont(g, Qt::black);
    if (button.RectControl) {
        DrawControl(g, button, toolbar, false, QString());
        return;
    }
    // The stored icon takes its mask once and keeps it: a new icon comes with a new picture.
    Picture& icon = requireObject(button.Icon.get());
    if (!icon.hasMask())
        icon.mask().graphics().DrawPicture(requireObject(button.IconMask.get()), 0, 0);
    DrawButton(g, button, toolbar, icon, false, QString());
}

void KTBStyleFudge::ButtonNormal(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.ButtonNormal",
              [&] { restingFace(g, button, toolbar, QStringLiteral("Normal")); });
}

void KTBStyleFudge::ButtonSelected(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.ButtonSelected", [&] {
        // The selected panel survives the next call, because ButtonNormal asks for the "Normal"
        // panel, which draws nothing.
        ButtonBackground(g, button, toolbar, QStringLiteral("Selected"));
        ButtonNormal(g, button, toolbar);
    });
}

void KTBStyleFudge::ButtonOver(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.ButtonOver", [&] {
        if (!toolbar.hasLostFocus)
            restingFace(g, button, toolbar, QStringLiteral("Over"));
    });
}

// The face moves one pixel right and down through the pressed flag. With icons showing,
// DrawControl returns at once for a pressed embedded control, so only a labels-only bar redraws it
// here.
void KTBStyleFudge::ButtonDown(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.ButtonDown", [&] {
        ButtonBackground(g, button, toolbar, QStringLiteral("Down"));
        captionFont(g, grey(120));
        if (button.RectControl) {
            DrawControl(g, button, toolbar, true, QString());
            return;
        }
        const std::unique_ptr<Picture> copy = maskedCopy(button);
        DrawButton(g, button, toolbar, *copy, true, QString());
    });
}

// The state text reaches the face separately from the panel name: "Disabled" greys the menu arrow
// and disables an embedded control, while the empty text of a drag leaves the arrow black and the
// control enabled.
void KTBStyleFudge::veiledFace(Graphics& g, KTBButton& button, KillerToolBar& toolbar, const QString& panel,
                               const QColor& caption, int veilGrey, const QString& stateText)
{
    ButtonBackground(g, button, toolbar, panel);
    captionFont(g, caption);
    if (button.RectControl) {
        DrawControl(g, button, toolbar, false, stateText);
        return;
    }
    const std::unique_ptr<Picture> copy = maskedCopy(button);
    // A flat grey at an opacity of 155/255: the icon washes out, its outline kept by the copy's mask.
    Picture veil(copy->Width(), copy->Height());
    // The mask's grey works inversely: 255 - 100 gives the opacity of 155. A black icon pixel
    // under a veil of 240 ends near 146, under one of 210 near 128.
    veil.mask().graphics().ForeColor = grey(100);
    veil.mask().graphics().FillRect(0, 0, veil.Width(), veil.Height());
    veil.graphics().ForeColor = grey(veilGrey);
    veil.graphics().FillRect(0, 0, veil.Width(), veil.Height());
    copy->graphics().DrawPicture(veil, 0, 0);
    DrawButton(g, button, toolbar, *copy, false, stateText);
}

void KTBStyleFudge::ButtonDisabled(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.ButtonDisabled", [&] {
        veiledFace(g, button, toolbar, QStringLiteral("Disabled"), grey(160), 240,
                   QStringLiteral("Disabled"));
    });
}

void KTBStyleFudge::ButtonDrag(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.ButtonDrag",
              [&] { veiledFace(g, button, toolbar, QStringLiteral("Drag"), grey(128), 210, QString()); });
}

void KTBStyleFudge::DrawSpacer(Graphics& g, KTBButton& button, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.DrawSpacer", [&] { drawSpacerLine(g, button, toolbar, 4, 2); });
}

void KTBStyleFudge::DrawMoreArrow(Graphics& g, KTBButton&, KillerToolBar& toolbar)
{
    withTrail("KTBStyleFudge.DrawMoreArrow", [&] {
        // Measured with bold on, so the bold arrow's width counts.
        g.Bold = true;
        // GetMoreArrowWidth also sets the font that drawMoreArrowAt then draws with, and
        // drawMoreArrowAt turns bold off again.
        drawMoreArrowAt(g, toolbar, toolbar.width() - GetMoreArrowWidth(g));
    });
}

// Changes the colour in place, so a caller that still needs the original passes a copy. A channel
// of 128 at 0.8 becomes 102, and alpha is reset to opaque. A factor that lifts a channel above 255
// yields an invalid QColor.
void KTBStyleFudge::DarkenColorByPercent(double factor, QColor& colour)
{
    withTrail("KTBStyleFudge.DarkenColorByPercent", [&] {
        colour = QColor(static_cast<int>(colour.red() * factor), static_cast<int>(colour.green() * factor),
                        static_cast<int>(colour.blue() * factor));
    });
}
