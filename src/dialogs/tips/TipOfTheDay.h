#pragma once

class OutlineWindow;

// Lets the Help menu and the first added or pasted step of a run open the tip window.
void installTipOfTheDay(OutlineWindow& window);
