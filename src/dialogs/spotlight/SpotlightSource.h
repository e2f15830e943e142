#pragma once

#include "output/SpotlightCollector.h"
#include "output/SpotlightPicture.h"

#include <QList>

class OutlineWindow;

// What every spotlight reads of the main window: the steps, the script's font and the interface fonts.
namespace SpotlightSource {

// Title, script and style string of every step, in outline order.
QList<SpotlightRow> outlineRows(const OutlineWindow& window);
// The script field's font and size measured for a canvas of that width.
SpotlightMetrics scriptMetrics(const OutlineWindow& window, int canvasWidth);
// The fonts the picture is drawn in, by the script field and the interface-font preferences.
SpotlightPicture::Fonts pictureFonts(const OutlineWindow& window);

} // namespace SpotlightSource
