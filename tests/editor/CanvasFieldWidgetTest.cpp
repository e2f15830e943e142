/*
 * Shows real fields in a small window and checks their set-up, loading, focus, timers, scroll
 * bars, scrolling and resizing. A FieldWindow applies a test's settings before it is shown,
 * because showing it opens the field and the set-up then works from those settings. Timer tests
 * call the tick handlers directly, so no real time passes. Scroll tests set the current line
 * themselves, let scrollCheck place the view and compare the first visible line with the number of
 * lines on a screen. Line, character and vertical bar positions count from 1.
 */
#include "EditorTestSupport.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/ElementTable.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "editor/typingTimer.h"
#include "support/StoredFormat.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window holding one field (and, when asked, its vertical and horizontal bars), shown offscreen.
struct FieldWindow
{
    // The order matters: the bars are attached first, then the settings run, and show() comes last
    // because it opens the field. A setting made after construction therefore misses the set-up.
    explicit FieldWindow(const std::function<void(CanvasField&)>& settings = {}, bool bars = false)
    {
        window.resize(500, 400);
        // The window is the parent and deletes the field and the bars with itself, so the plain
        // pointers are valid as long as the FieldWindow lives.
        field = new CanvasField(&window);
        field->setGeometry(0, 0, 400, 300);
        if (bars) {
            vertical = new VerticalScrollbar(&window);
            vertical->setGeometry(400, 0, 16, 300);
            horizontal = new HorizontalScrollBar(&window);
            horizontal->setGeometry(0, 300, 400, 16);
            field->viewport().setVerticalScrollbar(vertical);
            field->viewport().setHorizontalScrollbar(horizontal);
        }
        if (settings)
            settings(*field);
        window.show();
        EXPECT_TRUE(field->isOpen());
    }

    QWidget window;
    CanvasField* field = nullptr;
    VerticalScrollbar* vertical = nullptr;
    HorizontalScrollBar* horizontal = nullptr;
};

// A widget gets the keyboard focus only while its window is active, so the window is activated
// first. The events are then processed, so that focus handlers have run before the caller checks
// anything.
void focus(QWidget& widget)
{
    widget.window()->activateWindow();
    QApplication::setActiveWindow(widget.window());
    widget.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// Paragraphs are joined by carriage returns with none at the end: 3 paragraphs have 2 breaks, and
// the last line is not empty.
QString longText(int paragraphs)
{
    QStringList lines;
    for (int k = 0; k < paragraphs; ++k)
        lines << QStringLiteral("Line %1 of a long text that fills the field.").arg(k + 1);
    return lines.join(QChar(13));
}

} // namespace

TEST(CanvasFieldSetup, defaultsAt72Dpi)
{
    // Zero marks the resolution as not yet known, so the first field opened has to fill it in.
    // Being global, it might otherwise hold a value from an earlier test.
    CanvasFieldGlobals::screenDPI = 0;
    // A field without Multiline cannot keep page settings: the set-up turns PrintWrap off again
    // and puts zoom, padding and text colour back to its own values.
    const FieldWindow single([](CanvasField& f) {
        f.PrintWrap = true;
        f.Zoom = 2.0F;
        f.Padding = 20;
        f.TextColor = 0xFF0000;
    });
    EXPECT_EQ(CanvasFieldGlobals::screenDPI, 72);
    EXPECT_FALSE(single.field->PrintWrap);
    EXPECT_EQ(single.field->Zoom, 1.0F);
    EXPECT_EQ(single.field->Padding, 5);
    EXPECT_EQ(single.field->TextColor, ColorValue(0)) << "the set-up makes text black";
    EXPECT_EQ(single.field->options().BackColor, ColorValue(0xFFFFFF));
    EXPECT_EQ(single.field->TextSize, 12);
    EXPECT_FALSE(single.field->TextFont.isEmpty());

    const FieldWindow page([](CanvasField& f) {
        f.Multiline = true;
        f.PrintWrap = true;
    });
    const CanvasField& p = *page.field;
    EXPECT_EQ(p.Padding, 10);
    EXPECT_EQ(p.LeftMargin, 18);
    EXPECT_EQ(p.RightMargin, 18);
    EXPECT_EQ(p.TopMargin, 18);
    EXPECT_EQ(p.BottomMargin, 18);
    EXPECT_EQ(p.DefaultTopMargin, 18);
    // At 72 dots an inch, 612 by 792 is a page of 8.5 by 11 inches, and the margins of 18 are a
    // quarter of an inch. These values would change with the resolution.
    EXPECT_EQ(p.PageWidth, 612);
    EXPECT_EQ(p.PageHeight, 792);
    EXPECT_EQ(p.pageSettings().sceneNumberLM, 54.0F);
    EXPECT_EQ(p.elementDict.Count(), 56);
    EXPECT_EQ(p.SelStart, 1);
    EXPECT_EQ(p.lines, 1);
    EXPECT_GE(p.Lineheight, 1);
    EXPECT_EQ(p.WrapregWidths.size(), 257);

    // Without PrintWrap a multiline field has no page, hence no left margin.
    const FieldWindow normal([](CanvasField& f) { f.Multiline = true; });
    EXPECT_EQ(normal.field->LeftMargin, 0);
}

