/*
 * Redraws the preview when its view has changed. updatePreview takes the zoom from the preview
 * window, derives the width zoom from measured text, makes two pictures of the zoomed page size
 * and has runPrint draw into them. It then records the page, zoom and page count it has drawn,
 * which the next call compares with the window to decide whether to draw again.
 */
#include "output/PrintModule.h"

#include "output/PreviewWindow.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

const QString sampleSentence =
    QStringLiteral("This is a lovely day in and the everyone is happy so be happy too and stop moaning about "
                   "what is wrong with your life!");

// Text at a zoomed size can run wider than the zoom: the page is then widened by as much, so that no
// line runs past its margin. A font that measures nothing keeps the zoom.
double measuredWidthZoom(const PrintRun& run)
{
    Picture scratch(1, 1);
    Graphics& graphics = scratch.graphics();
    graphics.TextFont = run.printFont;
    graphics.TextSize = run.printSize;
    const int unzoomed = int(graphics.StringWidth(sampleSentence));
    graphics.TextSize = run.printSize * run.zoomRatio;
    const int zoomed = int(graphics.StringWidth(sampleSentence));
    if (unzoomed == 0)
        return run.zoomRatio;
    // A sentence 500 wide unzoomed and 1030 wide at zoom 2 gives 2.06; one of 990 gives 1.98 and
    // is raised to 2.
    const double ratio = double(zoomed) / unzoomed;
    return ratio < run.zoomRatio ? run.zoomRatio : ratio;
}

bool viewChanged(const PreviewWindow& preview)
{
    return preview.forcePreview || preview.currentPage != preview.lastCurrentPage ||
           preview.zoomRatio != preview.lastZoomRatio || preview.pagesViewed != preview.lastPagesViewed;
}

} // namespace

void updatePreview(PrintRun& run)
{
    withTrail("PrintModule.updatePreview", [&] {
        PreviewWindow& preview = PreviewWindow::instance();
        if (preview.openingPreview)
            return;
        run.zoomRatio = preview.zoomRatio;
        run.widthZoomRatio = measuredWidthZoom(run);
        const bool changed = viewChanged(preview);
        if (!run.previewPic || changed) {
            const int width = int(run.pageWidth * run.widthZoomRatio);
            const int height = int(run.pageHeight * run.zoomRatio);
            run.previewPic = previewPicture(width, height);
            run.previewPic2 = previewPicture(width, height);
            requireObject(run.previewPic.get(), "PrintModule.previewPic");
            requireObject(run.previewPic2.get(), "PrintModule.previewPic2");
        }
        // The page starts on the first picture in each call, because a view of two pages leaves
        // run.g on the second.
        run.g = std::make_unique<PicturePage>(run.previewPic);
        if (changed)
            runPrint(run, preview.currentPage, preview.pagesViewed);
        // Recorded only after runPrint: an exception there skips these lines, so the view still
        // counts as changed.
        preview.lastCurrentPage = preview.currentPage;
        preview.lastZoomRatio = preview.zoomRatio;
        preview.lastPagesViewed = preview.pagesViewed;
        setScrollbars();
        refreshPreview();
    });
}

} // namespace PrintModule
