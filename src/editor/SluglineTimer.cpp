/*
 * Passes each tick to the field, or does nothing without one.
 */
#include "editor/SluglineTimer.h"

#include "editor/CanvasField.h"

void SluglineTimer::Event_Action()
{
    if (myCanvas)
        myCanvas->drawSlugLinePic();
}
