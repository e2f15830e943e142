/*
 * Builds the two faces of a tab in advance, so that showing it selected or off is a choice between
 * finished pictures. NewTab looks up the measurements for the size, paints both pictures through
 * the same caption routine, and then fills in the tab's fields. Position and Selected are left as
 * they were.
 */
#include "controls/pTabClass.h"

#include "app/MethodsSounds.h"
#include "controls/ControlPictures.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace TabFaces {

const Size& forSize(int size)
{
    static const Size small{78, 20, 11, "bluetabsmall.gif", "greytabsmall.gif"};
    static const Size large{104, 30, 13, "bluetab.gif", "greytab.gif"};
    return size == 0 ? small : large;
}

void drawCaption(Picture& picture, const QString& text, const Size& size)
{
    Graphics& g = picture.graphics();
    // The font settings must come before the measuring below, which depends on them.
    g.TextSize = size.textSize;
    g.TextFont = Methods::DisplayTextFont;
    g.Bold = true;
    // Half the caption's width is taken from the middle: a caption 40 wide on a tab 78 wide starts
    // at 39 - 20 = 19.
    const int x = static_cast<int>(picture.Width() / 2.0 - g.StringWidth(text) / 2.0);
    const int y = static_cast<int>(picture.Height() / 2.0 + g.TextAscent() / 2.0);
    g.DrawString(text, x, y);
}

} // namespace TabFaces

pTabClass& pTabClass::NewTab(const QString& text, QStackedWidget* boundTo, int index, int size)
{
    const TabFaces::Size& face = TabFaces::forSize(size);

    auto selected = std::make_shared<Picture>(face.width, face.height);
    selected->graphics().ForeColor = Qt::black;
    selected->graphics().DrawPicture(ControlPictures::named(QLatin1String(face.selectedBackground)), 0, 0);
    TabFaces::drawCaption(*selected, text, face);

    // The off picture starts from the selected one and lays the grey face over it.
    auto off = std::make_shared<Picture>(selected->Width(), selected->Height());
    off->graphics().DrawPicture(*selected, 0, 0);
    off->graphics().DrawPicture(ControlPictures::named(QLatin1String(face.offBackground)), 0, 0);
    // The caption is drawn again because the grey face was laid over the first one.
    TabFaces::drawCaption(*off, text, face);

    // The fields change only once both pictures are complete, so an exception while drawing leaves
    // the tab as it was.
    ImageSelected = std::move(selected);
    ImageOff = std::move(off);
    Text = text;
    BoundTo = boundTo;
    Index = index;
    return *this;
}
