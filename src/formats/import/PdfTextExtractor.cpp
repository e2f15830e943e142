#include "formats/import/PdfTextExtractor.h"

#include "app/UtilityModule.h"
#include "formats/import/ImportTarget.h"
#include "formats/import/PdfBaselines.h"
#include "formats/import/PdfDualDialogue.h"
#include "formats/import/PdfTitleBlocks.h"
#include "formats/import/PopplerRunSource.h"
#include "formats/import/ScreenplayLineClassifier.h"
#include "formats/import/ScriptLineCleanup.h"
#include "platform/FailureTrail.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>

namespace {

bool isContinuedMark(const QString& text)
{
    return text.startsWith(QLatin1String("CONTINUED:"), Qt::CaseInsensitive);
}

bool isPageFurniture(const QString& text)
{
    return isContinuedMark(text) || text.compare(QLatin1String("(CONTINUED)"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("(MORE)"), Qt::CaseInsensitive) == 0 || text == QLatin1String("\r");
}

QString withoutReturns(QString text)
{
    return text.remove(u'\r');
}

// The first word of the line below would have fitted after the line above, a character to spare, short
// of the right end the page's lines reach: no wrap moved it down.
bool firstWordFitsAbove(const pdfLine& above, const pdfLine& below, int rightEnd)
{
    if (below.right <= below.x || below.text.isEmpty())
        return false;
    const double character = double(below.right - below.x) / double(below.text.size());
    const qsizetype space = below.text.indexOf(u' ');
    const qsizetype word = space < 0 ? below.text.size() : space;
    return above.right + double(word + 2) * character <= rightEnd;
}

// The line's middle stands within two of its characters of the page's: it is set centred.
bool isCentred(const pdfLine& line, double middle)
{
    const double character = double(line.right - line.x) / double(std::max<qsizetype>(line.text.size(), 1));
    return line.right > line.x && std::abs((line.x + line.right) / 2.0 - middle) <= 2 * character;
}

// A line from left of the page's middle reaching past it over another at its indent, a line of the page's
// spacing below, where the wrap moved the lower line's first word down: the wrap of a paragraph of the
// body. A title page's blocks are centred, set right or short: two centred lines of one width a line
// apart ("written by" over "Ann Writer") are a block's.
bool holdsWrappedParagraph(QList<pdfLine> lines, double middle)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const pdfLine& a, const pdfLine& b) { return a.y > b.y; });
    int spacing = 0;
    int rightEnd = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        rightEnd = std::max(rightEnd, lines.at(k).right);
        const int gap = k > 0 ? lines.at(k - 1).y - lines.at(k).y : 0;
        if (gap > 1 && (spacing == 0 || gap < spacing))
            spacing = gap;
    }
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const pdfLine& above = lines.at(k - 1);
        const pdfLine& below = lines.at(k);
        if (std::abs(above.x - below.x) <= 1 && above.x < middle && above.right > middle &&
            above.y - below.y <= spacing + 1 && !(isCentred(above, middle) && isCentred(below, middle)) &&
            !firstWordFitsAbove(above, below, rightEnd))
            return true;
    }
    return false;
}

// The lines of the left margin from the top down.
QList<pdfLine> linesAtLeft(QList<pdfLine> lines, int left)
{
    lines.removeIf([left](const pdfLine& line) { return line.x > left + 1; });
    std::stable_sort(lines.begin(), lines.end(),
                     [](const pdfLine& a, const pdfLine& b) { return a.y > b.y; });
    return lines;
}

// Two lines of the left margin, the one right under the other, stand a blank line apart as the body's
// paragraphs do; a title page's blocks stand wider apart.
bool holdsParagraphsAtLeft(const QList<pdfLine>& lines, int left)
{
    const QList<pdfLine> atLeft = linesAtLeft(lines, left);
    for (qsizetype k = 1; k < atLeft.size(); ++k) {
        const double height = std::max(atLeft.at(k - 1).height, atLeft.at(k).height);
        const int gap = atLeft.at(k - 1).y - atLeft.at(k).y;
        if (height > 0 && gap >= 1.5 * height && gap <= 3 * height)
            return true;
    }
    return false;
}

