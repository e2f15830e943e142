/*
 * Calls the arrow, Home and End methods of a CanvasField's input directly and checks where the
 * caret lands. A test builds its own SelectionTestWindow, sets up a caret or a selection, runs the
 * keys through f.input(), then reads the state back from the field. Lines, columns and text
 * positions count from 1, and a column names the gap before its character. Up and Down take their
 * column from viewport().XPos, not from charPos, so where the landing column matters the test sets
 * XPos after placing the caret.
 */
#include "EditorTestSupport.h"
#include "SelectionTestWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Lines: 1 "abc def\r", 2 "xy\r", 3 "\r", 4 "longer line\r", 5 the empty line after the final break.
const QString keysText = QStringLiteral("abc def\rxy\r\rlonger line\r");

struct KeyCase
{
    const char* name;
    int line, column;
    void (FieldInput::*key)();
    int expectedLine, expectedColumn;
};

void expectCaretInStep(const CanvasField& f)
{
    EXPECT_EQ(f.SelStart, f.nLines.at(f.currentline) + f.charPos - 1) << "caret and text position agree";
}

} // namespace

TEST(CanvasFieldCaretKeys, movesByCharacterLineAndLineEnd)
{
    SelectionTestWindow w(keysText);
    CanvasField& f = *w.field;
    ASSERT_EQ(f.lines, 5);
    const KeyCase cases[] = {
        {"Right inside a line", 1, 7, &FieldInput::Right, 1, 8},
        {"Right before a break goes to the next line", 1, 8, &FieldInput::Right, 2, 1},
        {"Right on the empty last line stays", 5, 1, &FieldInput::Right, 5, 1},
        {"Left at a line start goes before the line above's break", 2, 1, &FieldInput::Left, 1, 8},
        {"Left at the text start stays", 1, 1, &FieldInput::Left, 1, 1},
        {"Left inside a line", 4, 3, &FieldInput::Left, 4, 2},
        {"Home", 4, 5, &FieldInput::Home, 4, 1},
        {"Home in column 1", 4, 1, &FieldInput::Home, 4, 1},
        {"End stops before the break", 4, 1, &FieldInput::toEnd, 4, 12},
        {"End on an empty paragraph", 3, 1, &FieldInput::toEnd, 3, 1},
        {"Up on the first line stays", 1, 4, &FieldInput::Up, 1, 4},
        {"Down on the last line stays", 5, 1, &FieldInput::Down, 5, 1},
        {"Down onto an empty paragraph", 2, 2, &FieldInput::Down, 3, 1},
        {"Up onto an empty paragraph", 4, 6, &FieldInput::Up, 3, 1},
        {"Down onto the empty last line", 4, 6, &FieldInput::Down, 5, 1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        w.place(c.line, c.column);
        // The x that matches the column: Up and Down aim at it, so a value left from the case
        // before would send them to another column.
        f.viewport().XPos = w.startOf(c.line) + (c.column - 1) * SelectionTestWindow::glyph;
        (f.input().*c.key)();
        EXPECT_EQ(f.currentline, c.expectedLine);
        EXPECT_EQ(f.charPos, c.expectedColumn);
        expectCaretInStep(f);
    }
    // Stopping at the text's start or end is an ordinary outcome, so none of these moves may
    // report an error.
    EXPECT_TRUE(w.errors.isEmpty());
}

TEST(CanvasFieldCaretKeys, upAndDownAimAtTheCaretsX)
{
    SelectionTestWindow w(QStringLiteral("abcdefgh\rabcdef\rab \rab"));
    CanvasField& f = *w.field;
    const int x0 = w.startOf(2);
    struct Case
    {
        const char* name;
        int line;
        bool up;
        int goalX;
        int expectedColumn;
    };
    // A column is reached when the running width plus the start x is at least the goal x less 1.
    const Case cases[] = {
        {"at the line start", 1, false, x0, 1},
        {"one pixel short of two glyphs", 1, false, x0 + 17, 3},
        {"exactly two glyphs and one pixel", 1, false, x0 + 18, 4},
        {"beyond a shorter line stops before its break", 1, false, x0 + 200, 7},
        {"beyond a line's end from below", 4, true, x0 + 200, 4},
        {"the last line ends in neither", 3, false, x0 + 200, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Column 1 in each case, so that the column reached can come only from the goal x set
        // next.
        w.place(c.line, 1);
        // Glyphs are 8 pixels wide here. A goal of x0 + 17 needs a width of 16, which two glyphs
        // give: column 3. A goal of x0 + 18 needs 17, so a third glyph is taken: column 4.
        f.viewport().XPos = c.goalX;
        c.up ? f.input().Up() : f.input().Down();
        EXPECT_EQ(f.currentline, c.line + (c.up ? -1 : 1));
        EXPECT_EQ(f.charPos, c.expectedColumn);
        expectCaretInStep(f);
    }
}

TEST(CanvasFieldCaretKeys, aSelectionCollapsesToOneEnd)
{
    SelectionTestWindow w(keysText);
    CanvasField& f = *w.field;
    struct Case
    {
        const char* name;
        void (FieldInput::*key)();
        bool fullContent;
        int expectedSelStart;
    };
    // The selection runs from "c def\r" on line 1 to "x" on line 2 (positions 3 to 9).
    const Case cases[] = {
        {"Up to the start", &FieldInput::Up, false, 3},
        {"Left to the start", &FieldInput::Left, false, 3},
        {"Home to the start", &FieldInput::Home, false, 3},
        {"Down to the end", &FieldInput::Down, false, 10},
        {"Right to the end", &FieldInput::Right, false, 10},
        {"End to the end", &FieldInput::toEnd, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.SelStart = 3;
        f.SelLength = 7;
        f.startline = 1;
        f.endline = 2;
        f.TextSelected = true;
        (f.input().*c.key)();
        EXPECT_FALSE(f.TextSelected);
        EXPECT_EQ(f.SelStart, c.expectedSelStart);
        // TextSelected alone tells that the selection is gone; SelLength must not be read without
        // it.
        EXPECT_EQ(f.SelLength, 7) << "the old length stays";
        expectCaretInStep(f);
    }

    // In script mode a selection that reaches past the text's end collapses before its last character.
    f.FullContentMode = true;
    // The text has 24 characters, so this selection ends at 20 + 5 = 25, behind the final break.
    // Down has to stop at 24, in front of that break.
    f.SelStart = 20;
    f.SelLength = 5;
    f.startline = 4;
    f.endline = 5;
    f.TextSelected = true;
    f.input().Down();
    EXPECT_EQ(f.SelStart, f.Text().size());
}

TEST(CanvasFieldCaretKeys, aLineMissingFromTheCachesIsReported)
{
    SelectionTestWindow w(keysText);
    CanvasField& f = *w.field;
    w.place(2, 2);
    f.renderer().textOnline.remove(1);
    f.input().Up();
    EXPECT_EQ(w.errors, QStringList{QStringLiteral("Current line not found using up key.")});
    EXPECT_EQ(f.currentline, f.firstline);
    expectCaretInStep(f);
}

TEST(CanvasFieldCaretKeys, emptyTextMovesNothing)
{
    // Braces, because with round brackets this line would declare a function instead of a window.
    SelectionTestWindow w{QString()};
    CanvasField& f = *w.field;
    const int before = f.SelStart;
    for (auto key : {&FieldInput::Left, &FieldInput::Right, &FieldInput::Home, &FieldInput::toEnd,
                     &FieldInput::Up, &FieldInput::Down})
        (f.input().*key)();
    EXPECT_EQ(f.SelStart, before);
}

TEST(CanvasFieldCaretKeys, aWrappingSpaceIsPassedOnlyGoingDown)
{
    SelectionTestWindow w(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh"), {}, 120, 300);
    CanvasField& f = *w.field;
    ASSERT_GE(f.lines, 3);
    const QString second = f.renderer().textOnline.value(2);
    // The cases below need a line that was wrapped at a space and keeps that space as its last
    // character.
    ASSERT_TRUE(second.endsWith(QLatin1Char(' ')));
    w.place(1, 1);
    // Far to the right of a line in a field this narrow, so the move runs to the last column it
    // may take.
    f.viewport().XPos = 1000;
    f.input().Down();
    EXPECT_EQ(f.charPos, second.size() + 1) << "after the closing space";
    w.place(3, 1);
    f.viewport().XPos = 1000;
    f.input().Up();
    EXPECT_EQ(f.charPos, second.size()) << "before the closing space";
    w.place(2, second.size());
    f.input().Left();
    f.input().Right();
    f.input().Right();
    EXPECT_EQ(f.currentline, 3) << "Right at the closing character goes to the next line's start";
    EXPECT_EQ(f.charPos, 1);
    f.input().Left();
    EXPECT_EQ(f.currentline, 2);
    EXPECT_EQ(f.charPos, second.size()) << "Left from a line start stands before the closing space";
    f.input().toEnd();
    EXPECT_EQ(f.charPos, second.size() + 1) << "End goes after a wrapping space";
}
