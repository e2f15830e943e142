#pragma once

#include <QColor>

// The blends of the card headers, a small card's and the enlarged card's alike: step cards blue, scene
// cards purple, each with a lighter first row.
struct HeaderColors
{
    QColor top, bottom, line;
};

inline const HeaderColors stepHeader{{80, 171, 233}, {0, 117, 215}, {15, 145, 224}};
inline const HeaderColors sceneHeader{{131, 81, 193}, {114, 66, 174}, {147, 100, 205}};

// The line around the whole card view.
inline const QColor canvasFrame(127, 157, 185);
