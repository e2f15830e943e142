#include "EditorTestSupport.h"

#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "support/LayoutChecks.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace EditorTestSupport;

namespace {

constexpr int seed = 20261217;

// A multi-page script on US Letter with one-inch margins: headings, actions and speeches.
std::unique_ptr<CanvasFieldModel> script(bool smart, std::mt19937& random)
{
    auto field = makeModel(true, 7, 12);
    field->PrintWrap = true;
    field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
    field->SmartBreaks = smart;
    const int cycle[] = {ElementTable::SceneHeading,  ElementTable::Action,   ElementTable::Character,
                         ElementTable::Parenthetical, ElementTable::Dialogue, ElementTable::Action,
                         ElementTable::Character,     ElementTable::Dialogue, ElementTable::Transition};
    const QStringList words{"the",  "door", "opens.", "She",   "waits", "a",    "long",  "moment", "and",
                            "then", "Mr.",  "Smith",  "walks", "in;",   "rain", "falls", "-",      "hard."};
    QStringList paragraphs;
    QList<int> elements;
    for (int k = 0; k < 160; ++k) {
        const int element = cycle[k % std::size(cycle)];
        const int count = element == ElementTable::Action || element == ElementTable::Dialogue ? 25 : 3;
        QStringList chosen;
        for (int w = 0; w < count; ++w)
            chosen << words[random() % words.size()];
        paragraphs << chosen.join(QLatin1Char(' '));
        elements << element;
    }
    load(*field, paragraphs.join(QChar(13)));
    int breakAt = 1;
    for (const int element : elements) {
        setParagraph(*field, breakAt, element, field->getSpaceBefore(element),
                     static_cast<float>(field->getLineSpacing(element)));
        breakAt = static_cast<int>(field->Text().indexOf(QChar(13), breakAt)) + 1;
    }
    fullWrap(*field);
    return field;
}

void edit(CanvasFieldModel& field, std::mt19937& random)
{
    const int length = field.textLength();
    const int at = 1 + static_cast<int>(random() % (length + 1));
    field.TextSelected = false;
    field.SelLength = 0;
    field.SelStart = at;
    field.currentline = field.getLine(at);
    QString text = field.Text();
    const int kind = static_cast<int>(random() % 4);
    if (kind == 2 && at > 1) {
        field.SelStart = at - 1;
        text.remove(at - 2, 1);
        field.setTextValue(text);
        field.buildCharProps(QString(), QStringLiteral("delete"));
        field.wrapText(QStringLiteral("backspace"), false, 0);
        return;
    }
    const QString inserted = kind == 1   ? QStringLiteral("\r")
                             : kind == 3 ? QStringLiteral("pasted words. And more")
                                         : QString(QChar(u"ab .x"[random() % 5]));
    text.insert(at - 1, inserted);
    field.setTextValue(text);
    field.SelStart = at + static_cast<int>(inserted.size());
    field.buildCharProps(inserted, QStringLiteral("add"));
    field.wrapText(QStringLiteral("add"), false, 0);
}

// The same text and records laid out from scratch.
std::unique_ptr<CanvasFieldModel> freshLayoutOf(const CanvasFieldModel& field)
{
    auto fresh = makeModel(true, 7, 12);
    fresh->PrintWrap = true;
    fresh->LeftMargin = fresh->RightMargin = fresh->TopMargin = fresh->BottomMargin = 72;
    fresh->SmartBreaks = field.SmartBreaks;
    fresh->setTextValue(field.Text());
    RecordEdits(*fresh).assign(field.wholeRecords());
    fullWrap(*fresh);
    return fresh;
}

// A key typed at a position, an x unless told, laid out as a typed key is.
void typeAt(CanvasFieldModel& field, int at, const QString& typed = QStringLiteral("x"))
{
    field.SelStart = at;
    field.currentline = field.getLine(at);
    QString text = field.Text();
    text.insert(at - 1, typed);
    field.setTextValue(text);
    field.SelStart = at + static_cast<int>(typed.size());
    field.buildCharProps(typed, QStringLiteral("add"));
    field.wrapText(QStringLiteral("add"), false, 0);
}

// A key typed at a position: its own wrap, which the field draws before any deferred one, lays the script
// out as a whole wrap of the same text does.
void expectKeyLaysOutAsAWholeWrap(CanvasFieldModel& field, int at, const QString& typed = QStringLiteral("x"))
{
    typeAt(field, at, typed);
    const QList<int> typedStarts = field.nLines;
    const QList<int> typedPages = field.PageAtLine;
    wrapWhole(field);
    ASSERT_EQ(typedStarts, field.nLines);
    ASSERT_EQ(typedPages, field.PageAtLine);
}

// Each record's place in the layout: its line, whether it starts it, and its paragraph's element and
// alignment, which a pass that follows the old layout copies rather than measures.
void expectSameRecords(const CanvasFieldModel& field, const CanvasFieldModel& fresh)
{
    for (int p = 1; p <= field.textLength(); ++p) {
        const charProps& kept = field.wholeRecord(p);
        const charProps& laidOut = fresh.wholeRecord(p);
        ASSERT_EQ(kept.linenum, laidOut.linenum) << "position " << p;
        ASSERT_EQ(kept.lineStart, laidOut.lineStart) << "position " << p;
        ASSERT_EQ(storedFormat(kept).element, storedFormat(laidOut).element) << "position " << p;
        ASSERT_EQ(storedFormat(kept).alignment, storedFormat(laidOut).alignment) << "position " << p;
    }
}

// Paragraphs of those elements on US Letter with one-inch margins and smart breaks, spaced as their
// elements are, laid out in full.
std::unique_ptr<CanvasFieldModel> smartScript(const QList<std::pair<int, QString>>& paragraphs)
{
    auto field = makeModel(true, 7, 12);
    field->PrintWrap = true;
    field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
    field->SmartBreaks = true;
    QStringList texts;
    for (const auto& [element, text] : paragraphs)
        texts << text;
    load(*field, texts.join(QChar(13)));
    int breakAt = 1;
    for (const auto& [element, text] : paragraphs) {
        setParagraph(*field, breakAt, element, field->getSpaceBefore(element),
                     static_cast<float>(field->getLineSpacing(element)));
        breakAt = static_cast<int>(field->Text().indexOf(QChar(13), breakAt)) + 1;
    }
    fullWrap(*field);
    return field;
}

} // namespace

