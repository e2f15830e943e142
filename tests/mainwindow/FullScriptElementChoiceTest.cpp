/*
 * Drives the script editor in full content mode through real key and mouse events, checking what
 * Return opens after a heading. The fixture class shows and activates the window, and its helpers
 * let queued events run after each key. The test crosses four ways of making the heading with
 * three positions of the empty step, rebuilding the steps for each pair. Each pair then types the
 * same heading text and checks the caret's element and step.
 */
#include "ScriptViewFixture.h"

#include "editor/ACListbox.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"

#include <QListWidget>
#include <QTest>

#include <functional>

namespace {

class FullScriptElementChoice : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        // Closes a list that a failed assertion may have left open, and lets its events run before
        // the base fixture tears down.
        CanvasFieldGlobals::ACOff();
        QCoreApplication::processEvents();
        ScriptViewFixture::TearDown();
    }

    static void settle()
    {
        // Handling one event can post another, so a single pass might not be enough.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(script, key, modifiers);
        settle();
    }

    int caretElement() const { return script->formatting().elements().getCurrentElement(); }
};

} // namespace

// However the writer gives an empty step's paragraph its heading, Return after the heading's text opens
// the element the heading leads to.
TEST_F(FullScriptElementChoice, returnAfterAHeadingOnAnEmptyStepGivesAction)
{
    using namespace CanvasFieldGlobals;
    const struct
    {
        const char* way;
        // Returns void because the ASSERT macros inside the lambdas need it. A failing one leaves
        // only its lambda, not the test.
        std::function<void()> makeHeading;
    } ways[] = {
        {"the element list's letter",
         [this] {
             key(Qt::Key_Return);
             ASSERT_TRUE(ACOpen && ACElements);
             key(Qt::Key_S);
         }},
        {"a click on the element list's row",
         [this] {
             key(Qt::Key_Return);
             ASSERT_TRUE(ACOpen && ACElements && AutoCompleteWin);
             QListWidget& rows = *AutoCompleteWin->list;
             QListWidgetItem* heading = rows.item(ElementTable::SceneHeading);
             ASSERT_NE(heading, nullptr);
             ASSERT_TRUE(heading->text().endsWith(QStringLiteral("Scene Heading")));
             // visualItemRect gives viewport coordinates, so the click goes to the viewport and
             // not to the list itself.
             QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(heading).center());
             settle();
         }},
        {"the element list's Return",
         [this] {
             key(Qt::Key_Return);
             ASSERT_TRUE(ACOpen && ACElements && AutoCompleteWin);
             QListWidget& rows = *AutoCompleteWin->list;
             const Qt::Key toward =
                 rows.currentRow() > ElementTable::SceneHeading ? Qt::Key_Up : Qt::Key_Down;
             // The row count bounds the presses, so a selection that never arrives fails the check
             // below instead of looping forever.
             for (int row = 0; row < rows.count() && rows.currentRow() != ElementTable::SceneHeading; ++row)
                 key(toward);
             ASSERT_EQ(rows.currentRow(), ElementTable::SceneHeading);
             key(Qt::Key_Return);
         }},
        {"its shortcut", [this] { key(Qt::Key_1, Qt::ControlModifier); }},
    };
    for (const auto& way : ways)
        for (const int empty : {0, 1, 2}) {
            SCOPED_TRACE(way.way);
            SCOPED_TRACE(empty);
            QList<std::pair<QString, int>> steps{{"Bob runs.", ElementTable::Action},
                                                 {"Cy runs.", ElementTable::Action},
                                                 {"Ann waits.", ElementTable::Action}};
            steps[empty] = {QString(), 0};
            makeSteps(steps, empty);
            switchMode(true);
            ASSERT_TRUE(script->FullContentMode);
            script->setFocus();
            // Step numbers start at 1 while the list index starts at 0: with empty = 2, "Ann
            // waits." is blanked and the caret must be in step 3.
            ASSERT_EQ(script->getStepNumber(script->SelStart), empty + 1);

            way.makeHeading();
            ASSERT_FALSE(ACOpen);
            ASSERT_EQ(caretElement(), ElementTable::SceneHeading);
            QTest::keyClicks(script, QStringLiteral("EXT. DOCK - NIGHT"));
            key(Qt::Key_Return);
            EXPECT_EQ(caretElement(), ElementTable::Action);
            // Return must add the element inside the same step, not move the caret on to the next
            // one.
            EXPECT_EQ(script->getStepNumber(script->SelStart), empty + 1);
        }
}
