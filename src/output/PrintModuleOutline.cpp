/*
 * Turns the ticked rows of the outline into the run's gathered text, style records, step ends and
 * step colours. For each row it appends, in reading order, the PowerView headings, the title and
 * the text, as the options ask. A paragraph's closing break carries the format of the paragraph
 * after it, so the code looks ahead with setBreakProps before writing that break, and the
 * look-ahead's results live in run.gathered until the next reset.
 */
#include "output/PrintModule.h"

#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/StatusBarTarget.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/OutputHost.h"
#include "output/ReportJob.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

namespace PrintModule {

namespace {

// The carriage return that ends a paragraph in the gathered text.
const QChar B(13);
constexpr int titleColumn = 1;
constexpr int titleStyleColumn = 2;

bool titles(const PrintRun& run)
{
    return run.gathered.option("titlecontent") || run.gathered.option("title");
}

bool texts(const PrintRun& run)
{
    return run.gathered.option("titlecontent") || run.gathered.option("content");
}

bool parentAt(const PrintRun& run, int row)
{
    return run.gathered.option("parent") && run.gathered.PVParentDict.contains(row);
}

bool subAt(const PrintRun& run, int row)
{
    return run.gathered.option("sub") && run.gathered.PVSubDict.contains(row);
}

int countedLength(const QString& text)
{
    // Breaks do not count toward the progress total: "ab", a return and "cd" count as 4.
    return static_cast<int>(text.size() - text.count(B));
}

void sizeProgress(const PrintRun& run, const Listbox& steps, const QList<bool>& ticks, int column, int passes)
{
    int total = 0;
    for (int row = 0; row < steps.ListCount(); ++row) {
        if (!ReportJob::ticked(ticks, row))
            continue;
        if (titles(run))
            total += countedLength(steps.Cell(row, titleColumn));
        if (texts(run))
            total += countedLength(steps.Cell(row, column));
    }
    // The total covers all passes over the text; printOutline asks for one in a preview and two in
    // a print.
    OutputHost::host().statusBar().setMaximum(passes * total);
}

// A heading between a block heading and the text its look-ahead found keeps its second break neutral.
void appendHeading(PrintRun& run, int row, const QString& name, bool block, int column, int last)
{
    // Positions are taken from the bound before anything is appended. With p0 at 10 and the name
    // "Act", the name fills 11 to 13, the breaks 14 and 15, and the step ends at 15.
    const int p0 = run.gathered.upperBound();
    QString style =
        GatheredText::headingRecord() + GatheredText::plainBreakRecord(static_cast<int>(name.size()) + 1);
    if (run.gathered.option("content")) {
        setBreakProps(run, row, column, last);
        // Any heading up to the row where text was found would come between, so the look-ahead's
        // format is dropped. The heading's own kind is tested without its option, which is already
        // on when this function is called.
        for (int j = row + 1; j <= run.gathered.stepFound; ++j) {
            const bool heading = block ? run.gathered.PVParentDict.contains(j) || subAt(run, j)
                                       : run.gathered.PVSubDict.contains(j) || parentAt(run, j);
            if (heading) {
                resetBreakProps(run);
                break;
            }
        }
        style +=
            run.gathered.nextParagraphRecord(static_cast<int>(name.size()) + 2, run.gathered.nextElement);
    } else {
        style += GatheredText::plainBreakRecord(static_cast<int>(name.size()) + 2);
    }
    run.gathered.stepColorDict.insert(p0 + 1, QColor(255, 255, 255));
    setProps(run, name + B + B, style);
    addStepEnd(run, p0 + static_cast<int>(name.size()) + 2);
}

void appendTitle(PrintRun& run, const Listbox& steps, int row, int column)
{
    Methods::updateProgressBar(static_cast<int>(steps.Cell(row, titleColumn).size()));
    resetStyle(run, steps, row, titleStyleColumn, true);
    // Taken before the number label is added, so the step's colour begins at the label when there
    // is one.
    const int start = run.gathered.upperBound() + 1;
    if (run.gathered.option("numbering")) {
        // Numbers follow the row in the outline, not the count of ticked rows: ticking only rows 0
        // and 4 prints 1 and 5.
        const QString label =
            QString::number(row + 1) + (run.useCustomFont ? QString(QChar(0)) + u' ' : QStringLiteral(". "));
        setProps(run, label, run.gathered.numberLabelRecord());
    }
    resetStyle(run, steps, row, titleStyleColumn, false);
    QString title = steps.Cell(row, titleColumn);
    // The capitals must keep the text's length, because the records parsed from the style column
    // match it character by character.
    if (run.gathered.option("uppercase") || OutputHost::titleField().SlugFormat)
        title = CapitalsText::keepingLength(title);
    QString records = parseStyle(run, steps.Cell(row, titleStyleColumn), !run.gathered.boldValue.isEmpty(),
                                 !run.gathered.underlineValue.isEmpty(), !run.gathered.colorValue.isEmpty());
    run.gathered.dropDoubledBreak(title);
    // Measured before the closing breaks are added: with the bound at 20 and a title of 5
    // characters the step ends at 26, the place of the first break.
    const int stepEnd = run.gathered.upperBound() + static_cast<int>(title.size()) + 1;
    if (run.gathered.option("titlecontent")) {
        // The row's own text follows its title here, so the look-ahead is confined to this one
        // row.
        setBreakProps(run, row, column, row);
        title += B;
        // Record positions count within the appended piece and include the break just added: after
        // "Act" the first break is 4 and the second 5.
        records += GatheredText::plainBreakRecord(static_cast<int>(title.size()));
        title += B;
        records += run.gathered.nextParagraphRecord(static_cast<int>(title.size()), run.gathered.nextElement);
    } else if (!title.trimmed().isEmpty()) {
        title += QString(2, B);
    }
    run.gathered.stepColorDict.insert(start, OutputHost::pvColor(row));
    addStepEnd(run, stepEnd);
    // An empty title appends no text, though its colour and step end have been recorded above.
    if (!title.isEmpty())
        setProps(run, title, records);
}

// Whether a PowerView heading will stand between this row's text and the next text found after it.
bool headingAhead(const PrintRun& run, int row)
{
    if (run.gathered.option("titlecontent") || !(run.gathered.option("parent") || run.gathered.option("sub")))
        return false;
    // Relies on stepFound from the setBreakProps call just before; the current row is left out,
    // since its headings already stand above its text.
    for (int r = run.gathered.stepFound; r > row; --r)
        if (parentAt(run, r) || subAt(run, r))
            return true;
    return false;
}

void appendText(PrintRun& run, const Listbox& steps, int row, int column, int last)
{
    QString text = steps.Cell(row, column);
    Methods::updateProgressBar(static_cast<int>(text.size()));
    // Returns before any position is recorded, so a row without text adds neither a content start
    // nor a step end.
    if (text.isEmpty())
        return;
    // The column after the text holds its style records, which is why column + 1 is read.
    QString records = steps.Cell(row, column + 1);
    run.gathered.joinStepText(text);
    bool ahead = false;
    if (row < last && run.gathered.option("content")) {
        // Must run before headingAhead, which reads the row found here. On the last row there is
        // nothing to look for.
        setBreakProps(run, row + 1, column, last);
        ahead = headingAhead(run, row);
    }
    const int p0 = run.gathered.upperBound();
    run.gathered.contentStartPos.append(p0 + 1);
    const int stepEnd = p0 + static_cast<int>(text.size()) + 1;
    if (!run.gathered.option("titlecontent") && !ahead) {
        text += B;
        // A script's step ends in a single break that already opens the next paragraph. Other jobs
        // add a plain break and a second one for the next paragraph, which leaves a blank line
        // between steps.
        if (run.gathered.action == QLatin1String("Script")) {
            records +=
                run.gathered.nextParagraphRecord(static_cast<int>(text.size()), run.gathered.nextElement);
        } else {
            records += GatheredText::plainBreakRecord(static_cast<int>(text.size()));
            text += B;
            records += run.gathered.nextParagraphRecord(static_cast<int>(text.size()), QStringLiteral("0"));
        }
    } else {
        text += QString(2, B);
    }
    setProps(run, text, records);
    addStepEnd(run, stepEnd);
}

void appendStep(PrintRun& run, const Listbox& steps, int row, int column, int last)
{
    if (parentAt(run, row))
        appendHeading(run, row, run.gathered.PVParentDict.value(row), true, column, last);
    if (subAt(run, row))
        appendHeading(run, row, run.gathered.PVSubDict.value(row), false, column, last);
    if (titles(run))
        appendTitle(run, steps, row, column);
    if (texts(run))
        appendText(run, steps, row, column, last);
}

} // namespace

void buildOutlineData(PrintRun& run, int column, int passes)
{
    withTrail("PrintModule.buildOutlineData", [&] {
        const Listbox& steps = OutputHost::outlineList();
        const int last = steps.ListCount() - 1;
        sizeProgress(run, steps, run.printSteps, column, passes);
        for (int row = 0; row <= last; ++row) {
            // Clears the previous row's look-ahead, so that a row which makes none of its own does
            // not take over an old format.
            resetBreakProps(run);
            if (ReportJob::ticked(run.printSteps, row))
                appendStep(run, steps, row, column, last);
        }
        // Runs once after the loop, because the last step was also appended with closing breaks
        // and nothing follows it.
        chopPropsBreak(run);
    });
}

} // namespace PrintModule
