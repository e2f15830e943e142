#include "output/OutputWrap.h"
#include "editor/RecordEdits.h"
#include "output/WidthTables.h"
#include "support/StoredFormat.h"

#include "PrintGatherHost.h"
#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

const QChar CR(13);

// One paragraph: its element and format on its carrier, its characters plain unless styled.
struct Para
{
    int element = 0;
    QString text;
    float linespacing = 0;
    int spacebefore = 0;
    QString LM = QStringLiteral("0.00");
    QString RM = QStringLiteral("0.00");
    bool styled = false;
};

charProps plainRecord()
{
    charProps record;
    record.setLM(QStringLiteral("0.00"));
    record.setRM(QStringLiteral("0.00"));
    return record;
}

// A wrap over injected tables and records: every character 1 pixel wide unless a test says otherwise, a
// page as high as the test needs, the script field's element formats in script mode.
class OutputWrapTest : public ::testing::Test
{
protected:
    void SetUp() override { setAllWidths(1); }

    void setAllWidths(int width)
    {
        widths.reset({});
        for (int code = 1; code < WidthTables::tableSize; ++code)
            for (int style = 0; style < 4; ++style)
                widths.append(style, width);
    }
    void setWidth(QChar c, int width, int style = 0) { widths.table(style)[c.unicode()] = width; }

    void gather(const QList<Para>& paragraphs)
    {
        QStringList texts;
        for (const Para& p : paragraphs)
            texts << p.text;
        text = texts.join(CR);
        props = QList<charProps>(text.size() + 1, plainRecord());
        props[0] = charProps{};
        int start = 1;
        for (const Para& p : paragraphs) {
            // The first paragraph's format sits on position 1, every later one's on the return before it.
            charProps& c = props[std::max(1, start - 1)];
            c.isLineBreak = true;
            c.setElement(p.element);
            c.setLinespacing(p.linespacing);
            c.setSpacebefore(p.spacebefore);
            c.setLM(p.LM);
            c.setRM(p.RM);
            for (int position = start; position < start + p.text.size(); ++position)
                props[position].hasStyle = p.styled;
            start += static_cast<int>(p.text.size()) + 1;
        }
    }
    void gatherLines(const QString& lines)
    {
        QList<Para> paragraphs;
        for (const QString& line : lines.split(CR))
            paragraphs << Para{0, line};
        gather(paragraphs);
    }

    void wrap(double bracketWidth = 0)
    {
        const auto lastBreak = [this](int position) {
            for (int p = position; p >= 1; --p)
                if (props.at(p).isLineBreak)
                    return p;
            return 1;
        };
        OutputWrap({text, props, widths, lineHeight, bracketWidth, hWidth, page, scriptMode, smartBreaks,
                    numberScenes, lastBreak},
                   {nLines, PageAtLine, lines, Pages, styledLines, sceneNumbers})
            .run();
    }

    void expectLinesWithinTheirWidth(int characterWidth);

    // The characters on the first line of each paragraph, all of them longer than a line.
    QList<int> firstLineLengths()
    {
        QList<int> lengths;
        for (int k = 1; k <= lines; ++k)
            if (nLines[k] == 1 || text.at(nLines[k] - 2) == CR)
                lengths << nLines[k + 1] - nLines[k];
        return lengths;
    }

    InstalledPrintGatherWindow window;
    QString text;
    QList<charProps> props;
    WidthTables widths;
    int lineHeight = 10;
    double hWidth = 0;
    OutputWrap::Page page{1000, 100000, 0, 0, 0, 0, 0, 0};
    bool scriptMode = false;
    bool smartBreaks = false;
    bool numberScenes = false;
    QList<int> nLines, PageAtLine, styledLines, sceneNumbers;
    int lines = 0;
    int Pages = 0;
};

