/*
 * Checks what a switch of the main window's page brings with it: the list beside it, the focus,
 * the menus, the splitter and the tab strip. The tests change the index of TabsPanel and read the
 * state that the window's own handlers leave behind. Reloading is detected by planting stale text
 * in the fields and looking whether the row's cells have replaced it. The last test mixes random
 * actions and checks after nearly every one that list, tabs and page still agree.
 */
#include "ShellFixture.h"

#include "controls/ListCanvas.h"
#include "controls/PanelTabClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/StepRow.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QComboBox>

#include <QRandomGenerator>

namespace {

class PageSwitch : public ShellFixture
{
protected:
    // The project name shows up again in the window title after a visit to the title page.
    // PVUserView starts true and is turned off by the one test that wants a reference outline
    // shown.
    void SetUp() override
    {
        ShellFixture::SetUp();
        Methods::CurrentProject = QStringLiteral("Heist");
        Methods::PVUserView = true;
    }

    void go(int page) { window->TabsPanel->setCurrentIndex(page); }
    int list() const { return window->ListPanel->currentIndex(); }

    // A step and a task whose cells differ from what the page fields hold.
    void makeRows()
    {
        {
            // ProcessingData is raised while the rows are replaced and selected, and drops back at
            // the end of the block, before the fields are made stale.
            const FlagGuard building(Methods::ProcessingData, true);
            QStringList cells(12);
            // The cell texts differ from the planted "stale", so a field that holds one of them
            // can only have got it from its row.
            cells[StepRow::Title] = QStringLiteral("Row title");
            cells[StepRow::Script] = QStringLiteral("Row script");
            cells[StepRow::Notes] = QStringLiteral("Row notes");
            window->OutlineList->DeleteAllRows();
            window->OutlineList->AddRow(cells);
            window->OutlineList->setListIndex(0);
            window->STList->DeleteAllRows();
            window->STList->AddRow(QStringList{QString(), QStringLiteral("Row task"), QString(), QString(),
                                               QString(), QString()});
            window->STList->setListIndex(0);
        }
        makeStale();
    }

    // Whether the page switched to took its row again since the last ask: the page's fields hold the
    // row's cells, the PowerView list its outline's steps. The library and the title page load nothing.
    bool reloaded()
    {
        const auto holds = [](const CanvasField* field, const char* text) {
            return field->Text() == QLatin1String(text);
        };
        // Stays false for a page without a case below, so asking there reports no reload.
        bool taken = false;
        switch (window->TabsPanel->currentIndex()) {
        case OutlinePages::outline:
            taken = holds(window->stepFields().TitleField, "Row title");
            break;
        case OutlinePages::script:
            taken = holds(window->scriptPage().ScriptField, "Row script");
            break;
        case OutlinePages::notes:
            taken = holds(window->stepFields().NotesField, "Row notes");
            break;
        case OutlinePages::powerView:
            // A reload is seen here by an empty list: makeStale adds one row, and loading an
            // outline without steps takes it away again.
            taken = window->powerViewPanel().PVCanvas->ListCount == 0;
            break;
        case OutlinePages::storyTasks:
            taken = holds(window->storyTaskPanel().STTitleField, "Row task");
            break;
        default:
            break;
        }
        // Plants the stale texts anew after the answer is known, so the next call reports only
        // what happened since this one. Calling twice in a row without a switch therefore gives
        // false the second time.
        makeStale();
        return taken;
    }

    void makeStale()
    {
        for (CanvasField* field : {window->stepFields().TitleField, window->stepFields().NotesField,
                                   window->storyTaskPanel().STTitleField})
            field->setText(QStringLiteral("stale"), false);
        // In full-script mode the field holds the text of all steps, not one row's cell, and is
        // left as it is.
        if (!window->scriptPage().ScriptField->FullContentMode)
            window->scriptPage().ScriptField->setText(QStringLiteral("stale"), false);
        // The reference outline the PowerView list would show has no steps.
        window->powerViewPanel().PVCanvas->addRow(QStringLiteral("1. stale"), false);
    }
};

} // namespace

