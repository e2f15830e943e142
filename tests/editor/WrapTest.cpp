/*
 * Checks how a field's text is divided into lines and pages. The layout tests build a model, set
 * its width or page size, load text and compare nLines or PageAtLine with worked values. Loading
 * lays the text out once, so a test that then changes elements, margins or spacing calls fullWrap
 * before it looks again. Positions count from 1, and a paragraph after the first is addressed by
 * the break in front of it. Other tests cover cached line records and paragraph break lookups.
 */
#include "EditorTestSupport.h"

#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "editor/lineProps.h"

#include <gtest/gtest.h>

using namespace EditorTestSupport;

namespace {

QList<int> lineStarts(const CanvasFieldModel& field)
{
    return field.nLines;
}

// A plain field 'widthPx' wide (no padding), each character 10 pixels.
std::unique_ptr<CanvasFieldModel> plainField(int widthPx)
{
    auto field = makeModel(false);
    field->ControlWidth = widthPx;
    return field;
}

} // namespace

TEST(LineFitting, breaksLinesAtTheRightCharacters)
{
    struct FitCase
    {
        const char* name;
        QString text;
        int width;
        QList<int> nLines;
    };
    const FitCase cases[] = {
        {"a line exactly as wide as the field keeps its character", "abcd", 40, {0, 1, 5}},
        {"one pixel less cuts the word", "abcd", 39, {0, 1, 4, 5}},
        {"spaces overhang the line end", "ab   cd", 20, {0, 1, 6, 8}},
        {"a line may end after a hyphen", "ab-cd", 40, {0, 1, 4, 6}},
        {"punctuation before a quote is no break; the space after it is", "ab.\" cd", 50, {0, 1, 6, 8}},
        {"a long word is cut after the last character that fits", "abcdefgh", 30, {0, 1, 4, 7, 9}},
        {"one character per line when two never fit", "abc", 15, {0, 1, 2, 3, 4}},
        {"two breaks in a row give an empty line", "ab\r\rcd", 100, {0, 1, 4, 5, 7}},
        {"a text ending in a break has an empty last line", "ab\r", 100, {0, 1, 4, 4}},
        {"the empty text has one line", "", 100, {0, 1, 1}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = plainField(c.width);
        load(*field, c.text);
        EXPECT_EQ(lineStarts(*field), c.nLines);
        EXPECT_EQ(field->lines, c.nLines.size() - 2);
        EXPECT_EQ(field->Pages, 1);
        for (int k = 1; k <= field->lines; ++k) {
            for (int p = field->nLines[k]; p < field->nLines[k + 1]; ++p)
                ASSERT_EQ(field->characterFields(p).linenum, k) << "position " << p;
        }
    }
}

TEST(LineFitting, emptyParagraphLineIsARecordedLineStart)
{
    const auto field = plainField(100);
    load(*field, QStringLiteral("ab\r\rcd"));
    EXPECT_TRUE(field->characterFields(4).lineStart);
    EXPECT_FALSE(field->characterFields(3).lineStart);
    EXPECT_TRUE(field->characterFields(5).lineStart);
}

TEST(LineFitting, singleLineFieldBreaksOnlyAtReturns)
{
    const auto field = plainField(20);
    field->Multiline = false;
    load(*field, QStringLiteral("a very long line"));
    EXPECT_EQ(field->lines, 1);
}

TEST(LineFitting, capitalsWidthsForTheElementsThatUseThem)
{
    // Capitals are twice as wide as small letters here; a scene heading measures in capitals.
    struct CapsCase
    {
        int element;
        int lines;
    };
    const CapsCase cases[] = {{ElementTable::SceneHeading, 2},
                              {ElementTable::Character, 1},
                              {ElementTable::Action, 1},
                              {ElementTable::Transition, 1},
                              {ElementTable::Dialogue, 1}};
    for (const CapsCase& c : cases) {
        SCOPED_TRACE(c.element);
        const auto field = makeModel(true);
        for (char16_t letter = u'a'; letter <= u'z'; ++letter)
            field->WrapregWidths[letter] = 5;
        // At this page width every element below is 40 pixels wide: 212 - 1.25 in - 1.13 in.
        field->PageWidth = 212;
        for (const char* key : {"CharacterLM", "TransitionLM", "DialogueLM"})
            field->elementDict.setValue(QLatin1String(key), QStringLiteral("1.25"));
        for (const char* key : {"CharacterRM", "TransitionRM", "DialogueRM"})
            field->elementDict.setValue(QLatin1String(key), QStringLiteral("1.13"));
        // Seven letters take 35 pixels as small letters and 70 as capitals, so a line of 40 holds
        // them all or only the first four.
        load(*field, QStringLiteral("abcdefg"));
        setParagraph(*field, 1, c.element);
        fullWrap(*field);
        const bool capitals = c.element == ElementTable::SceneHeading ||
                              c.element == ElementTable::Character || c.element == ElementTable::Transition;
        EXPECT_EQ(field->lines, capitals ? 2 : 1);
    }
}

TEST(LineFitting, unicodeBeyondTheTablesIsMeasuredOnceAndPairsStayWhole)
{
    const auto field = plainField(40);
    int measured = 0;
    field->measureWideCharacter = [&](const QString& character, int) {
        ++measured;
        return character.size() == 2 ? 20 : 10;
    };
    // Two emoji (surrogate pairs, 20 pixels each) then two Cyrillic letters.
    load(*field, QStringLiteral("\U0001F600\U0001F600\u0436\u0436"));
    EXPECT_EQ(field->nLines, (QList<int>{0, 1, 5, 7}));
    // Four characters, but two distinct ones: a repeated character uses the width already
    // measured.
    EXPECT_EQ(measured, 2);
}

namespace {

// Two parentheticals of 10 and 4 letters, wrapped at 40 pixels a line.
std::unique_ptr<CanvasFieldModel> twoParentheticals()
{
    auto field = makeModel(true);
    field->PageWidth = 498; // Parenthetical: 498 - 216 - 241.2 = 40 pixels
    load(*field, QStringLiteral("abcdefghij\rxyzw"));
    setParagraph(*field, 1, ElementTable::Parenthetical);
    // Position 11 is the break after the ten letters; it carries the format of the paragraph that
    // follows it.
    setParagraph(*field, 11, ElementTable::Parenthetical);
    fullWrap(*field);
    return field;
}

} // namespace

TEST(LineFitting, parentheticalLinesAfterTheFirstAreNarrower)
{
    const auto field = twoParentheticals();
    EXPECT_EQ(field->nLines, (QList<int>{0, 1, 5, 8, 12, 16}));
}

// The element margins are read from the table the field holds at each wrap: a margin changed in it, or
// the table given back whole, lays the lines out again by what it now says.
TEST(LineFitting, elementMarginsFollowTheTable)
{
    const auto field = twoParentheticals();
    const QList<int> narrow{0, 1, 5, 8, 12, 16};
    ASSERT_EQ(field->nLines, narrow);
    const Dictionary<QVariant> table = field->elementDict;
    field->elementDict.setValue(QStringLiteral("ParentheticalRM"), QStringLiteral("2.85"));
    fullWrap(*field);
    EXPECT_EQ(field->nLines, (QList<int>{0, 1, 8, 12, 16})) << "498 - 216 - 205.2 leaves 76 pixels";
    field->elementDict = table;
    fullWrap(*field);
    EXPECT_EQ(field->nLines, narrow);
}

TEST(LineFitting, ownIndentsNarrowTheParagraph)
{
    const auto field = makeModel(false);
    field->PrintWrap = true;
    field->PageWidth = 200;
    field->LeftMargin = 20;
    field->RightMargin = 20;
    load(*field, QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"));
    EXPECT_EQ(field->nLines[2], 17) << "160 pixels between the margins";
    RecordEdits(*field).paragraphRecord(1).setLM(QStringLiteral("1.00")); // 72 pixels from the page edge
    fullWrap(*field);
    EXPECT_EQ(field->nLines[2], 11) << "200 - 72 - 20 leaves 108 pixels";
}

TEST(PageBreaks, lineHeightsFillPages)
{
    // Base line 10 on a 40-pixel page: y starts at 10 and a line fits while y stays at or below 40.
    struct HeightCase
    {
        float lineSpacing;
        int linesOnFirstPage;
    };
    // With spacing 0 the lines stand at y 10, 20, 30 and 40, and the fifth would be at 50.
    const HeightCase cases[] = {{0, 4}, {1, 3}, {2, 2}, {0.5F, 2}};
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.lineSpacing);
        const auto field = plainField(20);
        field->PageHeight = 40;
        load(*field, QStringLiteral("aabbccddeeffgghh"));
        RecordEdits(*field).paragraphRecord(1).setLinespacing(c.lineSpacing);
        fullWrap(*field);
        int onFirst = 0;
        for (int k = 1; k <= field->lines; ++k)
            onFirst += field->PageAtLine[k] == 1 ? 1 : 0;
        EXPECT_EQ(onFirst, c.linesOnFirstPage);
        // Both lists have an extra entry 0, so line and page numbers can index them directly.
        EXPECT_EQ(field->PageAtLine.size(), field->lines + 1);
        EXPECT_EQ(field->PageStartID.size(), field->Pages + 1);
    }
}

