#include "WriterSession.h"

#include "dialogs/find/FindWindow.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "dialogs/project/ProjectWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spotlight/SpotlightWindow.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "dialogs/wizard/CharacterWindow.h"

#include <QApplication>
#include <QTest>

namespace {

// The shown top-level window of the kind, if there is one.
template <class Kind> QWidget* shownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (dynamic_cast<Kind*>(top) && top->isVisible())
            return top;
    return nullptr;
}

// Escape as a person presses it: the desktop has made the new window the active one, and the key goes to
// the control that has the focus inside it.
void pressEscapeIn(QWidget& shown)
{
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QWidget* target = shown.focusWidget() ? shown.focusWidget() : &shown;
    QTest::keyClick(target, Qt::Key_Escape);
}

struct EscapeCase
{
    const char* item;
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
        EXPECT_TRUE(waitUntil([this, c] { return modalsAnswered() && !c.shown(); }));
    }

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
        if (!waitUntil([c] { return c.shown() == nullptr; })) {
            ADD_FAILURE() << "Escape left the window open";
            tool->close();
        }
        settle();
    }
}
