/*
 * Gathers rows of a fake outline into one print text and checks the text, the record kept for each
 * character and the step positions that go with it. A test adds steps and sections to the window,
 * then run() sets action and options, fills the PowerView dictionaries and lets
 * PrintModule::buildOutlineData gather; other tests call single stages directly. One PrintRun is
 * shared by all of them, so SetUp empties it first. Positions count from 1: props[k] describes
 * character k of the text, and props[0] belongs to no character.
 */
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "support/StoredFormat.h"

#include "GatherFixture.h"
#include "app/PrefContainer.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

namespace {

// A carriage return is one character with a record of its own, so each break moves the later
// positions by one.
const QChar B(13);
const QString white = QStringLiteral("255255255");

// The paragraph places of a gathered record, as one text: element, alignment, space before, spacing, LM.
QString paragraph(const charProps& r)
{
    // Spacing is cut to a whole number, so 1.5 would show as 1, while LM appears as text, as in "1
    // 2 1 2 0.00".
    const CharFormats::Entry& format = storedFormat(r);
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(format.element)
        .arg(format.alignment)
        .arg(format.spacebefore)
        .arg(static_cast<int>(format.linespacing))
        .arg(format.LM);
}

// The run the gathering reads its ticks from, as the print wizard would make it.
PrintRun printRun;

class PrintGather : public GatherFixture
{
protected:
    // The base gets the run's own tick list, so the rows that addStep ticks are the ones
    // buildOutlineData gathers.
    PrintGather() : GatherFixture(printRun.printSteps) {}

    // printRun outlives each test, so what one test left must go before the next. Empty
    // dictionaries matter to tests that call setBreakProps without run(), which would have filled
    // them anew.
    void SetUp() override
    {
        printRun.gathered.clear();
        PrintModule::resetBreakProps(printRun);
        printRun.printSteps.clear();
        printRun.useCustomFont = false;
        printRun.gathered.PVParentDict.clear();
        printRun.gathered.PVSubDict.clear();
    }

    // Sections must be in the PowerView list before this call, because setPVDicts turns them into
    // the dictionaries that the gathering takes its headings from. The column goes with the
    // action: 3 for Outline, 6 for Script, 8 for Notes, the numbers buildHFData returns for them.
    static void run(const char* action, const QStringList& on, int column = 6, int passes = 1)
    {
        printRun.gathered.action = QLatin1String(action);
        printRun.gathered.options = gatherOptions(on);
        printRun.gathered.setPVDicts();
        PrintModule::buildOutlineData(printRun, column, passes);
    }