namespace {

// Five one-line paragraphs fit a page (base line 10, page 50 pixels); the sixth opens page 2.
std::unique_ptr<CanvasFieldModel> scriptPage(const QStringList& paragraphs, const QList<int>& elements,
                                             bool smart)
{
    auto field = makeModel(true);
    field->PageHeight = 50;
    field->SmartBreaks = smart;
    load(*field, paragraphs.join(QChar(13)));
    int breakAt = 1;
    for (int k = 0; k < paragraphs.size(); ++k) {
        setParagraph(*field, breakAt, elements[k]);
        // indexOf counts from 0, so a search from breakAt starts just behind the current break,
        // and adding 1 turns the index into a position. In "a1\ra2" the first search finds index
        // 2, which is position 3.
        breakAt = static_cast<int>(field->Text().indexOf(QChar(13), breakAt)) + 1;
    }
    fullWrap(*field);
    return field;
}

QList<int> pagesOf(const CanvasFieldModel& field)
{
    return field.PageAtLine.mid(1);
}

} // namespace

TEST(PageBreaks, smartBreaksKeepBlocksTogether)
{
    using namespace ElementTable;
    struct SmartCase
    {
        const char* name;
        QStringList paragraphs;
        QList<int> elements;
        bool smart;
        QList<int> pages;
    };
    const QStringList four{"a1", "a2", "a3", "a4"};
    // Five lines fit a page, so a plain break falls before the sixth paragraph. Smart breaks move
    // it up to the start of the block: with "BOB", "(x)" and "hi" it goes from before "hi" to
    // before "BOB", leaving three lines on page 1.
    const SmartCase cases[] = {
        {"plain break",
         four + QStringList{"INT", "act"},
         {Action, Action, Action, Action, SceneHeading, Action},
         false,
         {1, 1, 1, 1, 1, 2}},
        {"scene heading goes with its action",
         four + QStringList{"INT", "act"},
         {Action, Action, Action, Action, SceneHeading, Action},
         true,
         {1, 1, 1, 1, 2, 2}},
        {"character cue goes with its dialogue",
         four + QStringList{"BOB", "hi"},
         {Action, Action, Action, Action, Character, Dialogue},
         true,
         {1, 1, 1, 1, 2, 2}},
        {"cue and parenthetical go with the dialogue",
         QStringList{"a1", "a2", "a3", "BOB", "(x)", "hi"},
         {Action, Action, Action, Character, Parenthetical, Dialogue},
         true,
         {1, 1, 1, 2, 2, 2}},
        {"a transition keeps the speech's anchor",
         QStringList{"a1", "a2", "a3", "BOB", "hi", "CUT"},
         {Action, Action, Action, Character, Dialogue, Transition},
         true,
         {1, 1, 1, 2, 2, 2}},
        {"an action alone breaks plainly",
         QStringList{"a1", "a2", "a3", "a4", "a5", "a6"},
         {Action, Action, Action, Action, Action, Action},
         true,
         {1, 1, 1, 1, 1, 2}},
    };
    for (const SmartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = scriptPage(c.paragraphs, c.elements, c.smart);
        EXPECT_EQ(pagesOf(*field), c.pages);
        EXPECT_EQ(field->Pages, c.pages.last());
    }
}

