/*
 * Maps a sound's bare name to its embedded resource path.
 */
#include "resources/SoundResources.h"

namespace SoundResources {

QString path(const QString& name)
{
    return QStringLiteral(":/sounds/") + name;
}

} // namespace SoundResources
