/*
 * Runs the export's gathering over fake outlines and checks the resulting text, the format kept
 * for each character, and the positions of steps and contents. A test adds steps and sections,
 * then run() sets the action and options, fills the PowerView dictionaries and calls
 * buildOutlineData, which appends to the shared exportRun. A test that gathers twice therefore
 * clears the gathered text in between. Later tests cover row styles and header and footer tags
 * without that fixture, so they set the fields they depend on themselves. Positions count from 1,
 * while QString::at counts from 0.
 */
#include "output/ExportModule.h"

#include "GatherFixture.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "platform/RuntimeException.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

namespace {

const QChar B(13);
const QString white = QStringLiteral("255255255");

// The paragraph places of a gathered record: element, alignment, space before, spacing, LM, RM.
QString paragraph(const charProps& r)
{
    // storedStyle takes its first two values the other way round: storedStyle(2, 1, 1, 0) reads
    // here as "1 2 1 0", element before alignment.
    const CharFormats::Entry& format = storedFormat(r);
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(format.element)
        .arg(format.alignment)
        .arg(format.spacebefore)
        .arg(static_cast<int>(format.linespacing))
        .arg(format.LM, format.RM);
}

const QString neutral = QStringLiteral("0 0 0 0 0.00 0.00");

// The export job the gathering runs for, its ticks kept by the fixture.
ExportJob exportRun;

// The export state as the export's reset leaves it, over a main window of steps and PowerView blocks.
class ExportGather : public GatherFixture
{
protected:
    // The base fixture works on this job's own step list, so the steps it ticks are the ones
    // gathered.
    ExportGather() : GatherFixture(exportRun.exportSteps) {}

    void SetUp() override
    {
        // The job is global, so text, break formats and ticks left by one test would otherwise
        // lead into the next.
        exportRun.gathered.clear();
        ExportModule::resetBreakProps(exportRun);
        exportRun.exportSteps.clear();
        exportRun.useCustomFont = false;
        exportRun.gathered.PVParentDict.clear();
        exportRun.gathered.PVSubDict.clear();
    }

    // In the calls below column 3 goes with Outline, 6 with Script and 8 with Notes.
    void run(const char* action, const QStringList& on, int column = 6, int passes = 1)
    {
        exportRun.gathered.action = QLatin1String(action);
        exportRun.gathered.options = gatherOptions(on);
        // Filled from the sections before gathering begins; a section added after this call would
        // give no heading in this run.
        exportRun.gathered.setPVDicts();
        ExportModule::buildOutlineData(exportRun, column, passes);
    }