TEST(CanvasFieldSetup, menusAndElements)
{
    const FieldWindow readOnly([](CanvasField& f) {
        // A read-only field keeps the edit menu, as its text can still be selected, but loses the
        // menus that would change the text.
        f.ReadOnly = true;
        f.AllowSelection = true;
        f.Undoable = true;
        FieldContextMenu& menu = f.contextMenu();
        menu.UndoRedoMenu = menu.EditMenu = menu.StyleMenu = menu.AlignmentMenu = true;
    });
    EXPECT_FALSE(readOnly.field->Undoable) << "its window keeps no undo stack";
    const FieldContextMenu& menu = readOnly.field->contextMenu();
    EXPECT_FALSE(menu.UndoRedoMenu);
    EXPECT_TRUE(menu.EditMenu);
    EXPECT_FALSE(menu.StyleMenu);
    EXPECT_FALSE(menu.AlignmentMenu);

    const FieldWindow action([](CanvasField& f) {
        f.Multiline = f.ScriptFormat = true;
        f.DefaultElement = ElementTable::Action;
    });
    // Record 1 exists although no text was loaded, so an empty field already carries the element
    // its first typed character will get.
    EXPECT_EQ(storedFormat(action.field->wholeRecord(1)).element, ElementTable::Action);
    // With no DefaultElement given, a script starts as a scene heading.
    const FieldWindow heading([](CanvasField& f) { f.Multiline = f.ScriptFormat = true; });
    EXPECT_EQ(storedFormat(heading.field->wholeRecord(1)).element, ElementTable::SceneHeading);
}

TEST(CanvasFieldLoad, styledLoadAndReset)
{
    const FieldWindow shown([](CanvasField& f) { f.Multiline = true; }, true);
    CanvasField& field = *shown.field;
    // Characters 2 and 5 lie on either side of the paragraph break at 3, so checking both shows
    // that the style reaches across it.
    field.setTextAndStyle(QStringLiteral("ab\rcd"), QStringLiteral("2|10000000000000010000.000.00\u00AC"));
    EXPECT_EQ(field.Text(), QStringLiteral("ab\rcd"));
    EXPECT_EQ(field.SelStart, 6);
    EXPECT_EQ(field.SelLength, 0);
    EXPECT_EQ(field.currentline, 2);
    EXPECT_TRUE(field.characterFields(2).bold);
    EXPECT_TRUE(field.characterFields(5).bold);
    EXPECT_FALSE(field.editPass().dataChange);
    // The style written back starts with "1|" although the loaded one started with "2|", so the
    // two strings are not meant to be compared directly.
    EXPECT_EQ(field.getStyle().left(2), QStringLiteral("1|"));

    // A reset must not leave zero records: an empty field keeps one. The vertical bar shrinks to
    // the range 1 to 1 and the horizontal one to 0.
    field.reset();
    EXPECT_TRUE(field.Text().isEmpty());
    EXPECT_EQ(field.SelStart, 1);
    EXPECT_EQ(field.propsBound(), 1);
    EXPECT_EQ(shown.vertical->minimum(), 1);
    EXPECT_EQ(shown.vertical->maximum(), 1);
    EXPECT_EQ(shown.horizontal->maximum(), 0);

    // The caret goes to the end again, while the bar stays at the first line because the text
    // fits.
    field.setText(QStringLiteral("plain"), true);
    EXPECT_EQ(field.Text(), QStringLiteral("plain"));
    EXPECT_EQ(field.SelStart, 6);
    EXPECT_EQ(shown.vertical->value(), 1);
}