TEST_F(OutputWrapTest, LinesBreakAfterBreakCharacters)
{
    struct Case
    {
        const char* text;
        int width;
        QList<int> nLines;
    };
    const Case cases[] = {
        {"aaa bbb", 5, {0, 1, 5, 8}},
        {"aaaa", 4, {0, 1, 5}},     // an exact fit stays
        {"aaaab", 4, {0, 1, 5, 6}}, // no candidate: inside the word, no hyphen
        {"aaaabbbbcc", 4, {0, 1, 5, 9, 11}},
        {"aa-bb", 4, {0, 1, 4, 6}},             // after the hyphen
        {"a b,cd", 4, {0, 1, 5, 7}},            // after a comma though no space follows
        {"a b,\"c", 4, {0, 1, 3, 7}},           // a comma before a quote is none
        {"a b.'c", 4, {0, 1, 3, 7}},            // nor a full stop before an apostrophe
        {"a b \"c", 4, {0, 1, 5, 7}},           // a space before a quote still is
        {"aa b-'c", 5, {0, 1, 6, 8}},           // and a hyphen
        {"aaaa   bb", 4, {0, 1, 8, 10}},        // spaces hang past the edge
        {"aaaa   ", 4, {0, 1, 8}},              // and open no line at the very end
        {"aaaa\rbbbbbb", 4, {0, 1, 6, 10, 12}}, // a return ends the line it fills
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page.width = c.width;
        gatherLines(QString::fromLatin1(c.text));
        wrap();
        EXPECT_EQ(nLines, c.nLines);
        EXPECT_EQ(lines, c.nLines.size() - 2);
    }
}

// A character above U+FFFF wider than the line stays whole on a line of its own.
TEST_F(OutputWrapTest, ACharacterAboveTheBasicPlaneIsNeverCut)
{
    widths.reset([](const QString&, int) { return 9; });
    for (int code = 1; code < WidthTables::tableSize; ++code)
        for (int style = 0; style < 4; ++style)
            widths.append(style, 1);
    page.width = 4;
    gather({{0, QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b")}});
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 2, 4, 5}));
}

TEST_F(OutputWrapTest, CharactersMeasureInTheirStyleAndTheirParagraphsCapitals)
{
    setWidth(u'B', 3);
    setWidth(u'b', 3, 1);
    page.width = 5;
    gather({{3, QStringLiteral("bb")}, {2, QStringLiteral("bb")}, {0, QStringLiteral("bbbbb")}});
    props[10].bold = props[10].italic = true; // bold italic measures bold: 3
    props[11].underline = true;               // underline alone measures plain: 1
    wrap();
    // The cue shows in capitals (3 + 3 > 5); the action as stored; the general's bold italic character.
    EXPECT_EQ(nLines, QList<int>({0, 1, 2, 4, 7, 10, 12}));
    for (int position = 1; position <= text.size(); ++position) {
        if (text.at(position - 1) != CR) {
            const int carrier = position < 4 ? 1 : position < 7 ? 3 : 6;
            EXPECT_EQ(storedFormat(props[position]).element, storedFormat(props[carrier]).element);
        }
    }
}

TEST_F(OutputWrapTest, LineWidthsOfThePageTheElementsAndOwnMargins)
{
    const QString longText(700, u'a');
    page = {612, 100000, 72, 0, 0, 0, 0, 0};
    hWidth = 7;
    gather({{0, longText}, {0, longText}});
    wrap();
    EXPECT_EQ(firstLineLengths(), QList<int>({598, 526})); // narrower than "H": the page less an H each side
    page.rightMargin = 7;
    wrap();
    EXPECT_EQ(firstLineLengths(), QList<int>({533, 533}));
    page.rightMargin = 72;
    gather({{0, longText, 0, 0, QStringLiteral("0")},
            {0, longText, 0, 0, QStringLiteral("1.38"), QStringLiteral("0.88")}});
    wrap();
    EXPECT_EQ(firstLineLengths(), QList<int>({540, 450})); // "0" counts as set

    window->script.elementDict.setValue(QStringLiteral("ActionLM"), QStringLiteral("1.38"));
    window->script.elementDict.setValue(QStringLiteral("ActionRM"), QStringLiteral("0.88"));
    scriptMode = true;
    gather({{9, longText},
            {2, longText},
            {2, longText, 0, 0, QStringLiteral("1.38"), QStringLiteral("0.88")},
            {5, longText, 0, 0, QStringLiteral("2.50")}});
    wrap();
    // Unknown element: the whole page; Action 612 - 99.36 - 63.36; own margins from the page; Dialogue's
    // right margin 2.25 inches under its own left one.
    EXPECT_EQ(firstLineLengths(), QList<int>({612, 449, 450, 270}));
}