    const GatheredText& gathered() const { return exportRun.gathered; }
};

TEST_F(ExportGather, ABlockThenANumberedTitleThenItsContent)
{
    addStep(QStringLiteral("Before"), QStringLiteral("x"), QString(), false, 3);
    addStep(QStringLiteral("Before"), QStringLiteral("y"), QString(), false, 3);
    // Third row, first ticked: numbering counts rows and not ticked steps, so the title becomes
    // "3. Arrival". The two unticked rows add no text.
    addStep(QStringLiteral("Arrival"), QStringLiteral("Calm."), storedStyle(1, 3, 1, 2), true, 3);
    addSection(QStringLiteral("Act One"), 3);
    // Colours are set by row from 0, so 2 is "Arrival". stepColorDict is keyed by text position
    // instead and holds this colour at 10, where the title starts.
    window->stepColours.insert(2, QColor(10, 20, 30));
    run("Outline", {QStringLiteral("titlecontent"), QStringLiteral("parent"), QStringLiteral("numbering")},
        3);

    // Counted from 1: heading 1 to 7, breaks 8 and 9, title 10 to 19, breaks 20 and 21, content 22
    // to 26.
    EXPECT_EQ(gathered().text, QStringLiteral("Act One") + B + B + QStringLiteral("3. Arrival") + B + B +
                                   QStringLiteral("Calm."));
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(gathered().props[k].bold) << k;
    EXPECT_FALSE(gathered().props[10].bold);
    EXPECT_EQ(paragraph(gathered().props[8]), neutral);
    EXPECT_EQ(paragraph(gathered().props[9]), neutral);
    EXPECT_EQ(paragraph(gathered().props[20]), neutral);
    EXPECT_EQ(paragraph(gathered().props[21]), QStringLiteral("0 1 0 2 0.00 0.00"))
        << "an outline's title break keeps the content's alignment and spacing only";
    EXPECT_EQ(gathered().stepColorDict,
              (QMap<int, QColor>{{1, QColor(255, 255, 255)}, {10, QColor(10, 20, 30)}}));
    // The heading lists its second break (9), the title its first (20), and the last text one past
    // its end (27, for 26 characters).
    EXPECT_EQ(gathered().stepEndPos, (QList<int>{9, 20, 27}));
    EXPECT_EQ(gathered().contentStartPos, (QList<int>{22}));
    EXPECT_EQ(exportRun.gathered.propsCount, 26);
}

TEST_F(ExportGather, StepTitleLabelsAndPlaceholders)
{
    struct Case
    {
        QList<bool> ticks;
        bool customFont;
        bool slugTitles;
        QStringList on;
        QString title;
        QString expected;
    };
    const QString numbering = QStringLiteral("numbering");
    const QList<bool> first = {true, false, false, false};
    // The number is the row's, so ticks on rows 0 and 3 give 1 and 4. A custom font puts Chr(0) in
    // place of the full stop. An empty title becomes Chr(4) when html and powerviewblock are both
    // on, and nothing with html alone.
    const Case cases[] = {
        // clang-format off
        {{true, false, false, true}, false, false, {numbering}, QStringLiteral("Go"),
         QStringLiteral("1. Go") + B + B + QStringLiteral("4. Go")},
        {{false, false, true, false}, true, false, {numbering}, QStringLiteral("Go"),
         QStringLiteral("3") + QChar(0) + QStringLiteral(" Go")},
        {first, false, false, {QStringLiteral("html"), QStringLiteral("powerviewblock")}, QString(),
         QString(QChar(4))},
        {first, false, false, {QStringLiteral("html")}, QString(), QString()},
        {first, false, true, {}, QStringLiteral("Go on"), QStringLiteral("GO ON")},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // Rows, ticks and gathered text are all cleared, since each case lays its own steps on the
        // same window and job.
        window->outline->DeleteAllRows();
        exportRun.exportSteps.clear();
        exportRun.gathered.clear();
        for (const bool tick : c.ticks)
            addStep(c.title, QString(), QString(), tick, 3);
        exportRun.useCustomFont = c.customFont;
        window->title.SlugFormat = c.slugTitles;
        run("Outline", QStringList{QStringLiteral("title")} + c.on, 3);
        EXPECT_EQ(gathered().text, c.expected);
    }
}

// The worked example: 120 characters gathered, a step text of a 15-character heading, a break and five
// characters, then the next step's text.
TEST_F(ExportGather, AScriptStepEndsWithOneBreakCarryingTheNextTextsFormat)
{
    // Text already in the job shifts the positions: the first step's text starts at 121, and its
    // 15 + 1 + 5 = 21 characters end at 141.
    ExportModule::setProps(exportRun, QString(120, u'x'), QString());
    addStep(QStringLiteral("one"), QStringLiteral("INT. HALL - DAY") + B + QStringLiteral("Quiet"),
            storedStyle(0, 1, 1, 0));
    addStep(QStringLiteral("two"), QStringLiteral("EXT. ROAD"), storedStyle(2, 2, 1, 1));
    run("Script", {QStringLiteral("content")});
    EXPECT_EQ(gathered().contentStartPos, (QList<int>{121, 143}));
    EXPECT_EQ(gathered().stepEndPos.value(0), 142);
    EXPECT_EQ(gathered().text.at(141), B);
    // In a script this break takes the next text's whole format, space before included; in Outline
    // and Notes it keeps alignment and spacing only.
    EXPECT_EQ(paragraph(gathered().props[142]), QStringLiteral("2 2 1 1 0.00 0.00"));
    // 120 + 21 + 1 for the break + 9 for "EXT. ROAD".
    EXPECT_EQ(gathered().text.size(), 151);
}

TEST_F(ExportGather, NotesStepsJoinWithAPlainBreakAndAGeneralBreak)
{
    addStep(QStringLiteral("one"), QStringLiteral("Notebook"), QString(), true, 8);
    addStep(QStringLiteral("two"), QStringLiteral("next"), storedStyle(1, 3, 1, 2), true, 8);
    run("Notes", {QStringLiteral("content")}, 8);
    EXPECT_EQ(gathered().text, QStringLiteral("Notebook") + B + B + QStringLiteral("next"));
    // "Notebook" fills 1 to 8, so 9 is the plain break. Break 10 takes alignment 1 and spacing 2
    // from the next step, without its element 3 and space before 1.
    EXPECT_EQ(paragraph(gathered().props[9]), neutral);
    EXPECT_EQ(paragraph(gathered().props[10]), QStringLiteral("0 1 0 2 0.00 0.00"));
}

// The scheduling and FDX exports take every text and nothing else, and keep the space before even where
// a PowerView heading would have stood.
TEST_F(ExportGather, SchedulingAndFdxGatherTextsOnly)
{
    for (const QString& format : {QStringLiteral("sex"), QStringLiteral("fdx")}) {
        SCOPED_TRACE(format.toStdString());
        window->outline->DeleteAllRows();
        window->structure->DeleteAllRows();
        exportRun.exportSteps.clear();
        exportRun.gathered.clear();
        addStep(QStringLiteral("one"), QStringLiteral("A") + B + QStringLiteral("b"),
                storedStyle(0, 2, 0, 0));
        addStep(QStringLiteral("two"), QStringLiteral("C"), storedStyle(0, 1, 1, 0));
        // Stands before "C", where a heading would need a second break and cost the text its space
        // before. With these two formats neither happens.
        addSection(QStringLiteral("Act"), 2);
        window->bar.calls.clear();
        run("Script",
            {format, QStringLiteral("titlecontent"), QStringLiteral("parent"), QStringLiteral("numbering")});
        EXPECT_EQ(gathered().text, QStringLiteral("A") + B + QStringLiteral("b") + B + QStringLiteral("C"));
        // Break 4 stands between "b" at 3 and "C" at 5.
        EXPECT_EQ(paragraph(gathered().props[4]), QStringLiteral("1 0 1 0 0.00 0.00"));
        EXPECT_TRUE(window->bar.calls.contains(QStringLiteral("setMaximum 3")))
            << "texts only, breaks not counted";
    }
}

// Before a heading a step text ends in a blank line; in script layout its second break carries the page's
// margins.
TEST_F(ExportGather, LayoutGivesTheBreakBeforeAHeadingThePageMargins)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutString(QStringLiteral("LM"), QStringLiteral("1.25"));
    prefs.PutString(QStringLiteral("RM"), QStringLiteral("0.50"));
    addStep(QStringLiteral("One"), QStringLiteral("A"), storedStyle(0, 2, 0, 0));
    addStep(QStringLiteral("Two"), QStringLiteral("B"), storedStyle(0, 2, 0, 0));
    // The second case is the control: "bold" gives the same text with a neutral break, so the
    // margins must come from "layout".
    const std::pair<const char*, QString> cases[] = {{"layout", QStringLiteral("0 0 0 0 1.25 0.50")},
                                                     {"bold", neutral}};
    for (const auto& [option, margins] : cases) {
        SCOPED_TRACE(option);
        exportRun.gathered.clear();
        run("Script", {QStringLiteral("titlecontent"), QLatin1String(option)});
        EXPECT_EQ(gathered().text, QStringLiteral("One") + B + B + QStringLiteral("A") + B + B +
                                       QStringLiteral("Two") + B + B + QStringLiteral("B"));
        // "One" takes 1 to 3, its breaks 4 and 5, "A" 6, and the breaks before "Two" 7 and 8.
        EXPECT_EQ(paragraph(gathered().props[7]), neutral);
        EXPECT_EQ(paragraph(gathered().props[8]), margins);
    }
}

