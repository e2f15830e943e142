#pragma once

class OutlineWindow;

// Hands find next and replace all the find window's controls they report to.
void installFindWindowLink(OutlineWindow& window);
