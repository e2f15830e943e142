#pragma once

#include "output/CapitalsCopy.h"
#include "output/ExportJob.h"
#include "output/PagedOutput.h"
#include "platform/PdfDocument.h"

#include <QList>
#include <QString>

#include <memory>

// One PDF export's state: the export makes it, and buildPDF hands it to every step of the writer
// (PDFModule.h), so no run sees what the last one left. Lengths are in points.
struct PdfJob : PagedOutput
{
    explicit PdfJob(ExportJob& job) : job(job) {}

    // The export the document is written for: its gathered text, page, fonts and target.
    ExportJob& job;
    // The last position of the gathered text and the body's line height.
    int propsCount = 0;
    int lineheight = 0;
    // The export module's gathered text as the PDF lays it out.
    QString data;
    // The body font, the header and footer sizes, the top and bottom margins; True for a "Script" run laid
    // out as a screenplay.
    QString fontName;
    int fontSize = 12;
    int fontCode = 0;
    int hSize = 12;
    int fSize = 12;
    int TopMargin = 0;
    int BottomMargin = 0;
    bool scriptMode = false;
    // The page size and side margins of the document, in points.
    int pageWidth = 0;
    int pageHeight = 0;
    int LeftMargin = 0;
    int RightMargin = 0;
    // The header's and footer's margins, and the number the first body page shows.
    int hLM = 0;
    int hRM = 0;
    int fLM = 0;
    int fRM = 0;
    int firstPage = 1;
    // The document being written, open before any width table is built; the system's reason it could not
    // be created or saved, which the export's failure message ends with.
    std::unique_ptr<PdfDocument> pdfDoc;
    QString writeFailure;
    // The run's switches (resetPDF): bookmarks at the step headings, PowerView bands behind coloured
    // ones; the pages before the first body page; a band in force from its heading's first line to its end,
    // in the document's colour value; the header and footer bands' heights.
    bool showBookmarks = false;
    bool addKey = false;
    bool showPVBlock = false;
    bool showHeader = false;
    bool showFooter = false;
    int pageOffset = 0;
    bool renderPowerView = false;
    int PVColor = 0;
    int hOffset = 0;
    int fOffset = 0;
    // Beside the width tables (createFontArrays: render tables in the document's faces, at a proportional
    // face's own fractional advances and a fixed-pitch face's whole points; wrap tables on an off-screen
    // picture, so PDF lines break where the screen's do): the picture's ascent; "(" and " " keep the
    // document's fractions.
    int textAscent = 0;
    double bracketWidth = 0;
    double spaceWidth = 0;
    CapitalsCopy pdfCapitals;
    // The wrap of the export's gathered text into the document's lines and pages (pdfWrap) breaks smartly.
    bool smartBreaks = false;
};
