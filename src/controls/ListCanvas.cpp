#include "controls/ListCanvas.h"

#include "platform/FailureTrail.h"

ListCanvas::ListCanvas(QWidget* parent) : FailureGuarded(parent) {}

void ListCanvas::updateCanvas()
{
    withTrail("ListCanvas.updateCanvas", [&] { update(); });
}