TEST_F(OutputWrapTest, ParentheticalLinesAfterTheFirstLoseTheBracket)
{
    window->script.elementDict.setValue(QStringLiteral("ParentheticalLM"), QStringLiteral("3.00"));
    window->script.elementDict.setValue(QStringLiteral("ParentheticalRM"), QStringLiteral("2.50"));
    scriptMode = true;
    page.width = 612;
    gather({{4, QString(700, u'a')}});
    struct Case
    {
        double bracket;
        QList<int> nLines;
    };
    // 216 wide; then 216 - 4 on print, Int(216 - 4.4) = 211 on PDF.
    for (const Case& c : {Case{4.0, {0, 1, 217, 429, 641, 701}}, Case{4.4, {0, 1, 217, 428, 639, 701}}}) {
        wrap(c.bracket);
        EXPECT_EQ(nLines, c.nLines) << c.bracket;
    }
}

TEST_F(OutputWrapTest, ParagraphGapsAndTheTopOfEveryPage)
{
    lineHeight = 13;
    struct Case
    {
        float spacing;
        int spaceBefore;
        int gap;
    };
    const Case cases[] = {{0, 0, 13}, {1, 0, 19}, {2, 0, 26}, {0.5F, 0, 26},
                          {3, 0, 26}, {0, 2, 39}, {1, 1, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spacing << " " << c.spaceBefore);
        gather({{0, QStringLiteral("a"), 2, 2}, {0, QStringLiteral("b"), c.spacing, c.spaceBefore}});
        page.height = 13 + c.gap; // the first line sits one line height down, whatever its paragraph says
        wrap();
        EXPECT_EQ(PageAtLine, QList<int>({0, 1, 1}));
        page.height -= 1;
        wrap();
        EXPECT_EQ(PageAtLine, QList<int>({0, 1, 2}));
    }
    // A header band below the top margin moves the text area down.
    gather({{0, QStringLiteral("a")}, {0, QStringLiteral("b")}, {0, QStringLiteral("c")}});
    page = {1000, 36 + 8 + 26, 0, 0, 36, 0, 8, 0};
    wrap();
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 1, 2}));
    EXPECT_EQ(Pages, 2);
}

TEST_F(OutputWrapTest, TheEndOfTheRun)
{
    page.width = 5;
    gather({{0, QStringLiteral("aaaaabbbbb")}});
    props[8].hasStyle = true;
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 6, 11}));
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 1}));
    EXPECT_EQ(Pages, 1);
    EXPECT_EQ(styledLines, QList<int>({2})); // the last line, closed by no wrap
    EXPECT_EQ(sceneNumbers, QList<int>({0}));
    for (int position = 1; position <= 10; ++position)
        EXPECT_EQ(props[position].linenum, position <= 5 ? 1 : 2);
    // A text ending in a return has an empty last line at the sentinel; alone on a page when it must be.
    gather({{0, QStringLiteral("aa")}, {0, QString()}});
    page.height = 10;
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 4, 4}));
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 2}));
    EXPECT_EQ(props[3].linenum, 1);
}

TEST_F(OutputWrapTest, StyledLinesAreListedOnceInClosingOrder)
{
    page.width = 4;
    gather({{0, QStringLiteral("aaaa")},
            {0, QStringLiteral("bbbbbb"), 0, 0, QStringLiteral("0.00"), QStringLiteral("0.00"), true}});
    wrap();
    // The return carries the styled paragraph's format, not its style: line 1 holds no styled character.
    EXPECT_EQ(styledLines, QList<int>({2, 3}));
}

