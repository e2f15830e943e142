#pragma once

#include "app/charProps.h"
#include "output/PdfJob.h"

#include <QString>

// The PDF back end. It lays out the export module's gathered text; each step works on the run's state.
namespace PDFModule {

// The document's set-up (PDFModuleDocument.cpp). setMargins copies the export's page measures;
// setFonts selects the body font (the title page's with forTitlePage), falling back to the other code page,
// the font's PostScript name and a standard face, and leaves fontName and fontCode at the accepted ones;
// createDocument starts the document for the export job's ExportFile with its information and first page,
// releasing it again and answering false when the file cannot be written or no font can be set.
void setMargins(PdfJob& run);
bool setFonts(PdfJob& run, bool forTitlePage);
bool createDocument(PdfJob& run);

// The run's switches and measures from the export's options and gathered text (PDFModuleRun.cpp).
void resetPDF(PdfJob& run);
// Writes the export's gathered text into the export job's ExportFile as a PDF with the job's state; false
// when the document could not be started. The document is released on every exit.
bool buildPDF(PdfJob& run);
// Draws one laid-out line at y (the top of its line box) on the current page (PDFModuleLine.cpp).
void renderLine(PdfJob& run, const QString& lineText, int linePos, int lineY, int breakPos, int lineIndex);
// A record's text colour as the document's colour value, and its face: 0 regular, 1 italic, 2 bold, 3 both.
int documentColour(ColorValue colour);
int fontStyleOf(const charProps& record);

// The header and footer of a body page (PDFModuleHeaderFooter.cpp): the band filled as HeaderFooterBand
// fills it, drawn at y 27 and page height - 40 in their own size and margins.
void createHeader(PdfJob& run, int page);
void createFooter(PdfJob& run, int page);
void renderHF(PdfJob& run, bool isHeader);

// The structure key's pages before the body: every PowerView section and point with its colour, 26 rows a
// letter page (PDFModuleKey.cpp); a fresh page open for the body when one follows.
void createKey(PdfJob& run, bool bodyFollows);

// The screenplay's continuation marks (PDFModuleMarks.cpp): whether the page that starts at a line goes on
// with a scene; the foot marks of the page before the next line; the head marks of a page's first line.
bool renderContinued(PdfJob& run, int lineIndex);
void renderPageBottom(PdfJob& run, int y, int nextPos, int nextLine);
void renderPageTop(PdfJob& run, int pos, int lineIndex, double y);

// Character widths (PDFModuleWidths.cpp), in the document's faces and on an off-screen picture.
void createFontArrays(PdfJob& run);
double getStringWidth(PdfJob& run, int position, bool headerFooter, bool forTitlePage, bool upper);

// The wrap of the export's gathered text into the document's lines and pages (PDFModuleWrap.cpp).
void pdfWrap(PdfJob& run);

// The wrap's results, the title page's and the body's; the title page wrapped by the wrap tables.
void wrapTitlePage(PdfJob& run);
// The title page written as the document's first pages (PDFModuleTitlePageRender.cpp): a bookmark
// "Title Page" when bookmarks are on, pageOffset the number of title pages, the body font selected and a
// fresh page open when a page follows. renderTPLine writes one line at y as the printed title page lays
// it out.
void createTitlePage(PdfJob& run, bool pageFollows);
void renderTitlePage(PdfJob& run);
void renderTPLine(PdfJob& run, const QString& text, int start, int y, int breakPos, int line);

int getSceneNumber(PdfJob& run, int position);
int getlsValue(PdfJob& run, int position, bool forTitlePage);
int getHeaderOffset(PdfJob& run);
int getFooterOffset(PdfJob& run);

} // namespace PDFModule
