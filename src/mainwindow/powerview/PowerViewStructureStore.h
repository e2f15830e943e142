#pragma once

class OutlineWindow;

// The section list's own expand, open and heading handlers.
void installPowerViewStructure(OutlineWindow& window);
