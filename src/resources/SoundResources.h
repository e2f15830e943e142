#pragma once

#include <QString>

namespace SoundResources {

// Where the interface sound of that name is embedded; the name has no extension.
QString path(const QString& name);

} // namespace SoundResources
