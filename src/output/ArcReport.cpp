/*
 * Turns the chosen characters' answers into one styled text, appended piece by piece to the job's
 * gathered text. A run collects the character keys, then makes one or more passes over the steps;
 * each pass writes a title, and a ticked step writes its heading once a character with an answer
 * turns up, then the answers. Positions for heading colours and end marks are computed from the
 * length gathered so far, so they have to be taken before the heading's text is appended.
 */
#include "output/ArcReport.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/OutputHost.h"
#include "output/ReportJob.h"
#include "output/StepCharacters.h"
#include "platform/Listbox.h"

#include <QStringView>

#include <array>

namespace ArcReport {

namespace {

const QChar CR(13);
const QString twoBreaks = QString(2, CR);
const QString titleRun = QStringLiteral("1|10100000000000110000.000.00\u00AC");
const QString structureRun = QStringLiteral("1|10000000000000110000.000.00\u00AC");
const QColor white(255, 255, 255);

constexpr int titleColumn = 1;
constexpr int titleStyleColumn = 2;
constexpr int charactersColumn = 10;
constexpr int characterKeyColumn = 2;
// Question numbers run from 1 to 4 and double as field numbers in a character's record, whose
// field 0 holds the name.
constexpr int questionCount = 4;

// The four arc questions, each the text before the character's name and the text after it.
struct Question
{
    QStringView beforeName;
    QStringView afterName;
};
constexpr Question questions[questionCount] = {
    {u"\u2022 What does ", u" want or need from this step?"},
    {u"\u2022 What does ", u" get or learn from this step?"},
    {u"\u2022 What conflict or dilemma does ", u" face in this step?"},
    {u"\u2022 How does this step move ", u" story forward?"},
};
constexpr int possessiveQuestion = 4;

// Appends the question with its answer, each followed by an empty line, to the text in one piece.
void appendAnswer(QString& target, int number, QStringView name, QStringView answer)
{
    const Question& question = questions[number - 1];
    // Stays empty for the first three questions. In the fourth, a name ending in s, in either
    // case, takes the apostrophe alone: "Anna's story" but "James' story".
    QStringView possessive;
    if (number == possessiveQuestion)
        possessive = name.endsWith(u's', Qt::CaseInsensitive) ? QStringView(u"'") : QStringView(u"'s");
    target += question.beforeName % name % possessive % question.afterName % twoBreaks % answer % twoBreaks;
}

class ArcRun
{
public:
    explicit ArcRun(const ReportJob& job) : mJob(job), mSteps(OutputHost::outlineList()) {}

    bool run()
    {
        readChosenKeys();
        // With no character chosen there is no report, whatever the arrangement.
        if (mKeys.isEmpty())
            return false;
        const QString projectTitle = Methods::ProjectTitle;
        mTitleBase = projectTitle.trimmed().isEmpty() ? QStringLiteral("Untitled Project") : projectTitle;
        // Three chosen characters under "single" make three passes with one character each;
        // otherwise one pass covers them all.
        const int passes = option("single") ? static_cast<int>(mKeys.size()) : 1;
        OutputHost::setProgressMaximum((mSteps.ListCount() - 1) * passes);
        for (int pass = 1; pass <= passes; ++pass)
            runPass(pass, passes);
        mJob.chopPropsBreak();
        // False here still leaves the titles in the gathered text, unlike the early return above,
        // which appends nothing.
        return mAnyStep;
    }

private:
    bool option(const char* key) const { return mJob.gathered.option(key); }
    // The position of the last gathered character; the next append starts one after it.
    int count() const { return mJob.gathered.upperBound(); }
    void append(const QString& text, const QString& style) const { mJob.setProps(text, style); }

    // Keys keep the row order of the character list, which becomes the order of the passes and of
    // the characters within a step.
    void readChosenKeys()
    {
        const Listbox& characters = OutputHost::characterList();
        for (int row = 0; row < characters.ListCount(); ++row)
            if (ReportJob::ticked(mJob.characterTicks, row))
                mKeys.append(characters.Cell(row, characterKeyColumn));
    }

    // A heading the PDF writer turns into a bookmark without a colour band, from start to endMark.
    void registerWhite(int start, int endMark) const
    {
        mJob.gathered.stepColorDict.insert(start, white);
        mJob.addStepEnd(endMark);
    }

    // The project title is left out once several passes are made. A "single" run with one
    // character makes one pass and so gets the last form, with both project and name.
    QString reportTitle(int pass, int passes) const
    {
        if (passes > 1)
            return QStringLiteral("Character Arc: ") + Methods::charDict.Lookup(mKeys.at(pass - 1), {});
        if (mKeys.size() > 1)
            return mTitleBase + QStringLiteral(" - Character Arcs");
        return mTitleBase + QStringLiteral(" - Character Arc: ") +
               Methods::charDict.Lookup(mKeys.value(0), {});
    }

