#pragma once

class OutlineWindow;

// The task title and information fields: their text goes back into the selected task's row when they
// lose the focus, and an empty title starts in the remembered style.
void installStoryTaskFields(OutlineWindow& window);
