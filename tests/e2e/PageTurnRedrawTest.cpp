#include "ScriptRedrawSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// A writer at the foot of a full page, where a Return or a Backspace changes which line ends it.
class PageTurnSession : public ScriptRedrawSession
{
protected:
    // Up from the next page's top into the foot of the page above, with the page turn in view.
    void goUpToTheFootOfThePage(int lines)
    {
        for (int k = 0; k < lines; ++k)
            press(Qt::Key_Up);
        press(Qt::Key_End);
    }
};

} // namespace

// A Return a few lines above a page's foot pushes its last line onto the next page, and a Backspace there
// brings it back, in a second step step by step and in the full script: the foot, the gap and the next page's head stay
// where they were, and the field shows what it draws from nothing.
WRITER_SCENARIO_OF(PageTurnSession, PageTurnRedraw, aReturnAboveThePageFootShowsWhatItDrawsAnew)
{
    ASSERT_TRUE(field().PageView) << "the field shows no pages";
    writeInASecondStep();
    for (const bool fullScript : {false, true}) {
        if (fullScript) {
            ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
            settle();
            ASSERT_TRUE(field().FullContentMode);
        }
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        typeOntoTheNextPage(fullScript ? QStringLiteral("The ferry turns into the wind and the deck tilts.")
                                       : QStringLiteral("Rain on the window."));
        for (const int lines : {3, 2}) {
            goUpToTheFootOfThePage(lines);
            const int page = field().PageAtLine.value(field().currentline);
            press(Qt::Key_Return);
            ASSERT_EQ(field().PageAtLine.value(field().currentline), page) << "the Return left its page";
            expectShownAsDrawnAnew("a Return above the page's foot");
            press(Qt::Key_Backspace);
            expectShownAsDrawnAnew("a Backspace above the page's foot");
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            expectShownAsDrawnAnew("the caret down across the page turn");
        }
    }
}

// With dialogue broken at sentences, a speech over a page's foot shows "(MORE)" under its last line there;
// a Return above the speech moves that line and the label, and a Backspace brings them back.
WRITER_SCENARIO_OF(PageTurnSession, PageTurnRedraw, aSpeechOverThePageFootShowsWhatItDrawsAnew)
{
    App::instance().prefs().PutBoolean(QStringLiteral("SmartBreaks"), true);
    App::instance().prefs().PutBoolean(QStringLiteral("DialogueBottom"), true);
    ASSERT_TRUE(choose(QStringLiteral("FileNew")));
    settle();
    ASSERT_TRUE(field().SmartBreaks);
    writeInASecondStep();
    for (const bool fullScript : {false, true}) {
        if (fullScript) {
            ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
            settle();
        }
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        typeOntoTheNextPage(QStringLiteral("Rain on the window."));
        goUpToTheFootOfThePage(6);
        press(Qt::Key_Tab);
        type(QStringLiteral("MAYA"));
        press(Qt::Key_Return);
        const int speechPage = field().PageAtLine.value(field().currentline);
        for (int k = 0; k < 12; ++k)
            type(QStringLiteral("The ferry was late again. "));
        ASSERT_NE(field().PageAtLine.value(field().currentline), speechPage) << "the speech kept to its page";
        expectShownAsDrawnAnew("a speech over the page's foot");
        for (int k = 0; k < 12; ++k)
            press(Qt::Key_Up);
        press(Qt::Key_End);
        press(Qt::Key_Return);
        expectShownAsDrawnAnew("a Return above the speech");
        press(Qt::Key_Backspace);
        expectShownAsDrawnAnew("a Backspace above the speech");
    }
}
