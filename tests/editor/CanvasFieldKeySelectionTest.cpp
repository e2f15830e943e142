/*
 * Checks the caret and selection after key presses: Shift with arrows, Home and End, the same with
 * Command, and Command without Shift. Most tests are tables in which a fresh TypingFieldHost loads
 * a text with | for paragraph breaks, sends the presses and compares SelStart and SelLength.
 * Positions count from 1 and name the gap before a character, so the end of "abc" is 4. A
 * selection has a fixed anchor and a moving end, and SelStart is the lower of the two, whichever
 * way the keys went.
 */
#include "EditorTestSupport.h"
#include "TypingFieldHost.h"

#include <gtest/gtest.h>

namespace {

constexpr auto Shift = Qt::ShiftModifier;
// Qt reports the Command key as ControlModifier on macOS and Ctrl on other platforms, so this one
// value serves both.
constexpr auto ShiftCommand = Qt::ShiftModifier | Qt::ControlModifier;

struct Press
{
    int qtKey;
    Qt::KeyboardModifiers modifiers;
};

// The start and length are those expected after the last press, not after each one.
struct SelectionCase
{
    const char* name;
    QString text;
    int caret;
    std::vector<Press> presses;
    int start;
    int length;
};

} // namespace

TEST(CanvasFieldKeySelection, shiftKeysExtendAndShrinkFromTheAnchor)
{
    // In "ab||cd" from 2, three presses of Down move the free end to 4, 5 and 6: the empty
    // paragraph, the start of "cd", then the column the anchor had. Shift+End stops before a
    // break, so on an empty paragraph it selects nothing. Coming back to the anchor leaves length
    // 0.
    const SelectionCase cases[] = {
        {"one right", "abcdef", 2, {{Qt::Key_Right, Shift}}, 2, 1},
        {"two rights", "abcdef", 2, {{Qt::Key_Right, Shift}, {Qt::Key_Right, Shift}}, 2, 2},
        {"two rights, one left",
         "abcdef",
         2,
         {{Qt::Key_Right, Shift}, {Qt::Key_Right, Shift}, {Qt::Key_Left, Shift}},
         2,
         1},
        {"back to the anchor",
         "abcdef",
         2,
         {{Qt::Key_Right, Shift}, {Qt::Key_Right, Shift}, {Qt::Key_Left, Shift}, {Qt::Key_Left, Shift}},
         2,
         0},
        {"left at the start", "abc", 1, {{Qt::Key_Left, Shift}}, 1, 0},
        {"right at the end", "abc", 4, {{Qt::Key_Right, Shift}}, 4, 0},
        {"down over an empty paragraph", "ab||cd", 2, {{Qt::Key_Down, Shift}}, 2, 2},
        {"down adds the empty paragraph", "ab||cd", 2, {{Qt::Key_Down, Shift}, {Qt::Key_Down, Shift}}, 2, 3},
        {"down reaches the anchor's column",
         "ab||cd",
         2,
         {{Qt::Key_Down, Shift}, {Qt::Key_Down, Shift}, {Qt::Key_Down, Shift}},
         2,
         4},
        {"end stops before the paragraph break", "abc|de", 2, {{Qt::Key_End, Shift}}, 2, 2},
        {"end on an empty paragraph selects nothing", "ab||cd", 4, {{Qt::Key_End, Shift}}, 4, 0},
        {"end on the last line reaches the text's end", "abc|de", 5, {{Qt::Key_End, Shift}}, 5, 2},
        {"end back at the anchor drops the selection",
         "abc|de",
         4,
         {{Qt::Key_Home, Shift}, {Qt::Key_End, Shift}},
         4,
         0},
        {"down, then end stops before that line's break",
         "abc|def|gh",
         2,
         {{Qt::Key_Down, Shift}, {Qt::Key_End, Shift}},
         2,
         6},
        {"home", "abc|de", 6, {{Qt::Key_Home, Shift}}, 5, 1},
        {"word left past the space", "ab cd", 4, {{Qt::Key_Left, ShiftCommand}}, 1, 3},
        {"word right from before the space", "ab cd", 3, {{Qt::Key_Right, ShiftCommand}}, 3, 3},
        {"paragraph up", "ab|cdef|gh", 6, {{Qt::Key_Up, ShiftCommand}}, 4, 2},
        {"paragraph down", "ab|cdef|gh", 5, {{Qt::Key_Down, ShiftCommand}}, 5, 3},
        {"paragraph down twice",
         "ab|cdef|gh",
         5,
         {{Qt::Key_Down, ShiftCommand}, {Qt::Key_Down, ShiftCommand}},
         5,
         6},
        {"to the start", "ab|cd", 5, {{Qt::Key_Home, ShiftCommand}}, 1, 4},
        {"to the end", "ab|cd", 2, {{Qt::Key_End, ShiftCommand}}, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        host.load(para(c.text), c.caret);
        for (const auto& press : c.presses)
            host.key(press.qtKey, press.modifiers);
        EXPECT_EQ(host.field->SelStart, c.start);
        EXPECT_EQ(host.field->SelLength, c.length);
        // The flag and the length must agree, so a selection shrunk to nothing also clears
        // TextSelected.
        EXPECT_EQ(host.field->TextSelected, c.length > 0);
        EXPECT_EQ(host.field->Text(), para(c.text));
    }
}

// In FullContentMode the last character of the text, here the final break, cannot be selected by
// these keys.
TEST(CanvasFieldKeySelection, scriptModeKeepsTheLastCharacterOut)
{
    TypingFieldHost host([](CanvasField& f) { f.FullContentMode = true; });
    host.load(para("abc|"), 3);
    host.key(Qt::Key_Right, Shift);
    // The first press took the c at 3; this one would take the break at 4 and must change nothing.
    host.key(Qt::Key_Right, Shift);
    EXPECT_EQ(host.field->SelLength, 1);
    host.field->DeselectText();
    // Dropping the selection does not by itself put the caret at the start, so it is set to 1
    // before the next key.
    host.field->updateCharPos(1, false);
    host.key(Qt::Key_End, ShiftCommand);
    EXPECT_EQ(host.field->SelText, QStringLiteral("abc"));
    host.field->DeselectText();
    host.field->updateCharPos(1, false);
    host.key(Qt::Key_End, Shift);
    EXPECT_EQ(host.field->SelText, QStringLiteral("abc"));
}

// After a word is selected with dragSelected at RightToLeft, its end is the anchor and Shift with
// an arrow moves its start.
TEST(CanvasFieldKeySelection, aDoubleClickedWordKeepsItsEnd)
{
    for (const int qtKey : {Qt::Key_Right, Qt::Key_Left}) {
        TypingFieldHost host;
        host.load(QStringLiteral("one two three"), 5);
        host.field->setSelection(5, 3, true);
        host.field->caret().dragSelected = QStringLiteral("RightToLeft");
        host.key(qtKey, Shift);
        // "two" covers 5 to 7. Right moves the start to 6 and leaves "wo"; Left moves it to 4 and
        // takes in the space.
        EXPECT_EQ(host.field->SelText,
                  qtKey == Qt::Key_Right ? QStringLiteral("wo") : QStringLiteral(" two"));
    }
}

// Home, Shift+End and a letter retype a line: the paragraph and the empty one after it stay, with smart
// replacement or without.
TEST(CanvasFieldKeySelection, typingOverALineSelectedToItsEndKeepsItsParagraph)
{
    for (const bool smartReplace : {false, true}) {
        SCOPED_TRACE(smartReplace ? "smart replace" : "plain");
        TypingFieldHost host([&](CanvasField& f) { f.SmartReplace = smartReplace; });
        host.load(para("Old title||by"), 5);
        // Home goes to 1 and Shift+End selects 1 to 9. Were the break at 10 selected too, the x
        // would join the next paragraph.
        host.key(Qt::Key_Home);
        host.key(Qt::Key_End, Shift);
        host.type(QStringLiteral("x"));
        EXPECT_EQ(host.field->Text(), para("x||by"));
        EXPECT_EQ(host.field->SelStart, 2);
    }
}

TEST(CanvasFieldKeySelection, withoutSelectionAllowedTheCaretMoves)
{
    TypingFieldHost host([](CanvasField& f) { f.AllowSelection = false; });
    host.load(QStringLiteral("abc"), 1);
    // Shift is ignored here, so the key moves the caret from 1 to 2 like a plain arrow.
    host.key(Qt::Key_Right, Shift);
    EXPECT_FALSE(host.field->TextSelected);
    EXPECT_EQ(host.field->SelStart, 2);
}

struct MoveCase
{
    const char* name;
    QString text;
    int caret;
    int qtKey;
    int expected;
};

TEST(CanvasFieldWordMoves, commandArrowsMoveByWordAndParagraph)
{
    // Right goes to the start of the next word, but from the space after "one" it passes over
    // "two" and lands on 9. Left skips a comma and a space, yet with two leading spaces it moves
    // back by just one. Up from inside "cdef" stops at 3, the end of the paragraph before, whereas
    // Shift with Command stops at 4, the paragraph's own start.
    const MoveCase cases[] = {
        {"right from inside a word", "one two", 2, Qt::Key_Right, 5},
        {"right before a space", "one two three", 4, Qt::Key_Right, 9},
        {"right in the last word", "one two", 6, Qt::Key_Right, 8},
        {"left from inside a word", "one two", 7, Qt::Key_Left, 5},
        {"left from a word start", "one two", 5, Qt::Key_Left, 1},
        {"left over a comma and space", "one, two", 6, Qt::Key_Left, 1},
        {"left with two leading spaces", "  one", 3, Qt::Key_Left, 2},
        {"left at the start", "one", 1, Qt::Key_Left, 1},
        {"up from the middle", "ab|cdef|gh", 6, Qt::Key_Up, 3},
        {"up from a paragraph start", "ab|cd|ef", 7, Qt::Key_Up, 3},
        {"up in the first paragraph", "abc|d", 2, Qt::Key_Up, 1},
        {"down from the middle", "ab|cdef|gh", 5, Qt::Key_Down, 8},
        {"down from the end of a paragraph", "ab|cd|ef", 3, Qt::Key_Down, 6},
        {"down in the last paragraph", "ab|cd", 4, Qt::Key_Down, 6},
        {"home", "ab|cd", 4, Qt::Key_Home, 1},
        {"end", "ab|cd", 2, Qt::Key_End, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        host.load(para(c.text), c.caret);
        host.key(c.qtKey, Qt::ControlModifier);
        EXPECT_EQ(host.field->SelStart, c.expected);
        // The moves do not edit the text, and the host's consistency check must still hold after
        // them.
        EXPECT_TRUE(host.consistent());
    }
}

TEST(CanvasFieldWordMoves, aSelectionGoesFirstAndOptionStopsTheMove)
{
    TypingFieldHost host;
    host.load(QStringLiteral("one two three"), 1);
    host.field->setSelection(5, 3, true);
    // With Option held as well, the key neither moves the caret nor drops the selection.
    host.key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(host.field->TextSelected);
    host.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(host.field->TextSelected);
    // The move counts from the selection's start at 5, whose next word begins at 9.
    EXPECT_EQ(host.field->SelStart, 9);
}