TEST(PageBreaks, longHeadingDoesNotHoldItsAction)
{
    using namespace ElementTable;
    // The 150 characters still fit one line of this wide page, so the heading is the fifth line,
    // as "INT" is in the short case. It stays on page 1 and its action goes on alone.
    const QString heading(150, QLatin1Char('H'));
    auto field = makeModel(true);
    field->PageHeight = 50;
    field->PageWidth = 5000; // every paragraph one line
    field->SmartBreaks = true;
    load(*field, QStringList{"a1", "a2", "a3", "a4", heading, "act"}.join(QChar(13)));
    setParagraph(*field, 1, Action);
    setParagraph(*field, 3, Action);
    setParagraph(*field, 6, Action);
    setParagraph(*field, 9, Action);
    setParagraph(*field, 12, SceneHeading);
    setParagraph(*field, 163, Action);
    fullWrap(*field);
    EXPECT_EQ(pagesOf(*field), (QList<int>{1, 1, 1, 1, 1, 2}));
}

TEST(PageBreaks, aBlockTallerThanAPageIsMovedOnceAndThePassEnds)
{
    using namespace ElementTable;
    auto field = makeModel(true);
    field->PageHeight = 50;
    field->PageWidth = 212; // action lines hold four characters
    field->SmartBreaks = true;
    // At four characters a line the 60 letters make 15 lines, while a page holds five. No break
    // can keep this block whole, so the pass must go on after moving it once.
    const QString speech(60, QLatin1Char('x'));
    load(*field, QStringList{"a1", "a2", "a3", "a4", "BOB", speech}.join(QChar(13)));
    setParagraph(*field, 1, Action);
    for (const int at : {3, 6, 9})
        setParagraph(*field, at, Action);
    setParagraph(*field, 12, Character);
    setParagraph(*field, 16, Dialogue);
    field->elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("1.25"));
    field->elementDict.setValue(QStringLiteral("DialogueRM"), QStringLiteral("1.13"));
    fullWrap(*field);
    EXPECT_EQ(field->PageAtLine[5], 2) << "the cue moved with its speech once";
    for (int k = 2; k <= field->lines; ++k)
        ASSERT_GE(field->PageAtLine[k], field->PageAtLine[k - 1]);
    // The closing entry has this value only if the lines reach the end of the text.
    EXPECT_EQ(field->nLines.last(), field->textLength() + 1);
}

