/*
 * Gathers the ticked steps into the run's text in one pass over the step list. For each row the
 * walk adds PowerView headings, the step title and the step text as the options ask, each with its
 * style records, and notes where the step ends. Before it writes the breaks behind a piece,
 * setBreakProps looks ahead for the next text, and its findings in run.gathered decide the format
 * of those breaks. Positions are taken from upperBound before setProps appends, so the order of
 * these calls matters. The paged variant loads the header and footer first, because that yields
 * the column to gather.
 */
#include "output/ExportModule.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/PrefContainer.h"
#include "app/StatusBarTarget.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/OutputHost.h"
#include "output/TitlePageText.h"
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

// Paragraph breaks are left out of the count: two words of 4 letters with a break between them
// count 8.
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
    OutlineWalk(ExportJob& job, int column, int passes)
        : job(job), exportSteps(job.exportSteps), steps(OutputHost::outlineList()), column(column),
          last(steps.ListCount() - 1), scheduleOrFdx(job.gathered.option("sex") || job.gathered.option("fdx"))
    {
        // Runs last, since it reads the step list, the column and the flags set above.
        sizeProgress(passes);
    }

    // False when no step title or text it took is more than blanks: the report is then its headings and
    // step numbers alone.
    bool run()
    {
        for (int row = 0; row <= last; ++row) {
            // Done for unticked rows too, so that no row starts with the look-ahead of an earlier
            // one.
            resetBreakProps(job);
            if (ticked(row))
                appendStep(row);
        }
        // A Final Draft script keeps the empty paragraphs at its end, each a Paragraph of its own: only the
        // break the walk added after the last text goes.
        if (job.gathered.option("fdx"))
            job.gathered.dropEndingBreak();
        else
            chopPropsBreak(job);
        return anyWords;
    }

