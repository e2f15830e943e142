#include "mainwindow/ToolbarPictures.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QHash>
#include <QImage>

namespace ToolbarPictures {

std::shared_ptr<Picture> named(const QString& fileName)
{
    static QHash<QString, std::shared_ptr<Picture>> pictures;
    std::shared_ptr<Picture>& picture = pictures[fileName];
    if (!picture) {
        const QImage image(QStringLiteral(":/") + fileName);
        if (image.isNull())
            throw RuntimeException::nilObject(QStringLiteral("The picture ") + fileName +
                                              QStringLiteral(" cannot be read."));
        picture = std::make_shared<Picture>(image);
    }
    return picture;
}

std::shared_ptr<Picture> swatch(const QColor& colour)
{
    auto picture = std::make_shared<Picture>(16, 16);
    Graphics& g = picture->graphics();
    g.ForeColor = colour;
    g.FillRect(1, 1, 14, 14);
    picture->Transparent = true;
    return picture;
}

} // namespace ToolbarPictures
