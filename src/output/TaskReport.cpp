/*
 * Walks the rows of the story task list and appends each chosen task, with its style records, to
 * the job's gathered text. The constructor measures the rows first, because the headings and the
 * progress maximum depend on what it finds. The run then goes over all rows once, or twice when
 * grouping, and each row decides for itself whether it belongs to the current pass. Text and
 * styles are built side by side, as the records name character positions in the text they travel
 * with.
 */
#include "output/TaskReport.h"

#include "app/MethodsDisplay.h"
#include "app/UtilityModule.h"
#include "editor/CapitalsText.h"
#include "output/OutputHost.h"
#include "output/ReportJob.h"
#include "platform/Listbox.h"

namespace TaskReport {

namespace {

const QChar CR(13);
const QString headingRecord = QStringLiteral("1|10000000000000110000.000.00\u00AC");

enum Column
{
    doneColumn = 0,
    titleColumn = 1,
    titleStyleColumn = 2,
    infoColumn = 3,
    infoStyleColumn = 4,
};

// Both copies convert the report's own words: the task report is one routine, step for step.
class TaskRun
{
public:
    TaskRun(const ReportJob& job, int shares) : mJob(job), mTasks(OutputHost::storyTaskList())
    {
        mRows = mTasks.ListCount();
        preCount();
        // Grouping applies only to the "all" and "selected" choices; otherwise "group" has no
        // effect and one pass takes the rows in list order.
        mGrouping = option("group") && (option("all") || option("selected"));
        mPasses = mGrouping ? 2 : 1;
        // The second pass reports the rows' lengths again, so grouping needs one share more: with
        // 500 counted characters and 2 shares the maximum is 1500 instead of 1000.
        OutputHost::setProgressMaximum(mCounted * (mGrouping ? shares + 1 : shares));
    }

    bool run()
    {
        for (int pass = 1; pass <= mPasses; ++pass)
            for (int row = 0; row < mRows; ++row)
                runRow(pass, row);
        mJob.chopPropsBreak();
        return mAnyWords;
    }

private:
    bool option(const char* key) const { return mJob.gathered.option(key); }
    bool done(int row) const { return mTasks.CellCheck(row, doneColumn); }
    bool wizardTicked(int row) const { return ReportJob::ticked(mJob.taskTicks, row); }

    static int lengthWithoutBreaks(const QString& text)
    {
        return static_cast<int>(text.size() - text.count(CR));
    }

    void preCount()
    {
        for (int row = 0; row < mRows; ++row) {
            if (!option("all") && !(option("selected") && wizardTicked(row)))
                continue;
            // Besides the length, this loop notes which kinds of task exist, so that a group
            // without tasks gets no heading.
            mCounted += lengthWithoutBreaks(mTasks.Cell(row, titleColumn)) +
                        lengthWithoutBreaks(mTasks.Cell(row, infoColumn));
            (done(row) ? mAnyDone : mAnyToDo) = true;
        }
    }

    // The pass a grouped row belongs to: tasks to do in the first, complete ones in the second.
    bool inPass(int pass, int row) const { return mPasses == 1 || (pass == 1) != done(row); }

    bool taken(int pass, int row) const
    {
        if (option("all"))
            return inPass(pass, row);
        // Without "all" the choices add up, and one match is enough. Only the ticked tasks are
        // divided between the passes.
        return (option("checked") && done(row)) || (option("unchecked") && !done(row)) ||
               (option("selected") && wizardTicked(row) && inPass(pass, row));
    }

    void runRow(int pass, int row)
    {
        Methods::updateProgressBar(
            static_cast<int>(mTasks.Cell(row, titleColumn).size() + mTasks.Cell(row, infoColumn).size()));
        // A heading goes out at the first row of its pass, whether or not that row is taken, so it
        // stands before every task of its group. An empty list never gets here and has no
        // headings.
        if (mGrouping && row == 0) {
            if (pass == 1 && mAnyToDo)
                appendHeading(QStringLiteral("Tasks To Do:"));
            if (pass == 2 && mAnyDone)
                appendHeading(QStringLiteral("Tasks Complete:"));
        }
        if (taken(pass, row))
            appendTask(row);
    }

