/*
 * Runs TitlePageWrap on short texts with made-up widths, so that each expected break can be worked
 * out by counting characters. A test sets the text, changes records, widths or page measures as
 * needed, calls wrap() and reads the result lists from the fixture. Positions count from 1: nLines
 * holds an unused 0, the first character of each line and lastly the position past the text. The
 * last test calls the search for a paragraph's format record directly.
 */
#include "output/TitlePageWrap.h"

#include "output/WidthTables.h"

#include <gtest/gtest.h>

namespace {

constexpr QChar CR(13);

// A title page over injected tables: every character 10 pixels wide, a line 10 high, a page 100 wide
// whose lines are 100 wide and whose text runs from 10 to 90 down (eight lines).
class TitlePageWrapTest : public ::testing::Test
{
protected:
    void SetUp() override { setAllWidths(10); }

    // One width for the four styles makes breaks depend on character counts alone: at 10, ten
    // characters fill a line of 100.
    void setAllWidths(int width)
    {
        widths.reset({});
        for (int code = 1; code < WidthTables::tableSize; ++code)
            for (int style = 0; style < 4; ++style)
                widths.append(style, width);
    }

    void setText(const QString& title)
    {
        text = title;
        charProps plain;
        plain.setLM(QStringLiteral("0.00"));
        plain.setRM(QStringLiteral("0.00"));
        // One record more than there are characters: record 0 is blank, and record i describes the
        // character at index i - 1.
        props = QList<charProps>(text.size() + 1, plain);
        props[0] = charProps{};
        for (int i = 1; i <= text.size(); ++i)
            props[i].isLineBreak = text.at(i - 1) == CR;
    }

    void wrap()
    {
        const TitlePageWrap::Inputs inputs{.text = text,
                                           .props = props,
                                           .count = int(props.size()) - 1,
                                           .widths = widths,
                                           .lineHeight = lineHeight,
                                           .pageWidth = pageWidth,
                                           .pageHeight = 100,
                                           .topMargin = 10,
                                           .bottomMargin = pageBottomMargin,
                                           .fieldLeftMargin = fieldMargin,
                                           .fieldRightMargin = fieldMargin,
                                           .dpi = 72};
        // The result lists are fixture members and some tests wrap more than once, so a run has to
        // replace what the one before it left.
        TitlePageWrap(inputs, {nLines, PageAtLine, styledLines, lines, Pages}).run();
    }

    // The first line on the second title page, 0 when there is none.
    int firstLineOfPage2() const
    {
        for (int line = 1; line <= lines; ++line)
            if (PageAtLine.at(line) == 2)
                return line;
        return 0;
    }

    // Line k starts at character 2k - 1 and its return is character 2k, which gives tests the
    // record that holds a line's format.
    static QString paragraphs(int count) { return QList<QString>(count, QStringLiteral("x")).join(CR); }

    WidthTables widths;
    QString text;
    QList<charProps> props;
    int lineHeight = 10;
    int pageWidth = 100;
    int pageBottomMargin = 10;
    int fieldMargin = 0;
    QList<int> nLines, PageAtLine, styledLines;
    // Neither count can be -1 after a run, so a value that was not written shows up.
    int lines = -1, Pages = -1;
};

} // namespace

TEST_F(TitlePageWrapTest, anEmptyTextIsOneEmptyLineOnOnePage)
{
    setText({});
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 1}));
    EXPECT_EQ(PageAtLine, QList<int>({0, 1}));
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Pages, 1);
    EXPECT_TRUE(styledLines.isEmpty());
}

