#include "output/ExportModule.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/PrefContainer.h"
#include "app/StatusBarTarget.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

namespace ExportModule {

namespace {

const QChar B(13);
// Stand-ins the HTML writer draws itself: an empty step title, an empty script in a PowerView block.
const QChar emptyTitleMark(4);
const QChar emptyScriptMark(5);
constexpr int titleColumn = 1;
constexpr int titleStyleColumn = 2;

int countedLength(const QString& text)
{
    return static_cast<int>(text.size() - text.count(B));
}

QString pageMarginRecord(int position)
{
    const PrefContainer& prefs = App::instance().prefs();
    return QString::number(position) + QStringLiteral("|0000000000000010000") +
           prefs.GetString(QStringLiteral("LM")) + prefs.GetString(QStringLiteral("RM")) + QChar(0xAC);
}

// One run of the gatherer over the step list. stepEnd carries over from row to row: a block heading
// under "content" lists the last one again.
class OutlineWalk
{
public:
    OutlineWalk(const ExportJob& job, int column, int passes)
        : exportSteps(job.exportSteps), steps(OutputHost::outlineList()), column(column),
          last(steps.ListCount() - 1), scheduleOrFdx(gathered.option("sex") || gathered.option("fdx"))
    {
        sizeProgress(passes);
    }

    void run()
    {
        for (int row = 0; row <= last; ++row) {
            resetBreakProps();
            if (ticked(row))
                appendStep(row);
        }
        // A Final Draft script keeps the empty paragraphs at its end, each a Paragraph of its own: only the
        // break the walk added after the last text goes.
        if (gathered.option("fdx"))
            gathered.dropEndingBreak();
        else
            chopPropsBreak();
    }

private:
    bool titles() const { return gathered.option("titlecontent") || gathered.option("title"); }
    bool texts() const { return gathered.option("titlecontent") || gathered.option("content"); }

    void sizeProgress(int passes)
    {
        int length = 0;
        for (int row = 0; row <= last; ++row) {
            if (!ticked(row))
                continue;
            if (!scheduleOrFdx && titles())
                length += countedLength(steps.Cell(row, titleColumn));
            if (scheduleOrFdx || texts())
                length += countedLength(steps.Cell(row, column));
        }
        int total = passes * length;
        if ((gathered.option("pdf") || gathered.option("fdx")) && gathered.option("titlepage"))
            total += static_cast<int>(OutputHost::titlePageField().Text().size());
        OutputHost::host().statusBar().setMaximum(total);
    }

    void appendStep(int row)
    {
        if (!scheduleOrFdx) {
            if (gathered.option("parent") && gathered.PVParentDict.contains(row))
                appendHeading(row, gathered.PVParentDict.value(row), true);
            if (gathered.option("sub") && gathered.PVSubDict.contains(row))
                appendHeading(row, gathered.PVSubDict.value(row), false);
            if (titles())
                appendTitle(row);
        }
        if (scheduleOrFdx || texts())
            appendText(row);
    }

    bool headingAt(int row, bool block) const
    {
        const bool parent = gathered.PVParentDict.contains(row);
        const bool sub = gathered.PVSubDict.contains(row);
        return block ? parent || (gathered.option("sub") && sub)
                     : sub || (gathered.option("parent") && parent);
    }

    // Without step headings the heading's second break carries the format of the text it stands before,
    // unless another heading comes first.
    void appendHeading(int row, const QString& name, bool block)
    {
        const int length = static_cast<int>(name.size());
        QString style = GatheredText::headingRecord() + GatheredText::plainBreakRecord(length + 1);
        if (gathered.option("content")) {
            setBreakProps(row, column, last);
            for (int later = row + 1; later <= gathered.stepFound; ++later) {
                if (headingAt(later, block)) {
                    resetBreakProps();
                    break;
                }
            }
            style += gathered.nextParagraphRecord(length + 2, gathered.nextElement);
        } else {
            stepEnd = gathered.upperBound() + length + 2;
            style += GatheredText::plainBreakRecord(length + 2);
        }
        gathered.stepColorDict.insert(gathered.upperBound() + 1, QColor(255, 255, 255));
        setProps(name + B + B, style);
        addStepEnd(stepEnd);
    }

    void appendNumber(int row)
    {
        const QString label =
            QString::number(row + 1) + (useCustomFont ? QString(QChar(0)) + u' ' : QStringLiteral(". "));
        setProps(label, gathered.numberLabelRecord());
    }

