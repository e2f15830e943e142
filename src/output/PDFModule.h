#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

// The PDF back end's state. It lays out the export module's gathered text.
namespace PDFModule {

// The break record before each scene heading pagination found, in text order; index 0 holds 0.
inline QList<int> sceneNumbers;
// The last position of the gathered text, the body's line height, and the title page's records (1-based,
// a blank record 0) with their upper bound.
inline int propsCount = 0;
inline int lineheight = 0;
inline QList<charProps> TPProps{charProps{}};
inline int TPCount = 0;
// The body font, the header and footer sizes, the top and bottom margins; True for a "Script" run laid
// out as a screenplay.
inline QString fontName;
inline int hSize = 12;
inline int fSize = 12;
inline int TopMargin = 0;
inline int BottomMargin = 0;
inline bool scriptMode = false;

int getSceneNumber(int position);
int getlsValue(int position, bool titlePage);
int getHeaderOffset();
int getFooterOffset();

} // namespace PDFModule
