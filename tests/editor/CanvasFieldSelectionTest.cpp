/*
 * Drives a canvas field in a test window and checks its selection from two sides: which characters
 * a word or paragraph selection takes around a caret, and what is then drawn. The text tests load
 * a sample, place the caret and call selectText, then read the selection fields. The drawing tests
 * set those fields directly, call renderSelection and examine the line pictures and pixels, so
 * there the start, length and line numbers must agree before the call. Page labels are tested by
 * drawing page bands onto blank pictures and comparing whole images.
 */
#include "EditorTestSupport.h"
#include "SelectionTestWindow.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/RecordEdits.h"
#include "platform/EventYield.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The caret is written as "|" in the sample and taken out before loading.
struct SelectCase
{
    const char* sample;
    // True selects the paragraph around the caret, false the word.
    bool paragraph;
    const char* selected; // empty: nothing selected
};

// Loads the sample without its bar and selects around the place where the bar stood. The sample
// must contain a bar. Character positions count from 1, so the bar's zero-based index plus one is
// the character just after the caret: "ab|cd ef" has its bar at index 2 and SelStart becomes 3,
// the "c". The order matters: the text is loaded first, the line is looked up from SelStart, and
// the caret is placed once both are set.
void selectAtBar(SelectionTestWindow& w, const QString& sample, bool paragraph)
{
    const int bar = static_cast<int>(sample.indexOf(QLatin1Char('|')));
    QString text = sample;
    text.remove(bar, 1);
    w.load(text);
    CanvasField& f = *w.field;
    f.SelStart = bar + 1;
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    f.SelLength = 0;
    f.input().selectText(paragraph);
}

} // namespace

TEST(CanvasFieldSelection, wordAndParagraphAroundTheCaret)
{
    // Braces are needed here: with parentheses the line would declare a function instead of a
    // window.
    SelectionTestWindow w{QString()};
    CanvasField& f = *w.field;
    // The word cases fix what bounds a word. An apostrophe stays inside it, while a dash, an
    // opening quote or a pound sign ends it. A full stop or comma before the caret is taken with
    // its word, but a comma after a caret at the very start selects nothing. A paragraph takes its
    // closing break if it has one, so "last" comes without a break and an empty paragraph is the
    // break alone.
    const SelectCase cases[] = {
        {"ab|cd ef", false, "abcd"},
        {"ab |cd", false, "cd"},
        {"|cd ef", false, "cd"},
        {"ab| cd", false, "ab"},
        {"ab,| cd", false, "ab,"},
        {"ab | cd", false, "ab "},
        {"ab.|", false, "ab."},
        {"|,ab", false, ""},
        {"don't| go", false, "don't"},
        {"x\u2013y|z", false, "yz"},
        {"a\u201Cquote|d\u201D", false, "quoted"},
        {"\u00A3|10", false, "10"},
        {"one\rtw|o three\rfour", true, "two three\r"},
        {"one\r(pa|ren)\r", true, "(paren)\r"},
        {"one\rlast|", true, "last"},
        {"one\r|\rthree", true, "\r"},
    };
    for (const SelectCase& c : cases) {
        const QString sample = QString::fromUtf8(c.sample);
        SCOPED_TRACE(sample.toStdString());
        // All cases share one window, so the previous selection is dropped first. The case that
        // expects nothing selected follows one that leaves "ab." selected.
        f.DeselectText();
        selectAtBar(w, sample, c.paragraph);
        // Decoding first makes size() count characters as the field does; in raw bytes a dash or a
        // curly quote would count as three.
        const QString expected = QString::fromUtf8(c.selected);
        EXPECT_EQ(f.SelLength, expected.size());
        EXPECT_EQ(f.SelText, expected);
        EXPECT_EQ(f.TextSelected, !expected.isEmpty());
        if (!expected.isEmpty()) {
            EXPECT_EQ(f.caret().dragSelected, QStringLiteral("RightToLeft"));
            // The anchor of the selection is expected at its left end, along with the
            // right-to-left direction.
            EXPECT_EQ(f.originalselstart, f.SelStart);
        }
    }
}

