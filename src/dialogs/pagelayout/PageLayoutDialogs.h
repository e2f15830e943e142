#pragma once

class OutlineWindow;

// Lets the main window open the page layout dialog ("LayoutWindow.showModal") and the mores and
// continueds dialog ("MoreWindow.showModal").
void installPageLayoutDialogs(OutlineWindow& window);
