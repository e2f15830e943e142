#pragma once

#include <QColor>

#include <cstdint>

// Editor-wide state shared by every text field. The values other layers read (the preferences, the
// output) sit here, below the editor; the editor adds its own globals beside them.
namespace CanvasFieldGlobals {

// Screen pixels per inch; 0 at program start until the start-up (or a field's open event) sets 72.
inline std::int32_t screenDPI = 0;

// The largest font size in points that the size menus offer. A size read from a file above it was never
// written by the program: each field's picture grows with the size, so such a size is treated as damaged.
inline constexpr std::int32_t largestTextSize = 24;

// Auto-complete switches and the colour of the inline suggestion.
inline bool ACSlug = false;
inline bool ACTransition = false;
inline bool ACCharacter = false;
inline bool ACGuessCharacter = false;
inline bool ACExtension = false;
inline bool useACTimeSeparator = false;
inline QColor ACColor;

} // namespace CanvasFieldGlobals
