#include "WriterSession.h"

#include "app/Methods.h"
#include "dialogs/spelling/ThesWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// A writer in the program with the thesaurus the build made.
class ThesaurusSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }
};

} // namespace

// Tools > Thesaurus by its shortcut, the caret put by the keys and nothing selected: the word looked up is
// the one the caret stands in or just after, in the caret's own paragraph, at a paragraph's end as well.
WRITER_SCENARIO_OF(ThesaurusSession, ThesaurusWord, isTheWordAtOrJustBeforeTheCaretInItsParagraph)
{
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    press(Qt::Key_Return);
    type(QStringLiteral("Rain out of towns."));
    press(Qt::Key_Return);
    type(QStringLiteral("MARA"));
    CanvasField& script = *window().scriptPage().ScriptField;
    ASSERT_EQ(script.Text(), QStringLiteral("INT. HALL - DAY\rRain out of towns.\rMARA"));
    const struct
    {
        const char* caret;
        QList<Qt::Key> keys;
        const char* word;
    } cases[] = {
        {"at the heading's end", {Qt::Key_End}, "DAY"},
        {"at the action's end", {Qt::Key_Down, Qt::Key_End}, "towns"},
        {"at the action's start", {Qt::Key_Down, Qt::Key_Home}, "Rain"},
        {"before a space",
         {Qt::Key_Down, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
         "out"},
        {"at the text's end", {Qt::Key_Down, Qt::Key_Down, Qt::Key_End}, "MARA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caret);
        click(script);
        press(Qt::Key_Home, Qt::ControlModifier);
        for (const Qt::Key key : c.keys)
            press(key);
        ASSERT_EQ(script.SelLength, 0);
        press(Qt::Key_Semicolon, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([] { return ThesWindow::isOpen() && ThesWindow::instance().isVisible(); }))
            << "the thesaurus never opened";
        settle();
        EXPECT_EQ(ThesWindow::instance().findField->Text(), QString::fromUtf8(c.word));
    }
}

// Escape in the thesaurus's word field closes the window as its Close button does: the letter typed next
// goes into the script, not into the word field of a window the writer asked to leave.
WRITER_SCENARIO_OF(ThesaurusSession, ThesaurusWord, escapeClosesTheWindowAsCloseDoes)
{
    CanvasField& script = *window().scriptPage().ScriptField;
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    press(Qt::Key_Semicolon, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([] { return ThesWindow::isOpen() && ThesWindow::instance().isVisible(); }))
        << "the thesaurus never opened";
    ThesWindow& thesaurus = ThesWindow::instance();
    activate(thesaurus);
    ASSERT_EQ(focused(), thesaurus.findField);

    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return !ThesWindow::isOpen(); })) << "Escape left the thesaurus open";
    EXPECT_FALSE(Methods::thesOpen);
    type(QStringLiteral("S"));
    EXPECT_EQ(script.Text(), QStringLiteral("INT. HALL - DAYS"));
}
