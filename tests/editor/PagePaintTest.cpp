#include "EditorTestSupport.h"
#include "ScriptFieldHost.h"

#include "editor/CanvasFieldTimer.h"
#include "editor/ComposedRows.h"
#include "editor/RecordEdits.h"
#include "editor/VerticalScrollbar.h"
#include "platform/Picture.h"
#include "support/StoredFormat.h"

#include <QPaintEvent>
#include <QRegion>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace {

using Band = ComposedRows::Band;
using Span = ComposedRows::Span;

TEST(ComposedRows, changedRowsAreTheChangedBandsAndAllRowsBetweenLines)
{
    // Each record of a picture drawn anew.
    const auto drawn = [] {
        ComposedRows rows;
        rows.addLine(1, {0, 10, 100});
        rows.addLine(2, {10, 10, 200});
        rows.addLine(3, {25, 5, 300});
        rows.addDecoration({12, 1});
        return rows;
    };
    const ComposedRows before = drawn();
    struct Case
    {
        const char* name;
        std::function<void(ComposedRows&)> compose;
        QList<Span> changed;
    };
    const QList<Case> cases{
        {"the same lines leave the decoration, the gap and the rows below",
         [](ComposedRows&) {},
         {{12, 1}, {20, 5}, {30, 10}}},
        {"a line drawn from other pixels",
         [](ComposedRows& a) {
             a.addLine(2, {10, 10, 201});
         },
         {{10, 15}, {30, 10}}},
        {"a line moved down",
         [](ComposedRows& a) {
             a.addLine(1, {2, 10, 100});
         },
         {{0, 13}, {20, 5}, {30, 10}}},
        {"a line gone", [](ComposedRows& a) { a = {}; }, {{0, 40}}},
        {"a decoration of the new page alone",
         [](ComposedRows& a) {
             a.addDecoration({3, 2});
         },
         {{3, 2}, {12, 1}, {20, 5}, {30, 10}}},
    };
    for (const Case& c : cases) {
        ComposedRows after = drawn();
        c.compose(after);
        EXPECT_EQ(ComposedRows::changedRows(before, after, 40), c.changed) << c.name;
    }
}

