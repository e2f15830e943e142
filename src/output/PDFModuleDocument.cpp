/*
 * Prepares a run's document before any content is drawn: the page measures are copied from the
 * export job, the document is created and described, its first page is opened and a font is found
 * that it accepts. createDocument reads run.pageWidth and run.pageHeight, so setMargins has to
 * come first. The fontName, fontSize and fontCode that setFonts leaves behind are what later
 * drawing code selects again. After a failure run.pdfDoc is null, which renderLine and renderHF
 * test before they draw.
 */
#include "output/PDFModule.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "output/ExportModule.h"
#include "platform/FailureTrail.h"

namespace PDFModule {

namespace {

constexpr int windowsLatin1 = 2;
constexpr int unicode = 39;

int otherCodePage(int code)
{
    return code == windowsLatin1 ? unicode : windowsLatin1;
}

// Stores the pair before trying it, so after a refusal the run holds the last pair tried. The
// callers chain attempts with || and stop at the first one accepted, which therefore stays in
// place. run.fontSize must already be set.
bool trySetFont(PdfJob& run, const QString& name, int code)
{
    run.fontName = name;
    run.fontCode = code;
    return run.pdfDoc->SetFont(run.fontName, 0, run.fontSize, true, run.fontCode) >= 0;
}

// The stand-in of the kind: a typewriter face for a screenplay, a serif for other scripts, a sans
// otherwise.
QString standardFont(PdfJob& run)
{
    // scriptMode is tested first, so the serif is reached only by a Script export that runs
    // outside that mode.
    if (run.scriptMode)
        return QStringLiteral("Courier");
    return run.job.gathered.action == QLatin1String("Script") ? QStringLiteral("Times-Roman")
                                                              : QStringLiteral("Helvetica");
}

QString documentTitle(const PdfJob& run)
{
    return Methods::ProjectTitle.isEmpty() ? run.job.ExportFile.Name() : Methods::ProjectTitle;
}

} // namespace

void setMargins(PdfJob& run)
{
    withTrail("PDFModule.setMargins", [&] {
        run.pageWidth = run.job.pageWidth;
        run.pageHeight = run.job.pageHeight;
        run.LeftMargin = run.job.leftMargin;
        run.RightMargin = run.job.rightMargin;
        run.TopMargin = run.job.TopMargin;
        run.BottomMargin = run.job.BottomMargin;
        run.hSize = run.job.hSize;
        run.hLM = run.job.hLM;
        run.hRM = run.job.hRM;
        run.fSize = run.job.fSize;
        run.fLM = run.job.fLM;
        run.fRM = run.job.fRM;
    });
}

bool setFonts(PdfJob& run, bool forTitlePage)
{
    return withTrail("PDFModule.setFonts", [&] {
        const QString chosen = forTitlePage ? run.job.titlePageFont : run.job.exportFont;
        run.fontSize = forTitlePage ? run.job.titlePageSize : run.job.exportSize;
        const int encoding = App::instance().prefs().GetInteger(QStringLiteral("ExportEncoding"));
        // The encoding decides only which code is tried first: 1252 tries the chosen font with 2
        // and then 39, any other value but 10000 with 39 and then 2.
        const int code = encoding == 1252 || encoding == 10000 ? windowsLatin1 : unicode;
        if (trySetFont(run, chosen, code) || trySetFont(run, chosen, otherCodePage(code)))
            return true;
        const QString postScript = UtilityModule::GetFontPSName(chosen);
        // From here on the order is fixed and the preference no longer counts.
        if (trySetFont(run, postScript, windowsLatin1) || trySetFont(run, postScript, unicode))
            return true;
        const QString standard = standardFont(run);
        return trySetFont(run, standard, windowsLatin1) || trySetFont(run, standard, unicode);
    });
}

bool createDocument(PdfJob& run)
{
    return withTrail("PDFModule.createDocument", [&] {
        run.pdfDoc = std::make_unique<PdfDocument>();
        if (!run.pdfDoc->CreateNewPDF(run.job.ExportFile.AbsolutePath())) {
            // Copied before the reset, which destroys the document that supplies the text.
            run.writeFailure = run.pdfDoc->errorString();
            run.pdfDoc.reset();
            return false;
        }
        const QString creator =
            QStringLiteral("Storyloom %1.%2").arg(STORYLOOM_VERSION_MAJOR).arg(STORYLOOM_VERSION_MINOR);
        run.pdfDoc->SetDocInfo(PdfDocument::Author, Methods::Author);
        run.pdfDoc->SetDocInfo(PdfDocument::Creator, creator);
        run.pdfDoc->SetDocInfo(PdfDocument::Keywords, QStringLiteral("Storyloom, Screenplay, Script, Story"));
        run.pdfDoc->SetDocInfo(PdfDocument::Producer, creator);
        run.pdfDoc->SetDocInfo(PdfDocument::Subject, QString());
        run.pdfDoc->SetDocInfo(PdfDocument::Title, documentTitle(run));
        run.pdfDoc->SetPageLayout(1);
        run.pdfDoc->SetPageMode(1);
        run.pdfDoc->SetPageWidth(run.pageWidth);
        run.pdfDoc->SetPageHeight(run.pageHeight);
        run.pdfDoc->SetPageCoords(1);
        run.pdfDoc->Append();
        if (setFonts(run, false))
            return true;
        // No face was accepted, so the document goes together with its open page.
        run.pdfDoc.reset();
        return false;
    });
}

} // namespace PDFModule
