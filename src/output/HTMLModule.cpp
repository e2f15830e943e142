#include "output/HTMLModule.h"

#include "app/App.h"
#include "app/MethodsDisplay.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

namespace HTMLModule {

namespace {

constexpr qsizetype pageFull = 30000;
constexpr qsizetype screenplayPageFull = 35000;

bool option(const char* key)
{
    return ExportModule::gathered.option(key);
}

bool capitalised(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

bool isCue(int element)
{
    return element == 1 || element == 3 || element == 7;
}

bool showKey()
{
    return option("key") && OutputHost::powerViewList().ListCount() > 0 &&
           (option("powerview") || option("powerviewblock")) &&
           (option("title") || option("titlecontent") || kindIs("Arc"));
}

void mark(int pos, BlockMark which)
{
    if (pos >= 0 && pos < blockMarks.size())
        blockMarks[pos] = static_cast<char>(blockMarks[pos] | which);
}

void markBlocks()
{
    const auto& gathered = ExportModule::gathered;
    blockMarks = QByteArray(propsCount + 3, 0);
    for (auto heading = gathered.stepColorDict.keyBegin(); heading != gathered.stepColorDict.keyEnd();
         ++heading)
        mark(*heading, headingMark);
    for (const int pos : gathered.contentStartPos)
        mark(pos, contentStartMark);
    for (const int pos : gathered.stepEndPos)
        mark(pos, stepEndMark);
}

void startRun()
{
    const auto& gathered = ExportModule::gathered;
    const int codePage = App::instance().prefs().GetInteger(QStringLiteral("ExportEncoding"));
    useEscapeDictionary = codePage == 1252 || codePage == 10000;
    addKey = showKey();
    if (addKey)
        buildKey();
    contentReOpen = false;
    htmlPages.clear();
    showPVBlock = option("powerviewblock") && (kindIs("Arc") || option("title") || option("titlecontent"));
    LeftMargin = kindIs("Script") ? 10 : 25;
    pointSize = ExportModule::exportSize;
    propsCount = gathered.upperBound();
    outlineFont = OutputHost::titleField().TextFont;
    markBlocks();
}

// What follows one line: how many blank lines, and whether it ends before a cue.
struct LineEnd
{
    int blanks = 0;
    bool beforeCue = false;
};

// The carried spacing holds the spacing of the paragraph after the last paragraph end, so it applies to
// every wrapped line of that paragraph.
LineEnd lineEnd(int endPos, bool lastLine, bool screenplay, int& carriedSpacing)
{
    const auto& gathered = ExportModule::gathered;
    const bool recorded = endPos >= 1 && endPos <= propsCount;
    const bool isBreak = recorded && gathered.props.at(endPos).isLineBreak;
    LineEnd end;
    end.beforeCue = screenplay && isBreak && isCue(gathered.props.at(endPos).element());
    if (lastLine) {
        carriedSpacing = 0;
    } else if (isBreak && (endPos > 1 || gathered.text.startsWith(paragraphBreak))) {
        end.blanks = gathered.props.at(endPos).spacebefore();
        carriedSpacing = ExportModule::getlsValue(endPos);
    }
    return end;
}

void advanceProgress(int lineLength)
{
    if (kindIs("Spotlight"))
        Methods::updateProgressBar(1);
    else if (!kindIs("Profile") && !kindIs("Arc"))
        Methods::updateProgressBar(lineLength);
}

bool splitting()
{
    return option("html") && ExportModule::splitHTML;
}

// A page of a split run ends near its limit; an unsplit one holds the whole text and its markup.
qsizetype pageCapacity()
{
    return splitting() ? screenplayPageFull + 8192 : 2 * qsizetype(propsCount) + 8192;
}

bool pageEnds(bool screenplay, const LineEnd& end, int lineStart)
{
    if (!splitting() || bodyBytes < pageFull)
        return false;
    return !screenplay || bodyBytes > screenplayPageFull || end.beforeCue ||
           ExportModule::gathered.stepColorDict.contains(lineStart + 1);
}

void nextPage(const QString& title)
{
    buildFooter(pageCount + 1);
    htmlPages.append(body);
    resetHTML(false);
    ++pageCount;
    buildHeader(title);
}

} // namespace

bool kindIs(const char* kind)
{
    return ExportModule::exportAction == QLatin1String(kind);
}

void resetHTML(bool firstPage)
{
    withTrail("HTMLModule.resetHTML", [&] {
        body.clear();
        plainPending = {};
        bodyBytes = 0;
        contentOpen = false;
        paraOpen = false;
        lastWasInFontTag = false;
        renderPowerView = false;
        needFontTag = false;
        resetStyle();
        if (firstPage)
            startRun();
        body.reserve(pageCapacity());
    });
}

void buildHTML(const QString& title)
{
    withTrail("HTMLModule.buildHTML", [&] {
        const auto& gathered = ExportModule::gathered;
        const bool screenplay = kindIs("Script") && OutputHost::scriptField().ScriptFormat;
        OutputMetrics::ElementMarginsHeld margins;
        resetHTML(true);
        pageCount = 1;
        const QString pageTitle = UtilityModule::convertText(title);
        buildHeader(pageTitle);
        int carriedSpacing = 0;
        for (int i = 1; i <= ExportModule::lines; ++i) {
            const int lineStart = ExportModule::nLines.at(i);
            const int nextStart = ExportModule::nLines.at(i + 1);
            QString line = gathered.text.mid(lineStart - 1, nextStart - lineStart);
            const int lastBreak = ExportModule::getLastBreak(lineStart);
            if (screenplay && capitalised(gathered.props.at(lastBreak).element()))
                line = CanvasField::capitalsKeepingLength(line);
            const LineEnd end = lineEnd(nextStart - 1, i == ExportModule::lines, screenplay, carriedSpacing);
            advanceProgress(static_cast<int>(line.size()));
            if (kindIs("Script"))
                line = ExportModule::padLine(line, i, lineStart, lastBreak);
            parseLine(line, lineStart);
            putLine();
            for (int blank = 0; blank < end.blanks; ++blank)
                putLine();
            if (carriedSpacing == ExportModule::lineHeight)
                putLine();
            if (pageEnds(screenplay, end, lineStart))
                nextPage(pageTitle);
        }
        buildFooter(0);
        htmlPages.append(body);
    });
}

} // namespace HTMLModule
