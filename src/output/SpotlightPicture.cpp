#include "output/SpotlightPicture.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace SpotlightPicture {

namespace {

void frame(Graphics& g)
{
    g.ForeColor = frameColour;
    g.DrawRect(0, 0, g.Width(), g.Height());
}

} // namespace

std::shared_ptr<Picture> drawEmpty(int width, int height, Picture* art, int artLeft)
{
    auto picture = std::make_shared<Picture>(width, height);
    Graphics& g = picture->graphics();
    if (art) {
        // A canvas that outgrew the illustration shows the illustration's backdrop beyond it.
        g.ForeColor = art->image().pixelColor(0, 0);
        g.FillRect(0, 0, width, height);
        g.DrawPicture(*art, artLeft, 0);
    }
    frame(g);
    g.flush();
    return picture;
}

} // namespace SpotlightPicture
