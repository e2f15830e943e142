#include "output/PrintModule.h"

#include "app/App.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "editor/CanvasField.h"
#include "output/PreviewWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

namespace PrintModule {

namespace {

std::unique_ptr<PrintPage> systemPrintDialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), printWizard);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PrinterPage>(std::move(printer));
}

// A preview picture of the page, or none when no picture of that size can be had.
std::shared_ptr<Picture> pagePicture(int width, int height)
{
    auto picture = std::make_shared<Picture>(width, height);
    return picture->image().isNull() ? nullptr : picture;
}

} // namespace

void setUpPrinter()
{
    withTrail("PrintModule.setUpPrinter", [] {
        g.reset();
        previewPic.reset();
        previewPic2.reset();
        if (printPreview) {
            const PageSetup page = readPageSetup ? readPageSetup() : PageSetup{};
            previewPic = pagePicture(page.pageWidth, page.pageHeight);
            previewPic2 = pagePicture(page.pageWidth, page.pageHeight);
            if (previewPic && previewPic2) {
                g = std::make_unique<PicturePage>(previewPic);
            } else {
                Methods::showMsgBox(QStringLiteral("Error: Cannot Create Preview."),
                                    QStringLiteral("Error: Cannot Create Preview."),
                                    QStringLiteral("Please contact Storyloom Support."), 0,
                                    QStringLiteral("&OK"), printWizard, false);
            }
        } else {
            g = runPrintDialog ? runPrintDialog() : systemPrintDialog();
        }
        if (printWizard)
            printWizard->update();
    });
}

void finalizePrint()
{
    withTrail("PrintModule.finalizePrint", [] {
        savePrefs();
        if (App::instance().hasMainWindowHost())
            Methods::ShowStatusBar(true);
        Methods::ProcessingData = false;
    });
}

void showPreview()
{
    withTrail("PrintModule.showPreview", [] {
        PreviewWindow* preview = nullptr;
        {
            // Placing and sizing the new window raise events that must render nothing yet.
            const FlagGuard opening(openingPreview, true);
            preview = &PreviewWindow::instance();
            preview->open();
        }
        preview->Update();
        preview->show();
        preview->raise();
        preview->StaticText1->update();
        preview->GotoField->update();
    });
}

void setScrollbars()
{
    if (PreviewWindow::exists())
        PreviewWindow::instance().setScrollbars();
}

void refreshPreview()
{
    if (PreviewWindow::exists())
        PreviewWindow::instance().refreshPreview();
}

} // namespace PrintModule