TEST_F(TitlePageWrapTest, linesEndAtReturnsAndTheLastBreakThatFits)
{
    struct LineCase
    {
        const char* name;
        QString text;
        QList<int> nLines;
    };
    const LineCase cases[] = {
        {"ends with a return", QStringLiteral("abcde\r"), {0, 1, 7, 7}},
        {"begins with a return", QStringLiteral("\rab"), {0, 1, 2, 4}},
        {"two returns", QStringLiteral("ab\r\rcd"), {0, 1, 4, 5, 7}},
        {"trailing space stays", QStringLiteral("aaaa bbbb cccc"), {0, 1, 11, 15}},
        {"hyphen", QStringLiteral("aaaa-bbbbbbbb"), {0, 1, 6, 14}},
        {"space before a quote", QStringLiteral("aaaa \"bbbbbbbb"), {0, 1, 6, 15}},
        {"comma stays with its quote", QStringLiteral("aaaa,\"bbbbbbbb"), {0, 1, 11, 15}},
        {"full stop stays with its quote", QStringLiteral("aaa.'bbbbbbbb"), {0, 1, 11, 14}},
        {"a word wider than the line is cut", QStringLiteral("aaaaaaaaaaaaaa"), {0, 1, 11, 15}},
        {"a last character past the width opens no line", QStringLiteral("aaaaaaaaaa "), {0, 1, 12}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        setText(c.text);
        wrap();
        EXPECT_EQ(nLines, c.nLines);
        // The leading 0 and the closing position are not lines, hence the 2 taken off.
        EXPECT_EQ(lines, c.nLines.size() - 2);
        EXPECT_EQ(Pages, 1);
    }
}

TEST_F(TitlePageWrapTest, aParagraphMovedToANewPageLosesItsSpaceBefore)
{
    setText(paragraphs(17));
    // The return ending line 8 carries line 9's format.
    props[16].setSpacebefore(1);
    wrap();
    EXPECT_EQ(Pages, 3);
    EXPECT_EQ(PageAtLine.at(8), 1) << "a bottom exactly on the limit stays";
    EXPECT_EQ(PageAtLine.at(9), 2);
    EXPECT_EQ(PageAtLine.at(16), 2);
    EXPECT_EQ(PageAtLine.at(17), 3);
    EXPECT_EQ(PageAtLine.size(), 18);
}

TEST_F(TitlePageWrapTest, lineSpacingSetsTheAdvance)
{
    // A line 13 high, the first line's bottom at 23, the text down to 100: advances 13, 19 and 26.
    struct SpacingCase
    {
        float linespacing;
        int firstOnPage2;
    };
    const SpacingCase cases[] = {{0, 7}, {1.0f, 6}, {2.0f, 4}};
    lineHeight = 13;
    pageBottomMargin = 0;
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.linespacing);
        setText(paragraphs(8));
        for (charProps& record : props)
            record.setLinespacing(c.linespacing);
        wrap();
        EXPECT_EQ(firstLineOfPage2(), c.firstOnPage2);
    }
}

TEST_F(TitlePageWrapTest, aParagraphsOwnIndentOrTheFieldsNarrowsTheLine)
{
    pageWidth = 150;
    fieldMargin = 25;
    setText(QStringLiteral("aaaaaaaaaaaa"));
    wrap();
    EXPECT_EQ(nLines.at(2), 11) << "the field's margins leave 100";
    // The paragraph's indent takes the place of the field's left margin and is not added to it:
    // 150 - 36 - 25 = 89, room for eight characters.
    props[1].setLM(QStringLiteral("0.50"));
    wrap();
    EXPECT_EQ(nLines.at(2), 9) << "half an inch at 72 per inch leaves 89";
}

TEST_F(TitlePageWrapTest, stylesChooseTheTableAndMarkTheirLines)
{
    setText(QStringLiteral("aaaa bbbb cccc"));
    widths.table(1)[u'a'] = 20;
    for (int i = 1; i <= 4; ++i)
        props[i].bold = props[i].italic = true;
    props[12].hasStyle = true;
    wrap();
    EXPECT_EQ(nLines, QList<int>({0, 1, 6, 15})) << "bold italic measures with the bold table";
    EXPECT_EQ(styledLines, QList<int>({2}));
}

TEST_F(TitlePageWrapTest, theLastBreakCarriesTheLinesFormat)
{
    setText(QStringLiteral("ab\r\rcd"));
    // The returns are records 3 and 4. The search goes back from the given position, that position
    // included, and settles on record 1 when it meets no return.
    const int count = int(props.size()) - 1;
    EXPECT_EQ(TitlePageWrap::lastBreak(props, count, 2), 1) << "no break before";
    EXPECT_EQ(TitlePageWrap::lastBreak(props, count, 4), 4) << "a line holding only a return";
    EXPECT_EQ(TitlePageWrap::lastBreak(props, count, 6), 4);
    // Position 6 lies past the count of 3, so the search begins at record 3, which is itself a
    // return.
    EXPECT_EQ(TitlePageWrap::lastBreak(props, 3, 6), 3) << "records above the count are not read";
    EXPECT_EQ(TitlePageWrap::lastBreak(props, count, 0), 1);
}