TEST(CanvasFieldSelection, theBreakAfterTheTextAndAStepsClosingBreak)
{
    SelectionTestWindow w{QString()};
    CanvasField& f = *w.field;
    selectAtBar(w, QStringLiteral("one\rtwo\r|"), false);
    EXPECT_EQ(f.SelText, QStringLiteral("\r")) << "the empty last line selects the final break";
    EXPECT_EQ(f.startline, 2);
    EXPECT_EQ(f.endline, 2);

    // Two steps: "one\rtwo\r" is step 1, "three\rfour" step 2.
    f.FullContentMode = true;
    // Gives characters 1 to 8 step 1 and the rest step 2. It reads the bound when called, so it
    // has to run after each load. In the first case the break after "two" is character 8, the last
    // of step 1, and is left out; the break after "one", character 4, lies inside the step and is
    // kept.
    const auto steps = [&] {
        for (int i = 1; i <= f.propsBound(); ++i)
            RecordEdits(f)[i].stepNumber = i <= 8 ? 1 : 2;
    };
    struct Case
    {
        const char* sample;
        const char* selected;
    };
    for (const Case& c : {Case{"one\rt|wo\rthree\rfour", "two"}, Case{"o|ne\rtwo\rthree\rfour", "one\r"},
                          Case{"one\rtwo\rthree\rfo|ur", "four"}, Case{"one\rtwo\rthr|ee\rx", "three"}}) {
        SCOPED_TRACE(c.sample);
        f.DeselectText();
        const QString sample = QString::fromUtf8(c.sample);
        const int bar = static_cast<int>(sample.indexOf(QLatin1Char('|')));
        QString text = sample;
        text.remove(bar, 1);
        w.load(text);
        steps();
        f.SelStart = bar + 1;
        f.currentline = f.getLine(f.SelStart);
        f.caret().setCharPos();
        f.input().selectText(true);
        EXPECT_EQ(f.SelText, QString::fromUtf8(c.selected));
    }
}

TEST(CanvasFieldSelection, unchangedLinesReuseTheirPictures)
{
    SelectionTestWindow w(QStringLiteral("first line\rsecond line\rthird line\r"));
    CanvasField& f = *w.field;
    QSignalSpy changes(&f, &CanvasField::SelChange);
    // Sets by hand what renderSelection reads. The end line is that of the last selected
    // character, start + length - 1; without the -1, a selection ending on a break would reach
    // into the next line.
    const auto select = [&](int start, int length) {
        f.SelStart = f.originalselstart = start;
        f.SelLength = length;
        f.startline = f.getLine(start);
        f.endline = f.getLine(start + length - 1);
        f.renderer().renderSelection();
    };
    const auto pictureOf = [&](int line) {
        return f.renderer().selLinePics.Value(QString::number(line)).value<std::shared_ptr<Picture>>();
    };
    // The text pictures must be current before selecting, because the highlighted line pictures
    // are compared with them below.
    f.renderer().renderText(true);
    ASSERT_TRUE(f.renderer().linesToRender.isEmpty()) << "every line picture is up to date";
    select(3, 12); // "rst line\rsec"
    ASSERT_TRUE(f.TextSelected);
    ASSERT_TRUE(f.SelectionVisible);
    EXPECT_EQ(changes.count(), 1);
    const auto first = pictureOf(1);
    const auto second = pictureOf(2);
    EXPECT_FALSE(f.renderer().selLinePics.HasKey(QStringLiteral("3")))
        << "a line without selected text shows the text picture's and keeps none of its own";
    EXPECT_NE(first, f.renderer().oldLineProps.value(1)->linePic);

    select(3, 13); // one more character on line 2
    EXPECT_EQ(pictureOf(1), first) << "an unchanged mask reuses the cached picture";
    EXPECT_NE(pictureOf(2), second) << "the line whose mask changed is drawn anew";
    EXPECT_TRUE(f.renderer().selectionDict.HasKey(QStringLiteral("1"))) << "a reused line keeps its band";
    EXPECT_EQ(changes.count(), 2);
    select(3, 13);
    EXPECT_EQ(changes.count(), 2) << "no SelChange without a change of length";

    // The selection's pixels: the highlight is black with white characters where the text picture is
    // white with black ones.
    const QImage text = f.renderer().textpic->image();
    const QImage selected = f.renderer().seltextpic->image();
    const int y = f.renderer().oldLineProps.value(1)->Y + f.ascent - 2;
    // Three glyph widths in is the fourth character, which is selected; the sample taken three
    // widths further left falls in the first, which is not.
    const int x = w.startOf(1) + 3 * SelectionTestWindow::glyph;
    EXPECT_EQ(text.pixelColor(x - 3 * SelectionTestWindow::glyph + 1, y),
              selected.pixelColor(x - 3 * SelectionTestWindow::glyph + 1, y))
        << "before the selection the two pictures agree";
    bool black = false;
    // A single pixel might hit a white character stroke, so the whole glyph width is searched for
    // the black highlight.
    for (int dx = 0; dx < SelectionTestWindow::glyph; ++dx)
        black = black || selected.pixelColor(x + dx, y) == QColor(Qt::black);
    EXPECT_TRUE(black);
}

