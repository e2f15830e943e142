#pragma once

#include <QString>

// The word the program's own texts use for the command modifier key: "Ctrl" on this desktop.
inline QString commandKeyWord()
{
    return QStringLiteral("Ctrl");
}