// An empty step adds nothing; an HTML script with block colours stands a Chr(5) in for it.
TEST_F(ExportGather, EmptySteps)
{
    addStep(QStringLiteral("one"), QStringLiteral("A"), storedStyle(0, 2, 0, 0));
    addStep(QStringLiteral("two"), QString());
    addStep(QStringLiteral("three"), QStringLiteral("C"), storedStyle(0, 2, 0, 0));
    run("Script", {QStringLiteral("content")});
    EXPECT_EQ(gathered().text, QStringLiteral("A") + B + QStringLiteral("C"));
    EXPECT_EQ(gathered().contentStartPos, (QList<int>{1, 3}));
    EXPECT_EQ(gathered().stepEndPos, (QList<int>{2, 4}));

    exportRun.gathered.clear();
    // With the placeholder at 3 the empty step counts as a text, with a start of its own and a
    // break after it, so "C" moves from 3 to 5.
    run("Script", {QStringLiteral("content"), QStringLiteral("html"), QStringLiteral("powerviewblock")});
    EXPECT_EQ(gathered().text, QStringLiteral("A") + B + QChar(5) + B + QStringLiteral("C"));
    EXPECT_EQ(gathered().contentStartPos, (QList<int>{1, 3, 5}));
}

// Content only with blocks: a block opening the report lists the step end 0; the text before a block ends
// in a blank line, and the texts after it run on again with one break.
TEST_F(ExportGather, TextsAroundBlocksUnderContentOnly)
{
    for (const char* text : {"A", "B", "C", "D"})
        addStep(QStringLiteral("t"), QLatin1String(text), storedStyle(0, 2, 1, 0));
    addSection(QStringLiteral("Act I"), 1);
    addSection(QStringLiteral("Act II"), 3);
    run("Script", {QStringLiteral("content"), QStringLiteral("parent")});
    EXPECT_EQ(gathered().text, QStringLiteral("Act I") + B + B + QStringLiteral("A") + B +
                                   QStringLiteral("B") + B + B + QStringLiteral("Act II") + B + B +
                                   QStringLiteral("C") + B + QStringLiteral("D"));
    // "Act I" takes 1 to 5, breaks 6 and 7, "A" 8, break 9, "B" 10, breaks 11 and 12, "Act II" 13
    // to 18, breaks 19 and 20, "C" 21, break 22, "D" 23. Each text lists the position just after
    // it, so "D" gives 24.
    EXPECT_EQ(gathered().stepEndPos, (QList<int>{0, 9, 11, 22, 24}));
    EXPECT_EQ(paragraph(gathered().props[7]), QStringLiteral("2 0 0 0 0.00 0.00"))
        << "no space after a heading";
    EXPECT_EQ(paragraph(gathered().props[9]), QStringLiteral("2 0 1 0 0.00 0.00"));
    EXPECT_EQ(paragraph(gathered().props[12]), neutral);
}