// Words joined by full stops alone break their lines after a full stop. For one of these lengths a word
// with its full stop fills a line, so that the line ends at the full stop itself: a page that ends inside
// the speech opens after it, and the full stop stays on the line above.
TEST(IncrementalWrap, aSpeechSplitAfterAFullStopLeavesItOnTheLineAbove)
{
    for (int wordLength = 30; wordLength <= 45; ++wordLength) {
        SCOPED_TRACE(wordLength);
        const QString word = QString(wordLength - 1, QLatin1Char('a')) + QLatin1Char('.');
        const auto field = smartScript({{ElementTable::Character, QStringLiteral("ANNA")},
                                        {ElementTable::Dialogue, word.repeated(6000 / wordLength)}});
        ASSERT_GT(field->Pages, 2);
        LayoutChecks::expectLayoutInvariants(*field);
    }
}

// The first paragraph's format sits on the text's first character, not on a return. A first paragraph
// longer than a page, with no sentence end to split it at, already opens page 1: it has no page to move
// to, and its pages end where plain breaks end them.
TEST(IncrementalWrap, aFirstParagraphLongerThanAPageEndsItsPagesPlainly)
{
    for (const int element : {ElementTable::SceneHeading, ElementTable::Action}) {
        SCOPED_TRACE(element);
        const auto field = smartScript({{element, QStringLiteral("door ").repeated(1000)}});
        ASSERT_GT(field->Pages, 2);
        LayoutChecks::expectLayoutInvariants(*field);
        const QList<int> smartStarts = field->nLines;
        const QList<int> smartPages = field->PageAtLine;
        field->SmartBreaks = false;
        wrapWhole(*field);
        EXPECT_EQ(smartStarts, field->nLines);
        EXPECT_EQ(smartPages, field->PageAtLine);
    }
}

// A paragraph several pages long that no sentence end splits, which a whole wrap moves once, to the top of
// page 2. A key's wrap starts at a page start inside it, or at that top, a page the paragraph opens: the
// pass goes on from there as a whole wrap does, each page ending plainly, and no page is left empty.
TEST(IncrementalWrap, aKeyInAParagraphOfManyPagesLaysOutAsAWholeWrapDoes)
{
    for (const int caretLine : {200, 60}) {
        SCOPED_TRACE(caretLine);
        const auto field = smartScript({{ElementTable::Action, QStringLiteral("She waits.")},
                                        {ElementTable::Action, QStringLiteral("door ").repeated(3000)}});
        ASSERT_GT(field->Pages, 4);
        expectKeyLaysOutAsAWholeWrap(*field, field->nLines[caretLine]);
    }
}

