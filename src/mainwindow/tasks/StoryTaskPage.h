#pragma once

class OutlineWindow;

// The story-task page's drawn canvases: the selected task's status icon, the strip under the title and
// the notepad's punched margin.
void installStoryTaskPage(OutlineWindow& window);
