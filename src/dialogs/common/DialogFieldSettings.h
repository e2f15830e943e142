#pragma once

#include "mainwindow/FieldSettings.h"

// The one-line text fields of the dialogs: boxed, in the system font, with undo and the Edit menu.
inline FieldSettings dialogFieldSettings(int limit, int padding)
{
    FieldSettings s;
    s.TextFont = QStringLiteral("System");
    s.TextSize = 12;
    s.Limit = limit;
    s.Padding = padding;
    s.CenterVertical = true;
    s.AllowOverType = true;
    s.AllowSelection = true;
    s.SmartReplace = true;
    s.Undoable = true;
    s.ContextMenu = true;
    s.UndoRedoMenu = true;
    s.EditMenu = true;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}
