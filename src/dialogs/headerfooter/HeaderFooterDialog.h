#pragma once

class OutlineWindow;

// Lets the main window open the header and footer dialog ("HFWindow.showModal").
void installHeaderFooterDialog(OutlineWindow& window);