// Behind its filler entry, sceneNumbers holds the position of a heading's leading break, not a
// count: 1 for INT and 7 for EXT. With numbering switched off only the filler is left.
TEST(PageBreaks, sceneNumbers)
{
    using namespace ElementTable;
    auto field = makeModel(true);
    field->sceneNumberLeft = true;
    load(*field, QStringLiteral("\rINT\ra\rEXT"));
    setParagraph(*field, 1, SceneHeading);
    setParagraph(*field, 5, Action);
    setParagraph(*field, 7, SceneHeading);
    fullWrap(*field);
    // A leading break that heads a scene heading is counted for both of the first two lines.
    EXPECT_EQ(field->sceneNumbers, (QList<int>{0, 1, 1, 7}));
    field->sceneNumberLeft = false;
    fullWrap(*field);
    EXPECT_EQ(field->sceneNumbers, (QList<int>{0}));
}

TEST(LineCache, recordCopiesOnlyDisplayFields)
{
    QList<charProps> records(3);
    records[0].bold = true;
    records[0].linenum = 7;
    records[0].setID(9);
    const lineProps cached(QStringLiteral("abc"), nullptr, records, QString(), 0, 0, QString(), QString(),
                           false, 0, false);
    ASSERT_EQ(cached.props.size(), 3);
    EXPECT_TRUE(cached.props[0].bold);
    EXPECT_EQ(cached.props[0].linenum, 0);
    EXPECT_EQ(cached.props[0].ID(), noPageMark);
    // The cached line must hold records of its own, so a later change to the source does not show
    // in it.
    records[0].bold = false;
    EXPECT_TRUE(cached.props[0].bold);
}

