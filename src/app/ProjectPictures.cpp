#include "app/ProjectPictures.h"

#include <QHash>

// The pictures sit in a library of their own; naming it here keeps the linker from dropping them.
static void loadHelpArt()
{
    Q_INIT_RESOURCE(art);
}

namespace ProjectPictures {

namespace {

const QString builtInArt = QStringLiteral(":/");

struct Store
{
    QString folder = builtInArt;
    QHash<QString, QImage> read;
};

Store& store()
{
    static Store pictures = (loadHelpArt(), Store{});
    return pictures;
}

} // namespace

QImage named(const QString& name)
{
    Store& pictures = store();
    if (const auto known = pictures.read.constFind(name); known != pictures.read.cend())
        return *known;
    const QImage image(pictures.folder + name + QStringLiteral(".png"));
    if (!image.isNull())
        pictures.read.insert(name, image);
    return image;
}

void setSource(const QString& folder)
{
    store() = Store{folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'), {}};
}

void resetSource()
{
    store() = Store{};
}

} // namespace ProjectPictures
