#include "dialogs/output/OutputWizards.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PrintModule.h"

namespace {

PrintModule::PageSetup scriptPageSetup()
{
    if (!OutlineWindow::exists() || !OutlineWindow::instance().ScriptField)
        return {};
    const CanvasField& field = *OutlineWindow::instance().ScriptField;
    return {field.PageWidth,   field.PageHeight, field.LeftMargin,
            field.RightMargin, field.TopMargin,  field.BottomMargin};
}

} // namespace

void installOutputWizards(OutlineWindow&)
{
    PrintModule::readPageSetup = scriptPageSetup;
}
