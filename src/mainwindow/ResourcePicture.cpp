#include "mainwindow/ResourcePicture.h"

#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QImage>

#include <map>
#include <memory>

Picture& resourcePicture(const QString& fileName)
{
    static std::map<QString, std::unique_ptr<Picture>> pictures;
    if (const auto known = pictures.find(fileName); known != pictures.end())
        return *known->second;
    const QImage image(QStringLiteral(":/") + fileName);
    if (image.isNull())
        throw RuntimeException::nilObject(QStringLiteral("The picture ") + fileName +
                                          QStringLiteral(" cannot be read."));
    return *pictures.emplace(fileName, std::make_unique<Picture>(image)).first->second;
}
