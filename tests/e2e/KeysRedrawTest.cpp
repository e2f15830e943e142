#include "WriterSession.h"

#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/FieldTimer.h"
#include "editor/Ruler.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {

// The field, its ruler and the status bar as the window shows them after the keys, and as each draws
// itself anew from the same state.
struct Shown
{
    QImage field;
    QImage ruler;
    QImage bar;
    // The window's own pixels where the ruler sits: nothing beneath the ruler shows through it.
    QImage rulerOnScreen;
};

QImage onScreen(QWidget& window, const QWidget& part)
{
    const QPoint at = part.mapTo(&window, QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(window.winId(), at.x(), at.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Read before the event loop runs a timer again, as the keys leave it: the caret shows, blinking only on
// the field's timer.
Shown shownNow(OutlineWindow& w)
{
    CanvasField& field = *w.scriptPage().ScriptField;
    const Ruler& ruler = *w.scriptPage().ScriptRuler;
    return {field.renderer().screenImage().copy(), ruler.shownImage().copy(),
            w.StatusBar->shownImage().copy(), onScreen(w, ruler)};
}

Shown drawnAnew(OutlineWindow& w)
{
    CanvasField& field = *w.scriptPage().ScriptField;
    FieldRenderer& renderer = field.renderer();
    // The text picture is drawn from nothing: a redraw after a key would draw over the old one.
    renderer.textpic.reset();
    renderer.spareLinePictures.clear();
    field.editPass().updateBackground = true;
    field.updatePic(true);
    Ruler& ruler = *w.scriptPage().ScriptRuler;
    ruler.buildRuler();
    ruler.drawRuler();
    StatusBarClass& bar = *w.StatusBar;
    // A blank bar, so that its texts are drawn again whatever it showed.
    bar.reset();
    bar.setLabel(bar.label(), 0);
    return shownNow(w);
}

void expectShownAsDrawnAnew(OutlineWindow& w, const char* after)
{
    SCOPED_TRACE(after);
    const Shown shown = shownNow(w);
    const Shown anew = drawnAnew(w);
    EXPECT_EQ(shown.field, anew.field) << "the script field";
    EXPECT_EQ(shown.ruler, anew.ruler) << "the ruler";
    EXPECT_EQ(shown.bar, anew.bar) << "the status bar";
    EXPECT_EQ(shown.rulerOnScreen, anew.ruler.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << "the ruler on the screen";
}

} // namespace

// Letters, Return, Tab and Backspace, step by step and in the full script, and a Return and a Backspace
// that scroll the field: after each, the field, the ruler and the status bar show what each draws anew
// from the same state.
WRITER_SCENARIO(KeysRedraw, theWindowShowsAfterEachKeyWhatAWholeRedrawShows)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    press(Qt::Key_Return);
    type(QStringLiteral("Rain on the window, and the light of the street on the floor."));
    for (const bool fullScript : {false, true}) {
        if (fullScript) {
            ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
            settle();
            ASSERT_TRUE(w.scriptPage().ScriptField->FullContentMode);
            // The switch goes to the caret's scene, whose heading plays its highlight with the caret's blink
            // off: the field shows the caret by its blink once the highlight has played.
            ASSERT_TRUE(waitUntil([&] { return w.scriptPage().ScriptField->sluglineTimer()->Mode() == 0; }))
                << "the heading's highlight never ended";
        }
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        type(QStringLiteral(" It falls"));
        expectShownAsDrawnAnew(w, "letters");
        press(Qt::Key_Return);
        expectShownAsDrawnAnew(w, "Return");
        // A character's name: the ruler's markers and the status bar's element move with the caret.
        press(Qt::Key_Tab);
        type(QStringLiteral("BEN"));
        expectShownAsDrawnAnew(w, "Tab and a name");
        for (int k = 0; k < 4; ++k)
            press(Qt::Key_Backspace);
        expectShownAsDrawnAnew(w, "Backspace into the paragraph above");
        // Back and forth between a character's paragraph and the action above, unchecked in between: the
        // ruler takes back the markers it drew for the character's before.
        for (int k = 0; k < 2; ++k) {
            press(Qt::Key_Return);
            press(Qt::Key_Tab);
            if (k == 0)
                press(Qt::Key_Backspace);
        }
        expectShownAsDrawnAnew(w, "a character's paragraph again");
        press(Qt::Key_Backspace);
        // Paragraphs down past the foot of the field until a Return scrolls it, then Backspaces back up past
        // its top until one scrolls it back.
        const CanvasField& field = *w.scriptPage().ScriptField;
        const int top = field.firstline;
        for (int k = 0; k < 80 && field.firstline == top; ++k) {
            type(QStringLiteral("Rain."));
            press(Qt::Key_Return);
        }
        ASSERT_NE(field.firstline, top) << "no Return scrolled the field";
        expectShownAsDrawnAnew(w, "a Return that scrolls");
        const int scrolled = field.firstline;
        for (int k = 0; k < 300 && field.firstline == scrolled; ++k)
            press(Qt::Key_Backspace);
        ASSERT_NE(field.firstline, scrolled) << "no Backspace scrolled the field back";
        expectShownAsDrawnAnew(w, "a Backspace that scrolls back");
    }
}

namespace {

struct Typed
{
    Qt::Key elementKey;
    const char* text;
};

// Paragraphs of every element one after another, each typed after its element's key.
const Typed typedScript[] = {
    {Qt::Key_1, "INT. HALL - DAY"},
    {Qt::Key_2, "Rain on the window."},
    {Qt::Key_3, "BEN"},
    {Qt::Key_4, "quietly"},
    {Qt::Key_5, "It falls."},
    {Qt::Key_6, "CUT TO:"},
    {Qt::Key_3, "ANNA"},
    {Qt::Key_5, "Go."},
    {Qt::Key_2, "She goes."},
    {Qt::Key_1, "EXT. STREET - NIGHT"},
};

// The ruler as it is drawn for the paragraph that holds the caret, outside any key.
QImage rulerForCaretsParagraph(OutlineWindow& w)
{
    CanvasField& field = *w.scriptPage().ScriptField;
    field.viewport().rulerLink().updateRuler(field.paragraphRecordAt(field.SelStart));
    Ruler& ruler = *w.scriptPage().ScriptRuler;
    ruler.buildRuler();
    ruler.drawRuler();
    return ruler.shownImage().copy();
}

} // namespace

// Backspace at each paragraph's start and Delete at the end of the paragraph above, step by step and in the
// full script, over paragraphs of every element: once the keys' deferred work is done, whether the key
// joined the paragraphs or refused to and only moved the caret, the ruler shows the margins of the
// paragraph that holds the caret.
WRITER_SCENARIO(KeysRedraw, theRulerShowsTheCaretsParagraphAfterABackspaceOrDeleteAtAParagraphsEdge)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    for (const auto& [elementKey, text] : typedScript) {
        press(elementKey, Qt::ControlModifier);
        type(QString::fromLatin1(text));
        press(Qt::Key_Return);
    }
    press(Qt::Key_Backspace);
    settle();
    CanvasField& field = *w.scriptPage().ScriptField;
    for (const bool fullScript : {false, true}) {
        if (fullScript) {
            ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
            settle();
            ASSERT_TRUE(field.FullContentMode);
        }
        const QString script = field.Text();
        for (int below = 1; below < int(std::size(typedScript)); ++below) {
            for (const bool backspace : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1, %2 between paragraphs %3 and %4")
                                 .arg(fullScript ? u"full script" : u"step by step",
                                      backspace ? u"Backspace" : u"Delete")
                                 .arg(below)
                                 .arg(below + 1)
                                 .toStdString());
                press(Qt::Key_Home, Qt::ControlModifier);
                for (int line = 0; line < (backspace ? below : below - 1); ++line)
                    press(Qt::Key_Down);
                press(backspace ? Qt::Key_Home : Qt::Key_End);
                press(backspace ? Qt::Key_Backspace : Qt::Key_Delete);
                settle();
                const QImage shown = w.scriptPage().ScriptRuler->shownImage().copy();
                EXPECT_EQ(shown, rulerForCaretsParagraph(w));
                if (field.Text() != script)
                    undo();
                settle();
                ASSERT_EQ(field.Text(), script);
            }
        }
    }
}