// Under "content" a block heading's second break carries the format of the next text after it, unless
// another heading comes first.
TEST_F(ExportGather, ABlockHeadingsSecondBreakUnderContentOnly)
{
    // The two empty steps ahead of "X" add nothing, so the search for the next text's format has
    // to go past them.
    addStep(QStringLiteral("zero"), QString());
    addStep(QStringLiteral("one"), QString());
    addStep(QStringLiteral("two"), QStringLiteral("X"), storedStyle(2, 1, 1, 0));
    addSection(QStringLiteral("Act"), 1, QStringLiteral("Turn\t000000255\t1\t1\t\t<||>\t<||>"));
    run("Script", {QStringLiteral("content"), QStringLiteral("parent"), QStringLiteral("sub")});
    EXPECT_EQ(gathered().text,
              QStringLiteral("Act") + B + B + QStringLiteral("Turn") + B + B + QStringLiteral("X"));
    EXPECT_EQ(paragraph(gathered().props[5]), neutral) << "the sub-block stands between";
    // "X" stores alignment 2, element 1 and space before 1; behind a heading the space before is
    // dropped.
    EXPECT_EQ(paragraph(gathered().props[11]), QStringLiteral("1 2 0 0 0.00 0.00"));

    exportRun.gathered.clear();
    run("Script", {QStringLiteral("content"), QStringLiteral("parent")});
    EXPECT_EQ(gathered().text, QStringLiteral("Act") + B + B + QStringLiteral("X"));
    EXPECT_EQ(paragraph(gathered().props[5]), QStringLiteral("1 2 0 0 0.00 0.00"));
}