    void runPass(int pass, int passes)
    {
        // Titles and answers already end with an empty line, but a step heading in block mode ends
        // with a single break and may have no answers after it.
        if (pass > 1 && !mJob.gathered.text.endsWith(twoBreaks))
            append(twoBreaks, {});
        const QString title = reportTitle(pass, passes);
        const int start = count() + 1;
        append(title + twoBreaks, titleRun);
        if (option("pdf") && option("key") && (option("powerview") || option("powerviewblock")))
            registerWhite(start, start + static_cast<int>(title.size()));
        const QStringList visited = option("single") ? QStringList{mKeys.at(pass - 1)} : mKeys;
        for (int row = 0; row < mSteps.ListCount(); ++row) {
            // Reset for each row in each pass, so under "single" a step's heading is repeated for
            // each character who answered in it.
            mHeadingWritten = false;
            Methods::updateProgressBar(1);
            if (ReportJob::ticked(mJob.stepTicks, row))
                stepBlock(row, visited);
        }
    }

    void stepBlock(int row, const QStringList& visited)
    {
        StepCharacters characters(mSteps.Cell(row, charactersColumn));
        const bool joined = option("joined");
        std::array<QString, questionCount> byQuestion;
        QString block;
        for (const QString& key : visited) {
            const QList<QStringView> fields = characters.recordOf(key);
            if (fields.isEmpty() || !hasAnyAnswer(fields))
                continue;
            if (!mHeadingWritten) {
                appendHeading(row);
                mHeadingWritten = true;
                mAnyStep = true;
            }
            for (int number = 1; number <= questionCount; ++number) {
                const QStringView answer = StepCharacters::field(fields, number).trimmed();
                if (answer.isEmpty())
                    continue;
                // Joined, Anna and Ben come out as question 1 for Anna, question 1 for Ben, then
                // question 2; otherwise Anna's answers all precede Ben's.
                QString& target = joined ? byQuestion[number - 1] : block;
                appendAnswer(target, number, fields.at(0), answer);
                if (!joined) {
                    append(block, {});
                    block.truncate(0);
                }
            }
        }
        for (const QString& text : byQuestion)
            if (!text.isEmpty())
                append(text, {});
    }

    // Answers of blanks only count here, so a step heading can stand with no question under it.
    static bool hasAnyAnswer(const QList<QStringView>& fields)
    {
        for (int number = 1; number <= questionCount; ++number)
            if (!StepCharacters::field(fields, number).isEmpty())
                return true;
        return false;
    }

    void appendStructureHeading(const QString& name) const
    {
        if (option("pdf") && !option("single"))
            registerWhite(count() + 1, count() + static_cast<int>(name.size()) + 1);
        append(name + twoBreaks, structureRun);
    }

    void appendHeading(int row) const
    {
        const auto& parents = mJob.gathered.PVParentDict;
        const auto& subs = mJob.gathered.PVSubDict;
        // A structure heading is tied to the one row it is stored under: if that step is unticked
        // or has no answers, the heading does not move on to a later step.
        if ((option("parent") || option("both")) && parents.contains(row))
            appendStructureHeading(parents.value(row));
        if (option("both") && subs.contains(row))
            appendStructureHeading(subs.value(row));
        mJob.resetStyle(mSteps, row, titleStyleColumn, true);
        // Taken before the number, so the step's colour starts there. With 40 characters gathered,
        // the number "3. " and the title "Dawn", start is 41 and the end mark 40 + 3 + 4 + 1 = 48,
        // the first break after the title.
        const int start = count() + 1;
        if (option("numbering"))
            append(QString::number(row + 1) + QStringLiteral(". "), mJob.gathered.numberLabelRecord());
        mJob.resetStyle(mSteps, row, titleStyleColumn, false);
        const QString stored = mSteps.Cell(row, titleColumn);
        mJob.gathered.stepColorDict.insert(start, OutputHost::pvColor(row));
        // The stored length also fits a title in capitals, since titleLine converts it without
        // changing its length.
        mJob.addStepEnd(count() + static_cast<int>(stored.size()) + 1);
        append(titleLine(stored),
               mJob.parseStyle(mSteps.Cell(row, titleStyleColumn), !mJob.gathered.boldValue.isEmpty(),
                               !mJob.gathered.underlineValue.isEmpty(), !mJob.gathered.colorValue.isEmpty()));
    }

    QString titleLine(const QString& stored) const
    {
        const bool block = option("powerviewblock") && option("html");
        const QString lineBreak = block ? QString(CR) : twoBreaks;
        const QString title = option("uppercase") || OutputHost::titleField().SlugFormat
                                  ? CapitalsText::keepingLength(stored)
                                  : stored;
        // The HTML writer fills a colour block whose only content is this mark.
        if (QString(title + lineBreak).trimmed().isEmpty() && block)
            return QString(QChar(4)) + lineBreak;
        return title + lineBreak;
    }

    const ReportJob& mJob;
    const Listbox& mSteps;
    QStringList mKeys;
    QString mTitleBase;
    bool mHeadingWritten = false;
    // Set with the first step heading of the run and not reset between passes, so a single
    // answering character makes build return true.
    bool mAnyStep = false;
};

} // namespace

bool build(const ReportJob& job)
{
    return ArcRun(job).run();
}

} // namespace ArcReport