// A dialog selects its field's value from a timer: were the drawing to let other events run, the timer
// would fire again inside its own handler (and no key would reach the dialog meanwhile).
TEST(CanvasFieldSelection, drawingASelectionLetsNoOtherEventRun)
{
    SelectionTestWindow w(QStringLiteral("abcdef ghij\r\rxyz"));
    // Yielding is switched on for this test only; the destructor turns it off however the test
    // ends.
    struct YieldingOn
    {
        YieldingOn() { EventYield::setEnabled(true); }
        ~YieldingOn() { EventYield::setEnabled(false); }
    } yielding;
    bool otherEventRan = false;
    // A queued call runs only when the thread processes events, so the flag turns true only if the
    // drawing does so.
    QMetaObject::invokeMethod(
        w.field, [&otherEventRan] { otherEventRan = true; }, Qt::QueuedConnection);
    // Over a few of the yield helper's 10 ms slices, so that a yield anywhere in the drawing would come.
    QElapsedTimer spent;
    spent.start();
    while (!otherEventRan && spent.elapsed() < 3 * 10)
        w.field->setSelection(2, 8, true);
    EXPECT_FALSE(otherEventRan);
    // The call is still pending when the test passes, and it refers to a local variable that is
    // destroyed before the window. Removing it keeps it from running during the teardown.
    QCoreApplication::removePostedEvents(w.field, QEvent::MetaCall);
}

TEST(CanvasFieldSelection, aSelectionOffTheScreenShowsThePlainText)
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("line %1\r").arg(i);
    SelectionTestWindow w(text, {}, 400, 300, true);
    CanvasField& f = *w.field;
    f.oldsellength = 0;
    f.SelStart = f.originalselstart = f.nLines.at(90);
    f.SelLength = 4;
    f.startline = f.endline = 90;
    f.renderer().renderSelection();
    EXPECT_FALSE(f.SelectionVisible);
    EXPECT_FALSE(f.TextSelected);
    EXPECT_EQ(f.oldsellength, 0);
    EXPECT_EQ(f.renderer().seltextpic->image(), f.renderer().textpic->image());
}