// Two lines of the left margin a line apart, both ending short of the page's middle: no wrap set them, as
// it sets a body's paragraph, but a title page's block ("Written by" over its writer's name).
bool holdsBlockAtLeft(const QList<pdfLine>& lines, int left, double middle)
{
    const QList<pdfLine> atLeft = linesAtLeft(lines, left);
    for (qsizetype k = 1; k < atLeft.size(); ++k) {
        const pdfLine& above = atLeft.at(k - 1);
        const pdfLine& below = atLeft.at(k);
        const double height = std::max(above.height, below.height);
        const int gap = above.y - below.y;
        if (height > 0 && gap > 1 && gap < 1.5 * height && above.right > above.x && above.right < middle &&
            below.right > below.x && below.right < middle)
            return true;
    }
    return false;
}

// A title page's title is set centred or right of the middle, where no page number stands.
bool setAsTitle(const pdfLine& line, double middle)
{
    const QString text = line.text.trimmed();
    return (isCentred(line, middle) || line.x >= middle) && !ScriptLineCleanup::isNumberLine(text, false) &&
           !isPageFurniture(text);
}

// Where the leftmost of the lines starts.
int leftOf(const QList<pdfLine>& lines)
{
    return std::min_element(lines.cbegin(), lines.cend(),
                            [](const pdfLine& a, const pdfLine& b) { return a.x < b.x; })
        ->x;
}

// A title page's lines name things, as its title, its writers and their address do: none of them is a
// sentence in small letters that ends with its stop, as an outline's text is.
bool endsNoSentence(const QList<pdfLine>& lines)
{
    return std::none_of(lines.cbegin(), lines.cend(), [](const pdfLine& line) {
        const QString text = line.text.trimmed();
        return PdfLineAssembler::endsSentence(text) && !text.endsWith(u':') &&
               std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLower(); });
    });
}

// A title page's words stand in blocks centred or set right of the middle, and in blocks at the left
// margin (the writer's address); a body's lines also start at the indents of cues and speeches. A page
// of left blocks alone, a page number aside, is a title page where two of its lines make a block, or
// unless they stand as the body's paragraphs.
bool setAsTitlePage(const QList<pdfLine>& lines, double middle)
{
    const int left = leftOf(lines);
    bool titled = false;
    for (const pdfLine& line : lines) {
        const bool centred = isCentred(line, middle);
        if (!centred && line.x > left + 1 && line.x < middle)
            return false;
        titled = titled || setAsTitle(line, middle);
    }
    return titled || holdsBlockAtLeft(lines, left, middle) || !holdsParagraphsAtLeft(lines, left);
}

} // namespace

PdfTextExtractor::PdfTextExtractor(bool importOutline, ImportTarget& progress) : progress(progress)
{
    assembly.importOutline = importOutline;
}

QString PdfTextExtractor::GetPDFText(const QString& path, bool importOutline, ImportTarget& progress,
                                     QStringList& stepTitles)
{
    return withTrail("ImportModule.GetPDFText", [&] {
        const PopplerRunSource source(path);
        PdfTextExtractor extractor(importOutline, progress);
        const QString text = extractor.extract(source);
        stepTitles = extractor.stepTitles();
        return text;
    });
}

QStringList PdfTextExtractor::stepTitles() const
{
    QStringList titles;
    for (const QString& title : assembly.stepTitles)
        titles << UtilityModule::convertText(title);
    return titles;
}

