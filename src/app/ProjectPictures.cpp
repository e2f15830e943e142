/*
 * Loads pictures by name through one cache shared by the whole program. The source folder and the
 * pictures read from it sit together, so changing the source replaces both at once.
 */
#include "app/ProjectPictures.h"

#include "platform/Picture.h"

#include <QHash>
#include <QImage>

// The pictures sit in a library of their own; naming them here keeps the linker from dropping them.
static void loadProjectArt()
{
    // Qt's macro must be used outside any namespace, so this function stands apart from the
    // unnamed one below.
    Q_INIT_RESOURCE(art);
}

namespace {

const QString builtInSource = QStringLiteral(":");

struct Cache
{
    QString source = builtInSource;
    QHash<QString, std::shared_ptr<Picture>> pictures;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

} // namespace

std::shared_ptr<Picture> ProjectPictures::named(const QString& name)
{
    static const bool artLoaded = (loadProjectArt(), true);
    Q_UNUSED(artLoaded);
    Cache& c = cache();
    // A reference into the cache: filling it stores the picture, and a failed read leaves it null,
    // which brings the next call back to the file.
    std::shared_ptr<Picture>& picture = c.pictures[name];
    if (!picture) {
        const QImage image(c.source + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!image.isNull())
            picture = std::make_shared<Picture>(image);
    }
    return picture;
}

void ProjectPictures::setSource(const QString& folder)
{
    cache() = Cache{folder, {}};
}

void ProjectPictures::resetSource()
{
    setSource(builtInSource);
}
