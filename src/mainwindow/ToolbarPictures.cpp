/*
 * Hands out shared resource pictures by file name, and paints a fresh colour square on each swatch
 * call.
 */
#include "mainwindow/ToolbarPictures.h"

#include "mainwindow/ResourcePicture.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace ToolbarPictures {

std::shared_ptr<Picture> named(const QString& fileName)
{
    return sharedResourcePicture(fileName);
}

std::shared_ptr<Picture> swatch(const QColor& colour)
{
    auto picture = std::make_shared<Picture>(16, 16);
    Graphics& g = picture->graphics();
    g.ForeColor = colour;
    // Starting at 1 and spanning 14 fills pixels 1 to 14 of 0 to 15.
    g.FillRect(1, 1, 14, 14);
    picture->Transparent = true;
    return picture;
}

} // namespace ToolbarPictures