    static const GatheredText& gathered() { return printRun.gathered; }
};

TEST_F(PrintGather, ABlockHeadingOpensTheRun)
{
    addStep(QStringLiteral("Open"), QString());
    addSection(QStringLiteral("Act I"), 1);
    window->stepColours.insert(0, QColor(10, 20, 30));
    run("Outline", {QStringLiteral("titlecontent"), QStringLiteral("parent")}, 3);
    EXPECT_EQ(gathered().text, QStringLiteral("Act I") + B + B + QStringLiteral("Open"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(gathered().props[k].bold) << k;
    // value() gives an invalid colour for a missing key, so these checks also prove that there is
    // an entry at the first character of the heading and of the step.
    EXPECT_EQ(gathered().stepColorDict.value(1), QColor(255, 255, 255));
    EXPECT_EQ(gathered().stepColorDict.value(8), QColor(10, 20, 30));
    // The heading ends on its second break, at 7; the last step ends at 12, one past its last
    // character.
    EXPECT_EQ(gathered().stepEndPos, (QList<int>{7, 12}));
}

// Under "content" a block heading's second break carries the format of the first text from its row on,
// unless another heading stands before that text.
TEST_F(PrintGather, ABlockHeadingsSecondBreakCarriesTheNextTextsFormat)
{
    // This row has no content, so the next text is found in row 1. storedStyle takes alignment,
    // element, space before and spacing in that order: 2, 1, 1, 0 is element 1 with alignment 2.
    addStep(QStringLiteral("zero"), QString());
    addStep(QStringLiteral("one"), QStringLiteral("A"), storedStyle(2, 1, 1, 0));
    addSection(QStringLiteral("Act I"), 1);
    run("Script", {QStringLiteral("content"), QStringLiteral("parent")});
    EXPECT_EQ(gathered().text, QStringLiteral("Act I") + B + B + QStringLiteral("A"));
    // Position 6 is the first break after the heading and stays plain; 7 opens the paragraph of A,
    // which stands at 8.
    EXPECT_EQ(paragraph(gathered().props[6]), QStringLiteral("0 0 0 0 0.00"));
    EXPECT_EQ(paragraph(gathered().props[7]), QStringLiteral("1 2 0 0 0.00"))
        << "no space before after a heading";

    printRun.gathered.clear();
    addSection(QStringLiteral("Act II"), 2);
    run("Script", {QStringLiteral("content"), QStringLiteral("parent")});
    EXPECT_EQ(paragraph(gathered().props[7]), QStringLiteral("0 0 0 0 0.00")) << "Act II stands between";
}

TEST_F(PrintGather, TitlesInCapitalsKeepTheirLength)
{
    // QString::toUpper turns ß into SS, which would make seven characters out of six. Records are
    // kept by position, so a longer text would no longer match them.
    addStep(QStringLiteral("straße"), QString());
    run("Outline", {QStringLiteral("title"), QStringLiteral("uppercase")}, 3);
    EXPECT_EQ(gathered().text, QStringLiteral("STRAßE"));
    EXPECT_EQ(gathered().upperBound(), 6);
}

TEST_F(PrintGather, StepNumberLabels)
{
    // Only the last of twelve rows is ticked, so the label 12 shows that unticked rows count too:
    // row 11 from zero is step 12.
    for (int row = 0; row < 12; ++row)
        addStep(QStringLiteral("Title"), QString(), QString(), row == 11);
    // With a custom font a null character takes the place of the full stop. QString keeps it as a
    // real character, so both labels are four long and the title starts at 5 either way.
    const std::pair<bool, QString> cases[] = {{false, QStringLiteral("12. ")},
                                              {true, QStringLiteral("12") + QChar(0) + u' '}};
    for (const auto& [customFont, label] : cases) {
        printRun.gathered.clear();
        printRun.useCustomFont = customFont;
        run("Outline", {QStringLiteral("title"), QStringLiteral("numbering")}, 3);
        EXPECT_EQ(gathered().text, label + QStringLiteral("Title"));
    }
}

TEST_F(PrintGather, ScriptsRunOnWithOneBreakCarryingTheNextScriptsFormat)
{
    addStep(QStringLiteral("one"), QStringLiteral("INT. A"), storedStyle(0, 1, 1, 0));
    // The margin of 1.50 is not taken over: the break's record reads 0.00, while its element,
    // alignment, space before and spacing are those given here.
    addStep(QStringLiteral("two"), QStringLiteral("EXT. B"), storedStyle(2, 1, 1, 2, QStringLiteral("1.50")));
    run("Script", {QStringLiteral("content")});
    EXPECT_EQ(gathered().text, QStringLiteral("INT. A") + B + QStringLiteral("EXT. B"));
    EXPECT_EQ(paragraph(gathered().props[7]), QStringLiteral("1 2 1 2 0.00"));
    // INT. A takes 1 to 6 and the break 7, so the second script starts at 8.
    EXPECT_EQ(gathered().contentStartPos, (QList<int>{1, 8}));
}

TEST_F(PrintGather, NotesJoinWithAPlainBreakAndAGeneralNextTextBreak)
{
    addStep(QStringLiteral("one"), QStringLiteral("note"), QString(), true, 8);
    addStep(QStringLiteral("two"), QStringLiteral("more"), storedStyle(1, 3, 1, 2), true, 8);
    run("Notes", {QStringLiteral("content")}, 8);
    // Notes stand two breaks apart where scripts have one: the first text takes 1 to 4, the breaks
    // 5 and 6, and the second text starts at 7.
    EXPECT_EQ(gathered().text, QStringLiteral("note") + B + B + QStringLiteral("more"));
    EXPECT_EQ(paragraph(gathered().props[5]), QStringLiteral("0 0 0 0 0.00"));
    // Outside a script, element and space before are dropped: the stored 3 and 1 read as 0, while
    // alignment 1 and spacing 2 stay.
    EXPECT_EQ(paragraph(gathered().props[6]), QStringLiteral("0 1 0 2 0.00"));
}

TEST_F(PrintGather, TheNextTextIsLookedForInUntickedRowsToo)
{
    addStep(QStringLiteral("one"), QStringLiteral("A"), storedStyle(0, 2, 0, 0));
    // This unticked row supplies the element 3 that the break before C must carry. C itself has
    // element 2, so the two sources can be told apart.
    addStep(QStringLiteral("two"), QStringLiteral("B"), storedStyle(0, 3, 0, 0), false);
    addStep(QStringLiteral("three"), QStringLiteral("C"), storedStyle(0, 2, 0, 0));
    run("Script", {QStringLiteral("content")});
    EXPECT_EQ(gathered().text, QStringLiteral("A") + B + QStringLiteral("C"));
    EXPECT_EQ(storedFormat(gathered().props[2]).element, 3);
}

// Rows 3 and 5 ticked; row 4 unticked, empty, opening a block: no heading is printed for it, yet row 3's
// text ends as before a heading.
TEST_F(PrintGather, ABlockInAnUntickedRowStillCountsAsAHeadingAhead)
{
    // These rows put the first ticked text at row 3 and leave Act I, at row 0, without a printed
    // heading.
    for (int row = 0; row < 3; ++row)
        addStep(QStringLiteral("t"), QString(), QString(), false);
    addStep(QStringLiteral("three"), QStringLiteral("A"), storedStyle(0, 2, 0, 0));
    addStep(QStringLiteral("four"), QString(), QString(), false);
    addStep(QStringLiteral("five"), QStringLiteral("C"), storedStyle(0, 1, 1, 0));
    addSection(QStringLiteral("Act I"), 1);
    addSection(QStringLiteral("Act II"), 5);
    run("Script", {QStringLiteral("content"), QStringLiteral("parent")});
    // Scripts otherwise join with one break; the heading ahead makes it two, and neither break
    // takes the element 1 of C.
    EXPECT_EQ(gathered().text, QStringLiteral("A") + B + B + QStringLiteral("C"));
    EXPECT_EQ(paragraph(gathered().props[2]), QStringLiteral("0 0 0 0 0.00"));
    EXPECT_EQ(paragraph(gathered().props[3]), QStringLiteral("0 0 0 0 0.00"));
}

// A script that opens with a break opens with an empty paragraph, kept between the break before it and
// its own as the full script shows it.
TEST_F(PrintGather, AScriptOpeningWithABreakKeepsItsEmptyFirstParagraph)
{
    addStep(QStringLiteral("one"), QStringLiteral("A"), storedStyle(0, 2, 0, 0));
    addStep(QStringLiteral("two"), B + QStringLiteral("C"), QString());
    run("Script", {QStringLiteral("content")});
    // Joining adds one break and the text brings its own, so there are four positions: A, two
    // breaks and C.
    EXPECT_EQ(gathered().text, QStringLiteral("A") + B + B + QStringLiteral("C"));
    EXPECT_EQ(gathered().upperBound(), 4);
}

TEST_F(PrintGather, NotesOpeningWithABreakJoinTheBreakBeforeIt)
{
    // Two breaks join notes, so keeping the text's own as well would give three in a row; the
    // result must hold two.
    addStep(QStringLiteral("one"), QStringLiteral("note"), QString(), true, 8);
    addStep(QStringLiteral("two"), B + QStringLiteral("more"), QString(), true, 8);
    run("Notes", {QStringLiteral("content")}, 8);
    EXPECT_EQ(gathered().text, QStringLiteral("note") + B + B + QStringLiteral("more"));
}

TEST_F(PrintGather, ProgressCountsTickedCharactersWithoutBreaks)
{
    // Without breaks a row has 2 characters of title and 3 of content. Two ticked rows and two
    // passes make the maximum (2 + 3) * 2 * 2 = 20.
    addStep(QStringLiteral("T") + B + QStringLiteral("U"), QStringLiteral("ab") + B + QStringLiteral("c"));
    addStep(QStringLiteral("T") + B + QStringLiteral("U"), QStringLiteral("ab") + B + QStringLiteral("c"));
    addStep(QStringLiteral("unticked"), QStringLiteral("never"), QString(), false);
    run("Script", {QStringLiteral("titlecontent")}, 6, 2);
    EXPECT_TRUE(window->bar.calls.contains(QStringLiteral("setMaximum 20")));
    // This gathering is one of the two passes. It advances by 3 and 4 characters a row, which
    // makes 14 for the two ticked rows.
    EXPECT_EQ(window->bar.Value(), 14) << "the advances count the breaks";
}

TEST_F(PrintGather, NoTickGathersNothing)
{
    // The title option would print this row if it were ticked. The progress maximum is still set,
    // to 0.
    addStep(QStringLiteral("one"), QStringLiteral("A"), QString(), false);
    run("Script", {QStringLiteral("titlecontent")});
    EXPECT_TRUE(gathered().text.isEmpty());
    EXPECT_EQ(gathered().upperBound(), 0);
    EXPECT_TRUE(gathered().stepEndPos.isEmpty());
    EXPECT_TRUE(gathered().stepColorDict.isEmpty());
    EXPECT_TRUE(window->bar.calls.contains(QStringLiteral("setMaximum 0")));
}

TEST_F(PrintGather, RowStyleColourChoices)
{
    addStep(QStringLiteral("one"), QString());
    // The row's own style is italic, and digits four to twelve after the bar are its colour,
    // 100200300.
    window->outline->setCell(0, 2, QStringLiteral("1|1111002003000000000.000.00\u00AC"));
    window->stepColours.insert(0, QColor(7, 8, 9));
    struct Case
    {
        QStringList on;
        bool own;
        QString colour;
    };
    // A custom colour wins over the PowerView one, and that wins over the row's own. Red, green
    // and blue are written with three digits each, so 7, 8, 9 becomes 007008009. The third case
    // has no source left, so its empty colour also shows that resetStyle drops the value of the
    // case before.
    const Case cases[] = {
        {{QStringLiteral("custom"), QStringLiteral("powerview")}, false, QStringLiteral("255000000")},
        {{QStringLiteral("powerview"), QStringLiteral("default")}, true, QStringLiteral("007008009")},
        {{QStringLiteral("default")}, false, QString()},
        {{QStringLiteral("default")}, true, QStringLiteral("100200300")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on.join(u',').toStdString());
        printRun.gathered.options = gatherOptions(c.on, QColor(255, 0, 0));
        PrintModule::resetStyle(printRun, *window->outline, 0, 2, c.own);
        EXPECT_EQ(gathered().colorValue, c.colour);
        // Italic depends on the row's own style alone: in the second case the colour comes from
        // PowerView, yet italic still comes from the row.
        EXPECT_EQ(gathered().italicValue, c.own ? QStringLiteral("1") : QString());
    }
}

TEST_F(PrintGather, ParseStyleForcesAndKeepsHasStyleOnceStyled)
{
    printRun.gathered.boldValue = QStringLiteral("1");
    printRun.gathered.colorValue = QStringLiteral("255000000");
    const QString plainRecord = QStringLiteral("|00000000000000100000.000.00\u00AC");
    // The first and third flags force bold and colour: in both records the first digit turns to 1,
    // digits four to twelve become 255000000, and a later digit goes from 0 to 1 to mark the
    // record as styled.
    EXPECT_EQ(PrintModule::parseStyle(printRun,
                                      QStringLiteral("1") + plainRecord + QStringLiteral("5") + plainRecord,
                                      true, false, true),
              QStringLiteral("1|10025500000000110000.000.00\u00AC5|10025500000000110000.000.00\u00AC"));
    // Nothing is forced here. The first record is bold by itself and gets the mark; the second has
    // no style of its own but keeps the mark because it follows a styled one.
    EXPECT_EQ(PrintModule::parseStyle(printRun,
                                      QStringLiteral("1|10000000000000100000.000.00\u00AC3") + plainRecord,
                                      false, false, false),
              QStringLiteral("1|10000000000000110000.000.00\u00AC3|00000000000000110000.000.00\u00AC"));
    // With no flag and no style in the record it comes back unchanged, although values for bold
    // and colour were set above.
    EXPECT_EQ(PrintModule::parseStyle(printRun, QStringLiteral("3") + plainRecord, false, false, false),
              QStringLiteral("3") + plainRecord);
}

TEST(PrintRowStyle, AFailureCarriesThePrintOutlineTrail)
{
    // A plain TEST with its own window does not run the SetUp of PrintGather, so the options
    // needed here are set by hand.
    InstalledFakeMainWindow host; // no PowerView list to colour a step by
    host->outline->AddRow(QStringLiteral("1"));
    printRun.gathered.options = gatherOptions({QStringLiteral("powerview")});
    try {
        PrintModule::resetStyle(printRun, *host->outline, 0, 2, false);
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeException& failure) {
        // Only the end of the message is compared: the trail stands on a new line, behind whatever
        // text the failure began with.
        EXPECT_TRUE(
            failure.Message.endsWith(B + QStringLiteral("Print Outline: Failed - PrintModule.resetStyle")));
    }
}

TEST_F(PrintGather, HeaderAndFooterOfTheKind)
{
    PrefContainer& prefs = App::instance().prefs();
    // Each preference holds its own key as its value, such as ScriptHeader, so a header read for
    // the wrong kind would show.
    for (const char* kind : {"Outline", "Script", "Notes"})
        for (const char* part : {"Header", "HProps", "Footer", "FProps"})
            prefs.PutString(QLatin1String(kind) + QLatin1String(part),
                            QLatin1String(kind) + QLatin1String(part));
    // Tasks is none of the three kinds: it gets column 0 and an empty header, though the case
    // before left NotesHeader in place.
    const std::tuple<const char*, int, QString> cases[] = {
        {"Outline", 3, QStringLiteral("OutlineHeader")},
        {"Script", 6, QStringLiteral("ScriptHeader")},
        {"Notes", 8, QStringLiteral("NotesHeader")},
        {"Tasks", 0, QString()},
    };
    for (const auto& [kind, column, header] : cases) {
        printRun.gathered.action = QLatin1String(kind);
        printRun.gathered.options = gatherOptions({QStringLiteral("header")});
        // Only the header option is on, so the footer text must stay as it is.
        printRun.gathered.footerText = QStringLiteral("left from before");
        EXPECT_EQ(PrintModule::buildHFData(printRun), column) << kind;
        EXPECT_EQ(gathered().headerText, header) << kind;
        EXPECT_EQ(gathered().footerText, QStringLiteral("left from before")) << kind;
    }
}

TEST_F(PrintGather, PowerViewBlocksByZeroBasedStep)
{
    // The third field of a point is its step counted from the first step of its section. Act II
    // starts at step 5, which is row 4, so Turn with 2 lands at 6 and Start with 0 at 4.
    const QString points =
        QStringLiteral("Turn\t000000255\t2\t1\t\t<||>\t<||>Start\t000255000\t0\t1\t\t<||>\t<||>");
    addSection(QStringLiteral("Act I"), 1);
    addSection(QStringLiteral("Act II"), 5, points);
    printRun.gathered.setPVDicts();
    // These are copies, because the second setPVDicts fills the same members again and is compared
    // with this first result.
    const QMap<int, QString> parents = printRun.gathered.PVParentDict;
    const QMap<int, QString> subs = printRun.gathered.PVSubDict;
    const QStringList array = printRun.gathered.PVArray;
    EXPECT_EQ(parents, (QMap<int, QString>{{0, QStringLiteral("Act I")}, {4, QStringLiteral("Act II")}}));
    EXPECT_EQ(subs, (QMap<int, QString>{{6, QStringLiteral("Turn")}, {4, QStringLiteral("Start")}}));
    // Sections come first and their points after them, each with its colour behind a tab.
    EXPECT_EQ(array, (QStringList{QStringLiteral("Act I\t100200000"), QStringLiteral("Act II\t100200000"),
                                  QStringLiteral("Turn\t000000255"), QStringLiteral("Start\t000255000")}));

    // An expanded section lists its points as rows of their own. Taken for a section, this row
    // would add a third parent.
    window->structure->AddRow(QStringLiteral("Turn"));
    window->structure->setCell(2, 6, QStringLiteral("2"));
    printRun.gathered.setPVDicts();
    EXPECT_EQ(printRun.gathered.PVParentDict, parents) << "an expanded section reads as a collapsed one";
    EXPECT_EQ(printRun.gathered.PVSubDict, subs);
    EXPECT_EQ(printRun.gathered.PVArray, array);
}

TEST_F(PrintGather, BreakPropsOfTheNextText)
{
    addStep(QStringLiteral("zero"), QString());
    addStep(QStringLiteral("one"), QStringLiteral("text"), storedStyle(1, 1, 1, 2, QStringLiteral("1.50")));
    const auto next = [] {
        const GatheredText& g = gathered();
        return QStringList{g.nextElement,     g.nextAlignment, g.nextSpaceBefore,
                           g.nextLineSpacing, g.nextLM,        g.nextRM}
            .join(u' ');
    };
    struct Case
    {
        const char* action;
        QStringList on;
        int parentAt;
        QString values;
    };
    // The stored style has element 1, alignment 1, space before 1, spacing 2 and a margin of 1.50,
    // which reads 0.00 throughout. An Outline drops element and space before; a Script keeps both.
    // Space before also goes when titles are printed, or when a heading stands at row 0, before
    // the text; a heading at row 1, the text's own row, leaves it.
    const Case cases[] = {
        {"Outline", {QStringLiteral("content")}, -1, QStringLiteral("0 1 0 2 0.00 0.00")},
        {"Script", {QStringLiteral("content")}, -1, QStringLiteral("1 1 1 2 0.00 0.00")},
        {"Script", {QStringLiteral("titlecontent")}, -1, QStringLiteral("1 1 0 2 0.00 0.00")},
        {"Script",
         {QStringLiteral("content"), QStringLiteral("parent")},
         0,
         QStringLiteral("1 1 0 2 0.00 0.00")},
        {"Script",
         {QStringLiteral("content"), QStringLiteral("parent")},
         1,
         QStringLiteral("1 1 1 2 0.00 0.00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.on.join(u',').toStdString());
        printRun.gathered.action = QLatin1String(c.action);
        printRun.gathered.options = gatherOptions(c.on);
        printRun.gathered.PVParentDict.clear();
        if (c.parentAt >= 0)
            printRun.gathered.PVParentDict.insert(c.parentAt, QStringLiteral("Act"));
        // Without this, a value that setBreakProps did not set would still hold the result of the
        // case before and could pass unseen.
        PrintModule::resetBreakProps(printRun);
        PrintModule::setBreakProps(printRun, 0, 6, 1);
        EXPECT_EQ(next(), c.values);
        EXPECT_EQ(gathered().stepFound, 1);
    }
}

TEST_F(PrintGather, ATextWithoutAStyleTakesTheSceneHeadingFormatInAScript)
{
    CanvasField& script = window->script;
    // In script format the Slug entries fill in for the missing style, with element 1.
    script.ScriptFormat = true;
    for (const auto& [key, value] : {std::pair{"SlugAlignment", "2"},
                                     {"SlugLS", "1"},
                                     {"SlugSB", "1"},
                                     {"SlugLM", "1.50"},
                                     {"SlugRM", "0.75"}})
        script.elementDict.setValue(QLatin1String(key), QLatin1String(value));
    addStep(QStringLiteral("one"), QStringLiteral("text"), QString());
    printRun.gathered.options = gatherOptions({QStringLiteral("content")});
    printRun.gathered.action = QStringLiteral("Script");
    PrintModule::setBreakProps(printRun, 0, 6, 0);
    const GatheredText& g = gathered();
    // Here the margins do come through, as 1.50 and 0.75, unlike the margin of a stored style.
    EXPECT_EQ(QStringList(
                  {g.nextElement, g.nextAlignment, g.nextSpaceBefore, g.nextLineSpacing, g.nextLM, g.nextRM}),
              QStringList({"1", "2", "1", "1", "1.50", "0.75"}));
    EXPECT_EQ(g.stepFound, 0) << "a text found in row 0 reads as none found";
}

} // namespace