    void appendHeading(const QString& word)
    {
        const QString heading = UtilityModule::convertText(word) + CR + CR;
        // The marked length leaves out the second of the two breaks: a converted heading of 12
        // characters makes 14 with its breaks, and 13 is passed on.
        mJob.markHeading(static_cast<int>(heading.size()) - 1);
        mJob.setProps(heading, headingRecord);
    }

    QString title(int row) const
    {
        QString text = mTasks.Cell(row, titleColumn);
        // Capitals are applied before the label is put in front, so "To Do: " keeps its own case.
        if (option("uppercase"))
            text = CapitalsText::keepingLength(text);
        if (option("label"))
            text =
                UtilityModule::convertText(done(row) ? QStringLiteral("Done: ") : QStringLiteral("To Do: ")) +
                text;
        return text;
    }

    void appendTask(int row)
    {
        QString text = title(row);
        mJob.resetStyle(mTasks, row, titleStyleColumn, false);
        const GatheredText& gathered = mJob.gathered;
        QString style = mJob.parseStyle(mTasks.Cell(row, titleStyleColumn), !gathered.boldValue.isEmpty(),
                                        !gathered.underlineValue.isEmpty(), !gathered.colorValue.isEmpty());
        const QString info = mTasks.Cell(row, infoColumn);
        const QString infoStyle = mTasks.Cell(row, infoStyleColumn);
        // Tests the cells rather than the built title, because a label alone must not count as
        // words.
        mAnyWords =
            mAnyWords || !mTasks.Cell(row, titleColumn).trimmed().isEmpty() || !info.trimmed().isEmpty();
        if (!text.isEmpty()) {
            // Has to run before setProps, while the gathered text still ends with what came before
            // this task.
            dropDoubledBreak(info);
            text += CR;
            // The size taken right after adding a break is that break's 1-based position. A title
            // of 4 characters gets records at 5 and 6, one for each of its two breaks.
            style += QString::number(text.size()) + QStringLiteral("|00000000000000100000.000.00\u00AC");
            text += CR;
            style += QString::number(text.size()) + QStringLiteral("|000000000000") +
                     infoPlace(infoStyle, 15) + QStringLiteral("01000") + infoPlace(infoStyle, 21) +
                     QStringLiteral("0.000.00\u00AC");
            mJob.setProps(text, style);
        }
        mJob.setProps(info + CR + CR, infoStyle);
    }

    // The information's first paragraph format for the break before it: its alignment (15) and line
    // spacing (21) when its style string reaches that far, else the plain ones, keeping the record whole.
    static QString infoPlace(const QString& infoStyle, int place)
    {
        // Places count from 1 over the whole string, its position and bar included: "1|" and
        // twelve digits put the alignment at 15. Both places need 21 characters, so a shorter
        // string gives "0" for both.
        return infoStyle.size() >= 21 ? infoStyle.mid(place - 1, 1) : QStringLiteral("0");
    }

    void dropDoubledBreak(const QString& info)
    {
        GatheredText& gathered = mJob.gathered;
        // The break and its record are removed together to keep text and props in step. One break
        // of the earlier text goes and the information keeps its own.
        if (gathered.text.endsWith(CR) && info.startsWith(CR)) {
            gathered.text.chop(1);
            gathered.props.removeLast();
        }
    }

    const ReportJob& mJob;
    Listbox& mTasks;
    int mRows = 0;
    int mCounted = 0;
    bool mAnyToDo = false;
    bool mAnyDone = false;
    bool mAnyWords = false;
    bool mGrouping = false;
    int mPasses = 1;
};

} // namespace

bool build(const ReportJob& job, int shares)
{
    return TaskRun(job, shares).run();
}

} // namespace TaskReport
