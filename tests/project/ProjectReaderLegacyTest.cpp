/*
 * Checks how ProjectReader::readLegacy turns the older field layout into the rows and settings of
 * the current one. A LegacyFile describes the parts a test wants to vary, fields() lays them out
 * in file order, and read() hands the result to the reader, after which the tests inspect the
 * window, the preferences and the Methods values. Positions matter throughout: the steps have a
 * fixed width, so the place of everything after them depends on the step count stored in the
 * header.
 */
#include "ReaderFixture.h"

#include "app/MethodsState.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/MethodsPowerView.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

#include <limits>

namespace {

// A style record without its leading number, which the tests put in front. In the expected values
// the first record has 1, and the second has the length of the text up to and including the
// carriage return: "a\rb" gives 2 and "Info\r2" gives 5.
const QString plainRecord = QStringLiteral("|00000000000000100000.000.00\u00AC");
// The complete style expected for a converted title that has text. An empty title gets an empty
// style cell instead.
const QString titleStyle = QStringLiteral("1|10000000000001110000.000.00\u00AC");

// A legacy file's fields: the header, the project fields, the steps (six fields each) and what follows.
struct LegacyFile
{
    QString selected = QStringLiteral("0");
    QString notes;
    QList<QStringList> steps;
    // Fields after the steps' last one, from field 6n + 16 on.
    QStringList tail;

    // The header takes the first fifteen entries, with the step count at index 9, the selected row
    // at 10 and the notes at 13. Steps start at index 15. With one step the tail therefore starts
    // at index 21, which is field 22 when counting from one, in agreement with 6n + 16.
    QStringList fields() const
    {
        QStringList f = {QStringLiteral("[2.0.0]"),
                         QStringLiteral("Old Title"),
                         QStringLiteral("Author"),
                         QStringLiteral("Genre"),
                         QStringLiteral("Theme"),
                         QStringLiteral("Logline"),
                         QStringLiteral("1/1/1999"),
                         QString(),
                         QString(),
                         QString::number(steps.size()),
                         selected,
                         QString(),
                         QString(),
                         notes,
                         QString()};
        // Each step must add exactly six entries, since the reader works out where the tail starts
        // from the count alone. A shorter step would shift every field behind it.
        for (const QStringList& step : steps)
            f << step;
        return f << tail;
    }
};

QStringList legacyStep(int number, const QString& title, const QString& content, const QString& flag)
{
    // The two "ignored" texts fill places whose content is not carried into the converted cells
    // checked below; they keep the content and the flag at their positions.
    return {QString::number(number) + QLatin1Char('.'),
            title,
            QStringLiteral("ignored"),
            content,
            QStringLiteral("ignored"),
            flag};
}

class LegacyLayout : public ReaderFixture
{
protected:
    void read(const LegacyFile& file)
    {
        ProjectReader(*window, QStringLiteral("Menu")).readLegacy(file.fields());
    }
};

} // namespace

TEST_F(LegacyLayout, convertsTheStepsCells)
{
    Methods::Copyright = QStringLiteral("from before");
    LegacyFile file;
    // Conversion drops line feeds, turns a tab into ten spaces and keeps carriage returns. The
    // flag is compared without regard to case, so "yEs" and "YES" give the colour 253227192 and
    // "NO" gives none. The second title is only a line feed: nothing is left after cleaning, so it
    // gets no style either.
    file.steps = {legacyStep(1, QStringLiteral("Open\n\tIt"), QStringLiteral("a\rb"), QStringLiteral("yEs")),
                  legacyStep(2, QStringLiteral("\n"), QString(), QStringLiteral("NO")),
                  legacyStep(3, QString(), QString(), QStringLiteral("YES"))};
    read(file);
    EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Old Title"));
    EXPECT_EQ(Methods::CreationDate, QStringLiteral("1/1/1999"));
    EXPECT_TRUE(Methods::Copyright.isEmpty());
    const UndoableListbox& steps = *window->OutlineList;
    ASSERT_EQ(steps.ListCount(), 3);
    EXPECT_EQ(steps.Cell(0, 1),
              QStringLiteral("Open") + QString(10, QLatin1Char(' ')) + QStringLiteral("It"));
    EXPECT_EQ(steps.Cell(0, 2), titleStyle);
    EXPECT_EQ(steps.Cell(0, 4), QStringLiteral("1") + plainRecord + QStringLiteral("2") + plainRecord);
    EXPECT_EQ(steps.Cell(0, 5), QStringLiteral("253227192"));
    EXPECT_EQ(steps.Cell(1, 1), QString());
    EXPECT_EQ(steps.Cell(1, 2), QString());
    EXPECT_EQ(steps.Cell(1, 5), QString());
    EXPECT_EQ(steps.Cell(2, 5), QStringLiteral("253227192"));
    EXPECT_EQ(window->TabsPanel->currentIndex(), 0);
}