TEST(CanvasFieldLoad, failedLoadReleasesDataChange)
{
    const FieldWindow shown([](CanvasField& f) { f.Multiline = f.ScriptFormat = true; });
    CanvasField& field = *shown.field;
    // Taking out one entry that the load needs makes it throw halfway through. The entry is
    // removed after the field has opened, so that the set-up itself succeeds.
    field.elementDict.Remove(QStringLiteral("SlugSB"));
    EXPECT_THROW(field.setTextAndStyle(QStringLiteral("text"), QString()), RuntimeException);
    // The flag has to be released on the way out of the exception as well. While it is set the
    // caret timer does nothing, so a field left with it on would stop blinking.
    EXPECT_FALSE(field.editPass().dataChange);
}

TEST(CanvasFieldLoad, selectionMask)
{
    const FieldWindow shown;
    CanvasField& field = *shown.field;
    field.renderer().textOnline.insert(4, QStringLiteral("0123456789"));
    field.originalselstart = 25;
    field.SelLength = 3;
    // The mask has one digit per character of the line. Positions 25 to 27 are offsets 4 to 6 from
    // 21, hence four zeros, three ones and three zeros.
    EXPECT_EQ(field.caret().getSelection(4, 21), QStringLiteral("0000111000"));
    // A selection reaching in from the line before, and one running on past the line's end.
    field.originalselstart = 18;
    // Covers 18 to 22, of which 21 and 22 are on this line, so the mask starts with two ones.
    field.SelLength = 5;
    EXPECT_EQ(field.caret().getSelection(4, 21), QStringLiteral("1100000000"));
    field.originalselstart = 29;
    // Covers 29 to 38, but the line ends at 30, so the mask is cut there and does not grow.
    field.SelLength = 10;
    EXPECT_EQ(field.caret().getSelection(4, 21), QStringLiteral("0000000011"));
    field.SelLength = 0;
    EXPECT_EQ(field.caret().getSelection(4, 21), QStringLiteral("0000000000"));
    EXPECT_EQ(field.caret().getSelection(5, 21), QString());
}

TEST(CanvasFieldFocus, focusBookkeeping)
{
    FieldWindow shown([](CanvasField& f) { f.Multiline = true; });
    CanvasField& field = *shown.field;
    QLineEdit* other = new QLineEdit(&shown.window);
    other->setGeometry(0, 350, 100, 20);
    other->show();
    int gotFocus = 0;
    // Connected before the field is focused, so the count includes that first gain and shows it is
    // signalled once.
    QObject::connect(&field, &CanvasField::GotFocus, [&] { ++gotFocus; });

    focus(field);
    ASSERT_TRUE(field.hasFocus());
    EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, &field);
    EXPECT_EQ(CanvasFieldGlobals::ActiveCanvasField, &field);
    EXPECT_EQ(field.myTimer->Mode(), 2);
    EXPECT_EQ(field.myTypingTimer->Mode(), 2);
    EXPECT_EQ(gotFocus, 1);

    // The two globals differ here: the mouse leaving clears the active field, while the working
    // field lasts as long as the focus does.
    field.input().Event_MouseExit();
    EXPECT_EQ(CanvasFieldGlobals::ActiveCanvasField, nullptr);
    EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, &field);

    field.OverType = true;
    // Losing the focus stops both timers and ends overtype mode, so the field goes back to
    // inserting when it is entered again.
    focus(*other);
    EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, nullptr);
    EXPECT_EQ(field.myTimer->Mode(), 0);
    EXPECT_EQ(field.myTypingTimer->Mode(), 0);
    EXPECT_FALSE(field.OverType);
}