QString PdfTextExtractor::extract(const PdfRunSource& source)
{
    switch (source.access()) {
    case PdfRunSource::Access::Unreadable:
        return QStringLiteral("<NOT A PDF>");
    case PdfRunSource::Access::Locked:
        return QStringLiteral("<PASSWORD REQUIRED>");
    case PdfRunSource::Access::CopyForbidden:
        return QStringLiteral("<EXTRACTION NOT ALLOWED>");
    case PdfRunSource::Access::Open:
        break;
    }
    const int pages = source.pageCount();
    progress.beginProgress(pages);
    // The band is found on the last two pages, or an outline's one page, which are read once: they wait here
    // for their turn.
    const int firstKept = std::max(1, pages - 1);
    QList<PdfPage> kept;
    for (int page = firstKept; page <= pages; ++page)
        kept.append(source.page(page));
    if (pages >= 2)
        assembly.band =
            PdfHeaderBand::find(kept.first().runs, kept.last().runs, pages, assembly.importOutline);
    else if (pages == 1 && assembly.importOutline)
        assembly.band = PdfHeaderBand::findOverFirstStep(kept.first().runs);
    const auto statusBack = qScopeGuard([this] { progress.endProgress(); });
    for (int page = 1; page <= pages; ++page)
        readPage(page >= firstKept ? std::move(kept[page - firstKept]) : source.page(page), page, pages);
    return UtilityModule::convertText(assembly.resultText);
}

void PdfTextExtractor::readPage(const PdfPage& read, int page, int pages)
{
    progress.advanceProgress();
    QList<PdfRun> runs = PdfBaselines::ordered(read.runs);
    PdfDualDialogue::markColumns(runs, read.width / 2);
    placeRuns(runs);
    if (pageLines.isEmpty())
        return;
    assembly.titlePage =
        page == 1 && pages > 1 && (isTitlePage(read.width) || readsAsTitleBlocks(runs, read.width));
    assembly.page = page;
    const PdfLineAssembler::PageEnd end = PdfLineAssembler::assemblePageLines(pageLines, assembly);
    baselineY = end.previousY;
    pendingX = end.lastX;
    pendingY = end.lastY;
    lineStartX = 0;
}

void PdfTextExtractor::placeRuns(const QList<PdfRun>& runs)
{
    pageLines.clear();
    for (const PdfRun& run : runs)
        placeRun(run);
    if (!lineBuffer.isEmpty())
        closeLine(pendingX, pendingY);
}

// The first page's lines read again with its blocks set side by side apart (PdfTitleBlocks), from the
// extraction's first state, as the page was read: kept where they are a title page's, else read again as
// they were.
bool PdfTextExtractor::readsAsTitleBlocks(const QList<PdfRun>& runs, double pageWidth)
{
    QList<PdfRun> blocks = runs;
    if (!PdfTitleBlocks::markColumns(blocks, pageWidth / 2))
        return false;
    startLinesAfresh();
    placeRuns(blocks);
    if (isTitlePage(pageWidth))
        return true;
    startLinesAfresh();
    placeRuns(runs);
    return false;
}

void PdfTextExtractor::startLinesAfresh()
{
    lineBuffer.clear();
    lineStartX = lastRunX = lastRunWidth = baselineY = pendingX = pendingY = 0;
    lineColumn = 0;
    lineHeight = 0;
    lineBold = true;
    markY.reset();
}

void PdfTextExtractor::placeRun(const PdfRun& run)
{
    QString text = run.text == QString(QChar(0)) ? QStringLiteral(" ") : run.text;
    const int x = qRound(run.x);
    const int y = qRound(run.y);
    if (joinsMark(text, run.spaceBefore, y))
        return;
    if (lineStartX == 0)
        lineStartX = x;
    const int dy = std::abs(y - baselineY);
    // The right column of speeches set side by side begins a line of its own on the left one's baseline.
    const bool opensColumn = run.column != lineColumn && dy <= 1 && !lineBuffer.isEmpty();
    if (opensColumn) {
        closeLine(lineStartX, baselineY);
        lineStartX = x;
    }
    // Rounded positions can shrink a proportional font's narrow space below the space width; the
    // reader's own word spaces are kept whatever the gap measures.
    const bool gap = run.spaceBefore || x >= lastRunX + lastRunWidth + qRound(run.spaceWidth);
    if (dy <= 1 && !opensColumn)
        noteSentenceGap(x - lastRunX - lastRunWidth, run.spaceWidth);
    if (dy <= 1 && gap && !opensColumn && !text.startsWith(u' '))
        text.prepend(u' ');
    // A run one unit above the baseline stays on the line; one unit below starts a new one, and so does
    // one further above, drawn after the lines under it.
    const bool startsLine = y > baselineY + 1 || y < baselineY;
    if (startsLine)
        closeLine(lineStartX, baselineY);
    lineColumn = run.column;
    placeText(text, x, y, dy, run.bold);
    lineHeight = std::max(lineHeight, run.height);
    lineBold = lineBold && run.bold;
    if (isPageFurniture(text)) {
        if (isContinuedMark(text) && lineBuffer.endsWith(text))
            markY = y;
        return;
    }
    if (startsLine)
        lineStartX = x;
    lastRunX = x;
    baselineY = y;
    lastRunWidth = qRound(run.width);
    if (!lineBuffer.isEmpty() && !text.isEmpty()) {
        pendingX = lineStartX;
        pendingY = y;
    }
}