TEST_F(PageSwitch, eachPageBringsItsListFocusAndMenus)
{
    struct Case
    {
        int page;
        bool fullScript;
        int list;
        // The control that takes the focus, by its name.
        const char* focus;
    };
    const Case cases[] = {
        {9, false, 3, "STTitleField"}, {0, false, 0, "TitleField"},  {7, false, 2, nullptr},
        {2, false, 0, "NotesField"},   {1, true, 4, "ScriptField"},  {8, true, 4, nullptr},
        {0, true, 0, "TitleField"},    {1, false, 0, "ScriptField"},
    };
    window->LastPanel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The mode has to be set before the switch, which reads it to pick the list: page 1 brings
        // list 4 with the full script and list 0 without it.
        window->scriptPage().ScriptField->FullContentMode = c.fullScript;
        go(c.page);
        EXPECT_EQ(list(), c.list);
        if (c.focus) {
            EXPECT_EQ(window->focusWidget(), window->control(QLatin1String(c.focus)));
        }
        EXPECT_EQ(window->ElementMenu->isEnabled(),
                  c.page == 1 && window->scriptPage().ScriptField->ScriptFormat);
        EXPECT_EQ(window->commandSurface().FontMenu->isEnabled(), c.page != 7 && c.page != 8);
        EXPECT_EQ(window->commandSurface().SizeMenu->isEnabled(), c.page != 8);
        EXPECT_EQ(Methods::PVOpen, c.page == 7) << "the PowerView menu stands only with its page";
        takeCalls();
    }
}

TEST_F(PageSwitch, pagesReloadWhenStaleAndByTheirOwnRules)
{
    // Each entry pairs a page with whether its fields are up to date. Pages 2 and 7 start stale;
    // 6, 9 and 10 have no entry, and of these only 9 reloads.
    Methods::setViews = {{0, true}, {1, true}, {2, false}, {3, true},
                         {4, true}, {5, true}, {7, false}, {8, true}};
    makeRows();
    go(2);
    EXPECT_TRUE(reloaded()) << "stale";
    go(1);
    EXPECT_FALSE(reloaded());
    // The second round shows that the story tasks reload on each visit and not just on the first.
    for (int i = 0; i < 2; ++i) {
        go(9);
        EXPECT_TRUE(reloaded()) << "the story tasks always";
        go(6);
        EXPECT_FALSE(reloaded());
    }
    go(10);
    EXPECT_FALSE(reloaded());
    Methods::PVUserView = false;
    go(7);
    EXPECT_FALSE(reloaded()) << "a reference outline shows: stale is not enough";
    go(0);
    // The request works once: the switch to page 7 reloads because of it and clears it again.
    window->referencePanel().forceRefUpdate = true;
    go(7);
    EXPECT_TRUE(reloaded());
    EXPECT_FALSE(window->referencePanel().forceRefUpdate);
}

TEST_F(PageSwitch, theTitlePageDocksTheSplitterAndGivesItBackAsItWas)
{
    window->resize(780, window->height());
    for (const bool docked : {false, true}) {
        SCOPED_TRACE(docked);
        go(0);
        // 551 is 780 - 229, the place to which a splitter pushed too far left returns in a window
        // this wide, so leaving the title page has no reason to move it.
        window->WindowSplitter1->setPosition(551);
        if (docked)
            window->WindowSplitter1->Dock(false);
        go(10);
        EXPECT_TRUE(window->titlePagePanel().TitlePage);
        EXPECT_TRUE(window->WindowSplitter1->IsDocked());
        EXPECT_FALSE(window->WindowSplitter1->isEnabled());
        // The pages run from 0 to 10 but there are ten tabs: the title page has none of its own,
        // and so no tab is selected while it shows.
        EXPECT_EQ(window->commandSurface().panelToolbar->Tabs.size(), 10u);
        EXPECT_TRUE(std::none_of(window->commandSurface().panelToolbar->Tabs.begin(),
                                 window->commandSurface().panelToolbar->Tabs.end(),
                                 [](const auto& tab) { return tab->Selected; }));
        go(3);
        EXPECT_FALSE(window->titlePagePanel().TitlePage);
        // The [*] is Qt's placeholder for the mark of a modified window and stays in the text that
        // windowTitle returns.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Heist[*]"));
        EXPECT_TRUE(window->WindowSplitter1->isEnabled());
        EXPECT_EQ(window->WindowSplitter1->IsDocked(), docked);
        EXPECT_EQ(window->WindowSplitter1->DoubleClickAction, 2);
    }
}

