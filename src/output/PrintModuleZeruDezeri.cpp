#include "output/ExportModule.h"
#include "output/PageSetupHost.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/RotateEffect.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

void loadPage()
{
    const PageSetup page = PageSetupHost::current().readPageSetup();
    pageWidth = page.pageWidth;
    pageHeight = page.pageHeight;
    leftMargin = page.leftMargin;
    rightMargin = page.rightMargin;
    topMargin = page.topMargin;
    bottomMargin = page.bottomMargin;
}

void printGraph(const PrintRun& run)
{
    createGraph(run);
    factorGraph = RotateEffect().Apply(*factorGraph, 90.0, QColor(255, 255, 255), 1);
    requireObject(factorGraph.get(), "turned graph");
    g->drawPicture(*factorGraph, leftMargin, topMargin);
    g->end();
    g.reset();
}

} // namespace

void printZeruDezeri(const std::shared_ptr<const PrintRun>& run)
{
    withTrail("Print Failed: PrintModule.printZeruDezeri", [&] {
        setUpPrinter(*run);
        if (!g)
            return;
        lastZoomRatio = 0;
        zoomRatio = 1.0;
        loadPage();
        Methods::ProcessingData = true;
        if (App::instance().hasMainWindowHost())
            Methods::ShowStatusBar(false);
        try {
            if (printPreview)
                showPreview(run);
            else
                printGraph(*run);
            finalizePrint();
        } catch (...) {
            // A failed job still leaves the window usable; only its options are not kept.
            abandonJob();
            throw;
        }
    });
}

void createGraph(const PrintRun& run)
{
    withTrail("PrintModule.createGraph", [&] {
        const int width = int((pageHeight - leftMargin - rightMargin) * zoomRatio);
        const int height = int((pageWidth - topMargin - bottomMargin) * zoomRatio);
        factorGraph = std::make_shared<Picture>(width, height);
        MainWindowHost& host = App::instance().mainWindowHost();
        const ExportModule::ZeruDezeriSources sources{host.outlineList(), host.referenceList(),
                                                      host.refTitle(), Methods::refAvailable};
        ExportModule::drawViews(*factorGraph, sources, run.printFactors, printDictionary);
    });
}

void updateGraph(const PrintRun& run)
{
    withTrail("PrintModule.updateGraph", [&] {
        if (openingPreview)
            return;
        loadPage();
        const double zoom = PreviewWindow::instance().zoomRatio;
        zoomRatio = zoom;
        lineHeight = int(20 * zoomRatio);
        const bool rebuild = forcePreview || zoom != lastZoomRatio;
        if (!previewPic || rebuild)
            previewPic = std::make_shared<Picture>(int(pageHeight * zoomRatio), int(pageWidth * zoomRatio));
        if (rebuild) {
            createGraph(run);
            previewPic->graphics().DrawPicture(*factorGraph, int(leftMargin * zoomRatio),
                                               int(topMargin * zoomRatio));
            previewPic->graphics().flush();
        }
        lastZoomRatio = zoomRatio;
        setScrollbars();
        refreshPreview();
    });
}

} // namespace PrintModule