private:
    // "titlecontent" stands for titles and texts together, so it answers yes here and in texts().
    bool titles() const { return job.gathered.option("titlecontent") || job.gathered.option("title"); }
    bool texts() const { return job.gathered.option("titlecontent") || job.gathered.option("content"); }

    void sizeProgress(int passes)
    {
        int length = 0;
        for (int row = 0; row <= last; ++row) {
            if (!ticked(row))
                continue;
            // Scheduling and Final Draft runs gather no titles, so only their texts are counted.
            if (!scheduleOrFdx && titles())
                length += countedLength(steps.Cell(row, titleColumn));
            if (scheduleOrFdx || texts())
                length += countedLength(steps.Cell(row, column));
        }
        // Every pass goes over the same text: 300 characters and 2 passes give 600. The title page
        // is added once below, outside the multiplication.
        int total = passes * length;
        if ((job.gathered.option("pdf") || job.gathered.option("fdx")) && job.gathered.option("titlepage"))
            total += static_cast<int>(OutputHost::titlePageField().Text().size());
        OutputHost::host().statusBar().setMaximum(total);
    }

    void appendStep(int row)
    {
        // Scheduling and Final Draft output takes the step texts alone and takes them whatever the
        // title and content options say. Otherwise the order is parent heading, sub heading,
        // title, text.
        if (!scheduleOrFdx) {
            if (job.gathered.option("parent") && job.gathered.PVParentDict.contains(row))
                appendHeading(row, job.gathered.PVParentDict.value(row), true);
            if (job.gathered.option("sub") && job.gathered.PVSubDict.contains(row))
                appendHeading(row, job.gathered.PVSubDict.value(row), false);
            if (titles())
                appendTitle(row);
        }
        if (scheduleOrFdx || texts())
            appendText(row);
    }

    bool headingAt(int row, bool block) const
    {
        const bool parent = job.gathered.PVParentDict.contains(row);
        const bool sub = job.gathered.PVSubDict.contains(row);
        // A heading of the caller's own kind counts without asking its option, since appendHeading
        // is reached only when that option is on; the other kind counts only when it is exported
        // too.
        return block ? parent || (job.gathered.option("sub") && sub)
                     : sub || (job.gathered.option("parent") && parent);
    }

    // Without step headings the heading's second break carries the format of the text it stands before,
    // unless another heading comes first.
    void appendHeading(int row, const QString& name, bool block)
    {
        const int length = static_cast<int>(name.size());
        // Record positions count from 1 within the piece: a name of 5 characters has its two
        // breaks at 6 and 7.
        QString style = GatheredText::headingRecord() + GatheredText::plainBreakRecord(length + 1);
        if (job.gathered.option("content")) {
            setBreakProps(job, row, column, last);
            // If another heading stands at or before the text that was found, this heading is not
            // followed by that text, so the look-ahead is thrown away and the break gets the reset
            // format.
            for (int later = row + 1; later <= job.gathered.stepFound; ++later) {
                if (headingAt(later, block)) {
                    resetBreakProps(job);
                    break;
                }
            }
            style += job.gathered.nextParagraphRecord(length + 2, job.gathered.nextElement);
        } else {
            // Points at the heading's second break: with 40 characters gathered and a name of 5,
            // stepEnd is 47.
            stepEnd = job.gathered.upperBound() + length + 2;
            style += GatheredText::plainBreakRecord(length + 2);
        }
        // Keyed by the heading's first character, which is why it must come before setProps moves
        // upperBound.
        job.gathered.stepColorDict.insert(job.gathered.upperBound() + 1, QColor(255, 255, 255));
        setProps(job, name + B + B, style);
        addStepEnd(job, stepEnd);
    }

    void appendNumber(int row)
    {
        // The number is the row's place in the whole list, so unticked steps leave gaps: row 2
        // gives "3. " even when it is the first one exported.
        const QString label =
            QString::number(row + 1) + (job.useCustomFont ? QString(QChar(0)) + u' ' : QStringLiteral(". "));
        setProps(job, label, job.gathered.numberLabelRecord());
    }

    QString titleOf(int row) const
    {
        QString title = steps.Cell(row, titleColumn);
        // The title's style records are keyed by position, so the capitals may not change its
        // length.
        if (job.gathered.option("uppercase") || OutputHost::titleField().SlugFormat)
            title = CapitalsText::keepingLength(title);
        if (title.isEmpty() && job.gathered.option("html") && job.gathered.option("powerviewblock"))
            title = emptyTitleMark;
        return title;
    }

    void appendTitle(int row)
    {
        Methods::updateProgressBar(static_cast<int>(steps.Cell(row, titleColumn).size()));
        resetStyle(job, steps, row, titleStyleColumn, true);
        // Taken before the number is added, so the step colour below is keyed to the label when
        // there is one and to the title otherwise.
        const int start = job.gathered.upperBound() + 1;
        if (job.gathered.option("numbering"))
            appendNumber(row);
        // The order matters: the number label is made between the two resets, and the forced bold,
        // underline and colour of the title are read after the second.
        resetStyle(job, steps, row, titleStyleColumn, false);
        QString title = titleOf(row);
        // Tests the stored cell, because titleOf may have put a mark in place of an empty title,
        // and a mark is not a word.
        anyWords = anyWords || !steps.Cell(row, titleColumn).trimmed().isEmpty();
        QString records =
            parseStyle(job, steps.Cell(row, titleStyleColumn), !job.gathered.boldValue.isEmpty(),
                       !job.gathered.underlineValue.isEmpty(), !job.gathered.colorValue.isEmpty());
        // Runs before stepEnd is worked out, so that whatever it changes in the title or the
        // gathered text is already counted.
        job.gathered.dropDoubledBreak(title);
        stepEnd = job.gathered.upperBound() + static_cast<int>(title.size()) + 1;
        if (job.gathered.option("titlecontent")) {
            // The look-ahead covers this row alone, since the text that follows the title is the
            // step's own.
            setBreakProps(job, row, column, row);
            title += B;
            // The size is read right after each break is added and so is that break's position: a
            // title of 5 gets its records at 6 and 7.
            records += GatheredText::plainBreakRecord(static_cast<int>(title.size()));
            title += B;
            records +=
                job.gathered.nextParagraphRecord(static_cast<int>(title.size()), job.gathered.nextElement);
        } else if (!title.trimmed().isEmpty()) {
            title += QString(2, B);
        }
        job.gathered.stepColorDict.insert(start, OutputHost::pvColor(row));
        addStepEnd(job, stepEnd);
        if (!title.isEmpty())
            setProps(job, title, records);
    }

    // Whether a PowerView heading will stand between this row's text and the next text the look-ahead
    // found. Asked afresh for every row, so a heading ahead of one step does not end the steps after it.
    bool headingAhead(int row) const
    {
        // With "titlecontent" the next thing after a text is a title, and without exported
        // headings or a found text there is nothing to search for.
        if (scheduleOrFdx || job.gathered.option("titlecontent") ||
            !(job.gathered.option("parent") || job.gathered.option("sub")) || job.gathered.stepFound <= 0)
            return false;
        // The search leaves out the row itself, whose headings are already written, and includes
        // the row found: from row 2 with a text at 5 it tests 5, 4 and 3.
        for (int later = job.gathered.stepFound; later > row; --later) {
            if ((job.gathered.option("parent") && job.gathered.PVParentDict.contains(later)) ||
                (job.gathered.option("sub") && job.gathered.PVSubDict.contains(later)))
                return true;
        }
        return false;
    }

    QString textOf(int row) const
    {
        const QString text = steps.Cell(row, column);
        if (text.isEmpty() && job.gathered.option("html") && job.gathered.option("powerviewblock") &&
            job.gathered.isScript())
            return emptyScriptMark;
        return text;
    }

    // The breaks after a step text carry what follows: the next text's first paragraph, or a blank line
    // before a heading (with the page's margins in script layout).
    void appendEnding(QString& text, QString& records, bool headingNext) const
    {
        // Returns the new break's position, so each call must feed exactly one record: after 10
        // characters the first gives 11 and the second 12.
        const auto addBreak = [&] {
            text += B;
            return static_cast<int>(text.size());
        };
        // Script paragraphs follow each other after a single break; the other cases add two, which
        // leaves a blank line.
        if (!headingNext && job.gathered.isScript()) {
            records += job.gathered.nextParagraphRecord(addBreak(), job.gathered.nextElement);
        } else if (!headingNext) {
            records += GatheredText::plainBreakRecord(addBreak());
            records += job.gathered.nextParagraphRecord(addBreak(), QStringLiteral("0"));
        } else if (job.gathered.option("layout")) {
            records += GatheredText::plainBreakRecord(addBreak());
            records += pageMarginRecord(addBreak());
        } else {
            // These two breaks get no records of their own.
            text += QString(2, B);
        }
    }

    void appendText(int row)
    {
        const QString stored = steps.Cell(row, column);
        Methods::updateProgressBar(scheduleOrFdx ? countedLength(stored) : static_cast<int>(stored.size()));
        anyWords = anyWords || !stored.trimmed().isEmpty();
        QString text = textOf(row);
        // An empty text leaves before a start position or step end is noted, so contentStartPos
        // holds entries only for rows that added text.
        if (text.isEmpty())
            return;
        // The style string of a text sits in the column right after it.
        QString records = steps.Cell(row, column + 1);
        job.gathered.joinStepText(text);
        bool ahead = false;
        // The last row has nothing behind it and keeps the reset values; the others look ahead
        // from the next row, not from their own.
        if (row < last && (scheduleOrFdx || job.gathered.option("content"))) {
            setBreakProps(job, row + 1, column, last);
            ahead = headingAhead(row);
        }
        const int p0 = job.gathered.upperBound();
        job.gathered.contentStartPos.append(p0 + 1);
        // Set before appendEnding lengthens the text, so it points at the first break: with 40
        // gathered and 10 characters, the text starts at 41 and stepEnd is 51.
        stepEnd = p0 + static_cast<int>(text.size()) + 1;
        // With "titlecontent" the text ends as it does before a heading, because the next step's
        // title comes first.
        appendEnding(text, records, !scheduleOrFdx && (job.gathered.option("titlecontent") || ahead));
        setProps(job, text, records);
        addStepEnd(job, stepEnd);
    }

    // The rows the wizard ticked; an unlisted row is not exported.
    bool ticked(int row) const { return row < exportSteps.size() && exportSteps.at(row); }

    ExportJob& job;
    // A reference into the job, not a copy, so the list must not be replaced during the walk.
    const QList<bool>& exportSteps;
    const Listbox& steps;
    const int column;
    // Initialised from steps and therefore declared after it. An empty list gives -1, and the row
    // loops then end at once.
    const int last;
    const bool scheduleOrFdx;
    int stepEnd = 0;
    bool anyWords = false;
};

} // namespace

void buildOutlineData(ExportJob& run, int column, int passes)
{
    // The temporary walk sets the progress maximum as it is constructed, before run() moves the
    // progress bar.
    withTrail("ExportModule.buildOutlineData",
              [&] { run.exportHeadingsOnly = !OutlineWalk(run, column, passes).run(); });
}

void buildPagedOutlineData(ExportJob& run, int passes)
{
    // As an argument, buildHFData finishes before the gathering starts, and the column it returns
    // picks which text of each step is exported.
    buildOutlineData(run, buildHFData(run), passes);
    // A ticked title page without content is not announced to the writers.
    run.exportTitlePage =
        run.gathered.option("titlepage") && TitlePageText::isFilled(OutputHost::titlePageField().Text());
}

} // namespace ExportModule
