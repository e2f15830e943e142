#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

#include <QScopeGuard>

namespace PDFModule {

namespace {

constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int transition = 6;
constexpr int shot = 7;

bool option(const char* key)
{
    return ExportModule::gathered.option(key);
}

bool isKind(const char* kind)
{
    return ExportModule::exportAction.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

// The bookmark's title: the heading as gathered, a step number's placeholder made a space.
QString bookmarkTitle(QString line)
{
    return line.replace(QChar(0), QLatin1Char(' ')).trimmed();
}

bool drawnInCapitals(int breakPos)
{
    const int element = ExportModule::gathered.props.at(breakPos).element();
    return scriptMode &&
           (element == sceneHeading || element == character || element == transition || element == shot);
}

// A paragraph ends at b: its record is a break, and position 1 only when the text starts with one.
bool isParagraphBreak(int b)
{
    return b >= 1 && b <= propsCount && ExportModule::gathered.props.at(b).isLineBreak &&
           (b != 1 || data.startsWith(QChar(13)));
}

void advanceProgress(const QString& line)
{
    if (!App::instance().hasMainWindowHost() || isKind("Profile") || isKind("Arc"))
        return;
    Methods::updateProgressBar(isKind("Spotlight") ? 1 : int(line.size()));
}

// Draws the laid-out lines page by page, a bookmark at every step heading.
void drawLines()
{
    const int startY = getHeaderOffset() + TopMargin + textAscent;
    int y = startY;
    int spacingExtra = getlsValue(1, false);
    for (int i = 1; i <= lines; ++i) {
        const int s = nLines.at(i);
        const int e = nLines.at(i + 1);
        QString line = data.mid(s - 1, e - s);
        const int page = PageAtLine.at(i);
        if (showBookmarks && ExportModule::gathered.stepColorDict.contains(s)) {
            const int handle = pdfDoc->AddBookmark(bookmarkTitle(line), -1, page + pageOffset, true);
            pdfDoc->SetBookmarkDest(handle, 0, 0, y - lineheight, 0, 0);
        }
        const int lastBreak = ExportModule::getLastBreak(s);
        // Capitals that keep the line's length, so each character keeps its record.
        if (drawnInCapitals(lastBreak))
            line = CanvasField::capitalsKeepingLength(line);
        advanceProgress(line);
        const bool firstOfPage = i == 1 || PageAtLine.at(i - 1) < page;
        if (firstOfPage && showHeader)
            createHeader(page);
        if (firstOfPage)
            renderPageTop(s, i, y);
        renderLine(line, s, y, lastBreak, i);
        const bool lastOfPage = i < lines && PageAtLine.at(i) < PageAtLine.at(i + 1);
        if (lastOfPage)
            renderPageBottom(y + lineheight, e, i + 1);
        if ((lastOfPage || i == lines) && showFooter)
            createFooter(page);
        const int b = e - 1;
        const bool paragraphEnds = isParagraphBreak(b);
        const int spaceBefore = i < lines && !lastOfPage && paragraphEnds
                                    ? ExportModule::gathered.props.at(b).spacebefore() * lineheight
                                    : 0;
        if (i < lines && paragraphEnds)
            spacingExtra = getlsValue(b, false);
        if (lastOfPage) {
            // The next line's page is opened before that line is drawn.
            y = startY;
            pdfDoc->EndPage();
            pdfDoc->Append();
        } else if (i == lines) {
            pdfDoc->EndPage();
        } else {
            y += lineheight + spaceBefore + spacingExtra;
        }
    }
}

} // namespace

void resetPDF()
{
    withTrail("PDFModule.resetPDF", [] {
        addKey = option("key") && OutputHost::powerViewList().ListCount() > 0 &&
                 (option("powerview") || option("powerviewblock")) &&
                 (option("title") || option("titlecontent") || isKind("Arc"));
        scriptMode = isKind("Script") && OutputHost::scriptField().ScriptFormat;
        showPVBlock =
            option("powerviewblock") && (isKind("Arc") || option("title") || option("titlecontent"));
        showHeader = (option("header") || isKind("Spotlight")) && !ExportModule::exportHText.isEmpty();
        showFooter = option("footer") && !ExportModule::exportFText.isEmpty();
        showBookmarks = option("bookmarks") || isKind("Spotlight") || isKind("Arc") || isKind("Profile") ||
                        isKind("Tasks");
        smartBreaks = scriptMode && OutputHost::scriptField().SmartBreaks;
        firstPage =
            isKind("Script") ? App::instance().prefs().GetInteger(QStringLiteral("ScriptHFirstPage")) : 1;
        propsCount = ExportModule::gathered.upperBound();
        data = ExportModule::gathered.text;
        setMargins();
        renderPowerView = false;
        pageOffset = 0;
    });
}

bool buildPDF()
{
    return withTrail("PDFModule.buildPDF", [] {
        resetPDF();
        if (!createDocument())
            return false;
        const auto release = qScopeGuard([] { pdfDoc.reset(); });
        if (option("titlepage"))
            createTitlePage();
        else
            createFontArrays();
        if (addKey)
            createKey();
        hOffset = option("header") ? OutputMetrics::textHeight(fontName, hSize) + 20 : 0;
        fOffset = option("footer") ? OutputMetrics::textHeight(fontName, fSize) + 40 : 0;
        pdfWrap();
        if (isKind("Spotlight") && App::instance().hasMainWindowHost())
            OutputHost::setProgressMaximum(lines);
        drawLines();
        // A save that failed (a full disk) is a failed build: its writer says so, and the older file stays.
        ExportModule::exportCommitted = pdfDoc->CloseFile();
        if (!ExportModule::exportCommitted)
            ExportModule::exportWriteFailure = pdfDoc->errorString();
        return ExportModule::exportCommitted;
    });
}

} // namespace PDFModule
