/*
 * Takes one PDF export from its switches to the saved file, all on a single PdfJob. buildPDF has
 * resetPDF derive the switches, opens the document, writes the optional title page and key, then
 * the body, and closes the file. The order matters: the font tables must exist before the wrap,
 * and the wrap fills nLines, PageAtLine and lines before drawLines walks them. Text positions
 * count from 1, and a line runs from its own entry in nLines up to the position before the next
 * entry.
 */
#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

#include <QScopeGuard>

namespace PDFModule {

namespace {

// Element codes as the paragraph formats store them; these four are the ones drawn in capitals.
constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int transition = 6;
constexpr int shot = 7;

bool option(const PdfJob& run, const char* key)
{
    return run.job.gathered.option(key);
}

bool isKind(const PdfJob& run, const char* kind)
{
    return run.job.gathered.action.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

// The bookmark's title: the heading as gathered, a step number's placeholder made a space.
QString bookmarkTitle(QString line)
{
    return line.replace(QChar(0), QLatin1Char(' ')).trimmed();
}

// breakPos is the record that carries the format of the line's paragraph. Outside script mode the
// element has no effect and the text keeps its case.
bool drawnInCapitals(PdfJob& run, int breakPos)
{
    const int element = run.job.gathered.paragraphFormatOn(breakPos).element;
    return run.scriptMode &&
           (element == sceneHeading || element == character || element == transition || element == shot);
}

// A paragraph ends at b: its record is a break, and position 1 only when the text starts with one.
bool isParagraphBreak(PdfJob& run, int b)
{
    // The range tests come first, so props.at is not reached with a position outside the records.
    return b >= 1 && b <= run.propsCount && run.job.gathered.props.at(b).isLineBreak &&
           (b != 1 || run.data.startsWith(QChar(13)));
}

void advanceProgress(const PdfJob& run, const QString& line)
{
    if (!App::instance().hasMainWindowHost() || isKind(run, "Profile") || isKind(run, "Arc"))
        return;
    // Spotlight counts one per line because drawBody sets the bar's maximum to the number of
    // lines; the other kinds count characters.
    Methods::updateProgressBar(isKind(run, "Spotlight") ? 1 : int(line.size()));
}

// Draws the laid-out lines page by page, a bookmark at every step heading.
void drawLines(PdfJob& run)
{
    const int startY = getHeaderOffset(run) + run.TopMargin + run.textAscent;
    int y = startY;
    // Holds the extra line spacing of the current paragraph. It carries over from line to line and
    // changes only where a paragraph ends.
    int spacingExtra = getlsValue(run, 1, false);
    for (int i = 1; i <= run.lines; ++i) {
        const int s = run.nLines.at(i);
        const int e = run.nLines.at(i + 1);
        // Positions start at 1 and mid at 0, hence s - 1. With s = 5 and e = 9 the line is mid(4,
        // 4), positions 5 to 8, and its last position b is 8.
        QString line = run.data.mid(s - 1, e - s);
        const int page = run.PageAtLine.at(i);
        if (run.showBookmarks && run.job.gathered.stepColorDict.contains(s)) {
            const int handle = run.pdfDoc->AddBookmark(bookmarkTitle(line), -1, page + run.pageOffset, true);
            // y is the baseline of the heading, so the destination lies one line height higher to
            // bring the heading itself into view.
            run.pdfDoc->SetBookmarkDest(handle, 0, 0, y - run.lineheight, 0, 0);
        }
        const int lastBreak = run.job.gathered.lineFormatRecord(s, ExportModule::getLastBreak(run.job, s));
        // Capitals that keep the line's length, so each character keeps its record.
        if (drawnInCapitals(run, lastBreak))
            line = CapitalsText::keepingLength(line);
        advanceProgress(run, line);
        const bool firstOfPage = i == 1 || run.PageAtLine.at(i - 1) < page;
        if (firstOfPage && run.showHeader)
            createHeader(run, page);
        if (firstOfPage)
            renderPageTop(run, s, i, y);
        renderLine(run, line, s, y, lastBreak, i);
        const bool lastOfPage = i < run.lines && run.PageAtLine.at(i) < run.PageAtLine.at(i + 1);
        if (lastOfPage)
            renderPageBottom(run, y + run.lineheight, e, i + 1);
        // lastOfPage is false on the final line, which has no next line to compare with, so that
        // line is tested separately to give the last page its footer.
        if ((lastOfPage || i == run.lines) && run.showFooter)
            createFooter(run, page);
        const int b = e - 1;
        const bool paragraphEnds = isParagraphBreak(run, b);
        // The break that ends a paragraph carries the format of the paragraph after it, so its
        // spacebefore belongs below this line. At a page's end it is dropped, and the next page
        // starts at startY.
        const int spaceBefore = i < run.lines && !lastOfPage && paragraphEnds
                                    ? run.job.gathered.paragraphFormatOn(b).spacebefore * run.lineheight
                                    : 0;
        // Updated even when the page ends here, so the first line of the next page already has its
        // own paragraph's spacing.
        if (i < run.lines && paragraphEnds)
            spacingExtra = getlsValue(run, b, false);
        if (lastOfPage) {
            // The next line's page is opened before that line is drawn.
            y = startY;
            run.pdfDoc->EndPage();
            run.pdfDoc->Append();
        } else if (i == run.lines) {
            // The final page is ended without appending another, which would leave a blank page at
            // the end.
            run.pdfDoc->EndPage();
        } else {
            // With a line height of 12, a spacebefore of 1 and no extra spacing, y moves down 12 +
            // 12 + 0 = 24.
            y += run.lineheight + spaceBefore + spacingExtra;
        }
    }
}

void drawBody(PdfJob& run)
{
    // The band heights are settled before the wrap divides the lines into pages, and stay the same
    // while those pages are drawn. A text height of 14 gives a header band of 34.
    run.hOffset = option(run, "header") ? OutputMetrics::textHeight(run.fontName, run.hSize) + 20 : 0;
    run.fOffset = option(run, "footer") ? OutputMetrics::textHeight(run.fontName, run.fSize) + 40 : 0;
    pdfWrap(run);
    // Must follow pdfWrap, which sets run.lines.
    if (isKind(run, "Spotlight") && App::instance().hasMainWindowHost())
        OutputHost::setProgressMaximum(run.lines);
    drawLines(run);
}

} // namespace

void resetPDF(PdfJob& run)
{
    withTrail("PDFModule.resetPDF", [&] {
        // A key needs its option, at least one PowerView entry, a PowerView option in use, and
        // step titles on the page. Arc meets the last condition without a title option.
        run.addKey = option(run, "key") && OutputHost::powerViewList().ListCount() > 0 &&
                     (option(run, "powerview") || option(run, "powerviewblock")) &&
                     (option(run, "title") || option(run, "titlecontent") || isKind(run, "Arc"));
        run.scriptMode = isKind(run, "Script") && OutputHost::scriptField().ScriptFormat;
        run.showPVBlock = option(run, "powerviewblock") &&
                          (isKind(run, "Arc") || option(run, "title") || option(run, "titlecontent"));
        // Spotlight asks for a header even without the option, but an empty header text suppresses
        // it for every kind.
        run.showHeader =
            (option(run, "header") || isKind(run, "Spotlight")) && !run.job.gathered.headerText.isEmpty();
        run.showFooter = option(run, "footer") && !run.job.gathered.footerText.isEmpty();
        run.showBookmarks = option(run, "bookmarks") || isKind(run, "Spotlight") || isKind(run, "Arc") ||
                            isKind(run, "Profile") || isKind(run, "Tasks");
        // Comes after scriptMode, which it depends on: outside script mode the field's SmartBreaks
        // setting is ignored.
        run.smartBreaks = run.scriptMode && OutputHost::scriptField().SmartBreaks;
        run.firstPage = isKind(run, "Script")
                            ? App::instance().prefs().GetInteger(QStringLiteral("ScriptHFirstPage"))
                            : 1;
        run.propsCount = run.job.gathered.upperBound();
        run.data = run.job.gathered.text;
        setMargins(run);
        run.renderPowerView = false;
        run.pageOffset = 0;
    });
}

// Returns true only when CloseFile has committed the file; a document that could not be created
// ends the run before anything is drawn.
bool buildPDF(PdfJob& run)
{
    return withTrail("PDFModule.buildPDF", [&] {
        resetPDF(run);
        if (!createDocument(run))
            return false;
        // Drops the document on every way out from here, an exception included.
        const auto release = qScopeGuard([&] { run.pdfDoc.reset(); });
        // Steps without a word and without their numbers leave the title page the whole report: the
        // document is that page, with no body page after it.
        const bool bodyFollows = !run.data.isEmpty();
        // Both branches leave the body font's tables built, which the key and the body need.
        // createTitlePage appends a page only if a key or body will fill it.
        if (option(run, "titlepage"))
            createTitlePage(run, run.addKey || bodyFollows);
        else
            createFontArrays(run);
        if (run.addKey)
            createKey(run, bodyFollows);
        if (bodyFollows)
            drawBody(run);
        // A save that failed (a full disk) is a failed build: its writer says so, and the older file stays.
        const bool committed = run.pdfDoc->CloseFile();
        // The reason has to be copied now, because the guard destroys the document, and its error
        // string with it, on return.
        if (!committed)
            run.writeFailure = run.pdfDoc->errorString();
        return committed;
    });
}

} // namespace PDFModule