TEST(ParagraphBounds, breaksAndLineText)
{
    const auto field = makeModel(false);
    load(*field, QStringLiteral("ab\rcd\ref"));
    // The breaks are at 3 and 6 in a text of 8 characters. A position on a break answers itself,
    // position 0 answers 1, and one beyond the text answers the last break.
    EXPECT_EQ(field->getLastBreak(0), 1);
    EXPECT_EQ(field->getLastBreak(3), 3);
    EXPECT_EQ(field->getLastBreak(5), 3);
    EXPECT_EQ(field->getLastBreak(99), 6);
    // getBreakAfter looks strictly behind its position, so 3 gives 6. With no break to follow it
    // answers the text length plus 1, here 9, as it does for position 0.
    EXPECT_EQ(field->getBreakAfter(0), 9);
    EXPECT_EQ(field->getBreakAfter(3), 6);
    EXPECT_EQ(field->getBreakAfter(6), 9);
    field->SelStart = 1;
    EXPECT_EQ(field->getNextBreak(1), 3);
    field->SelStart = 6;
    EXPECT_EQ(field->getNextBreak(3), 6);
    EXPECT_EQ(field->getTextOnLine(2), QStringLiteral("cd\r"));
    EXPECT_EQ(field->getTextOnLine(99), QStringLiteral("ef"));

    const auto empty = makeModel(false);
    load(*empty, QString());
    EXPECT_EQ(empty->getNextBreak(1), 1);
    EXPECT_EQ(empty->getBreakAfter(1), 1);
    EXPECT_EQ(empty->getTextOnLine(1), QString());
}

// A pass that asks for paragraph breaks under a walk scope, in any order (a key's lay-out at the caret,
// then a render from a screen's top above it), gets the answers of a walk from each position.
TEST(ParagraphBounds, breaksAskedUnderAWalkScopeInAnyOrderAreTheWalkedOnes)
{
    const auto field = makeModel(false);
    load(*field, QStringLiteral("ab\r") + QString(40, QLatin1Char('x')) + QStringLiteral("\rcd\r\ref") +
                     QString(30, QLatin1Char('y')));
    std::vector<int> walked(static_cast<std::size_t>(field->propsBound()) + 2);
    // These answers are taken with no scope open and serve as the reference. They reach one
    // position beyond propsBound().
    for (int p = 0; p < static_cast<int>(walked.size()); ++p)
        walked[static_cast<std::size_t>(p)] = field->getLastBreak(p);
    // The breaks are at 3, 44, 47 and 48, and the orders cross them both ways. In the first, 60
    // answers 48, and the later step back to 20 must answer 3.
    const std::vector<std::vector<int>> orders = {{60, 70, 2, 5, 10, 20, 44, 45, 46, 49, 50, 80},
                                                  {80, 3, 79, 4, 78, 44, 43, 47, 0, 1, 48},
                                                  {45, 45, 30, 46, 12, 47, 48, 49, 50, 51}};
    for (const std::vector<int>& order : orders) {
        const CanvasFieldModel::BreakWalkScope walk(*field);
        for (const int p : order)
            EXPECT_EQ(field->getLastBreak(p),
                      walked[static_cast<std::size_t>(std::min(p, field->propsBound() + 1))])
                << "at " << p;
    }
}

TEST(LineFitting, aCapitalOutsideTheTablesIsMeasuredAsACapital)
{
    const auto field = makeModel(true);
    QStringList measured;
    field->measureWideCharacter = [&](const QString& character, int) {
        measured << character;
        return 10;
    };
    // U+00FF itself has a width in the tables, so loading measures nothing. Its capital, U+0178,
    // lies beyond them and is the one character the callback sees once the paragraph is a heading.
    load(*field, QStringLiteral("\u00FF"));
    setParagraph(*field, 1, ElementTable::SceneHeading);
    fullWrap(*field);
    EXPECT_EQ(measured, QStringList{QStringLiteral("\u0178")}) << "a scene heading measures in capitals";
}
