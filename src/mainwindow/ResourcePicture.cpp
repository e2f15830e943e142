/*
 * Caches each picture by file name in a static hash that shares ownership with the callers.
 */
#include "mainwindow/ResourcePicture.h"

#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QHash>
#include <QImage>

std::shared_ptr<Picture> sharedResourcePicture(const QString& fileName)
{
    static QHash<QString, std::shared_ptr<Picture>> pictures;
    std::shared_ptr<Picture>& picture = pictures[fileName];
    if (!picture) {
        const QImage image(QStringLiteral(":/") + fileName);
        if (image.isNull()) {
            // The lookup above inserted an empty entry; it is removed before the throw, and the
            // reference to it must not be used afterwards.
            pictures.remove(fileName);
            throw RuntimeException::nilObject(QStringLiteral("The picture ") + fileName +
                                              QStringLiteral(" cannot be read."));
        }
        picture = std::make_shared<Picture>(image);
    }
    return picture;
}

Picture& resourcePicture(const QString& fileName)
{
    return *sharedResourcePicture(fileName);
}
