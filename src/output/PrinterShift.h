#pragma once

// How far printed marks and bands stand from where the preview draws them, in points: the printer's
// origin is the printable area's corner, not the page's, so printing draws them this much left and up.
namespace PrinterShift {

inline constexpr int left = 18;
inline constexpr int topUp = 20;
inline constexpr int sceneTopUp = 30;
inline constexpr int sceneBottomUp = 40;
inline constexpr int footerUp = 40;

} // namespace PrinterShift
