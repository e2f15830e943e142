#pragma once

#include <QString>

// The program's glue to the desktop and its text, value and drawing helpers.
namespace UtilityModule {

// The text converted into the system text encoding chosen at start-up.
QString convertText(const QString& text);

} // namespace UtilityModule
