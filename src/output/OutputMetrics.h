#pragma once

#include "output/GatheredText.h"

#include <QList>

// The layout lookups every output back end makes on its own gathered text; each back end's module wraps
// them with its own state, page margins and failure trail.
namespace OutputMetrics {

enum class Side
{
    Left,
    Right
};

// The nearest break record at or before position within the count; 1 when there is none.
int lastBreak(const GatheredText& gathered, int position);
// The scene number recorded at position; 0 when position is not a recorded scene heading.
int sceneNumber(const QList<int>& sceneNumbers, int position);
// The margin in pixels of the paragraph whose break record is at position: its own margin, else in a
// screenplay its element's, else the page's. 0 for a position outside the records.
int margin(const GatheredText& gathered, int position, Side side, bool script, int pageMargin);

} // namespace OutputMetrics
