/*
 * Checks how the main window is put together: the names, classes and parents of its controls, the
 * modes of its timers, the first contents of its lists, and that a new window is built on demand
 * after the old one is released. Controls are looked up by object name or through the window's
 * members. Two tests release the shared instance themselves and must then point the fixture's
 * window at the new one.
 */
#include "ShellFixture.h"

#include "app/HPSocket.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

namespace {

class Roster : public ShellFixture
{
};

struct TimerRow
{
    const char* name;
    WindowTimer::Mode mode;
    int period;
};

} // namespace

TEST_F(Roster, theLastControlsStandInTheirOrderWithTheirClasses)
{
    const std::pair<const char*, const char*> rows[] = {{"TPvScrollbar", "VerticalScrollbar"},
                                                        {"TPhScrollbar", "HorizontalScrollBar"},
                                                        {"ListPanel", "QStackedWidget"},
                                                        {"OutlineList", "UndoableListbox"},
                                                        {"ReferenceList", "Listbox"},
                                                        {"STList", "UndoableListbox"},
                                                        {"PVListbox", "UndoableListbox"},
                                                        {"SceneList", "Listbox"},
                                                        {"KeyboardTimer", "WindowTimer"},
                                                        {"AutoSaveTimer", "WindowTimer"},
                                                        {"GlitchTimer", "WindowTimer"},
                                                        {"startUpThread", "GuiThread"},
                                                        {"WindowSplitter1", "WindowSplitter"},
                                                        {"spellThread", "SpellingLoader"},
                                                        {"HPSocket1", "HPSocket"},
                                                        {"SceneListThread", "GuiThread"},
                                                        {"SceneListTimer", "WindowTimer"},
                                                        {"sluglineTimer", "WindowTimer"}};
    // findChild searches the whole tree below the window by object name. The class name comes from
    // the meta-object and is that of the object itself, so a control replaced by a subclass with
    // its own Q_OBJECT would fail here.
    for (const auto& [name, className] : rows) {
        SCOPED_TRACE(name);
        const QObject* found = window->findChild<QObject*>(QLatin1String(name));
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->metaObject()->className(), className);
    }
    // The page numbers are the ones a page switch uses for ListPanel: 3 for the story tasks and 2
    // for the PowerView list.
    EXPECT_EQ(window->STList->parentWidget(), window->ListPanel->widget(3));
    EXPECT_EQ(window->PVListbox->parentWidget(), window->ListPanel->widget(2));
    EXPECT_EQ(window->control(QStringLiteral("OutlineList")), window->OutlineList);
    EXPECT_EQ(&OutlineWindow::instance(), window);
}

TEST_F(Roster, timersStartInTheirModes)
{
    const TimerRow timers[] = {{"KeyboardTimer", WindowTimer::Mode::Multiple, 100},
                               {"AutoSaveTimer", WindowTimer::Mode::Off, 600000},
                               {"GlitchTimer", WindowTimer::Mode::Off, 1},
                               {"SceneListTimer", WindowTimer::Mode::Off, 1000},
                               {"sluglineTimer", WindowTimer::Mode::Off, 65}};
    // Builds a fresh window so that the timers are read as construction leaves them, whatever the
    // fixture did to the first one. The old pointer must not be used after the release.
    ImplicitInstance<OutlineWindow>::release();
    window = &OutlineWindow::instance();
    for (const TimerRow& row : timers) {
        SCOPED_TRACE(row.name);
        const auto* timer = window->findChild<WindowTimer*>(QLatin1String(row.name));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->mode(), row.mode);
        EXPECT_EQ(timer->Period(), row.period);
    }
}

TEST_F(Roster, theListsOpenWithTheirFirstRowsAndColumns)
{
    EXPECT_EQ(window->OutlineList->ListCount(), 1);
    EXPECT_EQ(window->OutlineList->Cell(0, 0), QStringLiteral("1."));
    // Column 11 is the last of a step row's twelve cells.
    EXPECT_EQ(window->OutlineList->Cell(0, 11), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_EQ(window->OutlineList->ListIndex(), 0);
    EXPECT_EQ(Methods::Steps, 1);
    EXPECT_EQ(window->STList->ListCount(), 1);
    // Row2String joins the cells with tabs: five tabs mean six cells, the first reading FALSE and
    // the others empty.
    EXPECT_EQ(window->STList->Row2String(0), QStringLiteral("FALSE\t\t\t\t\t"));
    // The last three columns have no width, so what they hold for a scene stays out of sight.
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->ColumnWidths(),
              QStringLiteral("75,25,*,0,0,0"));
    EXPECT_EQ(window->PVListbox->ColumnCount(), 8);
    EXPECT_EQ(window->ReferenceList->DefaultRowHeight(), window->OutlineList->rowheight);
}

TEST_F(Roster, aCallAfterTheWindowClosedBuildsANewHiddenWindow)
{
    // A QPointer turns null when its object is destroyed. A plain pointer would not do, since the
    // new window could be built at the same address and compare equal.
    const QPointer<OutlineWindow> first = window;
    window->show();
    window->close();
    ImplicitInstance<OutlineWindow>::release();
    // Deferred deletions normally wait for an event loop, which does not run here, so they are
    // carried out by hand for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This has to be asked before the next call of instance, which builds a window when there is
    // none.
    EXPECT_FALSE(OutlineWindow::exists());
    window = &OutlineWindow::instance();
    EXPECT_NE(window, first.data());
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(window->WindowSplitter1, nullptr);
}