// Letters typed at the end of the first action, each in a layout a whole wrap made: the action takes a
// second line on the way. The speeches below end their pages with smart breaks back to a cue or a
// sentence, above lines the pass has taken from the old table and numbered anew; a page start it meets
// again there has moved down a line. The key's own wrap, which the field draws before any deferred one,
// lays the script out as a whole wrap does.
TEST(IncrementalWrap, lettersThatAddALineAboveSmartBreaksLayOutAsAWholeWrapDoes)
{
    const QString speech = QStringLiteral("What this house has kept quiet for years. ").repeated(4);
    QList<std::pair<int, QString>> paragraphs{{ElementTable::Action, QStringLiteral("She waits.")}};
    for (int k = 0; k < 12; ++k) {
        paragraphs << std::pair{ElementTable::Action, QStringLiteral("door ").repeated(13 + k % 4)}
                   << std::pair{ElementTable::Character, QStringLiteral("ANNA")}
                   << std::pair{ElementTable::Dialogue, speech};
    }
    const auto field = smartScript(paragraphs);
    const int actionEnd = static_cast<int>(paragraphs.first().second.size()) + 1;
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        wrapWhole(*field);
        ASSERT_NO_FATAL_FAILURE(expectKeyLaysOutAsAWholeWrap(*field, actionEnd + k));
    }
}

// A speech with its own indents, wider than its element's, that a page ends at a sentence, under an
// action that letters typed at its end lengthen: on the way the page ends a line higher, and the pass fits
// the speech's line at the old page end again. That line and the rest of the speech keep the speech's own
// width, as a whole wrap gives them.
TEST(IncrementalWrap, aLineFittedAgainAtAnOldSmartBreakKeepsItsParagraphsIndents)
{
    const QString speech = QStringLiteral("What this house has kept quiet for years. ").repeated(100);
    const QString action = QStringLiteral("She waits.");
    const auto field = smartScript({{ElementTable::Action, action},
                                    {ElementTable::Character, QStringLiteral("ANNA")},
                                    {ElementTable::Dialogue, speech}});
    const int speechBreak = static_cast<int>(field->Text().lastIndexOf(QChar(13))) + 1;
    RecordEdits(*field).paragraphRecord(speechBreak).setLM(QStringLiteral("1.50"));
    const int actionEnd = static_cast<int>(action.size()) + 1;
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        wrapWhole(*field);
        ASSERT_NO_FATAL_FAILURE(expectKeyLaysOutAsAWholeWrap(*field, actionEnd + k));
    }
}

// An action under its heading, with no sentence end, keeps with the heading, and a transition several
// pages long below it keeps the action's anchor: a whole wrap moves the block once and then ends every
// page plainly. A return typed in the transition far below opens a paragraph that a page end crosses; the
// key's wrap, which starts pages below the heading, holds the same anchor and ends that page plainly too.
TEST(IncrementalWrap, aKeyFarBelowABlocksAnchorEndsItsPagesAsAWholeWrapDoes)
{
    const auto field = smartScript({{ElementTable::Action, QStringLiteral("She waits")},
                                    {ElementTable::SceneHeading, QStringLiteral("INT. ROOM - NIGHT")},
                                    {ElementTable::Action, QStringLiteral("the door opens")},
                                    {ElementTable::Transition, QStringLiteral("door ").repeated(2500)}});
    ASSERT_GT(field->Pages, 4);
    for (const int line : {150, 170, 190, 210}) {
        SCOPED_TRACE(line);
        wrapWhole(*field);
        ASSERT_NO_FATAL_FAILURE(
            expectKeyLaysOutAsAWholeWrap(*field, field->nLines[line] + 2, QStringLiteral("\r")));
    }
}

TEST(IncrementalWrap, equalsAFullWrapAfterRandomEdits)
{
    std::mt19937 random(seed);
    const auto field = script(false, random);
    ASSERT_GT(field->Pages, 5);
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        edit(*field, random);
        while (field->updateWrapPos > 0)
            field->updateWrap();
        const auto fresh = freshLayoutOf(*field);
        ASSERT_EQ(field->nLines, fresh->nLines);
        ASSERT_EQ(field->PageAtLine, fresh->PageAtLine);
        ASSERT_EQ(field->Pages, fresh->Pages);
        expectSameRecords(*field, *fresh);
    }
    EXPECT_EQ(field->wrapFallbacks, 0);
}