    QString titleOf(int row) const
    {
        QString title = steps.Cell(row, titleColumn);
        if (gathered.option("uppercase") || OutputHost::titleField().SlugFormat)
            title = CanvasField::capitalsKeepingLength(title);
        if (title.isEmpty() && gathered.option("html") && gathered.option("powerviewblock"))
            title = emptyTitleMark;
        return title;
    }

    void appendTitle(int row)
    {
        Methods::updateProgressBar(static_cast<int>(steps.Cell(row, titleColumn).size()));
        resetStyle(steps, row, titleStyleColumn, true);
        const int start = gathered.upperBound() + 1;
        if (gathered.option("numbering"))
            appendNumber(row);
        resetStyle(steps, row, titleStyleColumn, false);
        QString title = titleOf(row);
        QString records = parseStyle(steps.Cell(row, titleStyleColumn), !gathered.boldValue.isEmpty(),
                                     !gathered.underlineValue.isEmpty(), !gathered.colorValue.isEmpty());
        gathered.dropDoubledBreak(title);
        stepEnd = gathered.upperBound() + static_cast<int>(title.size()) + 1;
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

    // Whether a PowerView heading will stand between this row's text and the next text the look-ahead
    // found. Asked afresh for every row, so a heading ahead of one step does not end the steps after it.
    bool headingAhead(int row) const
    {
        if (scheduleOrFdx || gathered.option("titlecontent") ||
            !(gathered.option("parent") || gathered.option("sub")) || gathered.stepFound <= 0)
            return false;
        for (int later = gathered.stepFound; later > row; --later) {
            if ((gathered.option("parent") && gathered.PVParentDict.contains(later)) ||
                (gathered.option("sub") && gathered.PVSubDict.contains(later)))
                return true;
        }
        return false;
    }

    QString textOf(int row) const
    {
        const QString text = steps.Cell(row, column);
        if (text.isEmpty() && gathered.option("html") && gathered.option("powerviewblock") &&
            gathered.isScript())
            return emptyScriptMark;
        return text;
    }

    // The breaks after a step text carry what follows: the next text's first paragraph, or a blank line
    // before a heading (with the page's margins in script layout).
    void appendEnding(QString& text, QString& records, bool headingNext) const
    {
        const auto addBreak = [&] {
            text += B;
            return static_cast<int>(text.size());
        };
        if (!headingNext && gathered.isScript()) {
            records += gathered.nextParagraphRecord(addBreak(), gathered.nextElement);
        } else if (!headingNext) {
            records += GatheredText::plainBreakRecord(addBreak());
            records += gathered.nextParagraphRecord(addBreak(), QStringLiteral("0"));
        } else if (gathered.option("layout")) {
            records += GatheredText::plainBreakRecord(addBreak());
            records += pageMarginRecord(addBreak());
        } else {
            text += QString(2, B);
        }
    }

    void appendText(int row)
    {
        const QString stored = steps.Cell(row, column);
        Methods::updateProgressBar(scheduleOrFdx ? countedLength(stored) : static_cast<int>(stored.size()));
        QString text = textOf(row);
        if (text.isEmpty())
            return;
        QString records = steps.Cell(row, column + 1);
        gathered.dropDoubledBreak(text);
        bool ahead = false;
        if (row < last && (scheduleOrFdx || gathered.option("content"))) {
            setBreakProps(row + 1, column, last);
            ahead = headingAhead(row);
        }
        const int p0 = gathered.upperBound();
        gathered.contentStartPos.append(p0 + 1);
        stepEnd = p0 + static_cast<int>(text.size()) + 1;
        appendEnding(text, records, !scheduleOrFdx && (gathered.option("titlecontent") || ahead));
        setProps(text, records);
        addStepEnd(stepEnd);
    }

    // The rows the wizard ticked; an unlisted row is not exported.
    bool ticked(int row) const { return row < exportSteps.size() && exportSteps.at(row); }

    const QList<bool>& exportSteps;
    const Listbox& steps;
    const int column;
    const int last;
    const bool scheduleOrFdx;
    int stepEnd = 0;
};

} // namespace

void buildOutlineData(const ExportJob& run, int column, int passes)
{
    withTrail("ExportModule.buildOutlineData", [&] { OutlineWalk(run, column, passes).run(); });
}

} // namespace ExportModule