TEST_F(ExportGather, ProgressTotals)
{
    // Breaks are not counted, which leaves 2 characters of title and 3 of content. Two ticked
    // steps over two passes make (2 + 3) * 2 * 2 = 20.
    addStep(QStringLiteral("T") + B + QStringLiteral("U"), QStringLiteral("ab") + B + QStringLiteral("c"));
    addStep(QStringLiteral("T") + B + QStringLiteral("U"), QStringLiteral("ab") + B + QStringLiteral("c"));
    addStep(QStringLiteral("unticked"), QStringLiteral("never"), QString(), false);
    // Ten characters, added once and not per pass, and here just for pdf and fdx: 20 + 10 = 30.
    // The sex and fdx formats leave step titles out, so 3 * 2 * 2 = 12, and fdx with the title
    // page gives 22.
    window->titlePage.setTextValue(QStringLiteral("Title page"));
    const std::pair<QStringList, int> cases[] = {
        {{QStringLiteral("titlecontent")}, 20},
        {{QStringLiteral("titlecontent"), QStringLiteral("titlepage")}, 20},
        {{QStringLiteral("titlecontent"), QStringLiteral("titlepage"), QStringLiteral("pdf")}, 30},
        {{QStringLiteral("sex"), QStringLiteral("titlecontent")}, 12},
        {{QStringLiteral("fdx"), QStringLiteral("titlepage")}, 22},
    };
    for (const auto& [on, total] : cases) {
        SCOPED_TRACE(on.join(u',').toStdString());
        exportRun.gathered.clear();
        window->bar.calls.clear();
        run("Script", on, 6, 2);
        EXPECT_EQ(window->bar.calls.value(0), QStringLiteral("setMaximum %1").arg(total));
    }
}

TEST_F(ExportGather, ChopPropsBreakTrimsEveryTrailingBreakAndSetsTheCount)
{
    const std::pair<QString, QString> cases[] = {{QStringLiteral("ab") + B + B + B, QStringLiteral("ab")},
                                                 {QString(2, B), QString()},
                                                 {QString(), QString()}};
    for (const auto& [text, trimmed] : cases) {
        exportRun.gathered.clear();
        // Starts at a value no text can have, so the check below proves that chopPropsBreak writes
        // the count, even the 0 of an empty text.
        exportRun.gathered.propsCount = -1;
        ExportModule::setProps(exportRun, text, QString());
        ExportModule::chopPropsBreak(exportRun);
        EXPECT_EQ(gathered().text, trimmed);
        // Formats are indexed from 1 like the characters, so the upper bound equals the text's
        // length.
        EXPECT_EQ(gathered().upperBound(), trimmed.size());
        EXPECT_EQ(exportRun.gathered.propsCount, trimmed.size());
    }
}