// --- smart breaks: a screenplay with the element formats of a new script, every character 100 wide,
// so an Action line holds four characters and a Dialogue line two ---
class SmartBreakTest : public OutputWrapTest
{
protected:
    void SetUp() override
    {
        setAllWidths(100);
        scriptMode = smartBreaks = true;
        page.width = 612;
    }
    void linesPerPage(int count) { page.height = count * lineHeight; }
};

TEST_F(SmartBreakTest, AHeadingMovesWithItsActionInCapitals)
{
    setWidth(u'W', 300);
    linesPerPage(3);
    gather({{2, QStringLiteral("x")}, {1, QStringLiteral("ww")}, {2, QStringLiteral("y")}});
    wrap();
    // The heading takes two lines in capitals (600 > 440): it and its action open page 2.
    EXPECT_EQ(nLines, QList<int>({0, 1, 3, 4, 6, 7}));
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 2, 2, 2}));
    smartBreaks = false;
    wrap();
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 1, 1, 2}));
}

TEST_F(SmartBreakTest, AParagraphWithoutASentenceOfItsOwnMovesWhole)
{
    linesPerPage(3);
    gather({{2, QStringLiteral("b")}, {0, QStringLiteral("aaa aaa aaa")}});
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 3, 7, 11, 14}));
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 2, 2, 2}));
}

TEST_F(SmartBreakTest, ProseSplitsAtItsLatestSentence)
{
    linesPerPage(3);
    gather({{2, QStringLiteral("x")}, {0, QStringLiteral("aaa. bb bb bb")}});
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 3, 8, 11, 14, 16}));
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 1, 2, 2, 2}));
    // A sentence start that is its full stop: the stop ends the line before.
    gather({{2, QStringLiteral("b")}, {0, QStringLiteral("xx yyy.zz")}});
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 3, 6, 10, 12}));
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 1, 1, 2}));
    EXPECT_EQ(props[9].linenum, 4);
}

// A speech at ten pixels a character: 27 characters to a Dialogue line.
TEST_F(SmartBreakTest, ASpeechSplitsAtASentenceOnALaterLineElseMovesWithItsCue)
{
    setAllWidths(10);
    linesPerPage(4);
    const QString speech =
        QStringLiteral("aaaaa aaaaa aaaaa aaaaa aaaaa aaaa. bbbbb bbbbb bbbbb bbbbb bbbbb");
    gather({{2, QStringLiteral("x")}, {3, QStringLiteral("bob")}, {5, speech}});
    wrap();
    // The second sentence starts mid second line: that line ends before it, which opens page 2.
    EXPECT_EQ(nLines.mid(0, 6), QList<int>({0, 1, 3, 7, 31, 43}));
    EXPECT_EQ(PageAtLine.mid(0, 6), QList<int>({0, 1, 1, 1, 1, 2}));
    // The sentence's first letter fitted on the first line, the word did not: by the line numbers as read
    // it starts on the speech's first line, so no split, and the cue goes along.
    linesPerPage(3);
    gather({{2, QStringLiteral("x")},
            {3, QStringLiteral("bob")},
            {5, QStringLiteral("aaaaa aaaaa aaaaa aaaa. bbbbb")}});
    wrap();
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 2, 2, 2}));
}

TEST_F(SmartBreakTest, AParagraphWhoseSentenceStartsOnItsFirstLineMovesWhole)
{
    setAllWidths(50);
    linesPerPage(2);
    gather({{2, QStringLiteral("x")}, {0, QStringLiteral("aa. bb bbbbbb")}});
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 3, 10, 16}));
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 2, 2}));
}

TEST_F(SmartBreakTest, ASpeechLongerThanAPageMovesWithItsCueThenAloneThenNoMore)
{
    linesPerPage(5);
    QStringList words;
    for (int w = 0; w < 12; ++w)
        words << QStringLiteral("aa");
    gather({{2, QStringLiteral("x")}, {3, QStringLiteral("b")}, {5, words.join(u' ')}});
    wrap();
    EXPECT_EQ(lines, 14);
    EXPECT_EQ(PageAtLine, QList<int>({0, 1, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5}));
    EXPECT_EQ(Pages, 5);
}

