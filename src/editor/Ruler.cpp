/*
 * Draws a horizontal ruler with two margin markers, scrolled along with a text field. The pictures
 * are layered: buildScale draws zones, ticks and numbers, buildRuler copies that and adds the
 * markers, and drawRuler places the result on the control-sized picture that paintEvent shows.
 * renderRuler leads this path and reuses the current or the previous picture when its recorded
 * state still matches. A drag goes around it: drawDrag lays a marker and line over a copy of the
 * ruler, while updateCanvas shows a guide line on the field. Event_Open runs at the first show and
 * sets the resolution and positions the drawing needs.
 */
#include "editor/Ruler.h"

#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

const QColor greyZone(216, 216, 216);
const QColor frameGrey(192, 192, 192);
const QColor background(197, 213, 254);
const QColor outline(127, 157, 185);
const QColor highlight(254, 254, 254);

// The marker, row 0 at the top: O outline, H highlight, F face, 1 and 2 shades, "." transparent.
constexpr const char* markerShape[] = {
    "OOOOOOOOOOO", "OHHHHHHH12O", "OHFFFFFF12O", "OHFFFFFF12O", ".OHFFFFF1O.",
    "..OHFFF1O..", "...OHF1O...", "....OHO....", ".....O.....",
};

// The colours that differ between the normal and the dimmed marker; the highlight is the same in
// both.
struct MarkerColours
{
    QColor outline, face, shade1, shade2;
};

std::unique_ptr<Picture> makeMarker(const MarkerColours& c)
{
    auto marker = std::make_unique<Picture>(11, 9);
    Graphics& g = marker->graphics();
    g.ForeColor = Qt::white;
    // Cells marked "." keep this white, which Transparent lets show through at the end. The
    // highlight is 254, one step off white, and so stays distinct from it.
    g.FillRect(0, 0, 11, 9);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 11; ++column) {
            switch (markerShape[row][column]) {
            case 'O':
                g.setPixel(column, row, c.outline);
                break;
            case 'H':
                g.setPixel(column, row, highlight);
                break;
            case 'F':
                g.setPixel(column, row, c.face);
                break;
            case '1':
                g.setPixel(column, row, c.shade1);
                break;
            case '2':
                g.setPixel(column, row, c.shade2);
                break;
            default:
                break;
            }
        }
    }
    marker->Transparent = true;
    return marker;
}

// Cuts the fraction off towards zero and does not round: 102.5 gives 102 and -0.5 gives 0.
int whole(double value)
{
    return static_cast<int>(value);
}

} // namespace

