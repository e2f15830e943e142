#pragma once

#include "app/charProps.h"
#include "output/CapitalsCopy.h"
#include "output/WidthTables.h"
#include "platform/PdfDocument.h"

#include <QList>
#include <QString>

#include <memory>

// The PDF back end's state. It lays out the export module's gathered text.
namespace PDFModule {

// The break record before each scene heading pagination found, in text order; index 0 holds 0.
inline QList<int> sceneNumbers;
// The last position of the gathered text, the body's line height, and the title page's records (1-based,
// a blank record 0) with their upper bound.
inline int propsCount = 0;
inline int lineheight = 0;
inline QString titleData;
inline QList<charProps> TPProps{charProps{}};
inline int TPCount = 0;
// The export module's gathered text as the PDF lays it out; the header or footer being drawn.
inline QString data;
inline QString HFData;
inline QList<charProps> HFProps{charProps{}};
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

// The document being written, open before any width table is built.
inline std::unique_ptr<PdfDocument> pdfDoc;

// Character widths (PDFModuleWidths.cpp): render tables in the document's faces, wrap tables on an
// off-screen picture, so PDF lines break where the screen's do. The ascent is the picture's; "(" and " "
// keep the document's fractions.
inline WidthTables renderWidths;
inline WidthTables wrapWidths;
inline QList<int>& regWidths = renderWidths.table(0);
inline QList<int>& boldWidths = renderWidths.table(1);
inline QList<int>& italicWidths = renderWidths.table(2);
inline QList<int>& biuWidths = renderWidths.table(3);
inline QList<int>& WrapregWidths = wrapWidths.table(0);
inline QList<int>& WrapboldWidths = wrapWidths.table(1);
inline QList<int>& WrapitalicWidths = wrapWidths.table(2);
inline QList<int>& WrapbiuWidths = wrapWidths.table(3);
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

// The title page (PDFModuleTitlePage.cpp): the snapshot of the title-page field, its lines and
// pages by the wrap tables, and the record carrying the paragraph format of the line starting at a
// position.
void setTPProps();
void wrapTitlePage();
int getLastTPBreak(int position);

int getSceneNumber(int position);
int getlsValue(int position, bool titlePage);
int getHeaderOffset();
int getFooterOffset();

} // namespace PDFModule