TEST_F(SmartBreakTest, KeepWithFollowsTheElementsBefore)
{
    linesPerPage(3);
    struct Case
    {
        const char* name;
        QList<int> elements; // after a first Action line; the last paragraph overflows the page
        int firstLineOnPage2;
    };
    const Case cases[] = {
        {"action after heading", {1, 2}, 2},    {"action after shot", {7, 2}, 2},
        {"action after general", {1, 0, 2}, 4}, {"dialogue after cue", {3, 5}, 2},
        {"paren after cue", {3, 4}, 2},         {"dialogue after paren after cue", {2, 3, 4, 5}, 3},
        {"second dialogue", {3, 5, 5}, 4},      {"transition keeps the cue", {3, 5, 6}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Para> paragraphs{{2, QStringLiteral("x")}};
        for (const int e : c.elements)
            paragraphs << Para{e, QStringLiteral("y")};
        gather(paragraphs);
        linesPerPage(static_cast<int>(paragraphs.size()) - 1);
        wrap();
        EXPECT_EQ(PageAtLine.indexOf(2), c.firstLineOnPage2);
    }
}

TEST_F(SmartBreakTest, EveryRunEnds)
{
    // A sentence followed by more than a page without another: the split and the whole move take turns.
    QStringList words{QStringLiteral("aa"), QStringLiteral("aa.")};
    for (int w = 0; w < 40; ++w)
        words << QStringLiteral("bb");
    for (const int height : {30, 5}) {
        SCOPED_TRACE(height);
        page.height = height;
        gather({{2, QStringLiteral("x")},
                {0, words.join(u' ')},
                {1, QStringLiteral("int")},
                {2, words.join(u' ')}});
        wrap();
        EXPECT_EQ(nLines.last(), text.size() + 1);
        EXPECT_EQ(PageAtLine.size(), lines + 1);
    }
}

TEST_F(OutputWrapTest, SceneHeadingsAreNumberedByTheirCarriers)
{
    scriptMode = numberScenes = true;
    page.width = 612;
    setAllWidths(100);
    gather({{1, QStringLiteral("a")},
            {2, QStringLiteral("b")},
            {7, QStringLiteral("c")},
            {1, QStringLiteral("dddddd")}});
    wrap();
    EXPECT_EQ(sceneNumbers, QList<int>({0, 1, 6})); // a two-line heading once; the shot unnumbered
    // A text opening with a return enters position 1 twice, as the script view numbers it.
    gather({{1, QString()}, {1, QStringLiteral("a")}, {1, QStringLiteral("b")}});
    wrap();
    EXPECT_EQ(sceneNumbers, QList<int>({0, 1, 1, 3}));
    numberScenes = false;
    wrap();
    EXPECT_EQ(sceneNumbers, QList<int>({0}));
}

// The script view's own numbering of the same screenplay, every character ten pixels wide.
QList<int> scriptViewSceneNumbers(const QString& text, const QList<charProps>& carriers)
{
    CanvasFieldModel field;
    CanvasFieldGlobals::screenDPI = 72;
    field.ScriptFormat = true;
    field.Multiline = true;
    field.PageWidth = 612;
    field.PageHeight = 792;
    field.ControlWidth = 400;
    ElementTable::fillFallback(field.elementDict);
    QList<double> table(WidthTables::tableSize, 10);
    table[0] = 0;
    field.WrapregWidths = field.WrapboldWidths = field.WrapitalicWidths = field.WrapbiuWidths = table;
    field.bracketWidth = field.wrapCapitalHWidth = field.wrapTextHeight = 10;
    field.SelStart = 1;
    field.createProps(0);
    field.setTextValue(text);
    field.SelStart += static_cast<int>(text.size());
    field.buildCharProps(text, QStringLiteral("add"));
    for (int position = 1; position <= text.size(); ++position)
        if (carriers.at(position).isLineBreak)
            RecordEdits(field).paragraphRecord(position).setElement(
                storedFormat(carriers.at(position)).element);
    field.sceneNumberLeft = true;
    field.Pages = 0;
    field.wrapText(QString(), false, field.textLength());
    return field.sceneNumbers;
}

TEST_F(OutputWrapTest, SceneNumbersEqualTheScriptViews)
{
    scriptMode = numberScenes = true;
    page = {612, 792, 108, 72, 72, 72, 0, 0};
    setAllWidths(10);
    QRandomGenerator random(7);
    qsizetype headings = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QList<Para> paragraphs;
        for (int p = 1 + random.bounded(40); p > 0; --p)
            paragraphs << Para{random.bounded(8), QString(random.bounded(120), u'a')};
        gather(paragraphs);
        wrap();
        EXPECT_EQ(sceneNumbers, scriptViewSceneNumbers(text, props));
        headings += sceneNumbers.size() - 1;
    }
    EXPECT_GT(headings, 40);
}

