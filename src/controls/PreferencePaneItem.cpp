/*
 * Routes drawing, focus and mouse or key calls from a section to virtual hooks, and supplies the
 * picture band that kinds of option can share. Drawing is two steps: drawBand composes the band
 * into itemPic, and showBand copies it to the pane. Focus changes travel back up through
 * ParentSection.
 */
#include "controls/PreferencePaneItem.h"

#include "app/MethodsSounds.h"
#include "controls/ControlPictures.h"
#include "controls/PreferencePaneSection.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace {

constexpr int bandHeight = 50;
const QColor chosenBackground(237, 237, 255);
const QColor dimText(80, 80, 80);

void drawKeyed(Graphics& g, const char* name, int x, int y)
{
    Picture& picture = ControlPictures::named(QLatin1String(name));
    picture.Transparent = true;
    g.DrawPicture(picture, x, y);
}

} // namespace

PreferencePaneItem::PreferencePaneItem(const QString& name) : Name(name) {}

PreferencePaneItem::~PreferencePaneItem() = default;

int PreferencePaneItem::ControlHeight()
{
    return Height();
}

void PreferencePaneItem::Draw(Graphics& g, int& y, int paneWidth)
{
    g.FillRect(1, y, paneWidth - 2, ControlHeight());
    g.ForeColor = Qt::black;
    Paint(g, y, paneWidth);
    y += ControlHeight();
}

void PreferencePaneItem::CallKeyDown(const QString& key)
{
    KeyDown(key);
}

void PreferencePaneItem::CallMouseDown(int x, int y)
{
    MouseDown(x, y);
}

void PreferencePaneItem::CallMouseMove(int x, int y)
{
    MouseMove(x, y);
}

void PreferencePaneItem::CallMouseUp(int x, int y)
{
    MouseUp(x, y);
}

void PreferencePaneItem::Refresh()
{
    requireObject(ParentSection, "PreferencePaneItem.ParentSection").Refresh();
}

void PreferencePaneItem::ClearFocus()
{
    HasFocus = false;
    LostFocus();
}

// The flag is set before the refresh, so the picture composed by it already shows the focus.
// ClearFocus leaves the redraw to its caller.
void PreferencePaneItem::SetFocus()
{
    HasFocus = true;
    GotFocus();
    Refresh();
}

// Builds a new itemPic on each call, so a reference returned earlier dangles afterwards. A width
// still at 0 gives a one-pixel picture.
Picture& PreferencePaneItem::drawBand(const char* onPicture, const char* offPicture, int pictureTop)
{
    itemPic = std::make_unique<Picture>(qMax(1, width), bandHeight);
    Graphics& g = itemPic->graphics();
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = Methods::DisplayTextSize;
    if (isOn()) {
        g.ForeColor = chosenBackground;
        g.FillRect(0, 0, itemPic->Width(), itemPic->Height());
    }
    g.Bold = true;
    g.ForeColor = isOn() ? QColor(Qt::black) : dimText;
    const QColor titleColour = g.ForeColor;
    drawKeyed(g, isOn() ? onPicture : offPicture, 10, pictureTop);
    // Set again so that the title's colour doesn't depend on what drawing the picture left in
    // ForeColor.
    g.ForeColor = titleColour;
    g.TextSize = Methods::DisplayTextSize;
    g.DrawString(Title, 44, 20);
    g.ForeColor = dimText;
    g.TextSize = 10;
    g.Bold = false;
    g.DrawString(Description, 44, 35);
    return *itemPic;
}

// Needs an earlier drawBand: itemPic is null until then.
void PreferencePaneItem::showBand(Graphics& g, int y)
{
    g.DrawPicture(*itemPic, 0, y);
}