TEST_F(PageSwitch, aSplitterPushedLeftComesBackExceptOnTheTitlePage)
{
    window->resize(900, window->height());
    window->WindowSplitter1->setPosition(150);
    go(10);
    EXPECT_EQ(window->WindowSplitter1->IsDocked(), true);
    // The title page docks the splitter, so it is undocked and pushed left again here to let the
    // next switch find it out of place. It then returns to 900 - 229 = 671.
    window->WindowSplitter1->Undock();
    window->WindowSplitter1->setPosition(150);
    go(4);
    EXPECT_EQ(window->WindowSplitter1->Position(), 900 - 229);
}

TEST_F(PageSwitch, theTabsFollowTheFullScriptPreference)
{
    for (const bool fullScript : {true, false}) {
        prefs().PutBoolean(QStringLiteral("FullScriptMode"), fullScript);
        // The tabs take their names from the preference when the toolbar opens, so it has to be
        // stored first.
        window->commandSurface().panelToolbar_Open();
        ASSERT_EQ(window->commandSurface().panelToolbar->Tabs.size(), 10u);
        EXPECT_EQ(window->commandSurface().panelToolbar->Tabs[1]->Text,
                  fullScript ? QStringLiteral("Full Script") : QStringLiteral("Script"));
        EXPECT_EQ(window->commandSurface().panelToolbar->Tabs[8]->Text,
                  fullScript ? QStringLiteral("Scene Cards") : QStringLiteral("Step Cards"));
        EXPECT_EQ(window->commandSurface().panelToolbar->Tabs[9]->Index, 9);
    }
}

// Whatever mix of tab clicks, Alt cycling, title-page visits and list choices: the list column and the
// tab strip agree with the page.
TEST_F(PageSwitch, theListColumnAndTheTabsStayInStepWithThePage)
{
    window->show();
    window->OutlineWindowActive = true;
    window->LastPanel = 0;
    // The fixed seed gives the same sequence in each run, so a failing step number can be
    // reproduced.
    QRandomGenerator random(20);
    for (int i = 0; i < 400; ++i) {
        // Full-script mode changes with the project; the next page switch follows it.
        window->scriptPage().ScriptField->FullContentMode = i >= 200;
        switch (random.bounded(4)) {
        case 0: {
            const int x = random.bounded(window->commandSurface().panelToolbar->width());
            QTest::mouseClick(window->commandSurface().panelToolbar, Qt::LeftButton, {}, QPoint(x, 10));
            break;
        }
        case 1:
            QTest::keyClick(window, random.bounded(2) ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
            // Delivers what the key press may have posted, so that the page is settled before it
            // is compared.
            QCoreApplication::sendPostedEvents();
            break;
        case 2:
            go(10);
            break;
        case 3:
            // Code shows the PowerView or story-task list, which bring their pages along; the step and
            // reference lists follow the pages, and the scene list is the page switch's own.
            window->ListPanel->setCurrentIndex(2 + random.bounded(2));
            break;
        }
        const int page = window->TabsPanel->currentIndex();
        const int shown = list();
        SCOPED_TRACE(QStringLiteral("step %1 page %2 list %3").arg(i).arg(page).arg(shown).toStdString());
        const bool fullScript = window->scriptPage().ScriptField->FullContentMode;
        // The mode has flipped in this very step and the list may still belong to the old one, so
        // the step is not judged.
        if (i == 200)
            continue;
        if (page == 9)
            ASSERT_EQ(shown, 3);
        else if (page == 7)
            ASSERT_EQ(shown, 2);
        else if ((page == 1 || page == 8) && fullScript)
            ASSERT_EQ(shown, 4);
        else
            ASSERT_TRUE(shown == 0 || shown == 1);
        const auto selected = std::count_if(window->commandSurface().panelToolbar->Tabs.begin(),
                                            window->commandSurface().panelToolbar->Tabs.end(),
                                            [](const auto& tab) { return tab->Selected; });
        if (page != 10)
            ASSERT_LE(selected, 1);
        else
            ASSERT_EQ(selected, 0);
    }
}
