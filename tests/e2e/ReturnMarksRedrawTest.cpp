#include "WriterSession.h"

#include "app/MethodsShellState.h"
#include "editor/CanvasField.h"
#include "editor/FieldTimer.h"
#include "editor/render/FieldRenderer.h"
#include "editor/typingTimer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Picture.h"

#include <QImage>

namespace {

// A writer in the program with the dictionary the build made, live spelling on as it comes.
class ReturnMarksSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }

    CanvasField& field() { return *window().scriptPage().ScriptField; }

    // The field as the keys left it, and as it draws itself from nothing in the same state.
    void expectShownAsDrawnAnew(const char* after)
    {
        SCOPED_TRACE(after);
        FieldRenderer& renderer = field().renderer();
        const QImage shown = renderer.screenImage().copy();
        renderer.textpic.reset();
        renderer.spareLinePictures.clear();
        field().editPass().updateBackground = true;
        field().updatePic(true);
        EXPECT_EQ(shown, renderer.screenImage()) << "the script field";
    }

    // Misspelt paragraphs, each ended by a Return, until a Return carries the caret onto the next page.
    void typeOntoTheNextPage()
    {
        const CanvasField& script = field();
        for (int k = 0; k < 200; ++k) {
            type(QStringLiteral("Rain on teh wndow."));
            const int page = script.PageAtLine.value(script.currentline);
            press(Qt::Key_Return);
            if (script.PageAtLine.value(script.currentline) != page)
                return;
        }
        FAIL() << "no Return reached the next page";
    }
};

} // namespace

// The caret leaving a misspelt word, and a Return after one, in the middle of a page and onto the next,
// step by step and in the full script: the word's mark, hidden while the caret was in it, shows, and the
// field shows what it draws from nothing.
WRITER_SCENARIO_OF(ReturnMarksSession, ReturnMarksRedraw, theFieldShowsAfterAReturnWhatItDrawsAnew)
{
    ASSERT_TRUE(waitUntil([] { return Methods::gotDictionary; }));
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    press(Qt::Key_Return);
    for (const bool fullScript : {false, true}) {
        if (fullScript) {
            ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
            settle();
            ASSERT_TRUE(field().FullContentMode);
            ASSERT_TRUE(waitUntil([&] { return field().sluglineTimer()->Mode() == 0; }))
                << "the heading's highlight never ended";
        }
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        type(QStringLiteral("The light of the stret"));
        ASSERT_TRUE(waitUntil([&] { return field().myTypingTimer->resting(); }));
        // The caret leaving the word shows its mark, with no whole drawing of an edit in that key.
        press(Qt::Key_Home);
        expectShownAsDrawnAnew("the caret out of a misspelt word");
        press(Qt::Key_End);
        press(Qt::Key_Return);
        const int stret = static_cast<int>(field().Text().lastIndexOf(QStringLiteral("stret"))) + 1;
        ASSERT_TRUE(field().props[stret].misSpelled) << "the Return left the word unmarked";
        expectShownAsDrawnAnew("a Return after a misspelt word");
        typeOntoTheNextPage();
        expectShownAsDrawnAnew("a Return onto the next page");
    }
}
