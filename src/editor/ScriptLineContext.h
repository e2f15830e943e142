#pragma once

#include <QString>

// What one classified line of a plain screenplay leaves for the next: the last line kept, its element,
// the indent and paragraph flags of the line at hand and whether a parenthetical is still open. Paste as
// script and the importer carry on from one shared context, as each run goes on from where the last one
// left it (an import clears its last line and element as it starts).
struct ScriptLineContext
{
    bool parentheticalClosed = true;
    bool spacesOnLeft = false;
    bool newParagraph = false;
    QString lastLineText;
    int lastElement = 0;

    // The program's one line context.
    static ScriptLineContext& shared();
};
