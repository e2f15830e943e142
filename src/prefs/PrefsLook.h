#pragma once

#include <QFont>
#include <QStringList>

// What the pages of the preferences dialog share in looks and rows.
namespace PrefsLook {

// "System" at a size in points (pixels at 72 dpi); 0 keeps the desktop's default size.
QFont systemFont(int size);

// The point sizes of the size menus, "8" to "24", each row's tag its own text.
const QStringList& pointSizes();
inline constexpr int twelvePointRow = 4;

} // namespace PrefsLook