TEST(CanvasFieldFocus, readOnlyFieldGetsNoTimers)
{
    const FieldWindow shown([](CanvasField& f) { f.ReadOnly = true; });
    int selChanges = 0;
    QObject::connect(shown.field, &CanvasField::SelChange, [&] { ++selChanges; });
    // The handler is called directly, without moving the real focus. Such a field still becomes
    // the working one and signals its selection, but has no caret to blink and so gets no timer.
    shown.field->input().Event_GotFocus();
    EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, shown.field);
    EXPECT_EQ(shown.field->myTimer->Mode(), 0);
    EXPECT_EQ(selChanges, 1);
    // Clears the global pointer to the working field before the field is destroyed with its
    // window.
    shown.field->input().Event_LostFocus();
}

TEST(CanvasFieldTimers, caretBlinkRules)
{
    const FieldWindow shown([](CanvasField& f) { f.Multiline = true; });
    CanvasField& field = *shown.field;
    // Both values are set by hand, so the counts below do not depend on ticks that ran while the
    // window was shown.
    field.caret().timercounter = 0;
    field.caret().cursorOn = false;
    const auto tick = [&](int times) {
        for (int k = 0; k < times; ++k)
            field.myTimer->Event_Action();
    };
    // Each tick adds 100 and the caret changes at 500, so after four ticks it is still hidden.
    tick(4);
    EXPECT_EQ(field.caret().timercounter, 400);
    EXPECT_FALSE(field.caret().cursorOn);
    tick(1);
    EXPECT_TRUE(field.caret().cursorOn) << "the fifth tick shows the caret";
    EXPECT_EQ(field.caret().timercounter, 200) << "drawing the caret restarts the count";
    // The count went on from 200, so three ticks reach 500 again. The caret is thus shown for 300
    // ms and hidden for 500 ms.
    tick(3);
    EXPECT_FALSE(field.caret().cursorOn) << "300 ms later it hides again";
    EXPECT_EQ(field.caret().timercounter, 0);

    // Each flag is tried alone and released before the next one. Ten ticks are twice what the
    // caret needs to appear, so a count still at 0 shows that the ticks were ignored.
    for (bool* freeze :
         {&field.editPass().NoUpdate, &field.editPass().dataChange, &field.editPass().typing}) {
        *freeze = true;
        tick(10);
        EXPECT_EQ(field.caret().timercounter, 0);
        *freeze = false;
    }

    field.ReadOnly = true;
    // Five ticks were enough to show the caret above, so the read-only flag is what keeps it
    // hidden here.
    tick(5);
    EXPECT_FALSE(field.caret().cursorOn) << "a read-only field never shows the caret";
    field.ReadOnly = false;

    field.TextSelected = true;
    tick(5);
    EXPECT_FALSE(field.caret().cursorOn);
    EXPECT_EQ(field.caret().timercounter, 0) << "with a selection nothing is drawn";
}

TEST(CanvasFieldTimers, deferredWorkOneKindPerTick)
{
    const FieldWindow shown([](CanvasField& f) { f.Multiline = true; });
    CanvasField& field = *shown.field;
    // Two pieces of work are left waiting at once, a picture update and a wrap from position 5, to
    // show the order in which the ticks take them.
    field.editPass().updateTyping = true;
    field.updateWrapPos = 5;
    field.editPass().typing = true;
    field.myTypingTimer->Event_Action();
    EXPECT_TRUE(field.editPass().updateTyping) << "nothing runs while a key is handled";
    field.editPass().typing = false;
    field.myTypingTimer->Event_Action();
    EXPECT_FALSE(field.editPass().updateTyping);
    EXPECT_EQ(field.updateWrapPos, 5) << "the picture first, the wrap on the next tick";
    field.myTypingTimer->Event_Action();
    EXPECT_EQ(field.updateWrapPos, 0);
}

