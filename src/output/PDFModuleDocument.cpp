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

bool trySetFont(const QString& name, int code)
{
    fontName = name;
    fontCode = code;
    return pdfDoc->SetFont(fontName, 0, fontSize, true, fontCode) >= 0;
}

// The stand-in of the kind: a typewriter face for a screenplay, a serif for other scripts, a sans
// otherwise.
QString standardFont()
{
    if (scriptMode)
        return QStringLiteral("Courier");
    return ExportModule::exportAction == QLatin1String("Script") ? QStringLiteral("Times-Roman")
                                                                 : QStringLiteral("Helvetica");
}

QString documentTitle()
{
    return Methods::ProjectTitle.isEmpty() ? ExportModule::ExportFile.Name() : Methods::ProjectTitle;
}

} // namespace

void setMargins()
{
    withTrail("PDFModule.setMargins", [] {
        pageWidth = ExportModule::pageWidth;
        pageHeight = ExportModule::pageHeight;
        LeftMargin = ExportModule::leftMargin;
        RightMargin = ExportModule::rightMargin;
        TopMargin = ExportModule::TopMargin;
        BottomMargin = ExportModule::BottomMargin;
        hSize = ExportModule::hSize;
        hLM = ExportModule::hLM;
        hRM = ExportModule::hRM;
        fSize = ExportModule::fSize;
        fLM = ExportModule::fLM;
        fRM = ExportModule::fRM;
    });
}

bool setFonts(bool titlePage)
{
    return withTrail("PDFModule.setFonts", [&] {
        const QString chosen = titlePage ? ExportModule::titlePageFont : ExportModule::exportFont;
        fontSize = titlePage ? ExportModule::titlePageSize : ExportModule::exportSize;
        const int encoding = App::instance().prefs().GetInteger(QStringLiteral("ExportEncoding"));
        const int code = encoding == 1252 || encoding == 10000 ? windowsLatin1 : unicode;
        if (trySetFont(chosen, code) || trySetFont(chosen, otherCodePage(code)))
            return true;
        const QString postScript = UtilityModule::GetFontPSName(chosen);
        if (trySetFont(postScript, windowsLatin1) || trySetFont(postScript, unicode))
            return true;
        const QString standard = standardFont();
        return trySetFont(standard, windowsLatin1) || trySetFont(standard, unicode);
    });
}

bool createDocument()
{
    return withTrail("PDFModule.createDocument", [] {
        pdfDoc = std::make_unique<PdfDocument>();
        if (!pdfDoc->CreateNewPDF(ExportModule::ExportFile.AbsolutePath())) {
            ExportModule::exportWriteFailure = pdfDoc->errorString();
            pdfDoc.reset();
            return false;
        }
        const QString creator =
            QStringLiteral("Storyloom %1.%2").arg(STORYLOOM_VERSION_MAJOR).arg(STORYLOOM_VERSION_MINOR);
        pdfDoc->SetDocInfo(PdfDocument::Author, Methods::Author);
        pdfDoc->SetDocInfo(PdfDocument::Creator, creator);
        pdfDoc->SetDocInfo(PdfDocument::Keywords, QStringLiteral("Storyloom, Screenplay, Script, Story"));
        pdfDoc->SetDocInfo(PdfDocument::Producer, creator);
        pdfDoc->SetDocInfo(PdfDocument::Subject, QString());
        pdfDoc->SetDocInfo(PdfDocument::Title, documentTitle());
        pdfDoc->SetPageLayout(1);
        pdfDoc->SetPageMode(1);
        pdfDoc->SetPageWidth(pageWidth);
        pdfDoc->SetPageHeight(pageHeight);
        pdfDoc->SetPageCoords(1);
        pdfDoc->Append();
        if (setFonts(false))
            return true;
        pdfDoc.reset();
        return false;
    });
}

} // namespace PDFModule
