/*
 * Prints the graph or shows it in the preview, drawn lengthwise in both cases. A print draws it
 * once at zoom 1, turns it by 90 degrees and places it on the portrait page. A preview keeps it
 * unturned on a landscape picture, which updateGraph redraws when the zoom changes or a redraw is
 * forced. Both read the page setup afresh and share createGraph.
 */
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

// The graph is laid out on the script's page as it stands when the graph is drawn.
void loadPage(PrintRun& run)
{
    // The cast limits the assignment to the page setup part of the run, leaving its other state
    // alone.
    static_cast<PageSetup&>(run) = PageSetupHost::current().readPageSetup();
}

void printGraph(PrintRun& run)
{
    createGraph(run);
    run.factorGraph = RotateEffect().Apply(*run.factorGraph, 90.0, QColor(255, 255, 255), 1);
    // The turned picture is checked before it is dereferenced, so a failed turn raises an error
    // here.
    requireObject(run.factorGraph.get(), "turned graph");
    run.g->drawPicture(*run.factorGraph, run.leftMargin, run.topMargin);
    // The job is ended explicitly before the page is released.
    run.g->end();
    run.g.reset();
}

} // namespace

void printZeruDezeri(const std::shared_ptr<PrintRun>& run)
{
    withTrail("Print Failed: PrintModule.printZeruDezeri", [&] {
        setUpPrinter(*run);
        // Without a page nothing has been started, so the return comes before the processing flag
        // is set and the status bar hidden.
        if (!run->g)
            return;
        run->zoomRatio = 1.0;
        loadPage(*run);
        Methods::ProcessingData = true;
        if (App::instance().hasMainWindowHost())
            Methods::ShowStatusBar(false);
        try {
            // The preview receives the shared pointer because it holds the run beyond this call.
            if (run->printPreview)
                showPreview(run);
            else
                printGraph(*run);
            finalizePrint(*run);
        } catch (...) {
            // A failed job still leaves the window usable; only its options are not kept.
            abandonJob(*run);
            // Rethrown after the clean-up so that the surrounding trail still sees the failure.
            throw;
        }
    });
}

void createGraph(PrintRun& run)
{
    withTrail("PrintModule.createGraph", [&] {
        // Width is taken from the page height because the graph lies lengthwise. A 612 by 792 page
        // with margins of 72 at zoom 1 gives 648 by 468, which fits between the portrait margins
        // once turned.
        const int width = int((run.pageHeight - run.leftMargin - run.rightMargin) * run.zoomRatio);
        const int height = int((run.pageWidth - run.topMargin - run.bottomMargin) * run.zoomRatio);
        run.factorGraph = std::make_shared<Picture>(width, height);
        MainWindowHost& host = App::instance().mainWindowHost();
        const ExportModule::ZeruDezeriSources sources{host.outlineList(), host.referenceList(),
                                                      host.refTitle(), Methods::refAvailable};
        ExportModule::drawViews(*run.factorGraph, sources, run.printFactors, run.gathered.options);
    });
}

void updateGraph(PrintRun& run)
{
    withTrail("PrintModule.updateGraph", [&] {
        PreviewWindow& preview = PreviewWindow::instance();
        // While the preview is still opening, the run and its pictures are left as they are.
        if (preview.openingPreview)
            return;
        loadPage(run);
        const double zoom = preview.zoomRatio;
        run.zoomRatio = zoom;
        run.lineHeight = int(20 * run.zoomRatio);
        // Equal zoom without a forced redraw reuses the finished picture, so a plain scroll does
        // not draw the graph again.
        const bool rebuild = preview.forcePreview || zoom != preview.lastZoomRatio;
        if (!run.previewPic || rebuild)
            run.previewPic = std::make_shared<Picture>(int(run.pageHeight * run.zoomRatio),
                                                       int(run.pageWidth * run.zoomRatio));
        if (rebuild) {
            createGraph(run);
            run.previewPic->graphics().DrawPicture(*run.factorGraph, int(run.leftMargin * run.zoomRatio),
                                                   int(run.topMargin * run.zoomRatio));
            run.previewPic->graphics().flush();
        }
        // Stored only after drawing, so a failure on a changed zoom leaves the old value and the
        // next call rebuilds.
        preview.lastZoomRatio = run.zoomRatio;
        setScrollbars();
        refreshPreview();
    });
}

} // namespace PrintModule