TEST_F(ExportGather, BreakPropsOfAnEmptySearchOrAnUnstyledText)
{
    addStep(QStringLiteral("one"), QStringLiteral("text"), QString(), true, 3);
    exportRun.gathered.action = QStringLiteral("Notes");
    exportRun.gathered.options = gatherOptions({QStringLiteral("content"), QStringLiteral("layout")});
    exportRun.gathered.nextAlignment = QStringLiteral("2");
    // A leftover from an earlier search. The list has one row, 0, so a search from 1 has nothing
    // to look at: stepFound goes to 0 but the next format stays.
    exportRun.gathered.stepFound = 5;
    ExportModule::setBreakProps(exportRun, 1, 3, 0);
    EXPECT_EQ(gathered().stepFound, 0);
    EXPECT_EQ(gathered().nextAlignment, QStringLiteral("2")) << "nothing searched, nothing changed";

    exportRun.gathered.action = QStringLiteral("Outline");
    // From row 0 the step is found, and its missing style gives zeros that replace the old
    // alignment "2".
    ExportModule::setBreakProps(exportRun, 0, 3, 0);
    const GatheredText& g = gathered();
    EXPECT_EQ(QStringList(
                  {g.nextElement, g.nextAlignment, g.nextSpaceBefore, g.nextLineSpacing, g.nextLM, g.nextRM}),
              QStringList({"0", "0", "0", "0", "0.00", "0.00"}))
        << "a text without a style breaks as General outside scripts";
}

TEST(ExportRowStyle, AFailureCarriesTheExportOutlineTrail)
{
    InstalledFakeMainWindow host; // no PowerView list to colour a step by
    host->outline->AddRow(QStringLiteral("1"));
    exportRun.gathered.options = gatherOptions({QStringLiteral("color"), QStringLiteral("powerview")});
    try {
        ExportModule::resetStyle(exportRun, *host->outline, 0, 2, false);
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeException& failure) {
        // The end of the message alone is compared, since the cause of the failure may stand
        // before the trail.
        EXPECT_TRUE(
            failure.Message.endsWith(B + QStringLiteral("Export Outline: Failed - ExportModule.resetStyle")));
    }
}

QString record(int position, char bold = '0')
{
    // One style record: the position where it begins, a bar, the bold digit, a fixed rest, and
    // U+00AC as its end mark. Records follow each other with nothing between them.
    return QString::number(position) + u'|' + QLatin1Char(bold) +
           QStringLiteral("0000000000000100000.000.00\u00AC");
}

