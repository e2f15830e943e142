#pragma once

#include <QStringList>

class PrefContainer;

// The default formats of the eight screenplay elements: the first-run preferences and the formats a new
// project, an import or an older project file is reset to.
namespace ElementFormatDefaults {

// Puts all 56 element format keys ("GeneralAlignment" ... "ShotRM"), replacing any value they held.
void put(PrefContainer& prefs);

// One element's seven defaults as texts, in the order alignment, line spacing, space before, Return
// element, shortcut, left margin, right margin; empty for a code outside 0 to 7.
QStringList row(int element);

} // namespace ElementFormatDefaults
