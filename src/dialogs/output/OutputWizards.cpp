/*
 * Reads the script field's page size and margins into a PageSetup for printing.
 */
#include "dialogs/output/OutputWizards.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

PrintModule::PageSetup scriptPageSetup()
{
    // Without a window or field, the result is a value-initialised PageSetup.
    if (!OutlineWindow::exists() || !OutlineWindow::instance().ScriptField)
        return {};
    const CanvasField& field = *OutlineWindow::instance().ScriptField;
    return {field.PageWidth,   field.PageHeight, field.LeftMargin,
            field.RightMargin, field.TopMargin,  field.BottomMargin};
}