Ruler::Ruler(QWidget* parent) : FailureGuarded(parent)
{
    // Every paint draws the whole control from a picture of its size, filled before anything is drawn on
    // it: the window beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMaximumHeight(designedHeight);
    // Moves must arrive with no button held as well, or mouseMoveEvent could not emit MouseMove
    // for them.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

Ruler::~Ruler() = default;

QSize Ruler::sizeHint() const
{
    return {612, designedHeight};
}

// Fills in only the values still at zero, so whatever was set before the first show is kept. The
// defaults give 72 * 8.5 = 612 pixels of width, the same as sizeHint.
void Ruler::Event_Open()
{
    withTrail("ruler.Open", [&] {
        // The two limits below are multiplied in place from inches to pixels, so a second run
        // would scale them again; showEvent calls this at every show.
        if (opened)
            return;
        opened = true;
        if (rulerDPI == 0)
            rulerDPI = 72;
        if (zoom == 0)
            zoom = 1;
        if (rulerWidth == 0)
            rulerWidth = whole(rulerDPI * 8.5);
        // Positions are kept in pixels at zoom 1 and multiplied by the zoom only when drawn, so a
        // change of zoom leaves them as they are.
        LeftPos = whole(DefaultLeft * rulerDPI);
        RightPos = whole(rulerWidth - DefaultRight * rulerDPI);
        LeftMaxRight *= static_cast<float>(rulerDPI);
        RightMaxLeft *= static_cast<float>(rulerDPI);
        buildTabs();
        buildDragLine();
        Q_EMIT Open();
    });
}

void Ruler::showEvent(QShowEvent*)
{
    Event_Open();
}

int Ruler::scrollValue() const
{
    return myScrollbar && myScrollbar->value() > 0 ? myScrollbar->value() : 0;
}

// The markers over the scale; the scale is drawn again only when what it is drawn from changed, since a
// key that moves the caret into a paragraph of other margins moves the markers alone.
void Ruler::buildRuler()
{
    withTrail("ruler.buildRuler", [&] {
        fitScrollbar();
        if (!scalePic || mScale != scaleState())
            buildScale();
        ruler = std::make_unique<Picture>(scalePic->Width(), scalePic->Height());
        Graphics& g = ruler->graphics();
        g.DrawPicture(*scalePic, 0, 0);
        if (!rulertab)
            buildTabs();
        drawMarkers(g);
    });
}

// Draws the part of the ruler that does not depend on the markers and refills the snap positions
// with it. The list is emptied first because drawScale only appends. The state is recorded last,
// for buildRuler to compare against.
void Ruler::buildScale()
{
    const double Z = zoom;
    const int D = rulerDPI;
    const int H = height();
    const double length = rulerWidth * Z;
    interval.clear();
    scalePic = std::make_unique<Picture>(whole(length) > 0 ? whole(length) : 1, H > 0 ? H : 1);
    Graphics& g = scalePic->graphics();
    g.ForeColor = greyZone;
    g.FillRect(0, 0, whole(DefaultLeft * Z * D), H);
    g.FillRect(whole(length - DefaultRight * Z * D), 0, whole(DefaultRight * Z * D), H);
    g.ForeColor = frameGrey;
    g.DrawRect(0, 0, whole(length), H);
    drawScale(g, H);
    mScale = scaleState();
}

// Everything buildScale and drawScale draw from. A new input to either must be added here, or
// buildRuler goes on using a scale drawn with the old value.
Ruler::Scale Ruler::scaleState() const
{
    return {zoom,
            rulerDPI,
            rulerWidth,
            height(),
            DefaultLeft,
            DefaultRight,
            Methods::DisplayTextFont,
            Methods::DisplayTextSize};
}

void Ruler::fitScrollbar()
{
    if (!myScrollbar) {
        AutoScroll = false;
        return;
    }
    // The bar is the field's: its range is the field's picture, or the two ranges would take turns at
    // every render and the bar be drawn again after every key.
    if (myCanvas) {
        myCanvas->renderer().fitHorizontalScrollbar();
        return;
    }
    // A border offset of 5 makes the inset 13; a 612 pixel ruler at zoom 2 in a control 600 wide
    // then scrolls up to 1224 + 13 - 600 = 637.
    const int inset = BorderOffset < 1 ? 0 : 2 * BorderOffset + 3;
    myScrollbar->setSingleStep(20);
    myScrollbar->setPageStep(rulerWidth);
    // A scale narrower than the control has nothing to scroll; a maximum below 0 would pull the bar's
    // minimum down with it.
    myScrollbar->setMaximum(std::max(whole(rulerWidth * static_cast<double>(zoom) + inset - width()), 0));
}

// Inch numbers, eighth and half-inch ticks, and the snap positions at every sixteenth and tick.
void Ruler::drawScale(Graphics& g, int H)
{
    const double Z = zoom;
    const double D = rulerDPI;
    const double length = rulerWidth * Z;
    // Each step is rounded down to whole pixels on its own, so eight eighths may come to less than
    // an inch. At 72 dpi and zoom 1 the steps are 72, 4, 9 and 36.
    const int inch = whole(std::floor(D * Z));
    const int sixteenth = whole(std::floor(D / 16 * Z));
    const int eighth = whole(std::floor(D / 8 * Z));
    const int half = whole(std::floor(D / 2 * Z));
    g.ForeColor = Qt::black;
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = Methods::DisplayTextSize;
    const double numberBaseline = whole(H / 2.0 + g.TextAscent() / 2 - 1);
    int n = 0;
    int j = 0;
    int count = 0;
    int number = 0;
    // Here j counts pixels since the last inch, n those since the last tick, and count the eighth
    // ticks since the last half or whole inch. At 72 dpi and zoom 1, eighth ticks fall at k = 8,
    // 17 and 26, the half-inch tick at 35 and the number 1 at 72.
    for (int k = 0; k <= length; ++k) {
        if (j != inch) {
            ++n;
            ++j;
        } else {
            const QString digits = QString::number(++number);
            g.DrawString(digits, whole(k - g.StringWidth(digits) / 2), numberBaseline);
            interval.append(k);
            count = 0;
            // The pixel of the number is already the first of the next inch; starting at 0 would
            // make each later inch one pixel too long.
            j = 1;
        }
        if (n == sixteenth)
            interval.append(k);
        if (n == eighth && k < length - 2) {
            // Three eighths fit between a half and a whole inch, and count stops a fourth. At 72
            // dpi and zoom 1.2 the fourth would come at 40 pixels, crowding the half-inch tick at
            // 43.
            if (j != inch && count <= 2) {
                g.DrawLine(k, 8, k, H - 8);
                interval.append(k);
                ++count;
            }
            n = 0;
        }
        if (j == half && k < length - 2) {
            g.DrawLine(k, 6, k, H - 6);
            interval.append(k);
            count = 0;
            n = 0;
        }
    }
}

// Centres each marker on its zoomed position: at 108 and zoom 1 the 11 pixel picture starts at
// 102. A marker whose dragging flag is set is drawn dimmed.
void Ruler::drawMarkers(Graphics& g)
{
    const double halfWidth = rulertab->Width() / 2.0;
    if (LeftTab)
        g.DrawPicture(DraggingLeft ? *rulertabdim : *rulertab, whole(LeftPos * zoom - halfWidth), 0);
    if (RightTab)
        g.DrawPicture(DraggingRight ? *rulertabdim : *rulertab, whole(RightPos * zoom - halfWidth), 0);
}

// Brings the control's picture up to date in the cheapest way: nothing when state and pixels are
// unchanged, the render before the last when it matches, a full drawing otherwise. Two renders are
// held, so going back and forth between two states redraws neither.
void Ruler::renderRuler()
{
    withTrail("ruler.renderRuler", [&] {
        // The offset is read after the range that clamps it.
        fitScrollbar();
        // The state alone is not enough: drawDrag draws on the same picture without touching
        // mShown, and the differing cache key reveals it.
        if (ruler && controlPic && mShown == shownState() && controlPic->image().cacheKey() == mShownPixels)
            return;
        const Shown wanted = shownState();
        // The current render is moved out before the earlier one moves in, so the two trade
        // places. When it is not worth keeping, last is empty and the kept render is dropped
        // further down.
        std::optional<Rendered> last = takeLastRender();
        if (takesBackPreviousRender(wanted)) {
            ruler = std::move(mPreviousRender->ruler);
            controlPic = std::move(mPreviousRender->control);
            if (!painting)
                update();
        } else {
            buildRuler();
            drawRuler();
        }
        mPreviousRender = std::move(last);
        mShown = shownState();
        mShownPixels = controlPic ? controlPic->image().cacheKey() : 0;
    });
}

// Hands over the current pictures and leaves ruler and controlPic null, so the caller must put
// others in their place. Pixels changed since the render no longer show the recorded state, and
// such a picture is not kept.
std::optional<Ruler::Rendered> Ruler::takeLastRender()
{
    if (GradientBackground || !ruler || !controlPic || !mShown ||
        controlPic->image().cacheKey() != mShownPixels)
        return std::nullopt;
    return Rendered{std::move(ruler), std::move(controlPic), *mShown, mShownPixels};
}

bool Ruler::takesBackPreviousRender(const Shown& wanted) const
{
    // The scale's own state (its intervals) stays the one last built.
    return mPreviousRender && mPreviousRender->shown == wanted && wanted.scale == mScale &&
           mPreviousRender->control->image().cacheKey() == mPreviousRender->pixels;
}

// Everything a finished render depends on; an input left out here would let renderRuler keep an
// outdated picture. It is not const because getOffset also stores XOffset.
Ruler::Shown Ruler::shownState()
{
    const QSize size(std::max(width(), 1), std::max(height(), 1));
    return {scaleState(), size,          getOffset(),        LeftTab,    RightTab, LeftPos, RightPos,
            DraggingLeft, DraggingRight, GradientBackground, isEnabled()};
}

// Makes a new picture only when there is none or the size changed. Otherwise the earlier pixels
// remain, which drawDrag relies on beyond the scale's ends.
Picture& Ruler::controlPicture()
{
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    if (!controlPic || controlPic->Width() != w || controlPic->Height() != h)
        controlPic = std::make_unique<Picture>(w, h);
    return *controlPic;
}

// The frame on the control's outermost pixels and the grey bottom edge over its bottom side, at a left
// edge x of a picture as wide and high as the control.
void Ruler::drawFrame(Graphics& g, int x) const
{
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    g.ForeColor = outline;
    g.DrawRect(x, 0, w, h);
    g.ForeColor = frameGrey;
    g.DrawLine(x + 1, h - 1, x + w - 2, h - 1);
}

void Ruler::drawRuler()
{
    withTrail("ruler.drawRuler", [&] {
        if (!ruler)
            return;
        Graphics& g = controlPicture().graphics();
        if (GradientBackground) {
            drawGradient(g);
        } else {
            g.ForeColor = background;
            g.FillRect(0, 0, controlPic->Width(), controlPic->Height());
        }
        // A disabled ruler shows its scale at half strength over the background.
        if (!isEnabled()) {
            Graphics& mask = ruler->mask().graphics();
            mask.ForeColor = QColor(128, 128, 128);
            mask.FillRect(0, 0, ruler->Width(), ruler->Height());
        }
        // Drawn after the background, so the scale covers the part of the gradient that runs
        // beneath its right margin.
        g.DrawPicture(*ruler, getOffset(), 0);
        drawFrame(g, 0);
        if (!painting)
            update();
    });
}

// Takes x in the scale's own pixels, scroll offset excluded. It starts from a clean copy of the
// ruler each time, so the line of the previous drag step disappears.
void Ruler::drawDrag(int x)
{
    withTrail("ruler.drawDrag", [&] {
        if (!ruler || !rulertab)
            return;
        if (!dragLine)
            buildDragLine();
        tempRuler = std::make_unique<Picture>(ruler->Width(), ruler->Height());
        Graphics& g = tempRuler->graphics();
        g.DrawPicture(*ruler, 0, 0);
        // The line sits under the marker's tip: for x = 100 it is at 99, and the marker starts at
        // 94 with its tip in column 5, also 99.
        if (dragLine)
            g.DrawPicture(*dragLine, x - 1, rulertab->Height());
        g.DrawPicture(*rulertab, whole(x - rulertab->Width() / 2.0), 0);
        // The copy is placed at the offset, and XOffset is that offset negated, so the frame lands
        // on the control's left edge: drawn at 40 and moved by -40, it ends at 0.
        drawFrame(g, XOffset);
        // Columns beyond the scale keep what the last render drew there.
        controlPicture().graphics().DrawPicture(*tempRuler, getOffset(), 0);
        if (!painting)
            update();
    });
}

void Ruler::buildDragLine()
{
    withTrail("ruler.buildDragLine", [&] {
        const int tabHeight = rulertab ? rulertab->Height() : 9;
        const int h = height() - tabHeight;
        // A ruler no taller than a marker has no room for the line; a later drag builds it again.
        if (h <= 0) {
            dragLine.reset();
            return;
        }
        dragLine = std::make_unique<Picture>(1, h);
        Graphics& g = dragLine->graphics();
        for (int row = 0; row < h; row += 2)
            g.setPixel(0, row, Qt::black);
        dragLine->Transparent = true;
    });
}

void Ruler::buildTabs()
{
    withTrail("ruler.buildTabs", [&] {
        rulertab =
            makeMarker({Qt::black, QColor(230, 227, 228), QColor(219, 216, 217), QColor(192, 189, 190)});
        rulertabdim = makeMarker(
            {QColor(154, 153, 153), QColor(245, 244, 244), QColor(241, 239, 240), QColor(230, 229, 229)});
    });
}

// Where the scale's left edge lies in the control, negative once scrolled. In page view a scale
// narrower than the control is centred: 612 in 812 gives 100. Each call also refreshes XOffset.
int Ruler::getOffset()
{
    return withTrail("ruler.getOffset", [&] {
        const double length = rulerWidth * zoom;
        const int s = scrollValue();
        int offset = BorderOffset - s;
        if (myCanvas && myCanvas->PageView && length < width())
            offset = whole((width() - length) / 2 - s);
        XOffset = -offset;
        return offset;
    });
}

// Makes sure the field has a background picture for buildDivider to sample; one already there is
// left alone.
void Ruler::savePic()
{
    withTrail("ruler.savePic", [&] {
        if (myCanvas && !myCanvas->renderer().bgPic)
            myCanvas->renderer().createBGPic(false);
    });
}

// The guide line is an overlay on the field's shown picture: taking it away shows that picture again.
void Ruler::restorePic()
{
    withTrail("ruler.restorePic", [&] {
        if (myCanvas)
            myCanvas->viewport().rulerLink().hideRulerDivider();
    });
}

// Builds a dotted line one pixel wide, its odd rows transparent. Each dot is black, or nearly
// white where the field's picture is black, so it stays visible over text. An x outside the
// picture gives black dots throughout.
void Ruler::buildDivider(int x)
{
    withTrail("ruler.buildDivider", [&] {
        const int h = std::max(myCanvas ? myCanvas->height() - 1 : 1, 1);
        divider = QImage(1, h, QImage::Format_ARGB32);
        divider.fill(Qt::transparent);
        const QImage* shown =
            myCanvas && myCanvas->renderer().bgPic ? &myCanvas->renderer().bgPic->image() : nullptr;
        const bool sampled = shown && x >= 0 && x < shown->width();
        for (int row = 0; row < h; row += 2) {
            // The mask drops the alpha byte, so black counts as black whatever its opacity.
            const bool overBlack = sampled && row < shown->height() && (shown->pixel(x, row) & 0xFFFFFF) == 0;
            divider.setPixelColor(0, row, overBlack ? highlight : QColor(Qt::black));
        }
    });
}

void Ruler::updateCanvas(int x)
{
    withTrail("ruler.updateCanvas", [&] {
        if (!myCanvas)
            return;
        // This comes before buildDivider, which would otherwise find no picture to sample and make
        // every dot black.
        savePic();
        buildDivider(x);
        myCanvas->viewport().rulerLink().showRulerDivider(divider, x);
    });
}

// Tells whether x is exactly a snap position of the scale last built, in its zoomed pixels. At 72
// dpi and zoom 1, 35 and 72 are, 36 is not.
bool Ruler::checkInterval(int x) const
{
    return withTrail("ruler.checkInterval", [&] { return interval.contains(x); });
}

void Ruler::drawGradient(Graphics& g)
{
    withTrail("ruler.drawGradient", [&] {
        static const QColor bands[] = {{135, 137, 222}, {145, 148, 227}, {154, 158, 231}, {163, 167, 236},
                                       {172, 176, 240}, {179, 184, 243}, {186, 191, 247}, {192, 197, 250},
                                       {192, 197, 250}, {186, 191, 247}, {179, 184, 243}, {172, 176, 240},
                                       {163, 167, 236}, {154, 158, 231}, {145, 148, 227}, {135, 137, 222}};
        for (int y = 1; y <= 16; ++y) {
            g.ForeColor = bands[y - 1];
            g.DrawLine(0, y, getOffset(), y);
        }
        for (int y = 1; y <= 16; ++y) {
            g.ForeColor = bands[y - 1];
            const int right = whole(rulerWidth * zoom - DefaultRight * rulerDPI * zoom + getOffset());
            g.DrawLine(right, y, width(), y);
        }
    });
}

// The empty static image gives the reference something to refer to before the first render.
const QImage& Ruler::shownImage() const
{
    static const QImage none;
    return controlPic ? controlPic->image() : none;
}

void Ruler::paintEvent(QPaintEvent*)
{
    {
        // While this is set, the drawing methods do not call update, which would queue another
        // paint from within this one. The guard clears it on every way out of the block.
        painting = true;
        const auto done = qScopeGuard([this] { painting = false; });
        renderRuler();
        // Handlers draw on the control's picture before it is copied to the widget, so what they
        // add appears in this same paint.
        if (controlPic)
            Q_EMIT Paint(controlPic->graphics());
    }
    if (!controlPic)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, controlPic->image());
}

