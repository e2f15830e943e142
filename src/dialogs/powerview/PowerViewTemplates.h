#pragma once

class OutlineWindow;

// The template files' reader and writer under the names the PowerView panel and menu call them by.
void installPowerViewTemplates(OutlineWindow& window);