// The notes belong to the project in the old layout but to a step's cell 8 in the new one, so a
// file without steps needs a row created to hold them. That row is then selected although the file
// says -1.
TEST_F(LegacyLayout, putsTheNotesIntoTheFirstStepEvenWhenTheFileHasNone)
{
    LegacyFile file;
    file.notes = QStringLiteral("Line\n one\tend\rtwo");
    file.selected = QStringLiteral("-1");
    read(file);
    ASSERT_EQ(window->OutlineList->ListCount(), 1);
    EXPECT_EQ(window->OutlineList->Cell(0, 8),
              QStringLiteral("Line one") + QString(10, QLatin1Char(' ')) + QStringLiteral("end\rtwo"));
    // The number 22 is the first paragraph's length with its carriage return: 8 characters for
    // "Line one", 10 spaces, 3 for "end" and 1 for the return.
    EXPECT_EQ(window->OutlineList->Cell(0, 9),
              QStringLiteral("1") + plainRecord + QStringLiteral("22") + plainRecord);
    EXPECT_EQ(window->OutlineList->ListIndex(), 0);
    EXPECT_EQ(Methods::CurrentStep, 1);
}

TEST_F(LegacyLayout, selectsTheSavedStepOrTheLast)
{
    struct Case
    {
        QString saved;
        int row;
    };
    // A row past the end becomes the last one, and any negative number means no selection, unlike
    // the current layout, where a saved -1 selects the last step. Text that is not a number counts
    // as 0. CurrentStep stays one above the row, so it is 0 when nothing is selected.
    const Case cases[] = {{QStringLiteral("1"), 1},
                          {QStringLiteral("7"), 2},
                          {QStringLiteral("-1"), -1},
                          {QStringLiteral("-4"), -1},
                          {QStringLiteral("x"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        LegacyFile file;
        file.selected = c.saved;
        file.steps = {legacyStep(1, {}, {}, {}), legacyStep(2, {}, {}, {}), legacyStep(3, {}, {}, {})};
        read(file);
        EXPECT_EQ(window->OutlineList->ListIndex(), c.row);
        EXPECT_EQ(Methods::CurrentStep, c.row + 1);
    }
}

TEST_F(LegacyLayout, readsTheTasksAndIgnoresWhatFollowsTheLastRecord)
{
    LegacyFile file;
    file.steps = {legacyStep(1, {}, {}, {})};
    // The tail holds a skipped field, the power view and then the tasks. A task's cells are parted
    // by two asterisks, a tab and two asterisks, and a record ends with two bars, a tab and two
    // bars. This text has three finished records: one full, one with empty cells, and one whose
    // mark "Done" is not "checked" and so leaves the box clear. The closing "tail" has no record
    // end and is dropped.
    file.tail = {QString(), QStringLiteral("1:3:15:18:24:30:36:46"),
                 QStringLiteral("Plan\tit**\t**Info\r2**\t**cHeCkEd||\t||") +
                     QStringLiteral("**\t**||\t||Second**\t****\t**Done||\t||tail")};
    read(file);
    const UndoableListbox& tasks = *window->STList;
    ASSERT_EQ(tasks.ListCount(), 3);
    EXPECT_EQ(tasks.Cell(0, 1),
              QStringLiteral("Plan") + QString(10, QLatin1Char(' ')) + QStringLiteral("it"));
    EXPECT_EQ(tasks.Cell(0, 2), titleStyle);
    EXPECT_EQ(tasks.Cell(0, 3), QStringLiteral("Info\r2"));
    EXPECT_EQ(tasks.Cell(0, 4), QStringLiteral("1") + plainRecord + QStringLiteral("5") + plainRecord);
    EXPECT_TRUE(tasks.CellCheck(0, 0));
    EXPECT_EQ(tasks.Cell(1, 1), QString());
    EXPECT_EQ(tasks.Cell(1, 2), QString());
    EXPECT_EQ(tasks.Cell(1, 4), QString());
    EXPECT_FALSE(tasks.CellCheck(1, 0));
    EXPECT_EQ(tasks.Cell(2, 1), QStringLiteral("Second"));
    EXPECT_FALSE(tasks.CellCheck(2, 0));
    EXPECT_EQ(tasks.ListIndex(), 0);
    EXPECT_EQ(sectionNames(),
              PowerViewSections::namesOf(Methods::convertPV(QStringLiteral("1:3:15:18:24:30:36:46"))));
}

TEST_F(LegacyLayout, takesThePowerViewFieldOnlyBeyondTheStepsAndGivesOneTaskWithoutTasks)
{
    struct Case
    {
        QStringList tail;
        QString structure;
    };
    // One step puts the power view at the tail's second entry, so a tail of none or one entry must
    // fall back to the default structure. In the last case the task text has no record end, which
    // counts as no tasks, and the list gets its single empty row.
    const Case cases[] = {
        {{}, QStringLiteral("default")},
        {{QStringLiteral("skipped")}, QStringLiteral("default")},
        {{QStringLiteral("skipped"), QStringLiteral("2:4")}, Methods::convertPV(QStringLiteral("2:4"))},
        {{QStringLiteral("skipped"), QStringLiteral("2:4"), QStringLiteral("no record end")},
         Methods::convertPV(QStringLiteral("2:4"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail.join(QLatin1Char('|')).toStdString());
        takeCalls();
        LegacyFile file;
        file.steps = {legacyStep(1, {}, {}, {})};
        file.tail = c.tail;
        read(file);
        EXPECT_EQ(sectionNames(), PowerViewSections::namesOf(c.structure));
        ASSERT_EQ(window->STList->ListCount(), 1);
        EXPECT_EQ(window->STList->ListIndex(), 0);
    }
}

// A step count far beyond the file's fields: the fields after the steps lie past its end, and no field
// number wraps round onto one the file does hold (6 * 715827882 + 18 wraps to 14, the notes).
TEST_F(LegacyLayout, findsNoTasksOrPowerViewPastTheEndOfAHugeStepCount)
{
    LegacyFile file;
    // The notes are shaped like a valid task record, so reading them by mistake would show up as a
    // task named "Plan" where an empty title is expected.
    file.notes = QStringLiteral("Plan**\t**Info||\t||");
    // Six times 357913939 plus 18 is 2147483652, just above the largest int of 2147483647. With
    // the largest int as the count, a sum wrapped to 32 bits would come out as 12, again a field
    // the file has.
    for (const int count : {357913939, 715827882, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(count);
        takeCalls();
        QStringList fields = file.fields();
        // Only the stored count is changed; the list itself keeps its fifteen header entries.
        fields[9] = QString::number(count);
        ProjectReader(*window, QStringLiteral("Menu")).readLegacy(fields);
        ASSERT_EQ(window->STList->ListCount(), 1);
        EXPECT_EQ(window->STList->Cell(0, 1), QString());
        EXPECT_EQ(sectionNames(), PowerViewSections::namesOf(QStringLiteral("default")));
    }
}

TEST_F(LegacyLayout, resetsTheDocumentSettingsTheGatesAskFor)
{
    // The title page lays itself out afresh; the margins' gate leaves it alone.
    std::optional<QList<int>> titlePageMargins;
    for (const bool gates : {true, false}) {
        SCOPED_TRACE(gates);
        for (const char* gate : {"ResetMargins", "ResetElements", "ResetHeaders", "ResetPageBreaks"})
            prefs().PutBoolean(QLatin1String(gate), gates);
        // Every value is set again in each pass, because the first pass replaces them with
        // defaults and the second has to show that the same starting values are kept.
        prefs().PutString(QStringLiteral("TM"), QStringLiteral("1.00"));
        prefs().PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Kept"));
        prefs().PutString(QStringLiteral("DTopLabel"), QStringLiteral("(more)"));
        prefs().PutString(QStringLiteral("SlugLM"), QStringLiteral("9.99"));
        window->scriptPage().ScriptField->setMargin(20, 20, 20, 20, false);
        window->titlePagePanel().TPField->setMargin(20, 20, 20, 20, false);
        window->stepCardsPanel().CardCanvas->cardsAcross = 5;
        prefs().PutColor(QStringLiteral("ACColor"), Qt::red);
        takeCalls();
        LegacyFile file;
        file.steps = {legacyStep(1, {}, {}, {})};
        read(file);

        const CanvasField& script = *window->scriptPage().ScriptField;
        // At 72 dots per inch, 54 is 0.75 inch and 63 is 0.875 inch. With the gate off, the 20 set
        // above must remain on all four sides.
        EXPECT_EQ(QList<int>({script.LeftMargin, script.RightMargin, script.TopMargin, script.BottomMargin}),
                  gates ? QList<int>({54, 54, 54, 63}) : QList<int>({20, 20, 20, 20}));
        const CanvasField& page = *window->titlePagePanel().TPField;
        const QList<int> pageMargins{page.LeftMargin, page.RightMargin, page.TopMargin, page.BottomMargin};
        // In the first pass value_or hands back the margins just read, so the comparison holds
        // trivially; it gains its meaning in the second pass.
        EXPECT_EQ(pageMargins, titlePageMargins.value_or(pageMargins));
        titlePageMargins = pageMargins;
        EXPECT_EQ(prefs().GetString(QStringLiteral("TM")),
                  gates ? QStringLiteral("0.75") : QStringLiteral("1.00"));
        // Compares two truth values: 9.99 must survive exactly when the gate is off. The default
        // that replaces it is not fixed here.
        EXPECT_EQ(prefs().GetString(QStringLiteral("SlugLM")) == QLatin1String("9.99"), !gates);
        EXPECT_EQ(script.pageSettings().Header, gates ? QStringLiteral("<Page>.") : QStringLiteral("Kept"));
        EXPECT_EQ(prefs().GetString(QStringLiteral("DTopLabel")),
                  gates ? QStringLiteral("(cont'd)") : QStringLiteral("(more)"));
        // Whatever the gates, the fixed defaults.
        EXPECT_EQ(window->stepCardsPanel().CardCanvas->cardsAcross, 3);
        EXPECT_EQ(prefs().GetColor(QStringLiteral("HighlightColor")), QColor(253, 227, 192));
        EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(128, 128, 128));
        EXPECT_TRUE(window->stepFields().StyleBold);
    }
}
