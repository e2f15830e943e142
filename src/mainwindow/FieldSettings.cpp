/*
 * Moves a plain list of settings onto a live text field. A caller can start from
 * editableFieldSettings or from an empty FieldSettings, change what differs, and pass the result
 * to applyFieldSettings.
 */
#include "mainwindow/FieldSettings.h"

#include "editor/CanvasField.h"

// Members not named here keep the struct's defaults, so the result is a single-line field at size
// 12 that takes no tabs.
FieldSettings editableFieldSettings()
{
    FieldSettings s;
    s.TextFont = QStringLiteral("Arial");
    s.AllowOverType = true;
    s.AllowSelection = true;
    s.SmartReplace = true;
    s.Styled = true;
    s.Undoable = true;
    s.ContextMenu = true;
    s.UndoRedoMenu = true;
    s.EditMenu = true;
    s.AlignmentMenu = true;
    s.spellMenu = true;
    s.StyleMenu = true;
    return s;
}

// Writes every member without comparing it with the field's present state, so a setting left at
// its default switches that property off or resets it. The values are spread over the field, its
// options, its context menu and its page settings; a member added to FieldSettings has no effect
// until it is copied here.
void applyFieldSettings(CanvasField& field, const FieldSettings& s)
{
    field.options().AcceptTabs = s.AcceptTabs;
    field.TextFont = s.TextFont;
    field.TextSize = s.TextSize;
    field.options().BackColor = s.blackBack ? 0x000000 : 0xFFFFFF;
    field.ScriptFormat = s.ScriptFormat;
    field.options().Limit = s.Limit;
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
    field.options().BorderOffset = s.BorderOffset;
    field.options().ShowPageBreak = s.ShowPageBreak;
    field.options().CenterVertical = s.CenterVertical;
    field.MinWrapWidth = s.MinWrapWidth;
    FieldPageSettings& page = field.pageSettings();
    page.HAlignment = s.HAlignment;
    field.options().AutoCompletable = s.AutoCompletable;
    field.Styled = s.Styled;
    field.Undoable = s.Undoable;
    field.contextMenu().ContextMenu = s.ContextMenu;
    field.contextMenu().UndoRedoMenu = s.UndoRedoMenu;
    field.contextMenu().EditMenu = s.EditMenu;
    field.contextMenu().AlignmentMenu = s.AlignmentMenu;
    field.contextMenu().spellMenu = s.spellMenu;
    field.contextMenu().StyleMenu = s.StyleMenu;
    page.borderLeft = s.borderLeft;
    page.borderRight = s.borderRight;
    page.borderTop = s.borderTop;
    page.borderBottom = s.borderBottom;
    page.hasHeader = s.hasHeader;
    page.hasFooter = s.hasFooter;
}
