#pragma once

#include "app/charProps.h"

// How the field's owner sets a field up: what it shows around the text, its colours, the keys and the
// length it takes. The owner writes them (most before the field opens); the field only reads them, and a
// change shows at its next redraw or key.
struct FieldOptions
{
    // --- the page and the box ---
    // Continuous view draws a line where a printed page would break.
    bool ShowPageBreak = false;
    int BorderOffset = 0; // pixels between the field's top edge and the page, and between pages
    // A one-line field centres its line in its height.
    bool CenterVertical = false;
    // The display font is the user's choice: full stops are drawn in the system font.
    bool useCustomFont = false;

    // --- what the field offers while typing ---
    // A one-line field offers auto-complete.
    bool AutoCompletable = false;
    // In the full script, every empty step is highlighted, not only the one at the caret.
    bool EmptyStepHighlight = false;
    // In the full script, each step's end is marked.
    bool showStepMarker = false;

    // --- colours ---
    ColorValue BackColor = 0; // behind the text
    ColorValue BorderColor = 0; // of the box's edges
    ColorValue bgColor = 0; // around the pages in page view

    // --- the keys and the length ---
    // The Tab key reaches the field; when off, Tab moves the focus on as in any other control.
    bool AcceptTabs = true;
    // Typed and pasted letters become capitals.
    bool upperOnly = false;
    int Limit = 0; // characters at most; 0 for no limit
};
