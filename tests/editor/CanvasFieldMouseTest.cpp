/*
 * Drives mouse presses, moves and releases into a field and checks where the caret lands, what
 * gets selected, dragged or scrolled, and which errors are reported. Coordinates are computed from
 * the test window's line starts, rows and fixed glyph width, so the expected columns follow by
 * arithmetic. Some tests send QMouseEvents to the widget, others call the input object's Event_
 * methods directly. Time is the window's ticks value, which tests advance by hand to separate
 * clicks or pace scrolling. Caret and selection outlive a case, so loops that share one window set
 * them up again where a case depends on them.
 */
#include "EditorTestSupport.h"
#include "SelectionTestWindow.h"

#include "app/MethodsState.h"
#include "editor/RecordEdits.h"
#include "editor/contextmenu/ContextMenuPresenter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

void send(CanvasField& field, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt lists the buttons still down after the event: none for this release, while a press or a
    // move names the button as held, which is what turns a move into a drag.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, field.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(&field, &event);
}

void click(CanvasField& field, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // No ticks pass between press and release, nor between two clicks unless the test advances
    // them.
    send(field, QEvent::MouseButtonPress, at, button, modifiers);
    send(field, QEvent::MouseButtonRelease, at, button, modifiers);
}

// The x of a pixel inside character i (1-based) of a left-aligned line, `offset` pixels from its left.
int inCharacter(const SelectionTestWindow& w, int line, int i, int offset)
{
    // Glyphs are 8 pixels wide, so character 3 with offset 5 lies 21 pixels from the line's start.
    // Nothing limits i to the line's length; a larger one gives a point to the right of the text.
    return w.startOf(line) + (i - 1) * SelectionTestWindow::glyph + offset;
}

} // namespace

