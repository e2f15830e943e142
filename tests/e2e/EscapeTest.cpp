/*
 * Checks which window one press of Escape closes, sending real key events to the windows that menu
 * commands open. Modal dialogs are handled by an answer registered before the command is chosen,
 * while tool windows are opened first and then looked up. The helpers press the key only once the
 * window is active, and the scenarios wait for a window to go instead of checking at once. Where a
 * window stays, the failure is recorded and the window is closed another way, so that the run can
 * go on.
 */
#include "ShownWindow.h"
#include "WriterSession.h"

#include "dialogs/autocomplete/ACWindow.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "dialogs/project/ProjectWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spotlight/SpotlightWindow.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "editor/CanvasField.h"
#include "platform/Listbox.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// Escape as a person presses it: the desktop has made the new window the active one, and the key goes to
// the control that has the focus inside it.
void pressEscapeIn(QWidget& shown)
{
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.isActiveWindow(); }));
    // A window in which no child has taken the focus answers null here, and the key then goes to
    // the window itself.
    QWidget* target = shown.focusWidget() ? shown.focusWidget() : &shown;
    QTest::keyClick(target, Qt::Key_Escape);
}

// Opens the drop-down list as a click on it does; the list then has the keyboard.
void openList(QComboBox& box)
{
    box.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&box] { return box.window()->isActiveWindow(); }));
    QTest::mouseClick(&box, Qt::LeftButton);
    // An open drop-down list is a popup window of its own, so a null popup means the click opened
    // nothing.
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not open";
}

// One Escape closes the open list and leaves its window open.
void expectEscapeClosesOnlyTheList(QComboBox& box)
{
    openList(box);
    // The key goes to whatever holds the application's focus, not to the box, because the open
    // list takes the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(box.window()->isVisible()) << "Escape closed the window under the list";
}

struct EscapeCase
{
    const char* item;
    // Looks the window up anew at each call; null means that no such window is shown.
    std::function<QWidget*()> shown;
};

} // namespace

WRITER_SCENARIO(Escape, closesEveryDialogAndToolWindow)
{
    ASSERT_TRUE(choose(QStringLiteral("HelpSampleProject")));
    settle();

    const EscapeCase dialogs[] = {
        {"FormatHeadersFooters", shownWindow<HFWindow>},
        {"OptionsProjectInfo", shownWindow<ProjectWindow>},
        {"ToolsCharacterProfileWizard", shownWindow<CharacterWindow>},
    };
    for (const EscapeCase& c : dialogs) {
        SCOPED_TRACE(c.item);
        // The answer takes its own copy of the case and accepts only the modal that the case's
        // lookup finds.
        answerModal(
            QString::fromUtf8(c.item), [c](QWidget& modal) { return &modal == c.shown(); },
            [](QWidget& modal) {
                pressEscapeIn(modal);
                if (!waitUntil([&modal] { return !modal.isVisible(); })) {
                    ADD_FAILURE() << "Escape left the dialog open";
                    modal.close();
                }
            });
        ASSERT_TRUE(choose(QLatin1String(c.item)));
        // Both halves are needed: the lookup is also null when the dialog never came up, and only
        // the answered modal tells the two apart.
        EXPECT_TRUE(waitUntil([this, c] { return modalsAnswered() && !c.shown(); }));
    }

    // Three of these commands show the same window type, so each case must end with its window
    // gone, or the next one's wait would be met by the window left over.
    const EscapeCase tools[] = {
        {"EditFind", shownWindow<FindWindow>},
        {"EditGoTo", shownWindow<FindWindow>},
        {"ToolsSmartSearch", shownWindow<FindWindow>},
        {"ToolsSpelling", shownWindow<SpellCheckWindow>},
        {"ToolsDialogueSpotlight", shownWindow<SpotlightWindow>},
        {"HelpGettingStarted", shownWindow<GettingStartedWindow>},
    };
    for (const EscapeCase& c : tools) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(choose(QLatin1String(c.item)));
        ASSERT_TRUE(waitUntil([c] { return c.shown() != nullptr; }));
        QWidget* tool = c.shown();
        pressEscapeIn(*tool);
        // Asks the lookup, not the kept pointer, since a closed window may already be deleted; the
        // pointer is used below only while the lookup still finds a window.
        if (!waitUntil([c] { return c.shown() == nullptr; })) {
            ADD_FAILURE() << "Escape left the window open";
            tool->close();
        }
        settle();
    }
}

WRITER_SCENARIO(Escape, withAListOpenClosesTheListOnly)
{
    ASSERT_TRUE(choose(QStringLiteral("EditFind")));
    ASSERT_TRUE(waitUntil([] { return shownWindow<FindWindow>() != nullptr; }));
    auto& find = static_cast<FindWindow&>(*shownWindow<FindWindow>());
    expectEscapeClosesOnlyTheList(*find.FieldMenu);
    find.close();

    answerModal(
        QStringLiteral("the character wizard"),
        [](QWidget& modal) { return qobject_cast<CharacterWindow*>(&modal); },
        [](QWidget& modal) {
            auto& wizard = static_cast<CharacterWindow&>(modal);
            expectEscapeClosesOnlyTheList(*wizard.GenderMenu);
            // A question asked over the wizard would itself be the active modal widget, even with
            // the wizard still visible beneath it.
            EXPECT_EQ(QApplication::activeModalWidget(), &wizard) << "a question came up over the wizard";
            // With the list closed, the same key now has to close the wizard, which the wait after
            // the command confirms.
            pressEscapeIn(wizard);
        });
    ASSERT_TRUE(choose(QStringLiteral("ToolsCharacterProfileWizard")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !shownWindow<CharacterWindow>(); }));
}

// The entry field of a list with rows keeps no Escape from the window's Cancel.
WRITER_SCENARIO(Escape, cancelsTheAutoCompleteListsWithRows)
{
    answerModal(
        QStringLiteral("the auto-complete lists"),
        [](QWidget& modal) { return qobject_cast<ACWindow*>(&modal); },
        [](QWidget& modal) {
            auto& lists = static_cast<ACWindow&>(modal);
            lists.activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&lists] { return lists.isActiveWindow(); }));
            QTest::keyClicks(lists.CharacterField, QStringLiteral("BEN"));
            QTest::mouseClick(lists.AddButton, Qt::LeftButton);
            // Without a row the scenario would pass without testing its case, so it stops here if
            // the name was not added.
            ASSERT_GT(lists.CharacterList->ListCount(), 0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (!waitUntil([&lists] { return !lists.isVisible(); })) {
                ADD_FAILURE() << "Escape left the auto-complete lists open";
                lists.CancelButton->click();
            }
        });
    ASSERT_TRUE(choose(QStringLiteral("FormatAutoComplete")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !shownWindow<ACWindow>(); }));
}
