#include "WriterSession.h"

#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Picture.h"

#include <QImage>

namespace {

// The field, its ruler and the status bar as the window shows them after the keys, and as each draws
// itself anew from the same state.
struct Shown
{
    QImage field;
    QImage ruler;
    QImage bar;
};

// Read before the event loop runs a timer again, as the keys leave it: the caret shows, blinking only on
// the field's timer.
Shown shownNow(OutlineWindow& w)
{
    CanvasField& field = *w.scriptPage().ScriptField;
    return {field.renderer().screenImage().copy(), w.scriptPage().ScriptRuler->shownImage().copy(),
            w.StatusBar->shownImage().copy()};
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
