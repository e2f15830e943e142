#include "dialogs/output/OutputWizards.h"

#include "app/MethodsWindows.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PreviewWindow.h"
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

void installOutputWizards(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("PrintWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&PrintWindow::instance(), true);
                              }));
    window.services.set<void>(QStringLiteral("ExportWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&ExportWindow::instance(), true);
                              }));
    // The zoom box follows each preview update; a preview closed meanwhile has no box to write.
    window.services.set<void>(QStringLiteral("PreviewWindow.showZoom"), std::function<void()>([] {
                                  if (PreviewWindow::exists())
                                      PreviewWindow::instance().showZoom();
                              }));
    PrintModule::readPageSetup = scriptPageSetup;
}
