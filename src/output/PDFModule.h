#pragma once

#include "app/charProps.h"
#include "output/CapitalsCopy.h"
#include "output/HeaderFooterBand.h"
#include "output/TitlePageLayout.h"
#include "output/WidthTables.h"
#include "platform/PdfDocument.h"

#include <QList>
#include <QString>

#include <memory>

// The PDF back end's state. It lays out the export module's gathered text.
namespace PDFModule {

// The break record before each scene heading pagination found, in text order; index 0 holds 0.
inline QList<int> sceneNumbers;
// The last position of the gathered text, the body's line height, and the title page (TitlePageLayout.h).
inline int propsCount = 0;
inline int lineheight = 0;
inline TitlePageLayout titlePage;
// The export module's gathered text as the PDF lays it out; the header or footer being drawn
// (HeaderFooterBand.h).
inline QString data;
inline HeaderFooterBand band;
// The body font, the header and footer sizes, the top and bottom margins; True for a "Script" run laid
// out as a screenplay.
inline QString fontName;
inline int fontSize = 12;
inline int fontCode = 0;
inline int hSize = 12;
inline int fSize = 12;
inline int TopMargin = 0;
inline int BottomMargin = 0;
inline bool scriptMode = false;
// The page size and side margins of the document, in points.
inline int pageWidth = 0;
inline int pageHeight = 0;
inline int LeftMargin = 0;
inline int RightMargin = 0;
// The header's and footer's margins, and the number the first body page shows.
inline int hLM = 0;
inline int hRM = 0;
inline int fLM = 0;
inline int fRM = 0;
inline int firstPage = 1;

// The document being written, open before any width table is built.
inline std::unique_ptr<PdfDocument> pdfDoc;

// The document's set-up (PDFModuleDocument.cpp). setMargins copies the export's page measures;
// setFonts selects the body font (the title page's with titlePage), falling back to the other code page,
// the font's PostScript name and a standard face, and leaves fontName and fontCode at the accepted ones;
// createDocument starts the document for ExportModule::ExportFile with its information and first page,
// releasing it again and answering false when the file cannot be written or no font can be set.
void setMargins();
bool setFonts(bool titlePage);
bool createDocument();

// The run's options (PDFModuleRun.cpp): bookmarks at the step headings, PowerView bands behind coloured
// ones; the pages before the first body page; a band in force from its heading's first line to its end,
// in the document's colour value; the header and footer bands' heights.
inline bool showBookmarks = false;
inline bool addKey = false;
inline bool showPVBlock = false;
inline bool showHeader = false;
inline bool showFooter = false;
inline int pageOffset = 0;
inline bool renderPowerView = false;
inline int PVColor = 0;
inline int hOffset = 0;
inline int fOffset = 0;
void resetPDF();
// Writes the export's gathered text into ExportModule::ExportFile as a PDF; false when the document could
// not be started. The document is released on every exit.
bool buildPDF();
// Draws one laid-out line at y (the top of its line box) on the current page (PDFModuleLine.cpp).
void renderLine(const QString& lineText, int linePos, int lineY, int breakPos, int lineIndex);
// A record's text colour as the document's colour value, and its face: 0 regular, 1 italic, 2 bold, 3 both.
int documentColour(ColorValue colour);
int fontStyleOf(const charProps& record);

// The header and footer of a body page (PDFModuleHeaderFooter.cpp): the band filled as HeaderFooterBand
// fills it, drawn at y 27 and page height - 40 in their own size and margins.
void createHeader(int page);
void createFooter(int page);
void renderHF(bool isHeader);

// The structure key's pages before the body: every PowerView section and point with its colour, 26 rows a
// letter page (PDFModuleKey.cpp).
void createKey();

// The screenplay's continuation marks (PDFModuleMarks.cpp): whether the page that starts at a line goes on
// with a scene; the foot marks of the page before the next line; the head marks of a page's first line.
bool renderContinued(int lineIndex);
void renderPageBottom(int y, int nextPos, int nextLine);
void renderPageTop(int pos, int lineIndex, double y);

// Character widths (PDFModuleWidths.cpp): render tables in the document's faces, at a proportional face's
// own fractional advances and a fixed-pitch face's whole points; wrap tables on an off-screen picture, so
// PDF lines break where the screen's do. The ascent is the picture's; "(" and " " keep the document's
// fractions.
inline WidthTables renderWidths;
inline WidthTables wrapWidths;
inline int textAscent = 0;
inline double bracketWidth = 0;
inline double spaceWidth = 0;
inline CapitalsCopy pdfCapitals;
void createFontArrays();
double getStringWidth(int position, bool headerFooter, bool titlePage, bool upper);

// The wrap of the export's gathered text into the document's lines and pages (PDFModuleWrap.cpp), with
// the print wrap's results.
inline bool smartBreaks = false;
inline QList<int> nLines;
inline QList<int> PageAtLine;
inline int lines = 0;
inline int Pages = 0;
inline QList<int> styledLines;
void pdfWrap();

// The wrap's results, the title page's and the body's; the title page wrapped by the wrap tables.
TitlePageWrap::Results wrapResults();
void wrapTitlePage();
// The title page written as the document's first pages (PDFModuleTitlePageRender.cpp): a bookmark
// "Title Page" when bookmarks are on, pageOffset the number of title pages, a fresh page open for what
// follows in the body font. renderTPLine writes one line at y as the printed title page lays it out.
void createTitlePage();
void renderTitlePage();
void renderTPLine(const QString& text, int start, int y, int breakPos, int line);

int getSceneNumber(int position);
int getlsValue(int position, bool titlePage);
int getHeaderOffset();
int getFooterOffset();

} // namespace PDFModule