TEST(CanvasFieldSelection, continuationLabelsAtPageEdges)
{
    CanvasFieldGlobals::screenDPI = 72;
    SelectionTestWindow w(QStringLiteral("\rINT. HOUSE\raction\rBOB \rspeech one\rspeech two\r"));
    CanvasField& f = *w.field;
    f.ScriptFormat = true;
    f.SmartBreaks = true;
    // Break 1 opens a scene heading, break 12 an action, break 19 a character, breaks 24 and 35 dialogue.
    const QList<QPair<int, int>> elements{{1, 1}, {12, 2}, {19, 3}, {24, 5}, {35, 5}};
    for (const auto& [position, element] : elements) {
        RecordEdits(f)[position].isLineBreak = true;
        RecordEdits(f).paragraphRecord(position).setElement(element);
    }
    RecordEdits(f)[1].linenum = 1;
    f.nLines = {0, 1, 2, 13, 20, 25, 36, 47, 47};
    f.lines = 7;
    // Line 2 (the heading) is on page 1; lines 3 to 6 are on pages 2 to 5.
    f.PageAtLine = {0, 1, 1, 2, 3, 4, 5, 5, 5};
    FieldPageSettings& fPage = f.pageSettings();
    fPage.ShowHeader = false;
    FieldPageBands& bands = f.renderer().pageBands();
    bands.hOffset = 0;
    fPage.numberContinueds = true;

    // Runs one drawing on a blank picture with the field's font and size. Since actual and
    // expected images both come from here, they match only if text and position agree and nothing
    // else was drawn.
    const auto drawn = [&](const std::function<void(Picture&)>& draw) {
        Picture pic(400, 200);
        pic.graphics().TextFont = f.TextFont;
        pic.graphics().TextSize = f.TextSize;
        draw(pic);
        return pic.image();
    };
    const auto expected = [&](const QList<std::tuple<QString, int, int>>& strings) {
        return drawn([&](Picture& pic) {
            for (const auto& [text, x, y] : strings)
                pic.graphics().DrawString(text, x, y);
        });
    };
    const int z40 = 40;
    const int lm = [&] { return int(f.getElementLM(1).toDouble() * 72); }();
    struct Case
    {
        const char* name;
        int line;
        QString label;
    };
    const Case cases[] = {
        {"the page after the heading's", 3, QStringLiteral("CONTINUED:")},
        {"two pages after it", 4, QStringLiteral("CONTINUED: (2)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fPage.showDTop = false;
        const QImage got =
            drawn([&](Picture& pic) { bands.drawPageTop(pic, 10, f.nLines.at(c.line), c.line); });
        EXPECT_EQ(got, expected({{c.label, lm, 10 + z40}}));
    }
    EXPECT_FALSE(bands.renderContinued(2)) << "page 1 never continues";
    const QImage pageOne = drawn([&](Picture& pic) { bands.drawPageTop(pic, 10, f.nLines.at(2), 2); });
    EXPECT_EQ(pageOne, drawn([](Picture&) {}));

    // A speech cut by the break: the name, capitalised and trimmed, then the label; "(MORE)" below.
    fPage.showSTop = false;
    // The heading label is off and the dialogue label on, so the image holds the speaker's name
    // alone.
    fPage.showDTop = true;
    const int lm3 = int(f.getElementLM(3).toDouble() * 72);
    const QImage top = drawn([&](Picture& pic) { bands.drawPageTop(pic, 10, f.nLines.at(6), 6); });
    EXPECT_EQ(top, expected({{QStringLiteral("BOB  (cont'd)"), lm3,
                              10 + f.viewport().getTopMargin() + f.ascent - f.Lineheight}}));
    fPage.showSBottom = false;
    const QImage bottom = drawn([&](Picture& pic) { bands.drawPageBottom(pic, 50, 150, f.nLines.at(6), 6); });
    EXPECT_EQ(bottom, expected({{QStringLiteral("(MORE)"), lm3, 50 + f.Lineheight}}));
    // Only this flag differs from the call above, so the blank picture is due to it.
    f.SmartBreaks = false;
    EXPECT_EQ(drawn([&](Picture& pic) { bands.drawPageBottom(pic, 50, 150, f.nLines.at(6), 6); }),
              drawn([](Picture&) {}))
        << "without smart breaks no dialogue label";
}

TEST(CanvasFieldSelection, pageViewKeepsThePageEdgeOnHighlightedLines)
{
    SelectionTestWindow w(QStringLiteral("first line\rsecond line\r"),
                          [](CanvasField& f) { f.PageView = f.PrintWrap = true; });
    CanvasField& f = *w.field;
    // With text in another colour than black, a black pixel in the first column cannot come from a
    // character.
    f.TextColor = 0x0000FF;
    w.relayout();
    f.SelStart = f.originalselstart = 1;
    f.SelLength = 8;
    f.startline = f.endline = 1;
    f.renderer().renderSelection();
    ASSERT_TRUE(f.SelectionVisible);
    const std::shared_ptr<lineProps> line = f.renderer().oldLineProps.value(1);
    // Halfway down the line's own picture, so the pixel tested lies on the highlighted line and
    // not in a gap beside it.
    const int y = line->Y + line->linePic->Height() / 2;
    EXPECT_EQ(f.renderer().seltextpic->image().pixelColor(0, y), QColor(Qt::black))
        << "the left edge is drawn on the line";
}
