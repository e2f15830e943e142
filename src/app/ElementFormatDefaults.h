#pragma once

class PrefContainer;

// The default formats of the eight screenplay elements: the first-run preferences and the formats a new
// project, an import or an older project file is reset to.
namespace ElementFormatDefaults {

// Puts all 56 element format keys ("GeneralAlignment" ... "ShotRM"), replacing any value they held.
void put(PrefContainer& prefs);

} // namespace ElementFormatDefaults