// Outside a screenplay: a line passes its width only by hanging spaces, or by a lone character wider.
void OutputWrapTest::expectLinesWithinTheirWidth(int characterWidth)
{
    const bool narrow = page.rightMargin < hWidth;
    const int marginBase = narrow ? page.width - 2 * hWidth : page.width;
    for (int k = 1; k <= lines; ++k) {
        const bool firstParagraph = !text.left(nLines[k] - 1).contains(CR);
        const int lineWidth =
            firstParagraph && narrow ? marginBase : marginBase - page.leftMargin - page.rightMargin;
        QString drawn = text.mid(nLines[k] - 1, nLines[k + 1] - nLines[k]).remove(CR);
        while (drawn.endsWith(u' '))
            drawn.chop(1);
        EXPECT_TRUE(drawn.size() * characterWidth <= lineWidth || drawn.size() == 1) << "line " << k;
    }
}

// Random screenplays on random pages: whatever the moves, the records agree with the lines.
TEST_F(OutputWrapTest, RandomScriptsKeepTheirLineRecordsConsistent)
{
    QRandomGenerator random(5611);
    const QStringList words{QStringLiteral("a"),     QStringLiteral("bb."),    QStringLiteral("cc,"),
                            QStringLiteral("ddd-e"), QStringLiteral("\"ff\""), QStringLiteral("gggggggg")};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QList<Para> paragraphs;
        const int count = 1 + random.bounded(30);
        for (int p = 0; p < count; ++p) {
            QStringList chosen;
            for (int w = random.bounded(25); w > 0; --w)
                chosen << words.at(random.bounded(words.size()));
            paragraphs << Para{random.bounded(9), chosen.join(QString(random.bounded(3) + 1, u' ')),
                               static_cast<float>(random.bounded(3)), random.bounded(2)};
        }
        gather(paragraphs);
        scriptMode = random.bounded(2) == 1;
        smartBreaks = random.bounded(2) == 1;
        const int width = 1 + random.bounded(12);
        setAllWidths(width);
        page = {300 + random.bounded(400), 5 + random.bounded(300), 50, random.bounded(60), 0, 0, 0, 0};
        hWidth = 7;
        wrap();
        if (!scriptMode)
            expectLinesWithinTheirWidth(width);
        ASSERT_EQ(nLines.size(), lines + 2);
        ASSERT_EQ(PageAtLine.size(), lines + 1);
        EXPECT_EQ(nLines[1], 1);
        EXPECT_EQ(nLines.last(), text.size() + 1);
        for (int k = 2; k <= lines + 1; ++k) {
            EXPECT_GE(nLines[k], nLines[k - 1]);
            EXPECT_GE(PageAtLine[k - 1], PageAtLine[k - 2]);
        }
        for (int k = 1; k <= lines; ++k)
            for (int position = nLines[k]; position < nLines[k + 1]; ++position) {
                // A full stop a sentence split put at the end of its line was measured on the next.
                if (text.at(position - 1) != u'.' || position + 1 != nLines[k + 1]) {
                    EXPECT_EQ(props[position].linenum, k) << position;
                }
            }
    }
}

} // namespace
