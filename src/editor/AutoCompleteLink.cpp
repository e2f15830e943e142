/*
 * Forwards the shell's request to switch auto-completion off to CanvasFieldGlobals.
 */
#include "editor/AutoCompleteLink.h"

#include "editor/CanvasFieldGlobalsEditor.h"

void AutoCompleteLink::ACOff()
{
    CanvasFieldGlobals::ACOff();
}
