#include "ScriptRedrawSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// A writer whose keys leave most lines' pictures as they were drawn, or move them to another room: after
// each key the field must show what it draws with every line drawn from nothing.
class KeptLinePicturesSession : public ScriptRedrawSession
{
protected:
    // Smart page breaks, as a first start has them, then a second step written after the first.
    void writeInASecondStepWithSmartBreaks()
    {
        App::instance().prefs().PutBoolean(QStringLiteral("SmartBreaks"), true);
        ASSERT_TRUE(choose(QStringLiteral("FileNew")));
        settle();
        ASSERT_TRUE(field().SmartBreaks);
        ScriptRedrawSession::writeInASecondStep();
    }

    // Returns and what follows them at a paragraph's end, where the line above keeps its picture though
    // the record that closes it is new: a new paragraph, its element changed, typed in, and taken back.
    void returnsAtAParagraphsEnd()
    {
        press(Qt::Key_End);
        press(Qt::Key_Return);
        expectShownAsDrawnAnew("a Return at a paragraph's end", Kept::nothing);
        press(Qt::Key_Tab);
        expectShownAsDrawnAnew("the new paragraph's element changed", Kept::nothing);
        type(QStringLiteral("MAYA"));
        expectShownAsDrawnAnew("a name in the new paragraph", Kept::nothing);
        for (int k = 0; k < 5; ++k)
            press(Qt::Key_Backspace);
        expectShownAsDrawnAnew("a Backspace joining the paragraphs again", Kept::nothing);
    }

    // A Return at the end of a line a few lines above the page's foot, which moves the page's last lines
    // onto the next page's top and back again with a Backspace.
    void returnsAboveThePageFoot()
    {
        for (const int lines : {3, 2}) {
            SCOPED_TRACE(lines);
            for (int k = 0; k < lines; ++k)
                press(Qt::Key_Up);
            press(Qt::Key_End);
            const CanvasField& script = field();
            const int page = script.PageAtLine.value(script.currentline);
            const int footStart =
                script.nLines.value(static_cast<int>(script.PageAtLine.indexOf(page + 1)) - 1);
            press(Qt::Key_Return);
            ASSERT_EQ(script.PageAtLine.value(script.getLine(footStart + 1)), page + 1)
                << "the page's last line stayed on its page";
            expectShownAsDrawnAnew("a Return above the page's foot", Kept::nothing);
            press(Qt::Key_Backspace);
            expectShownAsDrawnAnew("a Backspace above the page's foot", Kept::nothing);
            press(Qt::Key_Down);
            press(Qt::Key_Down);
        }
    }
};

} // namespace

// At a paragraph's end in the middle of a page and above a page's foot, in a second step step by step and
// in the full script, with smart page breaks: after each key the field shows what it draws with every line
// drawn anew.
WRITER_SCENARIO_OF(KeptLinePicturesSession, KeptLinePictures, aReturnShowsWhatEveryLineDrawnAnewShows)
{
    ASSERT_NO_FATAL_FAILURE(writeInASecondStepWithSmartBreaks());
    for (const bool fullScript : {false, true}) {
        if (fullScript)
            ASSERT_NO_FATAL_FAILURE(showTheFullScript());
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        typeOntoTheNextPage(QStringLiteral("The ferry turns into the wind and the deck tilts."));
        for (int k = 0; k < 8; ++k)
            press(Qt::Key_Up);
        returnsAtAParagraphsEnd();
        for (int k = 0; k < 8; ++k)
            press(Qt::Key_Down);
        returnsAboveThePageFoot();
    }
}
