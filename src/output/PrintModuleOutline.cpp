#include "output/PrintModule.h"

#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/StatusBarTarget.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/ReportJob.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

namespace PrintModule {

namespace {

const QChar B(13);
constexpr int titleColumn = 1;
constexpr int titleStyleColumn = 2;

bool titles()
{
    return gathered.option("titlecontent") || gathered.option("title");
}

bool texts()
{
    return gathered.option("titlecontent") || gathered.option("content");
}

bool parentAt(int row)
{
    return gathered.option("parent") && gathered.PVParentDict.contains(row);
}

bool subAt(int row)
{
    return gathered.option("sub") && gathered.PVSubDict.contains(row);
}

int countedLength(const QString& text)
{
    return static_cast<int>(text.size() - text.count(B));
}

void sizeProgress(const Listbox& steps, const QList<bool>& ticks, int column, int passes)
{
    int total = 0;
    for (int row = 0; row < steps.ListCount(); ++row) {
        if (!ReportJob::ticked(ticks, row))
            continue;
        if (titles())
            total += countedLength(steps.Cell(row, titleColumn));
        if (texts())
            total += countedLength(steps.Cell(row, column));
    }
    OutputHost::host().statusBar().setMaximum(passes * total);
}

// A heading between a block heading and the text its look-ahead found keeps its second break neutral.
void appendHeading(int row, const QString& name, bool block, int column, int last)
{
    const int p0 = gathered.upperBound();
    QString style =
        GatheredText::headingRecord() + GatheredText::plainBreakRecord(static_cast<int>(name.size()) + 1);
    if (gathered.option("content")) {
        setBreakProps(row, column, last);
        for (int j = row + 1; j <= gathered.stepFound; ++j) {
            const bool heading = block ? gathered.PVParentDict.contains(j) || subAt(j)
                                       : gathered.PVSubDict.contains(j) || parentAt(j);
            if (heading) {
                resetBreakProps();
                break;
            }
        }
        style += gathered.nextParagraphRecord(static_cast<int>(name.size()) + 2, gathered.nextElement);
    } else {
        style += GatheredText::plainBreakRecord(static_cast<int>(name.size()) + 2);
    }
    gathered.stepColorDict.insert(p0 + 1, QColor(255, 255, 255));
    setProps(name + B + B, style);
    addStepEnd(p0 + static_cast<int>(name.size()) + 2);
}

void appendTitle(const PrintRun& run, const Listbox& steps, int row, int column)
{
    Methods::updateProgressBar(static_cast<int>(steps.Cell(row, titleColumn).size()));
    resetStyle(steps, row, titleStyleColumn, true);
    const int start = gathered.upperBound() + 1;
    if (gathered.option("numbering")) {
        const QString label =
            QString::number(row + 1) + (run.useCustomFont ? QString(QChar(0)) + u' ' : QStringLiteral(". "));
        setProps(label, gathered.numberLabelRecord());
    }
    resetStyle(steps, row, titleStyleColumn, false);
    QString title = steps.Cell(row, titleColumn);
    if (gathered.option("uppercase") || OutputHost::titleField().SlugFormat)
        title = CanvasField::capitalsKeepingLength(title);
    QString records = parseStyle(steps.Cell(row, titleStyleColumn), !gathered.boldValue.isEmpty(),
                                 !gathered.underlineValue.isEmpty(), !gathered.colorValue.isEmpty());
    gathered.dropDoubledBreak(title);
    const int stepEnd = gathered.upperBound() + static_cast<int>(title.size()) + 1;
    if (gathered.option("titlecontent")) {
        setBreakProps(row, column, row);
        title += B;
        records += GatheredText::plainBreakRecord(static_cast<int>(title.size()));
        title += B;
        records += gathered.nextParagraphRecord(static_cast<int>(title.size()), gathered.nextElement);
    } else if (!title.trimmed().isEmpty()) {
        title += QString(2, B);
    }
    gathered.stepColorDict.insert(start, OutputHost::pvColor(row));
    addStepEnd(stepEnd);
    if (!title.isEmpty())
        setProps(title, records);
}

// Whether a PowerView heading will stand between this row's text and the next text found after it.
bool headingAhead(int row)
{
    if (gathered.option("titlecontent") || !(gathered.option("parent") || gathered.option("sub")))
        return false;
    for (int r = gathered.stepFound; r > row; --r)
        if (parentAt(r) || subAt(r))
            return true;
    return false;
}

void appendText(const Listbox& steps, int row, int column, int last)
{
    QString text = steps.Cell(row, column);
    Methods::updateProgressBar(static_cast<int>(text.size()));
    if (text.isEmpty())
        return;
    QString records = steps.Cell(row, column + 1);
    gathered.dropDoubledBreak(text);
    bool ahead = false;
    if (row < last && gathered.option("content")) {
        setBreakProps(row + 1, column, last);
        ahead = headingAhead(row);
    }
    const int p0 = gathered.upperBound();
    gathered.contentStartPos.append(p0 + 1);
    const int stepEnd = p0 + static_cast<int>(text.size()) + 1;
    if (!gathered.option("titlecontent") && !ahead) {
        text += B;
        if (gathered.action == QLatin1String("Script")) {
            records += gathered.nextParagraphRecord(static_cast<int>(text.size()), gathered.nextElement);
        } else {
            records += GatheredText::plainBreakRecord(static_cast<int>(text.size()));
            text += B;
            records += gathered.nextParagraphRecord(static_cast<int>(text.size()), QStringLiteral("0"));
        }
    } else {
        text += QString(2, B);
    }
    setProps(text, records);
    addStepEnd(stepEnd);
}

void appendStep(const PrintRun& run, const Listbox& steps, int row, int column, int last)
{
    if (parentAt(row))
        appendHeading(row, gathered.PVParentDict.value(row), true, column, last);
    if (subAt(row))
        appendHeading(row, gathered.PVSubDict.value(row), false, column, last);
    if (titles())
        appendTitle(run, steps, row, column);
    if (texts())
        appendText(steps, row, column, last);
}

} // namespace

void buildOutlineData(const PrintRun& run, int column, int passes)
{
    withTrail("PrintModule.buildOutlineData", [&] {
        const Listbox& steps = OutputHost::outlineList();
        const int last = steps.ListCount() - 1;
        sizeProgress(steps, run.printSteps, column, passes);
        for (int row = 0; row <= last; ++row) {
            resetBreakProps();
            if (ReportJob::ticked(run.printSteps, row))
                appendStep(run, steps, row, column, last);
        }
        chopPropsBreak();
    });
}

} // namespace PrintModule
