#include "dialogs/output/ScriptPageSetupLink.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

// Without a window or its script field, a Letter page with inch margins.
PrintModule::PageSetup ScriptPageSetupLink::readPageSetup()
{
    if (!OutlineWindow::exists() || !OutlineWindow::instance().scriptPage().ScriptField)
        return {};
    const CanvasField& field = *OutlineWindow::instance().scriptPage().ScriptField;
    return {field.PageWidth,   field.PageHeight, field.LeftMargin,
            field.RightMargin, field.TopMargin,  field.BottomMargin};
}