// A gap of two spaces after a full stop on the line, less than a scene number's column of three: the
// writer types two spaces after a sentence.
void PdfTextExtractor::noteSentenceGap(int gap, double spaceWidth)
{
    if (spaceWidth > 0 && gap >= 1.5 * spaceWidth && gap < 2.5 * spaceWidth &&
        PdfLineAssembler::endsSentence(lineBuffer.trimmed()))
        assembly.twoSpacedSentences = true;
}

// A mark leaves the baseline where it was, so the words after "CONTINUED:" on its own baseline (its count,
// "(2)") would make a line of their own: they stay with the mark.
bool PdfTextExtractor::joinsMark(const QString& text, bool spaced, int y)
{
    if (!markY || std::abs(y - *markY) > 1)
        return false;
    if (spaced && !text.startsWith(u' '))
        lineBuffer += u' ';
    lineBuffer += text;
    return true;
}

// The runs come along each baseline from left to right (PdfBaselines): one back to the left of the last
// on its baseline meets a baseline the page before left, and begins a line of its own.
void PdfTextExtractor::placeText(const QString& text, int x, int y, int dy, bool bold)
{
    if (dy == 0 && x < lastRunX) {
        closeLine(lineStartX, baselineY);
        lineBuffer = text;
    } else if (dy == 1 && x < lastRunX) {
        const QString own = withoutReturns(text);
        if (!own.isEmpty())
            pageLines.append({.text = own, .x = x, .y = y, .bold = bold});
    } else {
        lineBuffer += text;
    }
}

// A script's first page without a scene heading, with the script on the pages after it, and set as a
// title page is set: blocks centred or set right, and any block left at the page's left margin; no line
// at another indent of the body (a cue's, a speech's) and no paragraph of the body wrapped on it. An
// outline's paragraphs all stand at the left margin, as a title page's address block may: its title page
// holds a title set centred or right, or a block set at the left that no wrap set and no sentence.
bool PdfTextExtractor::isTitlePage(double pageWidth) const
{
    const auto titled = [&](const pdfLine& line) { return setAsTitle(line, pageWidth / 2); };
    return (!assembly.importOutline || std::any_of(pageLines.cbegin(), pageLines.cend(), titled) ||
            (holdsBlockAtLeft(pageLines, leftOf(pageLines), pageWidth / 2) && endsNoSentence(pageLines))) &&
           std::none_of(pageLines.cbegin(), pageLines.cend(),
                        [](const pdfLine& line) {
                            return ScreenplayLineClassifier::opensScene(
                                ScriptLineCleanup::withoutSceneNumbers(line.text.trimmed()));
                        }) &&
           setAsTitlePage(pageLines, pageWidth / 2) && !holdsWrappedParagraph(pageLines, pageWidth / 2);
}

void PdfTextExtractor::closeLine(int x, int y)
{
    markY.reset();
    const QString text = withoutReturns(std::exchange(lineBuffer, QString()));
    assembly.lastLineText = text;
    if (!text.isEmpty())
        pageLines.append({text, x, y, lastRunX + lastRunWidth, lineColumn, lineHeight, lineBold});
    lineHeight = 0;
    lineBold = true;
}