TEST(IncrementalWrap, smartBreaksKeepTheLayoutSound)
{
    std::mt19937 random(seed + 1);
    const auto field = script(true, random);
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        edit(*field, random);
        while (field->updateWrapPos > 0)
            field->updateWrap();
        LayoutChecks::expectLayoutInvariants(*field);
    }
    EXPECT_EQ(field->wrapFallbacks, 0);
}

TEST(IncrementalWrap, typingStopsEarlyAndShiftsTheTail)
{
    std::mt19937 random(seed + 2);
    const auto field = script(false, random);
    const QList<int> before = field->nLines;
    const int pages = field->Pages;
    const int at = field->nLines[20] + 1;
    typeAt(*field, at);
    EXPECT_EQ(field->Pages, pages);
    EXPECT_EQ(field->nLines.last(), before.last() + 1);
    EXPECT_EQ(field->nLines[field->lines], before[field->lines] + 1);
}

// The tail an early stop takes whole is checked first: a damaged one is laid out anew, and page numbers
// that fall are raised in place.
TEST(IncrementalWrap, aDamagedTailIsMendedOrLaidOutAnew)
{
    using Damage = std::function<void(CanvasFieldModel&, int)>;
    const struct
    {
        const char* name;
        Damage damage;
        bool laidOutAnew;
    } damages[] = {
        {"a line start falls", [](CanvasFieldModel& f, int k) { f.nLines[k] = f.nLines[k - 1] - 1; }, true},
        {"a line start before the text", [](CanvasFieldModel& f, int k) { f.nLines[k] = 0; }, true},
        {"a line start past the end", [](CanvasFieldModel& f, int k) { f.nLines[k] = f.textLength() + 9; },
         true},
        {"a page past the last", [](CanvasFieldModel& f, int k) { f.PageAtLine[k] = f.Pages + 1; }, true},
        {"a page number falls", [](CanvasFieldModel& f, int k) { f.PageAtLine[k] = f.PageAtLine[k - 1] - 1; },
         false},
        {"page 0", [](CanvasFieldModel& f, int k) { f.PageAtLine[k] = 0; }, false},
    };
    for (const auto& [name, damage, laidOutAnew] : damages) {
        SCOPED_TRACE(name);
        std::mt19937 random(seed + 2);
        const auto field = script(false, random);
        const int at = field->nLines[20] + 1;
        damage(*field, field->lines - 5);
        typeAt(*field, at);
        EXPECT_EQ(field->wrapFallbacks, laidOutAnew ? 1 : 0);
        const auto fresh = freshLayoutOf(*field);
        EXPECT_EQ(field->nLines, fresh->nLines);
        EXPECT_EQ(field->PageAtLine, fresh->PageAtLine);
    }
}

// Paragraphs pasted in take the old tail whole, moved by the lines they add: damage in the moved stretch
// is found as it moves.
TEST(IncrementalWrap, aDamagedTailMovedByAddedLinesIsMendedOrLaidOutAnew)
{
    const struct
    {
        const char* name;
        std::function<void(CanvasFieldModel&, int)> damage;
        bool laidOutAnew;
    } damages[] = {
        {"a line start falls", [](CanvasFieldModel& f, int k) { f.nLines[k] = f.nLines[k - 1] - 1; }, true},
        {"a page number falls", [](CanvasFieldModel& f, int k) { f.PageAtLine[k] = f.PageAtLine[k - 1] - 1; },
         false},
    };
    for (const auto& [name, damage, laidOutAnew] : damages) {
        SCOPED_TRACE(name);
        std::mt19937 random(seed + 3);
        const auto field = script(true, random);
        const PageMark lastPageStart = field->PageStartID.last();
        // A line inside a page: a page's first line whose number falls is mended onto the page above.
        int damaged = field->lines - 5;
        while (field->PageAtLine[damaged] != field->PageAtLine[damaged - 1])
            --damaged;
        damage(*field, damaged);
        typeAt(*field, field->nLines[12], QStringLiteral("A new paragraph pasted in.\rAnd a second one.\r"));
        while (field->updateWrapPos > 0)
            field->updateWrap();
        EXPECT_EQ(field->wrapFallbacks, laidOutAnew ? 1 : 0);
        if (!laidOutAnew) {
            EXPECT_EQ(field->PageStartID.last(), lastPageStart);
        }
        const auto fresh = freshLayoutOf(*field);
        EXPECT_EQ(field->nLines, fresh->nLines);
        EXPECT_EQ(field->PageAtLine, fresh->PageAtLine);
    }
}

