#pragma once

#include <QString>

class CanvasField;

// The property list of one of the main window's text fields, in the order of the field's properties.
// Every property a list leaves out is off, zero or empty; the field completes some when it opens.
struct FieldSettings
{
    bool AcceptTabs = false;
    QString TextFont;
    int TextSize = 12;
    bool ScriptFormat = false;
    int Limit = 0;
    bool AllowOverType = false;
    bool ReadOnly = false;
    bool AllowSelection = false;
    bool Multiline = false;
    bool SmartReplace = false;
    bool PageView = false;
    int LeftMargin = 0;
    int RightMargin = 0;
    int Padding = 0;
    bool PrintWrap = false;
    int BorderOffset = 0;
    bool ShowPageBreak = false;
    bool CenterVertical = false;
    int MinWrapWidth = 0;
    int HAlignment = 0;
    bool AutoCompletable = false;
    bool Styled = false;
    bool Undoable = false;
    bool ContextMenu = false;
    bool UndoRedoMenu = false;
    bool EditMenu = false;
    bool AlignmentMenu = false;
    bool spellMenu = false;
    bool StyleMenu = false;
    bool borderLeft = false;
    bool borderRight = false;
    bool borderTop = false;
    bool borderBottom = false;
    bool hasHeader = false;
    bool hasFooter = false;
    // The property list's back colour: white, except the characters page's black (the field's opening
    // turns every field white).
    bool blackBack = false;
};

void applyFieldSettings(CanvasField& field, const FieldSettings& settings);
