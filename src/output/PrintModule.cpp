/*
 * Prepares the surface a print job draws on and brings the preview window up for a run.
 * setUpPrinter gives the run a page to draw on, backed by a picture for a preview and obtained
 * from the print dialog otherwise. showPreview hands the run to the window, opens it and only then
 * renders. The last two functions pass calls on to a preview that already exists.
 */
#include "output/PrintModule.h"

#include "app/App.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "editor/CanvasField.h"
#include "editor/FieldViewport.h"
#include "output/OutputDesktop.h"
#include "output/PageSetupHost.h"
#include "output/PreviewWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>

namespace PrintModule {

namespace {

// The pixel format of a screen of that depth: Picture's own for the usual 32 bits.
QImage::Format screenFormat(int depth)
{
    switch (depth) {
    case 16:
        return QImage::Format_RGB16;
    case 24:
        return QImage::Format_RGB888;
    default:
        return QImage::Format_ARGB32_Premultiplied;
    }
}

// A picture that could not be allocated shows as a null image, and the next format is tried. On a
// 16-bit screen the order is RGB16, RGB32, RGB16. Callers must expect null when all three fail.
std::shared_ptr<Picture> pagePicture(int width, int height, int depth)
{
    for (const QImage::Format format : {screenFormat(depth), QImage::Format_RGB32, QImage::Format_RGB16}) {
        auto picture = std::make_shared<Picture>(width, height, format);
        if (!picture->image().isNull())
            return picture;
    }
    return nullptr;
}

int screenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the usual 32 bits are assumed.
    return screen ? screen->depth() : 32;
}

} // namespace

std::unique_ptr<QPrinter> printerFor(const PageSetup& page)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Only the width is compared, and any width other than the US one selects A4.
    const bool usLetter = page.pageWidth == FieldViewport::paperSize(true).width();
    printer->setPageSize(QPageSize(usLetter ? QPageSize::Letter : QPageSize::A4));
    // The page geometry counts from the paper's corner, as the preview and the PDF export do.
    printer->setFullPage(true);
    // Follows setFullPage because Qt otherwise rejects margins smaller than the printer's minimum.
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return printer;
}

std::shared_ptr<Picture> previewPicture(int width, int height)
{
    return pagePicture(width, height, screenDepth());
}

void setUpPrinter(PrintRun& run)
{
    // A print names depth 0 in its trail.
    const int depth = run.printPreview ? screenDepth() : 0;
    const QByteArray trail = QStringLiteral("PrintModule.setUpPrinter: (%1)").arg(depth).toUtf8();
    withTrail(trail.constData(), [&] {
        // The page goes before the pictures it may draw on, and the old pictures go before new
        // ones are allocated, so the run does not hold both sets at once.
        run.g.reset();
        run.previewPic.reset();
        run.previewPic2.reset();
        if (run.printPreview) {
            const PageSetup page = PageSetupHost::current().readPageSetup();
            run.previewPic = pagePicture(page.pageWidth, page.pageHeight, depth);
            run.previewPic2 = pagePicture(page.pageWidth, page.pageHeight, depth);
            // Both pictures are required, even for a one-page view. If either is missing, run.g
            // stays empty and the user gets the message.
            if (run.previewPic && run.previewPic2) {
                run.g = std::make_unique<PicturePage>(run.previewPic);
            } else {
                Methods::showMsgBox(QStringLiteral("Error: Cannot Create Preview."),
                                    QStringLiteral("Error: Cannot Create Preview."),
                                    QStringLiteral("Please contact Storyloom Support."), 0,
                                    QStringLiteral("&OK"), run.printWizard, false);
            }
        } else {
            run.g = OutputDesktop::current().runPrintDialog(run.printWizard);
        }
        if (run.printWizard)
            run.printWizard->update();
    });
}

// A failure here passes on with the job's trail alone.
void finalizePrint(const PrintRun& run)
{
    savePrefs(run);
    if (App::instance().hasMainWindowHost())
        Methods::ShowStatusBar(true);
    // Cleared last, so the busy state lasts until the options are stored and the status bar is
    // back.
    Methods::ProcessingData = false;
}

void showPreview(std::shared_ptr<PrintRun> run)
{
    withTrail("PrintModule.showPreview", [&] {
        PreviewWindow* preview = &PreviewWindow::instance();
        {
            // Placing and sizing the window for the new run raise events that must render nothing yet.
            const FlagGuard opening(preview->openingPreview, true);
            // The run is moved into the window here and must not be used below this line.
            preview->showRun(std::move(run));
            preview->open();
        }
        // Stands outside the guarded block because nothing renders while openingPreview is set.
        // The page is drawn before the window is shown.
        preview->Update();
        preview->show();
        preview->raise();
        preview->StaticText1->update();
        preview->GotoField->update();
    });
}

void setScrollbars()
{
    // instance() would create a window where none is open, hence the test first.
    if (PreviewWindow::exists())
        PreviewWindow::instance().setScrollbars();
}

void refreshPreview()
{
    if (PreviewWindow::exists())
        PreviewWindow::instance().refreshPreview();
}

} // namespace PrintModule