// A pasted block that adds lines moves every later line by the same count: once two page starts are found
// again at the same characters (smart breaks leave room at page ends for that), the pass takes the old tail,
// shifted, instead of laying it out anew; where the pages never meet again it lays out to the end.
TEST(IncrementalWrap, aPasteThatAddsLinesTakesTheShiftedTail)
{
    std::mt19937 random(seed + 3);
    const auto field = script(true, random);
    const QString block =
        QStringLiteral("A new paragraph pasted in, long enough to take two lines of the page "
                       "and a little more.\rAnd a second one.\r");
    // In this script the pages meet again after the first and third paste, not after the second.
    const struct
    {
        int line;
        bool tailKept;
    } pastes[] = {{12, true}, {40, false}, {75, true}};
    for (const auto& [line, tailKept] : pastes) {
        SCOPED_TRACE(line);
        const PageMark lastPageStart = field->PageStartID.last();
        const int linesBefore = field->lines;
        const int at = field->nLines[line];
        field->TextSelected = false;
        field->SelLength = 0;
        field->SelStart = at;
        field->currentline = line;
        QString text = field->Text();
        text.insert(at - 1, block);
        field->setTextValue(text);
        field->SelStart = at + static_cast<int>(block.size());
        field->buildCharProps(block, QStringLiteral("add"));
        field->wrapText(QStringLiteral("add"), false, 0);
        while (field->updateWrapPos > 0)
            field->updateWrap();

        EXPECT_GT(field->lines, linesBefore);
        EXPECT_EQ(field->PageStartID.last() == lastPageStart, tailKept);
        const auto fresh = freshLayoutOf(*field);
        ASSERT_EQ(field->nLines, fresh->nLines);
        ASSERT_EQ(field->PageAtLine, fresh->PageAtLine);
        ASSERT_EQ(field->Pages, fresh->Pages);
        expectSameRecords(*field, *fresh);
        LayoutChecks::expectLayoutInvariants(*field);
    }
    EXPECT_EQ(field->wrapFallbacks, 0);
}

// An Undo, a Redo or a command replays its change without naming an edit kind, as a replacement of a
// range: the pass still takes the tail whole, moved by the characters the replacement added or removed.
TEST(IncrementalWrap, aReplayedReplacementTakesTheShiftedTail)
{
    std::mt19937 random(seed + 4);
    const auto field = script(false, random);
    const struct
    {
        int line;
        int length;
        QString text;
    } replacements[] = {
        {10, 0, QStringLiteral("()")},   {10, 2, QString()},
        {30, 5, QStringLiteral("x")},    {45, 1, QStringLiteral("and a few more words")},
        {60, 0, QStringLiteral("a\rb")}, {60, 3, QString()},
        {5, 4, QStringLiteral("door")},
    };
    for (const auto& [line, length, text] : replacements) {
        SCOPED_TRACE(line);
        const PageMark lastPageStart = field->PageStartID.last();
        const int at = field->nLines[line] + 1;
        field->currentline = line;
        field->SelStart = at;
        field->SelLength = length;
        field->TextSelected = length > 0;
        QString changed = field->Text();
        changed.replace(at - 1, length, text);
        field->setTextValue(changed);
        if (text.isEmpty()) {
            field->buildCharProps(QString(), QStringLiteral("delete"));
        } else {
            field->SelStart += static_cast<int>(text.size());
            field->buildCharProps(text, QStringLiteral("add"));
        }
        field->TextSelected = false;
        field->SelLength = 0;
        field->wrapText(QString(), false, field->getBreakAfter(at + static_cast<int>(text.size())));

        EXPECT_EQ(field->PageStartID.last(), lastPageStart);
        const auto fresh = freshLayoutOf(*field);
        ASSERT_EQ(field->nLines, fresh->nLines);
        ASSERT_EQ(field->PageAtLine, fresh->PageAtLine);
        ASSERT_EQ(field->Pages, fresh->Pages);
        expectSameRecords(*field, *fresh);
    }
    EXPECT_EQ(field->wrapFallbacks, 0);
}
