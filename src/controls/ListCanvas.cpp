#include "controls/ListCanvas.h"

#include "platform/FailureTrail.h"

ListCanvas::ListCanvas(QWidget* parent) : QWidget(parent) {}

void ListCanvas::updateCanvas()
{
    withTrail("ListCanvas.updateCanvas", [&] { update(); });
}