TEST(CanvasFieldMouse, pressMapsThePointerToLineAndColumn)
{
    // Lines: 1 "abcdef ghij\r", 2 "\r", 3 "xyz".
    SelectionTestWindow w(QStringLiteral("abcdef ghij\r\rxyz"));
    CanvasField& f = *w.field;
    // The margin case presses 2 pixels left of the text, which must still be inside the field.
    ASSERT_GT(w.startOf(1), 2) << "the line starts right of a margin";
    struct Case
    {
        const char* name;
        int x, y;
        int line, column;
    };
    const Case cases[] = {
        {"right half of a character: after it", inCharacter(w, 1, 3, 5), w.rowOf(1), 1, 4},
        {"left half: before it", inCharacter(w, 1, 3, 2), w.rowOf(1), 1, 3},
        {"the exact middle: before it", inCharacter(w, 1, 3, 4), w.rowOf(1), 1, 3},
        {"right half of the paragraph break stays before it", inCharacter(w, 1, 12, 6), w.rowOf(1), 1, 12},
        {"beyond a paragraph's end: before its break", inCharacter(w, 1, 30, 0), w.rowOf(1), 1, 12},
        {"in the left margin", w.startOf(1) - 2, w.rowOf(1), 1, 1},
        {"an empty paragraph", inCharacter(w, 2, 5, 0), w.rowOf(2), 2, 1},
        {"beyond the text's last line: after it", inCharacter(w, 3, 10, 0), w.rowOf(3), 3, 4},
        {"below the text: the last line's band", inCharacter(w, 3, 2, 6), f.height() - 4, 3, 3},
        {"above the field: the first shown line", inCharacter(w, 1, 2, 1), -5, 1, 2},
        {"on the bottom edge", inCharacter(w, 3, 1, 1), f.height(), 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.place(1, 1);
        EXPECT_TRUE(f.input().Event_MouseDown(c.x, c.y));
        EXPECT_EQ(f.currentline, c.line);
        EXPECT_EQ(f.charPos, c.column);
        EXPECT_EQ(f.SelStart, f.nLines.at(f.currentline) + f.charPos - 1);
        f.input().Event_MouseUp(c.x, c.y);
    }
}

TEST(CanvasFieldMouse, pressOnAStretchedLineCountsTheRecordedSpaceWidth)
{
    SelectionTestWindow w(QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm\r"), {}, 160, 300);
    CanvasField& f = *w.field;
    for (int i = 1; i <= f.propsBound(); ++i)
        RecordEdits(f).paragraphRecord(i).setAlignment(3);
    // The alignment reaches the drawn lines through a new layout, and the renderer's offsets read
    // below come from it.
    w.relayout();
    ASSERT_GE(f.lines, 2);
    // The entry reads as the width of a space, a colon and the alignment. Taking the width from
    // here keeps the test on the same figure the press has to use.
    const QString entry = f.renderer().xOffset.value(1);
    ASSERT_EQ(entry.section(QLatin1Char(':'), 1, 1), QStringLiteral("3"));
    const double gap = entry.section(QLatin1Char(':'), 0, 0).toDouble();
    ASSERT_GT(gap, SelectionTestWindow::glyph) << "the line is stretched";
    const double margin = f.viewport().getLM(1);
    // "aa bb": the first b starts after two letters and one widened space.
    const int left = int(margin + 2 * SelectionTestWindow::glyph + gap);
    // The first "b" is the line's fourth character, so its right half gives column 5 and its left
    // half column 4. Counting the space as a plain 8 pixels would put the press further along the
    // text.
    f.input().Event_MouseDown(left + 6, w.rowOf(1));
    EXPECT_EQ(f.charPos, 5) << "after the first b";
    f.input().Event_MouseDown(left + 1, w.rowOf(1));
    EXPECT_EQ(f.charPos, 4) << "before the first b";
}

TEST(CanvasFieldMouse, pressKeepsOrClearsTheSelection)
{
    SelectionTestWindow w(QStringLiteral("one two three\r"));
    CanvasField& f = *w.field;
    const int x0 = w.startOf(1);
    const int y = w.rowOf(1);
    // Column 6 lies inside "two", and selectText takes the word around it. A failed ASSERT in a
    // lambda leaves just the lambda, so the test itself would go on.
    const auto selectTwo = [&] {
        w.place(1, 6);
        f.input().selectText(false);
        ASSERT_TRUE(f.TextSelected);
        ASSERT_EQ(f.SelText, QStringLiteral("two"));
    };
    selectTwo();
    // The entry reads as left edge and width: "two" follows four glyphs, 4 * 8 = 32, and is 3 * 8
    // = 24 wide.
    EXPECT_EQ(f.renderer().selectionDict.Value(QStringLiteral("1")).toString(),
              QString::number(x0 + 32) + QStringLiteral(":24"))
        << "the band covers the three selected glyphs";
    struct Case
    {
        const char* name;
        int x;
        bool kept;
    };
    // The band runs from x0 + 32 to x0 + 56, and for a press both edges count as outside.
    const Case cases[] = {
        {"strictly inside the band", x0 + 40, true},
        {"on its left edge", x0 + 32, false},
        {"on its right edge", x0 + 56, false},
        {"outside it", x0 + 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectTwo();
        f.input().Event_MouseDown(c.x, y);
        EXPECT_EQ(f.TextSelected, c.kept);
        f.input().Event_MouseUp(c.x, y);
    }
    selectTwo();
    // The table above shows that a press at x0 + 80 clears the selection; a matching SelStartX is
    // what saves it here.
    f.input().SelStartX = x0 + 80;
    f.input().Event_MouseDown(x0 + 80, y);
    EXPECT_TRUE(f.TextSelected) << "a press at the click that made the selection keeps it";
}

TEST(CanvasFieldMouse, contextualAndShiftPresses)
{
    SelectionTestWindow w(QStringLiteral("one two three\r"));
    CanvasField& f = *w.field;
    f.contextMenu().ContextMenu = true;
    f.contextMenu().CustomMenu = {QStringLiteral("Item")};
    // Installs itself for as long as the local lives and uninstalls on destruction. It counts the
    // menus and never calls Chosen, so no menu command runs.
    struct CountingPresenter : ContextMenuPresenter
    {
        CountingPresenter() { install(this); }
        ~CountingPresenter() override { install(nullptr); }
        void popUp(const ContextMenuItem&, QWidget&, Chosen) override { ++popUps; }
        int popUps = 0;
    } menus;
    QSignalSpy ups(&f, &CanvasField::MouseUp);
    w.place(1, 6);
    f.input().selectText(false);
    const int start = f.SelStart;
    // The point is right of the selected band, where a left press would have cleared the
    // selection.
    click(f, {w.startOf(1) + 90, w.rowOf(1)}, Qt::RightButton);
    EXPECT_EQ(f.SelStart, start) << "the caret stays";
    EXPECT_TRUE(f.TextSelected) << "the selection stays";
    EXPECT_EQ(menus.popUps, 1);
    EXPECT_FALSE(f.input().contextMenuAction);
    EXPECT_EQ(ups.count(), 0) << "the menu's release raises no MouseUp";
    EXPECT_FALSE(f.input().NoSetStyle) << "the style controls follow the caret again";

    f.DeselectText();
    w.place(1, 1);
    // 21 pixels in is the right half of the third character, so the caret would go to 4; from 1
    // that selects the three letters of "one".
    click(f, {w.startOf(1) + 21, w.rowOf(1)}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(f.TextSelected);
    EXPECT_EQ(f.SelStart, 1);
    EXPECT_EQ(f.SelLength, 3);
    EXPECT_EQ(ups.count(), 0) << "a Shift-press that selects takes no release";
}

TEST(CanvasFieldMouse, aMissingBandIsReportedOnce)
{
    SelectionTestWindow w(QStringLiteral("one\rtwo\r"));
    CanvasField& f = *w.field;
    // yOffset is what maps a height to a line. Without the first shown line's entry the press on
    // row 2 can't be placed and has to be reported.
    f.renderer().yOffset.remove(f.firstline);
    EXPECT_FALSE(f.input().Event_MouseDown(5, w.rowOf(2)));
    EXPECT_EQ(w.errors, QStringList{QStringLiteral("Line key not found on MouseDown.")});
    // The failed press falls back to the first shown line, column 1, and leaves neither flag set.
    EXPECT_EQ(f.currentline, f.firstline);
    EXPECT_EQ(f.charPos, 1);
    EXPECT_FALSE(f.input().NoSetStyle);
    EXPECT_FALSE(f.spelling().updateSpell);
}

TEST(CanvasFieldMouse, clicksCountByDistanceAndTime)
{
    SelectionTestWindow w(QStringLiteral("abcdefghij klm\rnext\r"));
    CanvasField& f = *w.field;
    // Shared state rather than this window's, so the limit is set here and not assumed.
    Methods::doubleClickTime = 20;
    const QPoint first(inCharacter(w, 1, 4, 2), w.rowOf(1));
    struct Case
    {
        const char* name;
        int dx, dy;
        int dt;
        bool word;
    };
    // Both limits are inclusive: 5 pixels and 20 ticks still make a double click, 6 or 21 don't.
    // Distance is judged on each axis alone, since 5 across and 5 down is over 7 pixels in a
    // straight line and still counts.
    const Case cases[] = {
        {"same place at once", 0, 0, 0, true},
        {"5 pixels away on both axes at the time limit", 5, 5, 20, true},
        {"6 pixels across", 6, 0, 0, false},
        {"6 pixels down", 0, 6, 0, false},
        {"one tick too late", 0, 0, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.DeselectText();
        // Far more than the limit, so this case's first click isn't counted together with the last
        // click of the case before.
        w.ticks += 1000;
        click(f, first);
        EXPECT_FALSE(f.TextSelected) << "a single click selects nothing";
        w.ticks += c.dt;
        click(f, first + QPoint(c.dx, c.dy));
        EXPECT_EQ(f.TextSelected, c.word);
        EXPECT_EQ(f.DoubleClicked, c.word ? 1 : 0);
        if (c.word) {
            EXPECT_EQ(f.SelText, QStringLiteral("abcdefghij"));
        }
    }
    f.DeselectText();
    w.ticks += 1000;
    // All three clicks fall on one tick: the first places the caret, the second takes the word,
    // the third widens to the paragraph with its break.
    for (int clicks = 0; clicks < 3; ++clicks)
        click(f, first);
    EXPECT_EQ(f.DoubleClicked, 2) << "a third quick click takes the paragraph";
    EXPECT_EQ(f.SelText, QStringLiteral("abcdefghij klm\r"));
}

TEST(CanvasFieldMouse, releaseOrderAndDrops)
{
    SelectionTestWindow w(QStringLiteral("abcdefghij klm\rnext\r"));
    CanvasField& f = *w.field;
    Methods::doubleClickTime = 20;
    QStringList calls;
    QObject::connect(&f, &CanvasField::SelChange, [&] { calls << QStringLiteral("SelChange"); });
    QObject::connect(&f, &CanvasField::MouseUp, [&] { calls << QStringLiteral("MouseUp"); });
    const QPoint word(inCharacter(w, 1, 4, 2), w.rowOf(1));
    click(f, word);
    calls.clear();
    click(f, word);
    ASSERT_TRUE(f.TextSelected);
    // Just the last two calls are compared, since the press may announce selection changes of its
    // own. What matters is that SelChange comes before MouseUp.
    EXPECT_EQ(calls.mid(calls.size() - 2),
              (QStringList{QStringLiteral("SelChange"), QStringLiteral("MouseUp")}));

    // A release after a drag moves the selection; with Ctrl it copies it there.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        // Each drop changes the text, so every round starts from a new load.
        w.load(QStringLiteral("abcdefghij klm\rnext\r"));
        w.place(1, 4);
        f.input().selectText(false);
        // Strictly inside the selected word, so the press keeps the selection and the move that
        // follows drags it instead of starting another.
        const QPoint inside(inCharacter(w, 1, 5, 2), w.rowOf(1));
        const QPoint target(inCharacter(w, 2, 2, 2), w.rowOf(2));
        send(f, QEvent::MouseButtonPress, inside, Qt::LeftButton, modifiers);
        send(f, QEvent::MouseMove, target, Qt::LeftButton, modifiers);
        EXPECT_TRUE(f.input().JustDragged);
        EXPECT_EQ(f.currentline, 2) << "the drop caret follows the pointer";
        EXPECT_EQ(f.cursor().shape(), Qt::DragMoveCursor);
        EXPECT_EQ(f.TextSelected, true) << "the dragged selection stays";
        send(f, QEvent::MouseMove, {f.Padding - 1, w.rowOf(2)}, Qt::LeftButton, modifiers);
        EXPECT_EQ(f.cursor().shape(), Qt::ForbiddenCursor) << "outside the padded text area";
        // Back over the text before the release, so that the drop has a place to land after the
        // forbidden stretch.
        send(f, QEvent::MouseMove, target, Qt::LeftButton, modifiers);
        send(f, QEvent::MouseButtonRelease, target, Qt::LeftButton, modifiers);
        EXPECT_FALSE(f.input().JustDragged);
        if (modifiers == Qt::NoModifier) {
            EXPECT_NE(f.Text(), QStringLiteral("abcdefghij klm\rnext\r")) << "a move";
        } else {
            EXPECT_EQ(f.Text().count(QStringLiteral("abcdefghij")), 2)
                << "a copy: " << f.Text().toStdString();
        }
    }

    // The text still holds the copy from the Ctrl round, so the comparison uses a snapshot and not
    // a literal.
    const QString before = f.Text();
    f.ReadOnly = true;
    w.place(1, 4);
    f.input().selectText(false);
    send(f, QEvent::MouseButtonPress, {inCharacter(w, 1, 5, 2), w.rowOf(1)}, Qt::LeftButton);
    send(f, QEvent::MouseMove, {inCharacter(w, 2, 2, 2), w.rowOf(2)}, Qt::LeftButton);
    send(f, QEvent::MouseButtonRelease, {inCharacter(w, 2, 2, 2), w.rowOf(2)}, Qt::LeftButton);
    EXPECT_EQ(f.Text(), before) << "a read-only field drops nothing";
}

TEST(CanvasFieldMouse, dragSelectsCharacterByCharacter)
{
    SelectionTestWindow w(QStringLiteral("abcdefghij\rnext line\r"));
    CanvasField& f = *w.field;
    const int y = w.rowOf(1);
    struct Case
    {
        const char* name;
        int pressChar, dragChar;
        int selStart, selLength;
    };
    // Pressing the left half of character 2 anchors at 2, and dragging to 5 takes 2 to 5, four
    // characters. Pressing at 6 and dragging back to 3 takes 3 to 5: the pressed character stays
    // out.
    const Case cases[] = {
        {"forward: through the character under the pointer", 2, 5, 2, 4},
        {"backward: from the character under the pointer", 6, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.DeselectText();
        send(f, QEvent::MouseButtonPress, {inCharacter(w, 1, c.pressChar, 1), y}, Qt::LeftButton);
        // The caret's x in the text picture, as the caret layer's setCaret places it.
        f.viewport().XPos = inCharacter(w, 1, c.pressChar, 0) + f.viewport().XPageOffset;
        // Offset 3 is the left half of the character, where a press would put the caret before it.
        // A forward drag still includes it, so drags go by the character and not by its halves.
        send(f, QEvent::MouseMove, {inCharacter(w, 1, c.dragChar, 3), y}, Qt::LeftButton);
        EXPECT_TRUE(f.input().DragSelection);
        send(f, QEvent::MouseButtonRelease, {inCharacter(w, 1, c.dragChar, 3), y}, Qt::LeftButton);
        EXPECT_TRUE(f.TextSelected);
        EXPECT_EQ(f.SelStart, c.selStart);
        EXPECT_EQ(f.SelLength, c.selLength);
        EXPECT_FALSE(f.input().Dragging);
        EXPECT_FALSE(f.input().DragSelection);
    }
}

TEST(CanvasFieldMouse, autoScrollIsPacedByTheClock)
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("line %1\r").arg(i);
    SelectionTestWindow w(text, {}, 400, 300, true);
    CanvasField& f = *w.field;
    f.Padding = 10;
    w.relayout();
    send(f, QEvent::MouseButtonPress, {20, w.rowOf(2)}, Qt::LeftButton);
    const int start = w.scrollBar->value();
    struct Step
    {
        const char* name;
        int y;
        int advance;
        int scrolled;
    };
    // The steps build on each other, and scrolled is the total since the press. Near the edge a
    // scroll needs more than 5 ticks since the last one: 5 aren't enough, and 1 more makes 6, so
    // waiting adds up over events that scroll nothing. At 330, farther below, a single tick is
    // enough.
    const Step steps[] = {
        {"first event below the field", 305, 0, 1},        {"no time passed", 305, 0, 1},
        {"5 ticks is not more than the pause", 305, 5, 1}, {"one tick more", 305, 1, 2},
        {"far below, the next tick", 330, 1, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        w.ticks += s.advance;
        f.input().Event_MouseDrag(20, s.y);
        EXPECT_EQ(w.scrollBar->value() - start, s.scrolled);
    }
    EXPECT_EQ(f.SelStart, f.input().oldselstart);
    // A line starting at 31 with 8 characters gives 38, the caret position before the eighth.
    EXPECT_EQ(f.SelStart + f.SelLength,
              f.nLines.at(f.currentline) + f.renderer().textOnline.value(f.currentline).size() - 1)
        << "the selection ends before the last character of the line scrolled into view";
    send(f, QEvent::MouseButtonRelease, {20, 330}, Qt::LeftButton);
}

TEST(CanvasFieldMouse, aStaleCacheStopsTheDragOnce)
{
    SelectionTestWindow w(QStringLiteral("one\rtwo\r"));
    CanvasField& f = *w.field;
    const int y = w.rowOf(1);
    // The press comes before the cache is altered, because it needs the true band to start the
    // drag.
    send(f, QEvent::MouseButtonPress, {20, y}, Qt::LeftButton);
    // The band names a line the text no longer has.
    f.renderer().yOffset.insert(1, QStringLiteral("9:0:") + QString::number(y + 2));
    // The first drag event meets the stale entry, reports it and ends the drag; the second must
    // then add no error.
    f.input().Event_MouseDrag(30, y);
    f.input().Event_MouseDrag(40, y);
    EXPECT_EQ(w.errors, QStringList{QStringLiteral("Dragged Line Key Not Found.")});
    EXPECT_FALSE(f.input().Dragging);
    EXPECT_FALSE(f.input().DragSelection);
    EXPECT_FALSE(f.input().NoSetStyle);
    EXPECT_EQ(f.currentline, f.firstline);
    EXPECT_EQ(f.charPos, 1);
}

TEST(CanvasFieldMouse, hoverShowsTheArrowOverTheHighlight)
{
    SelectionTestWindow w(QStringLiteral("one two three\r"));
    CanvasField& f = *w.field;
    w.place(1, 6);
    f.input().selectText(false);
    const int x0 = w.startOf(1);
    struct Case
    {
        int x;
        Qt::CursorShape shape;
    };
    // For hovering the band includes both edges, x0 + 32 and x0 + 56, while a press on those same
    // edges clears the selection.
    for (const Case& c : {Case{x0 + 32, Qt::ArrowCursor}, Case{x0 + 56, Qt::ArrowCursor},
                          Case{x0 + 57, Qt::IBeamCursor}, Case{x0 + 10, Qt::IBeamCursor}}) {
        SCOPED_TRACE(c.x);
        f.input().Event_MouseMove(c.x, w.rowOf(1));
        EXPECT_EQ(f.cursor().shape(), c.shape);
    }
}

TEST(CanvasFieldMouse, aWordClickFieldSelectsOnOneClick)
{
    SelectionTestWindow w(QStringLiteral("alpha beta\r"));
    CanvasField& f = *w.field;
    f.input().selectClickable = true;
    QSignalSpy singles(&f, &CanvasField::SingleClick);
    QSignalSpy doubles(&f, &CanvasField::DoubleClickAction);
    // Character 8 is the "e" of "beta", which starts at 7.
    const QPoint onBeta(inCharacter(w, 1, 8, 2), w.rowOf(1));
    click(f, onBeta);
    EXPECT_EQ(f.SelText, QStringLiteral("beta"));
    EXPECT_EQ(singles.count(), 1);
    // No time limit applies in this mode, just nearness; the second click counts through
    // DoubleClickAction and leaves DoubleClicked at 0.
    w.ticks += 10000;
    click(f, onBeta + QPoint(3, 0));
    EXPECT_EQ(doubles.count(), 1) << "a second click near it, however late";
    EXPECT_EQ(f.DoubleClicked, 0);
}

TEST(CanvasFieldMouse, scriptModeKeepsThePressBeforeTheLastCharacter)
{
    SelectionTestWindow w(QStringLiteral("abc\rdef"));
    CanvasField& f = *w.field;
    f.FullContentMode = true;
    f.input().Event_MouseDown(inCharacter(w, 2, 20, 0), w.rowOf(2));
    // The text has 7 characters, so position 7 is before the "f". A field outside this mode puts
    // the same press after the last character.
    EXPECT_EQ(f.SelStart, f.Text().size());
}

TEST(CanvasFieldMouse, aParentheticalsContinuationLineHangs)
{
    SelectionTestWindow w(QStringLiteral("\r(aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk)"), {}, 300, 300);
    CanvasField& f = *w.field;
    f.ScriptFormat = true;
    RecordEdits(f)[1].isLineBreak = true;
    RecordEdits(f).paragraphRecord(1).setElement(4);
    for (int i = 1; i <= f.propsBound(); ++i)
        RecordEdits(f).paragraphRecord(i).setAlignment(3);
    w.relayout();
    ASSERT_GE(f.lines, 3);
    ASSERT_GT(f.bracketWidth, 0);
    const int last = f.lines;
    ASSERT_NE(f.characterFields(1).linenum + 1, last) << "the last line continues the paragraph";
    // A continuation line starts to the right of the margin by the bracket's width, scaled with
    // the zoom, and the press has to be measured from there.
    const int hang = int(f.bracketWidth * f.viewport().zoomratio);
    const int left = f.viewport().getLM(1) + hang;
    // 14 pixels into the line is past the middle of the second glyph, which spans 8 to 16, so the
    // caret goes to column 3. No space comes before it, so stretching can't shift the result.
    f.input().Event_MouseDown(left + SelectionTestWindow::glyph + 6, w.rowOf(last));
    EXPECT_EQ(f.currentline, last);
    EXPECT_EQ(f.charPos, 3) << "the right half of the line's second character";
}
