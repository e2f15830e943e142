#pragma once

class QColor;
class QPainter;

// The row background the dialogs' lists share: even rows tinted, the selected row a blue band as high as
// the step list's rows, drawn across the cell the painter is clipped to.
namespace ListRowBand {

// Always true: the list draws no background or selection highlight of its own. `base` fills odd rows
// under a selection.
bool paint(QPainter& g, int row, bool selected, int bandHeight, const QColor& base);

} // namespace ListRowBand