// Header and footer tags, through the kind's preferences as the RTF, PDF and FDX exports load them.
TEST(ExportHeaderFooter, TagsAreReplacedAndTheStyleFollows)
{
    struct Case
    {
        const char* kind;
        QStringList on;
        QString text;
        QString style;
        // What buildHFData returns: 3, 6 or 8 by kind, and 0 for "Tasks", which also gets no
        // header.
        int column;
        QString header;
        QString headerStyle;
    };
    const QString rtf = QStringLiteral("rtf");
    const QString raw = QStringLiteral("<Title>12345678");
    // Records move with the text. "<Title>" has 7 characters and "Untitled Project" 16, so the
    // bold record goes from 8 to 17; "<Page X of Y>" shrinks from 13 to 6, so 19 becomes 12. Tag
    // names ignore case. An unknown tag, or a page tag without rtf, is cut up to its closing
    // bracket, which stays. An unclosed tag goes with the rest of the text and the records there.
    // With pdf or fdx the tags stay as they are.
    const Case cases[] = {
        {"Outline",
         {rtf},
         raw,
         record(1) + record(8, '1'),
         3,
         QStringLiteral("Untitled Project12345678"),
         record(1) + record(17, '1')},
        {"script",
         {rtf},
         QStringLiteral("12345<Page X of Y> end"),
         record(1) + record(6) + record(19),
         6,
         QStringLiteral("12345\\chpgn end"),
         record(1) + record(6) + record(12)},
        {"Notes",
         {rtf},
         QStringLiteral("ab<page>cd"),
         record(1) + record(9),
         8,
         QStringLiteral("ab\\chpgncd"),
         record(1) + record(9)},
        {"Notes",
         {},
         QStringLiteral("ab<Page>cd"),
         record(1) + record(9),
         8,
         QStringLiteral("ab>cd"),
         record(1) + record(4)},
        {"Notes",
         {rtf},
         QStringLiteral("ab<Abcde>cd"),
         record(1) + record(3) + record(10),
         8,
         QStringLiteral("ab>cd"),
         record(1) + record(3) + record(4)},
        {"Outline",
         {rtf},
         QStringLiteral("abc<Tit"),
         record(1) + record(3) + record(5),
         3,
         QStringLiteral("abc"),
         record(1) + record(3)},
        {"Outline", {rtf}, QStringLiteral("a<b<Title>c>d"), record(1), 3, QStringLiteral("a>c>d"), record(1)},
        {"Outline", {QStringLiteral("pdf")}, raw, record(8), 3, raw, record(8)},
        {"Outline", {QStringLiteral("fdx")}, raw, record(8), 3, raw, record(8)},
        {"Tasks", {rtf}, raw, record(8), 0, QString(), QString()},
    };
    PrefContainer& prefs = App::instance().prefs();
    // An empty project title is what brings out "Untitled Project".
    Methods::ProjectTitle.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // All three kinds get the same text, so the returned column is what tells which kind was
        // used.
        for (const char* kind : {"Outline", "Script", "Notes"}) {
            prefs.PutString(QLatin1String(kind) + QStringLiteral("Header"), c.text);
            prefs.PutString(QLatin1String(kind) + QStringLiteral("HProps"), c.style);
        }
        exportRun.gathered.action = QLatin1String(c.kind);
        exportRun.gathered.options = gatherOptions(QStringList{QStringLiteral("header")} + c.on);
        exportRun.gathered.footerText = QStringLiteral("kept");
        exportRun.gathered.footerStyle = record(1);
        EXPECT_EQ(ExportModule::buildHFData(exportRun), c.column);
        // "Tasks" runs after cases that filled the header, so its empty result shows that old text
        // is cleared.
        EXPECT_EQ(exportRun.gathered.headerText, c.header);
        EXPECT_EQ(exportRun.gathered.headerStyle, c.headerStyle);
        EXPECT_EQ(exportRun.gathered.footerText, QStringLiteral("kept")) << "no footer asked for";
        EXPECT_EQ(exportRun.gathered.footerStyle, record(1));
    }
}

TEST(ExportHeaderFooter, ProjectFieldsAndTheFooterPart)
{
    const QString tags = QStringLiteral("<AUTHOR>|<Current Date>|<Creation Date>|<Copyright>|<Title>");
    exportRun.gathered.options = gatherOptions({});
    // An empty author yields "Project Author", while an empty creation date yields nothing and
    // leaves two bars side by side.
    Methods::Author.clear();
    Methods::CurrentDate = QStringLiteral("1/2/26");
    Methods::CreationDate.clear();
    Methods::Copyright = QStringLiteral("(c) Me");
    Methods::ProjectTitle = QStringLiteral("Loom");
    // The tags take 59 characters, so the record at 60 lies one past the end. The replaced text
    // has 34; the record moves to 35 and is dropped.
    ExportModule::setHF(exportRun, tags, record(1) + record(60), QStringLiteral("footer"));
    EXPECT_EQ(exportRun.gathered.footerText, QStringLiteral("Project Author|1/2/26||(c) Me|Loom"));
    EXPECT_EQ(exportRun.gathered.footerStyle, record(1)) << "a record past the end stays past it and goes";
    // These fields are static and would reach later tests; Author and CreationDate are already
    // empty.
    Methods::CurrentDate.clear();
    Methods::Copyright.clear();
    Methods::ProjectTitle.clear();
}

} // namespace