// Once the caret has moved, the typing timer's free ticks bring the records' gap to it, where the next key
// edits, and then rest: a run of records read from the text's start ends at the gap.
TEST(CanvasFieldTimers, freeTicksBringTheRecordsGapToTheCaretThenRest)
{
    const FieldWindow shown([](CanvasField& f) { f.Multiline = true; });
    CanvasField& field = *shown.field;
    focus(field);
    field.setTextAndStyle(longText(40), QString());
    field.updateCharPos(30, false);
    const auto gapAt = [&field] { return field.wholeRecords().owingRun(0, field.textLength()).size(); };
    // The limit of ten keeps a timer that never comes to rest from hanging the test; the check
    // after the loop reports it instead.
    for (int tick = 0; tick < 10 && !field.myTypingTimer->resting(); ++tick)
        field.myTypingTimer->Event_Action();
    EXPECT_TRUE(field.myTypingTimer->resting());
    // The run stops at the caret's position, 30, although the text is far longer. A gap left at
    // the end by the load would give a much larger number.
    EXPECT_EQ(gapAt(), 30U);
}

TEST(CanvasFieldScrollBars, trackClicksAndRanges)
{
    const FieldWindow shown(
        [](CanvasField& f) {
            f.Multiline = true;
            f.PrintWrap = true;
        },
        true);
    CanvasField& field = *shown.field;
    VerticalScrollbar& bar = *shown.vertical;
    field.setTextAndStyle(longText(200), QString());
    // Loading leaves the caret at the end of the text, so it is moved to the top and drawn again
    // to start from a known view.
    field.SelStart = 1;
    field.currentline = 1;
    field.renderer().renderText(true);
    ASSERT_GT(field.Pages, 1);
    ASSERT_GT(bar.maximum(), 50);
    EXPECT_EQ(bar.pageStep(), std::max(5 * field.Pages, field.viewport().linesperscreen));

    // The last scroll value is set along with the bar, because the bar compares the two to see how
    // far it moved.
    bar.setValue(1);
    bar.lastScrollValue = 1;
    const int screen = field.viewport().linesperscreen;
    // Qt would move the bar by its pageStep, which can be more than one screen when there are many
    // pages. The bar corrects such a move to the number of lines on the screen.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), 1 + screen) << "a track click moves one screen of lines";
    EXPECT_EQ(bar.lastScrollValue, bar.value());
    EXPECT_EQ(field.firstline, bar.value());
    // Moves by exactly one pageStep, but through setValue. The bar must not mistake it for a track
    // click and shorten it.
    bar.setValue(bar.value() + bar.pageStep());
    EXPECT_EQ(bar.value(), 1 + screen + bar.pageStep()) << "a scroll the field asks for goes where it aims";

    bar.setValue(bar.maximum());
    EXPECT_LE(field.viewport().newScrollValue, bar.maximum());

    // In this view the lines wrap to the field, so nothing is left to scroll sideways.
    field.setView(QStringLiteral("NormalWrap"));
    field.renderer().renderText(true);
    EXPECT_EQ(shown.horizontal->maximum(), 0);
}

TEST(CanvasFieldScrollBars, clickFocusesTheField)
{
    FieldWindow shown([](CanvasField& f) { f.Multiline = true; }, true);
    QLineEdit* other = new QLineEdit(&shown.window);
    other->setGeometry(0, 350, 100, 20);
    other->show();
    focus(*other);
    // Makes sure the field starts without the focus; otherwise the check at the end would pass
    // without the click.
    ASSERT_EQ(shown.field->myTimer->Mode(), 0);
    // Presses halfway down the track of the bar, which is 16 wide and 300 high. The focus has to
    // go to the field, not to the bar or the line edit.
    QTest::mousePress(shown.vertical, Qt::LeftButton, {}, QPoint(8, 150));
    QTest::mouseRelease(shown.vertical, Qt::LeftButton, {}, QPoint(8, 150));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.field->hasFocus());
}

