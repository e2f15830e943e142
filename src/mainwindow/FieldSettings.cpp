#include "mainwindow/FieldSettings.h"

#include "editor/CanvasField.h"

void applyFieldSettings(CanvasField& field, const FieldSettings& s)
{
    field.AcceptTabs = s.AcceptTabs;
    field.TextFont = s.TextFont;
    field.TextSize = s.TextSize;
    field.BackColor = s.blackBack ? 0x000000 : 0xFFFFFF;
    field.ScriptFormat = s.ScriptFormat;
    field.Limit = s.Limit;
    field.AllowOverType = s.AllowOverType;
    field.ReadOnly = s.ReadOnly;
    field.AllowSelection = s.AllowSelection;
    field.Multiline = s.Multiline;
    field.SmartReplace = s.SmartReplace;
    field.PageView = s.PageView;
    field.LeftMargin = s.LeftMargin;
    field.RightMargin = s.RightMargin;
    field.Padding = s.Padding;
    field.PrintWrap = s.PrintWrap;
    field.BorderOffset = s.BorderOffset;
    field.ShowPageBreak = s.ShowPageBreak;
    field.CenterVertical = s.CenterVertical;
    field.MinWrapWidth = s.MinWrapWidth;
    field.HAlignment = s.HAlignment;
    field.AutoCompletable = s.AutoCompletable;
    field.Styled = s.Styled;
    field.Undoable = s.Undoable;
    field.ContextMenu = s.ContextMenu;
    field.UndoRedoMenu = s.UndoRedoMenu;
    field.EditMenu = s.EditMenu;
    field.AlignmentMenu = s.AlignmentMenu;
    field.spellMenu = s.spellMenu;
    field.StyleMenu = s.StyleMenu;
    field.borderLeft = s.borderLeft;
    field.borderRight = s.borderRight;
    field.borderTop = s.borderTop;
    field.borderBottom = s.borderBottom;
    field.hasHeader = s.hasHeader;
    field.hasFooter = s.hasFooter;
}
