/*
 * Turns the gathered text into finished page texts, line by line. buildHTML starts the run and
 * writes the header, then cuts each line out by the line table, converts it, adds the blank lines
 * its end calls for and checks whether the page is full. The state shared by these steps sits in
 * the HTMLRun: body and bodyBytes for the current page, htmlPages for the finished ones. resetHTML
 * has to come before each header, and its first call also settles the values that hold for the
 * whole run.
 */
#include "output/HTMLModule.h"

#include "app/App.h"
#include "app/MethodsDisplay.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/ExportModule.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

namespace HTMLModule {

namespace {

// Both limits count UTF-8 bytes, not characters. Between them a screenplay page waits for a cue or
// a step heading; beyond the second it ends after whichever line comes next.
constexpr qsizetype pageFull = 30000;
constexpr qsizetype screenplayPageFull = 35000;

bool option(const HTMLRun& run, const char* key)
{
    return run.job.gathered.option(key);
}

bool capitalised(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

bool isCue(int element)
{
    return element == 1 || element == 3 || element == 7;
}

bool showKey(const HTMLRun& run)
{
    return option(run, "key") && OutputHost::powerViewList().ListCount() > 0 &&
           (option(run, "powerview") || option(run, "powerviewblock")) &&
           (option(run, "title") || option(run, "titlecontent") || kindIs(run, "Arc"));
}

// Positions outside the array are dropped, and marks are combined by OR, so one position can carry
// several.
void mark(QByteArray& blockMarks, int pos, HTMLRun::BlockMark which)
{
    if (pos >= 0 && pos < blockMarks.size())
        blockMarks[pos] = static_cast<char>(blockMarks[pos] | which);
}

void markBlocks(HTMLRun& run)
{
    const auto& gathered = run.job.gathered;
    QByteArray& blockMarks = run.blockMarks;
    // Valid indexes run from 0 to propsCount + 2, so positions just past the last record can still
    // be marked.
    blockMarks = QByteArray(run.propsCount + 3, 0);
    for (auto heading = gathered.stepColorDict.keyBegin(); heading != gathered.stepColorDict.keyEnd();
         ++heading)
        mark(blockMarks, *heading, HTMLRun::headingMark);
    for (const int pos : gathered.contentStartPos)
        mark(blockMarks, pos, HTMLRun::contentStartMark);
    for (const int pos : gathered.stepEndPos)
        mark(blockMarks, pos, HTMLRun::stepEndMark);
}

void startRun(HTMLRun& run)
{
    const auto& gathered = run.job.gathered;
    const int codePage = App::instance().prefs().GetInteger(QStringLiteral("ExportEncoding"));
    // Only these two code pages use the escape table; for others, accented letters and typographic
    // signs go into the page as they are.
    run.useEscapeDictionary = codePage == 1252 || codePage == 10000;
    run.addKey = showKey(run);
    if (run.addKey)
        buildKey(run);
    run.contentReOpen = false;
    run.htmlPages.clear();
    run.showPVBlock = option(run, "powerviewblock") &&
                      (kindIs(run, "Arc") || option(run, "title") || option(run, "titlecontent"));
    run.LeftMargin = kindIs(run, "Script") ? 10 : 25;
    run.pointSize = run.job.exportSize;
    run.propsCount = gathered.upperBound();
    run.outlineFont = OutputHost::titleField().TextFont;
    markBlocks(run);
}

// What follows one line: how many blank lines, and whether it ends before a cue.
struct LineEnd
{
    int blanks = 0;
    bool beforeCue = false;
};

// The carried spacing holds the spacing of the paragraph after the last paragraph end, so it applies to
// every wrapped line of that paragraph.
LineEnd lineEnd(const HTMLRun& run, int endPos, bool lastLine, bool screenplay, int& carriedSpacing)
{
    const auto& gathered = run.job.gathered;
    // endPos is the position of the line's last character; outside the recorded range it counts as
    // no break, and props is not read.
    const bool recorded = endPos >= 1 && endPos <= run.propsCount;
    const bool isBreak = recorded && gathered.props.at(endPos).isLineBreak;
    LineEnd end;
    // The format on a break belongs to the paragraph after it, so this looks ahead to the next
    // element.
    end.beforeCue = screenplay && isBreak && isCue(gathered.paragraphFormatOn(endPos).element);
    if (lastLine) {
        carriedSpacing = 0;
    } else if (isBreak && (endPos > 1 || gathered.text.startsWith(paragraphBreak))) {
        // Position 1 gets here only if the text really begins with a break, because the record
        // there can also just hold the first paragraph's format. A space before of 2 gives two
        // blank lines.
        end.blanks = gathered.paragraphFormatOn(endPos).spacebefore;
        carriedSpacing = ExportModule::getlsValue(run.job, endPos);
    }
    return end;
}

void advanceProgress(const HTMLRun& run, int lineLength)
{
    // The bar moves by one for each line in a Spotlight export, by characters in the others, and
    // not at all for Profile and Arc.
    if (kindIs(run, "Spotlight"))
        Methods::updateProgressBar(1);
    else if (!kindIs(run, "Profile") && !kindIs(run, "Arc"))
        Methods::updateProgressBar(lineLength);
}

bool splitting(const HTMLRun& run)
{
    return option(run, "html") && run.splitHTML;
}

// A page of a split run ends near its limit; an unsplit one holds the whole text and its markup.
qsizetype pageCapacity(const HTMLRun& run)
{
    return splitting(run) ? screenplayPageFull + 8192 : 2 * qsizetype(run.propsCount) + 8192;
}

bool pageEnds(const HTMLRun& run, bool screenplay, const LineEnd& end, int lineStart)
{
    if (!splitting(run) || run.bodyBytes < pageFull)
        return false;
    // At 31000 bytes a screenplay page goes on unless a cue follows or a step heading matches; at
    // 35001 it ends regardless.
    return !screenplay || run.bodyBytes > screenplayPageFull || end.beforeCue ||
           run.job.gathered.stepColorDict.contains(lineStart + 1);
}

void nextPage(HTMLRun& run, const QString& title)
{
    // The footer takes the coming page's number while pageCount still holds this one's. The body
    // has to be closed and stored before resetHTML clears it.
    buildFooter(run, run.pageCount + 1);
    run.htmlPages.append(run.body);
    resetHTML(run, false);
    ++run.pageCount;
    buildHeader(run, title);
}

} // namespace

bool kindIs(const HTMLRun& run, const char* kind)
{
    return run.job.gathered.action == QLatin1String(kind);
}

void resetHTML(HTMLRun& run, bool firstPage)
{
    withTrail("HTMLModule.resetHTML", [&] {
        run.body.clear();
        run.plainPending = {};
        run.bodyBytes = 0;
        run.contentOpen = false;
        run.paraOpen = false;
        run.renderPowerView = false;
        resetStyle(run);
        // Later pages must skip startRun, since it empties htmlPages and would lose the pages
        // already finished.
        if (firstPage)
            startRun(run);
        // The capacity of an unsplit page depends on propsCount, which startRun sets, so reserving
        // comes last.
        run.body.reserve(pageCapacity(run));
    });
}

void buildHTML(HTMLRun& run, const QString& title)
{
    withTrail("HTMLModule.buildHTML", [&] {
        const auto& gathered = run.job.gathered;
        const bool screenplay = kindIs(run, "Script") && OutputHost::scriptField().ScriptFormat;
        OutputMetrics::ElementMarginsHeld margins;
        resetHTML(run, true);
        run.pageCount = 1;
        const QString pageTitle = UtilityModule::convertText(title);
        buildHeader(run, pageTitle);
        int carriedSpacing = 0;
        for (int i = 1; i <= run.job.lines; ++i) {
            const int lineStart = run.job.nLines.at(i);
            // Positions count from 1, and the table needs an entry after the last line. Starts of
            // 1 and 41 give mid(0, 40) and an end position of 40.
            const int nextStart = run.job.nLines.at(i + 1);
            QString line = gathered.text.mid(lineStart - 1, nextStart - lineStart);
            const int lastBreak =
                gathered.lineFormatRecord(lineStart, ExportModule::getLastBreak(run.job, lineStart));
            // The capitals must not change the length, or the characters would no longer match the
            // positions of their style records.
            if (screenplay && capitalised(gathered.paragraphFormatOn(lastBreak).element))
                line = CapitalsText::keepingLength(line);
            const LineEnd end = lineEnd(run, nextStart - 1, i == run.job.lines, screenplay, carriedSpacing);
            // Counted before padLine, so that padding does not move the progress bar.
            advanceProgress(run, static_cast<int>(line.size()));
            if (kindIs(run, "Script"))
                line = ExportModule::padLine(run.job, line, i, lineStart, lastBreak);
            parseLine(run, line, lineStart);
            putLine(run);
            for (int blank = 0; blank < end.blanks; ++blank)
                putLine(run);
            // Only a double-spaced paragraph adds a line; a kind that measures no line height has none.
            if (run.job.lineHeight > 0 && carriedSpacing == run.job.lineHeight)
                putLine(run);
            if (pageEnds(run, screenplay, end, lineStart))
                nextPage(run, pageTitle);
        }
        // Zero takes the place of the next page's number, as no page follows. This last body is
        // not stored by nextPage, so it is appended here.
        buildFooter(run, 0);
        run.htmlPages.append(run.body);
    });
}

} // namespace HTMLModule