TEST(CanvasFieldScroll, caretBelowTheScreenScrollsIntoView)
{
    const FieldWindow shown([](CanvasField& f) { f.Multiline = true; }, true);
    CanvasField& field = *shown.field;
    field.setTextAndStyle(longText(100), QString());
    field.SelStart = 1;
    field.currentline = 1;
    field.viewport().scrollCheck(0);
    field.renderer().renderText(true);
    const int screen = field.viewport().linesperscreen;
    ASSERT_GT(screen, 5);
    // One line below the last visible one is the smallest step that forces a scroll.
    field.currentline = field.lastline + 1;
    field.viewport().scrollCheck(0);
    // The caret line ends up a fifth of a screen below the top: with 20 lines on the screen, 4
    // lines down.
    EXPECT_EQ(field.currentline - field.firstline, qRound(screen / 5.0));
    EXPECT_EQ(shown.vertical->value(), field.firstline);

    field.currentline = field.lines;
    field.viewport().scrollCheck(0);
    // The last visible line may lie in the blank lines after the text, but not beyond them.
    EXPECT_LE(field.lastline, field.lines + field.blanklines);
    EXPECT_GE(field.lastline, field.lines) << "scrolled to the end, not past it";
}

// A caret on the text's last line brings the view down only as far as a screen that reaches the end of the
// text: one line higher, the screen ends short of it.
TEST(CanvasFieldScroll, aCaretOnTheLastLineScrollsToTheFirstScreenThatReachesTheEnd)
{
    for (const bool pages : {false, true}) {
        SCOPED_TRACE(pages ? "pages" : "one wrap");
        FieldWindow shown(
            [pages](CanvasField& f) {
                f.Multiline = true;
                f.PageView = f.PrintWrap = pages;
            },
            true);
        CanvasField& field = *shown.field;
        // Taller than a page, so that a screen can reach past the blank rest of the last page.
        if (pages)
            field.setGeometry(0, 0, 400, 2400);
        field.setTextAndStyle(longText(300), QString());
        field.currentline = 1;
        field.viewport().scrollCheck(0);
        field.renderer().renderText(true);
        // With pages the end includes the blank lines and the bottom of the page, so the screen
        // height is added to the first line. Otherwise the last visible line is compared directly.
        const auto reachesEnd = [&] {
            return pages ? field.firstline + field.viewport().linesperscreen >=
                               field.lines + field.blanklines + field.viewport().pagebottom
                         : field.lastline >= field.lines + field.blanklines;
        };
        // The view from the top must not reach the end yet, or the checks after the scroll would
        // prove nothing.
        ASSERT_FALSE(reachesEnd());
        field.currentline = field.lines;
        field.viewport().scrollCheck(0);
        const int top = field.firstline;
        ASSERT_GT(top, 1);
        EXPECT_TRUE(reachesEnd());
        // Moving the bar up by one moves the field too. If the end were still in view from there,
        // scrollCheck would have gone at least one line too far.
        shown.vertical->setValue(top - 1);
        ASSERT_EQ(field.firstline, top - 1);
        EXPECT_FALSE(reachesEnd()) << "the view went further down than the end needs";
    }
}

TEST(CanvasFieldLoad, textGivenBeforeTheSetUpLoads)
{
    // This field has no window and is not open yet, so the text is loaded before any set-up has
    // run.
    CanvasField field;
    field.Multiline = field.ScriptFormat = true;
    field.setText(QStringLiteral("INT. HOUSE"), false);
    EXPECT_EQ(field.Text(), QStringLiteral("INT. HOUSE"));
    EXPECT_EQ(field.propsBound(), 10);
    field.resize(400, 300);
    // Opening must neither lose the text nor load it twice: the ten characters still have ten
    // records afterwards.
    field.Event_Open();
    EXPECT_EQ(field.Text(), QStringLiteral("INT. HOUSE"));
    EXPECT_EQ(field.propsBound(), 10);
    EXPECT_EQ(field.lines, 1);
}

