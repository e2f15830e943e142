#include "ScriptRedrawSession.h"

#include "app/MethodsShellState.h"
#include "editor/CanvasField.h"
#include "editor/FieldTimer.h"
#include "editor/typingTimer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// A writer in the program with the dictionary the build made, live spelling on as it comes.
class ReturnMarksSession : public ScriptRedrawSession
{
protected:
    bool usesBuiltResources() const override { return true; }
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
        if (fullScript)
            ASSERT_NO_FATAL_FAILURE(showTheFullScript());
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        type(QStringLiteral("The light of the stret"));
        ASSERT_TRUE(waitUntil([&] { return field().myTypingTimer->resting(); }));
        // The caret leaving the word shows its mark, with no whole drawing of an edit in that key.
        press(Qt::Key_Home);
        expectShownAsDrawnAnew("the caret out of a misspelt word");
        press(Qt::Key_End);
        press(Qt::Key_Return);
        const int stret = static_cast<int>(field().Text().lastIndexOf(QStringLiteral("stret"))) + 1;
        ASSERT_TRUE(field().characterFields(stret).misSpelled) << "the Return left the word unmarked";
        expectShownAsDrawnAnew("a Return after a misspelt word");
        typeOntoTheNextPage(QStringLiteral("Rain on teh wndow."));
        expectShownAsDrawnAnew("a Return onto the next page");
    }
}
