#pragma once

class OutlineWindow;

// Binds the word count to a main window: its deferred action "WordCount" counts and shows the table.
void installWordCountDialog(OutlineWindow& window);