void Ruler::keyPressEvent(QKeyEvent* event)
{
    // Without a handler, or when it returns false, the key is ignored and Qt offers it to the
    // parent widget.
    if (!(KeyDown && KeyDown(event->text())))
        event->ignore();
}

void Ruler::focusInEvent(QFocusEvent*)
{
    Q_EMIT GotFocus();
}

void Ruler::focusOutEvent(QFocusEvent*)
{
    Q_EMIT LostFocus();
}

void Ruler::enterEvent(QEnterEvent*)
{
    Q_EMIT MouseEnter();
}

void Ruler::leaveEvent(QEvent*)
{
    Q_EMIT MouseExit();
}

void Ruler::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (Event_MouseDown(p.x(), p.y()))
        event->accept();
}

void Ruler::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other; the double click is told on mouse-up.
    mousePressEvent(event);
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton)
        Event_MouseDrag(p.x(), p.y());
    else
        Q_EMIT MouseMove(p.x(), p.y());
}

void Ruler::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

// Time in sixtieths of a second, from tickSource when one is set. Multiplying first keeps the
// precision: 50 ms gives 3000 / 1000 = 3, while dividing first would give 0.
qint64 Ruler::ticks() const
{
    return tickSource ? tickSource() : QDateTime::currentMSecsSinceEpoch() * 60 / 1000;
}