// Drawn over, a picture keeps the rows below its step marker that neither record draws into.
TEST(ComposedRows, aDescribedDecorationIsUnchangedOnlyAfterUnchangedOnesOfTheSameLineage)
{
    ComposedRows before;
    before.addLine(1, {5, 10, 100});
    before.addDecoration({0, 5}, QStringLiteral("top 2"));
    before.addDecoration({15, 5}, QStringLiteral("turn 2 3"));
    before.addDecoration({20, 1}, QStringLiteral("step"));
    const auto redrawn = [&](const QString& top, const QString& turn) {
        ComposedRows after = before.successor();
        after.addLine(1, {5, 10, 100});
        after.addDecoration({0, 5}, top);
        after.addDecoration({15, 5}, turn);
        after.addDecoration({20, 1}, QStringLiteral("step"));
        return after;
    };
    struct Case
    {
        const char* name;
        ComposedRows after;
        QList<Span> changed;
    };
    ComposedRows drawnAnew;
    drawnAnew.addLine(1, {5, 10, 100});
    drawnAnew.addDecoration({0, 5}, QStringLiteral("top 2"));
    const Case cases[] = {
        {"the same decorations", redrawn(QStringLiteral("top 2"), QStringLiteral("turn 2 3")), {}},
        {"a later one changed", redrawn(QStringLiteral("top 2"), QStringLiteral("turn 2 4")), {{15, 6}}},
        {"the first one changed",
         redrawn(QStringLiteral("top 1"), QStringLiteral("turn 2 3")),
         {{0, 5}, {15, 6}}},
        {"a picture drawn anew", drawnAnew, {{0, 5}, {15, 10}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposedRows::changedRows(before, c.after, 25), c.changed) << c.name;
}

// A Return or a joining Backspace moves the lines below it: the rows they were drawn in are copied with
// them, and only the rows that then differ from the new record are drawn again.
TEST(ComposedRows, rowsCopiedWithMovedLinesLeaveOnlyTheRowsThatDifferChanged)
{
    ComposedRows threeLines;
    threeLines.addLine(1, {0, 10, 100});
    threeLines.addLine(2, {10, 10, 200});
    threeLines.addLine(3, {20, 10, 300});
    threeLines.addDecoration({30, 2}, QStringLiteral("step"));
    // A new line 2: the old lines 2 and 3 and the step marker go down one line.
    ComposedRows returned = threeLines.successor();
    returned.addLine(1, {0, 10, 100});
    returned.addLine(2, {10, 10, 150});
    returned.addLine(3, {20, 10, 200});
    returned.addLine(4, {30, 10, 300});
    returned.addDecoration({40, 2}, QStringLiteral("step"));
    // Line 2 joined to line 1, whose taller picture reaches into the line below.
    ComposedRows fourLines;
    fourLines.addLine(1, {0, 10, 100});
    fourLines.addLine(2, {10, 10, 200});
    fourLines.addLine(3, {20, 12, 300});
    fourLines.addLine(4, {30, 10, 400});
    ComposedRows joined = fourLines.successor();
    joined.addLine(1, {0, 10, 100});
    joined.addLine(2, {10, 12, 300});
    joined.addLine(3, {20, 10, 400});
    struct Case
    {
        const char* name;
        const ComposedRows& before;
        const ComposedRows& after;
        Span within;
        std::optional<ComposedRows::Shift> shift;
        // What is drawn again once the rows are copied; without the copy, every row from the edit down.
        QList<Span> changed;
    };
    const Case cases[] = {
        {"a Return: the new line, the rows it left and the step marker's old and new rows",
         threeLines,
         returned,
         {0, 50},
         ComposedRows::Shift{{10, 20}, 10},
         {{10, 10}, {30, 2}, {40, 2}}},
        {"a shift cut short by the picture's foot: the line it cut is drawn again where it was copied to",
         threeLines,
         returned,
         {0, 35},
         ComposedRows::Shift{{10, 15}, 10},
         {{10, 10}, {30, 12}}},
        {"a Backspace: the line copied over whole is gone, and the rows left at the foot are drawn again",
         fourLines,
         joined,
         {0, 40},
         ComposedRows::Shift{{20, 20}, -10},
         {{30, 10}}},
        {"nothing moved", threeLines, threeLines, {0, 50}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ComposedRows::Shift> shift =
            ComposedRows::shiftBetween(c.before, c.after, c.within);
        ASSERT_EQ(shift.has_value(), c.shift.has_value());
        if (!shift)
            continue;
        EXPECT_EQ(shift->from, c.shift->from);
        EXPECT_EQ(shift->by, c.shift->by);
        EXPECT_EQ(ComposedRows::changedRows(c.before.moved(*shift), c.after, 50), c.changed);
    }
}

// A Return that scrolls the view two lines moves the line above it by the scroll and the lines below it by
// the scroll less the new line: each distance is copied in turn, so only the rows of the edited and the
// new lines and the rows the scroll brings in are drawn again.
TEST(ComposedRows, aScrollAndAnEditMoveEachLineByItsOwnDistance)
{
    ComposedRows before;
    for (int line = 1; line <= 6; ++line)
        before.addLine(line, {(line - 1) * 10, 10, 100 * line});
    // Line 4 drawn again, a new line 5, the old lines 5 and 6 now 6 and 7, and line 8 scrolled in.
    ComposedRows after = before.successor();
    after.addLine(3, {0, 10, 300});
    after.addLine(4, {10, 10, 401});
    after.addLine(5, {20, 10, 450});
    after.addLine(6, {30, 10, 500});
    after.addLine(7, {40, 10, 600});
    after.addLine(8, {50, 10, 800});
    struct Case
    {
        const char* name;
        qsizetype copies; // how many copies the picture takes before it refuses one
        QList<ComposedRows::Shift> copied;
        QList<Span> changed;
    };
    const Case cases[] = {
        {"both distances copied", 3, {{{40, 20}, -10}, {{20, 10}, -20}}, {{10, 20}, {50, 10}}},
        {"the second copy refused", 1, {{{40, 20}, -10}}, {{0, 30}, {50, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<ComposedRows::Shift> copied;
        const ComposedRows moved = before.movedToward(after, {0, 60}, [&](const ComposedRows::Shift& shift) {
            if (copied.size() == c.copies)
                return false;
            copied.append(shift);
            return true;
        });
        ASSERT_EQ(copied.size(), c.copied.size());
        for (qsizetype k = 0; k < copied.size(); ++k) {
            EXPECT_EQ(copied[k].from, c.copied[k].from);
            EXPECT_EQ(copied[k].by, c.copied[k].by);
        }
        EXPECT_EQ(ComposedRows::changedRows(moved, after, 60), c.changed);
    }
}

// A back buffer drawn onto by many keys between two composes composes each of those rows once.
TEST(ComposedRows, mergedSpansCoverTheSameRowsOnceTopToBottom)
{
    const struct
    {
        const char* name;
        QList<Span> spans;
        QList<Span> rows;
    } cases[] = {
        {"apart, out of order", {{20, 5}, {0, 5}}, {{0, 5}, {20, 5}}},
        {"touching", {{0, 5}, {5, 5}}, {{0, 10}}},
        {"overlapping and inside", {{10, 10}, {0, 12}, {3, 2}, {18, 6}}, {{0, 24}}},
        {"the same span again and again", {{7, 3}, {7, 3}, {7, 3}}, {{7, 3}}},
        {"empty ones left out", {{4, 0}, {9, 2}, {2, -1}}, {{9, 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposedRows::merged(c.spans), c.rows) << c.name;
}

// The rows of the field its paint events asked for.
struct PaintedRegion : QObject
{
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

int paintedRows(const QRegion& region)
{
    int rows = 0;
    for (const QRect& r : region)
        rows += r.height();
    return rows;
}

// The ways a field shows a script or a text: pages, the script in one wrap, the full script with its
// steps, and plain text.
enum class View
{
    pages,
    // Pages with scene numbers on both sides, as labels at the tops of pages show them too.
    numberedPages,
    script,
    fullScript,
    plainText
};

// A script of several pages with headers, footers and speeches broken across pages, in page view unless
// told otherwise.
struct PageViewScript : ScriptFieldHost
{
    explicit PageViewScript(View view = View::pages, const QString& font = QString())
        : ScriptFieldHost([this, view, font](CanvasField& f) {
              f.PageView = f.PrintWrap = view == View::pages || view == View::numberedPages;
              f.sceneNumberLeft = f.sceneNumberRight = view == View::numberedPages;
              if (!font.isEmpty())
                  f.TextFont = font;
              f.SmartBreaks = true;
              f.ScriptFormat = view != View::plainText;
              f.FullContentMode = f.options().showStepMarker = view == View::fullScript;
              f.pageSettings().hasHeader = f.pageSettings().hasFooter = true;
              auto* bar = new VerticalScrollbar(&window);
              bar->myCanvas = &f;
              f.viewport().setVerticalScrollbar(bar);
          })
    {
        window.resize(900, 700);
        CanvasField& f = *field;
        f.pageSettings().ShowHeader = f.pageSettings().ShowFooter = true;
        f.setHTextAndStyle(QStringLiteral("<Page>."), QStringLiteral("1|00000000000021100000.000.00\u00ac"));
        f.setFTextAndStyle(QStringLiteral("<Page X of Y>"),
                           QStringLiteral("1|00000000000011100000.000.00\u00ac"));
        QString text;
        QList<int> elements;
        for (int scene = 0; scene < 12; ++scene) {
            text += QStringLiteral("INT. ROOM %1 - DAY|Someone walks in and sits down.|ANNA|").arg(scene);
            text += QStringLiteral("I said it once and I will say it again, louder, so that the whole street "
                                   "hears what this house has kept quiet for years. ")
                        .repeated(3) +
                    QLatin1Char('|');
            elements << 1 << 2 << 3 << 4;
        }
        script(text + QStringLiteral("THE END"), elements << 7, 1);
        if (view == View::fullScript)
            numberScenesAsSteps();
        window.activateWindow();
        f.setFocus();
        QCoreApplication::processEvents();
    }

    // Every scene heading's break ends a step.
    void numberScenesAsSteps()
    {
        int step = 1;
        for (int p = 1; p <= field->propsBound(); ++p) {
            RecordEdits(*field)[p].stepNumber = step;
            if (p > 1 && field->characterFields(p).isLineBreak &&
                storedFormat(field->wholeRecord(p)).element == 1)
                ++step;
        }
        field->renderer().renderText(true);
    }

    // The first position of a paragraph of that element after a position.
    int paragraphOf(int element, int from) const
    {
        for (int p = from; p <= field->textLength(); ++p)
            if (field->characterFields(p).isLineBreak &&
                storedFormat(field->wholeRecord(p)).element == element)
                return p + 1;
        return 1;
    }

    // The last position but one of the last line of the page that holds a position (the position itself
    // where there are no pages).
    int pageEnd(int from) const
    {
        CanvasField& f = *field;
        for (int line = f.getLine(from); line < f.lines; ++line)
            if (f.PageAtLine.value(line) < f.PageAtLine.value(line + 1))
                return f.nLines[line + 1] - 2;
        return from;
    }

    // The text picture is drawn from nothing too: a redraw after a key would draw over the old one.
    QImage fullRedraw()
    {
        field->renderer().textpic.reset();
        field->renderer().spareLinePictures.clear();
        field->editPass().updateBackground = true;
        field->updatePic(true);
        return field->renderer().screenImage().copy();
    }
};

TEST(CanvasFieldPagePaint, keysRedrawTheirRowsAndPaintWhatAFullRedrawPaints)
{
    PageViewScript w;
    CanvasField& f = *w.field;
    ASSERT_GE(f.Pages, 3);
    int speech = 0;
    for (int p = f.textLength() / 3; p <= f.textLength() && speech == 0; ++p)
        if (f.characterFields(p).isLineBreak && storedFormat(f.wholeRecord(p)).element == 4)
            speech = p + 5;
    f.updateCharPos(speech, false);
    w.fullRedraw();
    PaintedRegion painted;
    f.installEventFilter(&painted);
    QCoreApplication::processEvents();
    painted.region = {};
    const struct
    {
        int key;
        QString text;
    } keys[] = {{Qt::Key_X, QStringLiteral("x")},          {Qt::Key_Y, QStringLiteral("y")},
                {Qt::Key_Return, QStringLiteral("\r")},    {Qt::Key_Tab, QStringLiteral("\t")},
                {Qt::Key_Backspace, QStringLiteral("\b")}, {Qt::Key_Backspace, QStringLiteral("\b")},
                {Qt::Key_Z, QStringLiteral("z")}};
    for (const auto& k : keys) {
        w.key(k.key, Qt::NoModifier, k.text);
        f.updatePic(true);
        if (k.key == Qt::Key_X) {
            QCoreApplication::processEvents();
            int rows = 0;
            for (const QRect& r : painted.region)
                rows += r.height();
            EXPECT_LT(rows, f.height()) << "a letter repaints some rows, not the whole field";
        }
    }
    const QImage fast = f.renderer().screenImage().copy();
    EXPECT_EQ(f.grab().toImage().convertToFormat(fast.format()), fast)
        << "the control paints its back buffer";
    EXPECT_EQ(fast, w.fullRedraw());
}

// A key typed on a page repaints some rows and leaves on the screen what a full redraw leaves: after a
// full redraw, and as the first key after the view scrolled to a caret pages away (which draws its line
// alone: the scroll drew that screen in full).
TEST(CanvasFieldPagePaint, aTypedKeyPaintsWhatAFullRedrawPaints)
{
    for (const bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "first key after a scroll" : "key after a full redraw");
        PageViewScript w;
        CanvasField& f = *w.field;
        int speech = 0;
        for (int p = f.textLength() * 2 / 3; p <= f.textLength() && speech == 0; ++p)
            if (f.characterFields(p).isLineBreak && storedFormat(f.wholeRecord(p)).element == 4)
                speech = p + 5;
        f.updateCharPos(scrolled ? 1 : speech, false);
        w.fullRedraw();
        const int topLine = f.firstline;
        if (scrolled) {
            f.updateCharPos(speech, false);
            ASSERT_NE(f.firstline, topLine);
        }
        PaintedRegion painted;
        f.installEventFilter(&painted);
        QCoreApplication::processEvents();
        painted.region = {};
        w.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::processEvents();
        int rows = 0;
        for (const QRect& r : painted.region)
            rows += r.height();
        EXPECT_LT(rows, f.height());
        const QImage typed = f.renderer().screenImage().copy();
        EXPECT_EQ(typed, w.fullRedraw());
    }
}

// A field with a border on its right, as the script page's: a typed letter draws the border again in its
// own rows, and repaints those rows alone.
TEST(CanvasFieldPagePaint, aTypedKeyBesideARightBorderRepaintsItsRows)
{
    for (const View view : {View::pages, View::script}) {
        SCOPED_TRACE(view == View::pages ? "page view" : "script");
        PageViewScript w(view);
        CanvasField& f = *w.field;
        f.pageSettings().borderRight = true;
        f.updateCharPos(w.paragraphOf(2, f.textLength() / 2) + 5, false);
        w.fullRedraw();
        PaintedRegion painted;
        f.installEventFilter(&painted);
        QCoreApplication::processEvents();
        painted.region = {};
        w.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::processEvents();
        f.removeEventFilter(&painted);
        EXPECT_LT(paintedRows(painted.region), f.height() / 4);
        const QImage typed = f.renderer().screenImage().copy();
        EXPECT_EQ(typed, w.fullRedraw());
    }
}

// The caret's blink changes the caret alone: each toggle repaints a box a few pixels wide around it, and
// leaves on the screen what composing the whole field with the caret shown or hidden leaves.
TEST(CanvasFieldPagePaint, aBlinkRepaintsTheCaretAlone)
{
    for (const View view : {View::pages, View::script}) {
        SCOPED_TRACE(view == View::pages ? "page view" : "script");
        PageViewScript w(view);
        CanvasField& f = *w.field;
        f.updateCharPos(w.paragraphOf(2, f.textLength() / 2) + 5, false);
        w.fullRedraw();
        PaintedRegion painted;
        f.installEventFilter(&painted);
        QCoreApplication::processEvents();
        const auto toggle = [&] {
            painted.region = {};
            f.caret().timercounter = 400;
            f.myTimer->Event_Action();
            QCoreApplication::processEvents();
            const QRect box = painted.region.boundingRect();
            EXPECT_FALSE(box.isEmpty());
            EXPECT_LE(box.width(), 12) << "the blink repaints the caret's columns, not its rows";
            EXPECT_LE(box.height(), 3 * f.CaretHeight);
            return f.renderer().screenImage().copy();
        };
        const auto composedWhole = [&](bool caret) {
            f.editPass().updateBackground = true;
            if (caret)
                f.renderer().drawCaretPic();
            else
                f.renderer().drawTextPic();
            return f.renderer().screenImage().copy();
        };
        // The whole redraw showed the caret.
        f.caret().cursorOn = true;
        const QImage hidden = toggle();
        ASSERT_FALSE(f.caret().cursorOn);
        const QImage shown = toggle();
        ASSERT_TRUE(f.caret().cursorOn);
        f.removeEventFilter(&painted);
        EXPECT_NE(hidden, shown);
        EXPECT_EQ(shown, composedWhole(true));
        EXPECT_EQ(hidden, composedWhole(false));
    }
}

// A speech too long for its page goes on under its cue on the next page; a letter in that cue changes
// the next page's top and nothing between, and the redraw at the pause after typing draws it again.
TEST(CanvasFieldPagePaint, aLetterInTheCueOfABrokenSpeechRedrawsTheNextPageTop)
{
    PageViewScript w;
    CanvasField& f = *w.field;
    // Tall enough to show a page's cue and the top of the page after it.
    w.window.resize(900, 2200);
    QCoreApplication::processEvents();
    const QString speech = QStringLiteral("This goes on. ").repeated(300);
    const QString action = QStringLiteral("Anna sits. ").repeated(20);
    w.script(QStringLiteral("INT. ROOM - DAY|") + action + QStringLiteral("|ANNA|") + speech +
                 QStringLiteral("|THE END"),
             {1, 2, 3, 4, 7}, 1);
    const int cue = static_cast<int>(f.Text().indexOf(QStringLiteral("ANNA"))) + 1;
    int turn = 0;
    for (int line = f.getLine(cue); line < f.lines && turn == 0; ++line)
        if (f.PageAtLine.value(line) < f.PageAtLine.value(line + 1))
            turn = line;
    ASSERT_GT(turn, 0) << "the speech fits its page";
    f.updateCharPos(cue + 2, false);
    w.fullRedraw();
    ASSERT_LT(turn, f.lastline) << "the next page's top is off the screen";
    w.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    f.updatePic(true);
    const QImage typed = f.renderer().screenImage().copy();
    EXPECT_EQ(typed, w.fullRedraw());
}

int keyOf(QChar typed)
{
    switch (typed.unicode()) {
    case '\r':
        return Qt::Key_Return;
    case '\t':
        return Qt::Key_Tab;
    case '\b':
        return Qt::Key_Backspace;
    default:
        if (typed.isDigit())
            return Qt::Key_0 + typed.digitValue();
        return Qt::Key_A + typed.toUpper().unicode() - 'A';
    }
}

// Keys in every view, each from the state a full redraw leaves: what the key leaves on the screen is what
// a full redraw of the same state leaves, pixel for pixel, and a letter repaints some rows, not the field.
TEST(CanvasFieldPagePaint, everyKeyPaintsWhatAFullRedrawPaints)
{
    struct Key
    {
        const char* name;
        std::function<void(PageViewScript&)> place;
        QString typed;
        bool oneLine; // a key that changes its line alone
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        // In a script, a key that takes its caret off the screen, so that the view scrolls inside the key.
        bool scrolls = false;
    };
    const auto inParagraph = [](int element, int offset) {
        return [element, offset](PageViewScript& w) {
            w.field->updateCharPos(w.paragraphOf(element, w.field->textLength() / 2) + offset, false);
        };
    };
    const auto inSpeech = [&](int offset) { return inParagraph(4, offset); };
    const auto overCue = [](PageViewScript& w) {
        const int cue = w.paragraphOf(3, w.field->textLength() / 2);
        w.field->setSelection(cue + 2, w.paragraphOf(4, cue) + 3 - (cue + 2), false);
    };
    const auto atPageEnd = [](PageViewScript& w) {
        w.field->updateCharPos(w.pageEnd(w.field->textLength() / 3), false);
    };
    const auto onLastLine = [](PageViewScript& w) {
        w.field->updateCharPos(w.field->nLines.value(w.field->lastline) + 2, false);
    };
    // The view scrolled to put a speech's first line at the top, with the caret at its start.
    const auto atTopLineStart = [](PageViewScript& w) {
        CanvasField& f = *w.field;
        const int speech = w.paragraphOf(4, f.textLength() / 2);
        f.viewport().myVerticalScrollbar()->setValue(f.getLine(speech));
        f.updateCharPos(speech, false);
    };
    const Key keys[] = {
        {"a letter", inParagraph(2, 5), QStringLiteral("x"), true},
        {"a letter over a cue into its speech", overCue, QStringLiteral("x"), false},
        {"Return", inSpeech(20), QStringLiteral("\r"), false},
        {"Tab", inSpeech(0), QStringLiteral("\t"), false},
        {"Backspace", inSpeech(5), QStringLiteral("\b"), false},
        {"letters, then Backspace", inSpeech(5), QStringLiteral("xy\b"), false},
        {"Backspace at a paragraph's start", inSpeech(0), QStringLiteral("\b"), false},
        {"a letter at a page end", atPageEnd, QStringLiteral("x"), false},
        {"Return on the screen's last line", onLastLine, QStringLiteral("\r"), false, Qt::NoModifier, true},
        {"Returns and Backspaces, each moving the lines below", inSpeech(20), QStringLiteral("\r\r\bx\b\b\r"),
         false},
        {"Return at a page end", atPageEnd, QStringLiteral("\r"), false},
        {"Ctrl+3 on the screen's last line", onLastLine, QStringLiteral("3"), false, Qt::ControlModifier,
         true},
        {"Backspace at the start of the screen's top line", atTopLineStart, QStringLiteral("\b"), false,
         Qt::NoModifier, true},
        {"Returns on the screen's last line, then Backspaces back over them", onLastLine,
         QStringLiteral("\r\r\r\b\b\b"), false},
    };
    const struct
    {
        const char* name;
        View view;
    } views[] = {{"page view", View::pages},
                 {"page view with scene numbers", View::numberedPages},
                 {"script", View::script},
                 {"full script", View::fullScript},
                 {"plain text", View::plainText}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        PageViewScript w(v.view);
        CanvasField& f = *w.field;
        for (const Key& k : keys) {
            SCOPED_TRACE(k.name);
            w.fullRedraw();
            k.place(w);
            PaintedRegion painted;
            f.installEventFilter(&painted);
            QCoreApplication::processEvents();
            painted.region = {};
            const qint64 screenPixels = f.renderer().screenImage().cacheKey() >> 32;
            const int topLine = f.firstline;
            for (const QChar c : k.typed)
                w.key(keyOf(c), k.modifiers, c);
            if (k.scrolls && f.ScriptFormat) {
                EXPECT_NE(f.firstline, topLine) << "the key left the view where it was";
            }
            QCoreApplication::processEvents();
            f.removeEventFilter(&painted);
            if (k.oneLine) {
                EXPECT_LT(paintedRows(painted.region), f.height());
            }
            EXPECT_EQ(f.renderer().screenImage().cacheKey() >> 32, screenPixels)
                << "the screen image took other pixels";
            const QImage typed = f.renderer().screenImage().copy();
            EXPECT_EQ(typed, w.fullRedraw());
        }
    }
}

// The line starts and the page of every line that a whole wrap gives the field's text.
std::pair<QList<int>, QList<int>> wholeLayoutOf(CanvasField& f)
{
    EditorTestSupport::wrapWhole(f);
    return {f.nLines, f.PageAtLine};
}

// Letters typed at a speech's end, each from a layout a whole wrap made: a smart break further down
// takes the pass back to a cue below lines it followed from the old table, and the page start it meets
// again holds the line number the pass gave it. The key lays the script out as a whole wrap does; no
// line takes the next line's words.
TEST(CanvasFieldLayout, lettersAboveASmartBreakLayOutAsAWholeWrapDoes)
{
    for (const View view : {View::pages, View::script}) {
        SCOPED_TRACE(view == View::pages ? "page view" : "script");
        PageViewScript w(view);
        CanvasField& f = *w.field;
        const int speech = w.paragraphOf(4, w.paragraphOf(3, f.textLength() / 3));
        f.updateCharPos(f.getBreakAfter(speech), false);
        wholeLayoutOf(f);
        for (int k = 0; k < 30; ++k) {
            SCOPED_TRACE(k);
            w.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            const std::pair<QList<int>, QList<int>> typed{f.nLines, f.PageAtLine};
            ASSERT_EQ(typed, wholeLayoutOf(f));
        }
    }
}

// A word dragged down the screen rewraps every line between its two places; what the move and its Undo
// leave on the screen, selection included, is what drawing the field from nothing shows.
TEST(CanvasFieldPagePaint, aMovedWordAndItsUndoPaintWhatADrawingFromScratchPaints)
{
    for (const bool pageView : {true, false}) {
        SCOPED_TRACE(pageView ? "page view" : "plain view");
        PageViewScript w(pageView ? View::pages : View::script);
        CanvasField& f = *w.field;
        f.SmartReplace = true;
        // A word of the first speech to the end of that speech.
        const int word = static_cast<int>(f.Text().indexOf(QStringLiteral("said"))) + 1;
        f.setSelection(word, 4, false);
        const int drop = static_cast<int>(f.Text().indexOf(QStringLiteral("years"), word + 300)) + 1;
        ASSERT_GT(f.getLine(drop), f.getLine(word) + 6);
        ASSERT_LT(f.getLine(drop), f.lastline);
        f.currentline = f.getLine(drop);
        f.charPos = drop - f.nLines.value(f.currentline) + 1;
        f.input().JustDragged = true;
        f.input().dragText();
        ASSERT_EQ(f.SelText, QStringLiteral("said"));
        const QImage moved = f.renderer().screenImage().copy();
        EXPECT_EQ(moved, drawnFromScratch(f)) << "after the move";
        w.uMgr().Undo();
        const QImage undone = f.renderer().screenImage().copy();
        EXPECT_EQ(undone, drawnFromScratch(f)) << "after its Undo";
        // Moves within the word's line one after another keep every other row of the pictures they
        // draw over.
        for (const char* before : {"once", "and"}) {
            const int at = static_cast<int>(f.Text().indexOf(QStringLiteral("said"))) + 1;
            const int to = static_cast<int>(f.Text().indexOf(QLatin1String(before), at)) + 1;
            ASSERT_EQ(f.getLine(to), f.getLine(at));
            f.setSelection(at, 4, false);
            f.currentline = f.getLine(to);
            f.charPos = to - f.nLines.value(f.currentline) + 1;
            f.input().JustDragged = true;
            f.input().dragText();
        }
        ASSERT_EQ(f.SelText, QStringLiteral("said"));
        const QImage movedAlong = f.renderer().screenImage().copy();
        EXPECT_EQ(movedAlong, drawnFromScratch(f)) << "after moves along the line";
        // Along the top line of a field without padding, whose highlight reaches under the plain view's
        // inset shadow.
        f.viewport().setPadding(0);
        ASSERT_EQ(f.firstline, 1);
        f.setSelection(6, 4, false); // "ROOM"
        f.currentline = 1;
        f.charPos = static_cast<int>(f.Text().indexOf(QStringLiteral("DAY"))) + 1;
        f.input().JustDragged = true;
        f.input().dragText();
        ASSERT_EQ(f.SelText, QStringLiteral("ROOM"));
        ASSERT_EQ(f.getLine(f.SelStart), 1);
        const QImage movedOnTop = f.renderer().screenImage().copy();
        EXPECT_EQ(movedOnTop, drawnFromScratch(f)) << "after a move along the top line";
    }
}

// A letter that gives its paragraph a line more, and the Backspace that takes it back, move every line
// below to another number. Those lines keep the pictures they were drawn in, wherever their height stays
// the same; and what is on the screen is what a full redraw leaves.
TEST(CanvasFieldPagePaint, linesMovedByAKeyKeepTheirPictures)
{
    const struct
    {
        const char* name;
        View view;
    } views[] = {{"page view", View::pages}, {"script", View::script}, {"plain text", View::plainText}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        PageViewScript w(v.view);
        CanvasField& f = *w.field;
        const int speech = w.paragraphOf(4, w.paragraphOf(3, f.textLength() / 3));
        f.updateCharPos(f.getBreakAfter(speech), false);
        w.fullRedraw();
        for (const QChar typed : {QChar(u'x'), QChar(8)}) {
            SCOPED_TRACE(typed == QChar(8) ? "Backspace" : "a letter");
            const auto paragraphEnd = [&] { return f.getLine(f.getBreakAfter(speech)); };
            const int endBefore = paragraphEnd();
            std::map<int, std::pair<const Picture*, int>> below;
            for (int k = 0; k < 60 && paragraphEnd() == endBefore; ++k) {
                below.clear();
                for (int line = endBefore + 1; line <= f.lastline; ++line)
                    if (const auto cached = f.renderer().oldLineProps.value(line))
                        below[line] = {cached->linePic.get(), cached->linePic->Height()};
                w.key(keyOf(typed), Qt::NoModifier, typed);
            }
            const int moved = paragraphEnd() - endBefore;
            ASSERT_EQ(std::abs(moved), 1) << "no key changed the paragraph's line count";
            int kept = 0;
            for (const auto& [line, before] : below) {
                const auto cached = f.renderer().oldLineProps.value(line + moved);
                if (!cached || cached->linePic->Height() != before.second)
                    continue;
                EXPECT_EQ(cached->linePic.get(), before.first) << "line " << line << " was drawn again";
                ++kept;
            }
            EXPECT_GT(kept, static_cast<int>(below.size()) / 2);
            QCoreApplication::processEvents();
            const QImage typedImage = f.renderer().screenImage().copy();
            EXPECT_EQ(typedImage, w.fullRedraw());
        }
    }
}

// Lines scrolled into view are drawn in the pictures that lines scrolled out of it let go, and show what
// pictures drawn from nothing show.
TEST(CanvasFieldPagePaint, linesScrolledIntoViewAreDrawnInThePicturesOfLinesScrolledOut)
{
    for (const View view : {View::pages, View::plainText}) {
        SCOPED_TRACE(view == View::pages ? "page view" : "plain text");
        PageViewScript w(view);
        // A short window, so that the text is many screens long.
        w.window.resize(900, 200);
        QCoreApplication::processEvents();
        CanvasField& f = *w.field;
        std::set<const Picture*> firstScreen;
        for (const std::shared_ptr<lineProps>& cached : f.renderer().oldLineProps)
            firstScreen.insert(cached->linePic.get());
        const int screen = f.lastline - f.firstline + 1;
        // The first screen's pictures are let go once the second is drawn, and taken for the third.
        for (int jump = 1; jump <= 2; ++jump) {
            const int lastShown = f.lastline;
            f.viewport().myVerticalScrollbar()->setValue(lastShown + screen);
            ASSERT_GT(f.firstline, lastShown) << "jump " << jump;
        }
        int reused = 0;
        for (const std::shared_ptr<lineProps>& cached : f.renderer().oldLineProps)
            reused += firstScreen.count(cached->linePic.get()) ? 1 : 0;
        EXPECT_GT(reused, screen / 2);
        const QImage scrolled = f.renderer().screenImage().copy();
        EXPECT_EQ(scrolled, drawnFromScratch(f));
    }
}

// A Backspace at a line's end that pulls the next line's first word back, and a letter that pushes the
// line's last word on to the next, rewrap two lines and leave the others where they were: what the key
// and its Undo leave on the screen is what drawing the field from nothing shows, with accents and tails
// reaching into the neighbours' rooms, in the script's font and in one whose accents reach further.
TEST(CanvasFieldPagePaint, aWordFlowingBetweenTwoLinesPaintsWhatADrawingFromScratchPaints)
{
    const struct
    {
        const char* name;
        View view;
        QString font;
    } cases[] = {
        {"page view", View::pages, QString()},
        {"plain view", View::script, QString()},
        {"page view, taller accents", View::pages, QStringLiteral("DejaVu Sans Mono")},
        {"plain view, taller accents", View::script, QStringLiteral("DejaVu Sans Mono")},
    };
    // A speech of two lines, the second short, with accents over capitals and a tail under one.
    const QString speech = QStringLiteral("\u00c7a, \u00c9lise, is what \u00c9mile knew.");
    for (const auto& c : cases) {
        for (const QChar typed : {QChar(8), QChar(u'x')}) {
            const bool pullsBack = typed == QChar(8);
            SCOPED_TRACE(testing::Message() << c.name << (pullsBack ? ", Backspace" : ", a letter"));
            PageViewScript w(c.view, c.font);
            CanvasField& f = *w.field;
            w.script(QStringLiteral("INT. ROOM - DAY|\u00c9lise walks in.|\u00c9LISE|") + speech +
                         QStringLiteral("|THE END"),
                     {1, 2, 3, 4, 7}, 1);
            ASSERT_GT(f.inkMargins.above, 0);
            const int line = f.getLine(w.paragraphOf(4, 1));
            ASSERT_EQ(f.getLine(f.getBreakAfter(w.paragraphOf(4, 1))), line + 1);
            f.updateCharPos(f.nLines.value(line + 1) - 1, false);
            w.fullRedraw();
            const int lines = f.lines;
            const int nextStart = f.nLines.value(line + 1);
            const auto shiftedAlone = [&](int keys) {
                return f.nLines.value(line + 1) == nextStart + (pullsBack ? -keys : keys);
            };
            int keys = 0;
            for (; keys < 40 && shiftedAlone(keys); ++keys)
                w.key(keyOf(typed), Qt::NoModifier, typed);
            ASSERT_FALSE(shiftedAlone(keys)) << "no word flowed";
            ASSERT_EQ(f.lines, lines) << "the key changed the line count";
            ASSERT_EQ(f.firstline, 1);
            ASSERT_EQ(f.currentline, pullsBack ? line : line + 1);
            QCoreApplication::processEvents();
            const QImage keyed = f.renderer().screenImage().copy();
            EXPECT_EQ(keyed, drawnFromScratch(f)) << "after the key";
            w.uMgr().Undo();
            QCoreApplication::processEvents();
            const QImage undone = f.renderer().screenImage().copy();
            EXPECT_EQ(undone, drawnFromScratch(f)) << "after its Undo";
        }
    }
}

// The script's first line stands under the spacing its paragraph keeps above each line, in the view
// without pages as further down, and at a page's top without it: a key on a line below draws that line
// again and leaves the first line in the picture it was drawn in.
TEST(CanvasFieldPagePaint, aKeyBelowTheFirstLineLeavesItsPicture)
{
    for (const View view : {View::script, View::pages}) {
        SCOPED_TRACE(view == View::pages ? "page view" : "plain view");
        PageViewScript w(view);
        CanvasField& f = *w.field;
        w.script(QStringLiteral("INT. ROOM - DAY|Someone walks in.|ANNA|Hello there."), {1, 2, 3, 4}, 1);
        ASSERT_NE(storedFormat(f.wholeRecord(1)).linespacing, 0.0F);
        f.updateCharPos(f.nLines.value(3) + 2, false);
        w.fullRedraw();
        const std::shared_ptr<Picture> first = f.renderer().oldLineProps.value(1)->linePic;
        w.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        EXPECT_EQ(f.renderer().linesToRender.keys(), QList<int>{3});
        EXPECT_EQ(f.renderer().oldLineProps.value(1)->linePic, first);
    }
}

// The line above the view's first line is drawn without the spacing above it that the same line has
// inside the view, where the first line's paragraph keeps no spacing: scrolled down onto that paragraph
// and back to the top, the view shows what drawing it from nothing shows, though its lines were drawn
// with the other spacing a screen before.
TEST(CanvasFieldPagePaint, aLineDrawnAboveTheViewAndInsideItPaintsWhatADrawingFromScratchPaints)
{
    const QString action =
        QStringLiteral("Someone walks in and sits down, and waits for an answer that never comes. ")
            .repeated(3);
    const struct
    {
        const char* name;
        QString first;
        int element;
    } cases[] = {
        {"the script's first line, a scene heading", QStringLiteral("INT. ROOM - DAY"), 1},
        {"the last line of a paragraph of several", action, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageViewScript w(View::script);
        w.window.resize(900, 200);
        CanvasField& f = *w.field;
        w.script(c.first + QLatin1Char('|') + QStringLiteral("Anna talks and talks. ").repeated(60),
                 {c.element, 2}, 1);
        const int head = w.paragraphHeads().value(1);
        for (int p = head; p <= f.propsBound(); ++p) {
            RecordEdits(f).paragraphRecord(p).setLinespacing(0);
            RecordEdits(f).paragraphRecord(p).setSpacebefore(0);
        }
        const int opening = f.getLine(head + 1);
        ASSERT_GT(opening, 1);
        // The caret stays on the screen at both places, below the lines looked at.
        f.updateCharPos(f.nLines.value(opening + 1) + 1, false);
        w.fullRedraw();
        QCoreApplication::processEvents();
        ASSERT_EQ(f.firstline, 1);
        f.viewport().myVerticalScrollbar()->setValue(opening);
        ASSERT_EQ(f.firstline, opening);
        const QImage scrolled = f.renderer().screenImage().copy();
        EXPECT_EQ(scrolled, drawnFromScratch(f)) << "scrolled down";
        f.viewport().myVerticalScrollbar()->setValue(1);
        ASSERT_EQ(f.firstline, 1);
        const QImage back = f.renderer().screenImage().copy();
        EXPECT_EQ(back, drawnFromScratch(f)) << "back at the top";
    }
}

} // namespace