// The target line comes to stand a fifth of a screen below the top, the fifth rounded: a screen whose
// fifth has a fraction of .6 or .8 tells rounding from truncating.
TEST(CanvasFieldScroll, scrollCheckPlacesTheTargetAFifthOfAScreenDown)
{
    FieldWindow shown([](CanvasField& f) { f.Multiline = true; }, true);
    CanvasField& field = *shown.field;
    field.setTextAndStyle(longText(3), QString());
    field.currentline = 1;
    field.viewport().scrollCheck(0);
    EXPECT_EQ(shown.vertical->maximum(), 1) << "text that fits";
    EXPECT_EQ(shown.vertical->value(), 1);

    field.setTextAndStyle(longText(200), QString());
    // Returns the number of lines on a screen for a given height. It clears the selection and goes
    // back to the top first, so that each height is measured from the same state.
    const auto screenFromTheTop = [&](int height) {
        field.setGeometry(0, 0, 400, height);
        field.TextSelected = false;
        shown.vertical->setValue(1);
        field.firstline = field.currentline = 1;
        field.viewport().scrollCheck(0);
        return field.viewport().linesperscreen;
    };
    int screen = 0;
    // Starts at 0, whose remainder is 0, so the loop runs at least once. It stops at the first
    // height whose line count leaves 3 or 4 when divided by 5.
    for (int height = 200; height < 400 && screen % 5 < 3; height += 5)
        screen = screenFromTheTop(height);
    ASSERT_GE(screen % 5, 3);
    // The integer division plus one equals the rounded fifth for such remainders. With 18 lines,
    // 18 / 5 is 3.6 and rounds to 4, where truncating would give 3.
    const int R = screen / 5 + 1;

    field.currentline = field.lastline + 1;
    field.viewport().scrollCheck(0);
    EXPECT_EQ(field.currentline - field.firstline, R) << "the caret line below the screen";

    const int top = field.firstline;
    field.TextSelected = true;
    // With a selection, its first line is the target and not the caret line. Both ends lie below
    // the screen, so no part of it is visible yet.
    field.startline = field.lastline + 10;
    field.endline = field.startline + 2;
    field.viewport().scrollCheck(0);
    EXPECT_EQ(field.firstline, field.startline - R) << "a selection wholly below the screen";
    EXPECT_NE(field.firstline, top);

    field.TextSelected = false;
    const int shownTop = field.firstline;
    field.currentline = shownTop + screen / 2;
    field.viewport().scrollCheck(0);
    EXPECT_EQ(field.firstline, shownTop) << "a caret inside the screen stays where it is";
    // Pretends that the text had one page more at the last check. The view is then placed anew
    // although the caret is already visible, and the count is brought up to date.
    field.lastPageCount = field.Pages + 1;
    field.viewport().scrollCheck(0);
    EXPECT_EQ(field.lastPageCount, field.Pages);
    EXPECT_EQ(field.firstline, field.currentline - R) << "a page-count drop re-places the view";
}

// A whole pass gives every page start a new identity, so the identities tell whether a resize laid the
// text out again. Pages are fitted to the page, not to the field: a resize keeps the layout a whole pass
// left and lays the text out anew after a key's pass, whose layout may differ from a whole pass's; lines
// that wrap to the field follow its width.
TEST(CanvasFieldResize, aResizeLaysTheTextOutAgainOnlyWhereTheLayoutIsNotAlreadyAWholePassForIt)
{
    struct Case
    {
        const char* name;
        bool pages;
        // Types one character before the resize, so that the layout comes from a key's pass and
        // not from a whole one.
        bool typedFirst;
        bool laidOutAgain;
    };
    const Case cases[] = {
        {"pages laid out whole", true, false, false},
        {"pages after a key", true, true, true},
        {"lines wrapped to the field", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldWindow shown([&](CanvasField& f) {
            f.Multiline = true;
            f.PageView = f.PrintWrap = c.pages;
        });
        CanvasField& field = *shown.field;
        field.setTextAndStyle(longText(300), QString());
        if (c.typedFirst) {
            field.updateCharPos(5, false);
            field.Insert(QStringLiteral("x"), QStringLiteral("Typing"), false);
        }
        // Copies taken before the resize, to compare with afterwards.
        const QList<PageMark> identities = field.PageStartID;
        const int lines = field.lines;
        field.resize(200, 300);
        // Fields without pages are judged by their line count: at half the width the same
        // paragraphs need more lines.
        const bool laidOutAgain = c.pages ? field.PageStartID != identities : field.lines != lines;
        EXPECT_EQ(laidOutAgain, c.laidOutAgain);
        if (c.pages) {
            // Even when the pages are laid out again, the number of lines must stay, since it
            // follows the page and not the field's new width.
            EXPECT_EQ(field.lines, lines);
        }
    }
}
