#include "controls/DragCanvas.h"

#include "platform/FailureTrail.h"

DragCanvas::DragCanvas(QWidget* parent) : FailureGuarded(parent) {}

void DragCanvas::refreshCanvas()
{
    withTrail("DragCanvas.resfreshCanvas", [&] { update(); });
}
