#pragma once

#include <QString>

// The command modifier is Ctrl on this desktop; texts that name a shortcut ask here for its word.
namespace CommandKey {

inline QString word()
{
    return QStringLiteral("Ctrl");
}

} // namespace CommandKey
