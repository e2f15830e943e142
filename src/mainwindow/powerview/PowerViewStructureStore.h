#pragma once

class OutlineWindow;

// The section list's reader, writer and section names under the names the window's callers use, and the
// list's own expand, open and heading handlers.
void installPowerViewStructure(OutlineWindow& window);
