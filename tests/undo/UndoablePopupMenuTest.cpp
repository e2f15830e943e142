#include "undo/UndoablePopupMenu.h"
#include "undo/ChangeAction.h"
#include "undo/UndoWindow.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// The main window's font size menu: sits on page 1 of a page panel and records "Font Size Change".
struct MenuFixture
{
    explicit MenuFixture(bool onPanel)
    {
        panel = new QStackedWidget(&window);
        window.setCentralWidget(panel);
        for (int page = 0; page < 3; ++page)
            panel->addWidget(new QWidget);
        menu = new UndoablePopupMenu(panel->widget(1));
        for (int row = 0; row < 8; ++row)
            menu->addItem(QString::number(row + 9));
        if (onPanel)
            menu->myPanel = panel;
        QObject::connect(menu, &UndoablePopupMenu::Modified, [this](const UndoableActionPtr& record) {
            window.uMgr->Record(record, QStringLiteral("Font Size Change"));
        });
    }

    UndoWindow window;
    QStackedWidget* panel = nullptr;
    UndoablePopupMenu* menu = nullptr;
};

} // namespace

TEST(UndoablePopupMenu, firstChangeRecordsRowZeroAsThePreviousRow)
{
    MenuFixture f(false);
    ASSERT_EQ(f.menu->currentIndex(), 0) << "adding rows selected the first, which recorded a change from 0";
    f.window.uMgr->Reset();
    f.menu->setCurrentIndex(3);
    ASSERT_EQ(f.window.uMgr->actions.size(), 1u);
    const auto& record = dynamic_cast<const ChangeAction&>(*f.window.uMgr->actions.at(0));
    EXPECT_EQ(record.oldContents.toInt(), 0);
    EXPECT_EQ(record.menuText, "Font Size Change");
}

TEST(UndoablePopupMenu, undoAndRedoFlipTheSelection)
{
    MenuFixture f(false);
    f.menu->setCurrentIndex(2);
    f.window.uMgr->Reset();
    f.menu->setCurrentIndex(5);
    f.window.uMgr->Undo();
    EXPECT_EQ(f.menu->currentIndex(), 2);
    f.window.uMgr->Redo();
    EXPECT_EQ(f.menu->currentIndex(), 5);
    ASSERT_EQ(f.window.uMgr->actions.size(), 1u);
    EXPECT_EQ(f.window.uMgr->actions.at(0)->menuText, "Font Size Change");
}

TEST(UndoablePopupMenu, undoShowsThePageTheChangeWasMadeOn)
{
    struct Case
    {
        bool onPanel;
        int pageAfterUndo;
    };
    // The stack first brings the menu's own page (1) forward; a menu with a panel then shows the page
    // that was showing when the change was made (0).
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.onPanel);
        MenuFixture f(c.onPanel);
        f.panel->setCurrentIndex(0);
        f.menu->setCurrentIndex(4);
        f.panel->setCurrentIndex(2);
        f.window.uMgr->Undo();
        EXPECT_EQ(f.panel->currentIndex(), c.pageAfterUndo);
        EXPECT_EQ(f.menu->currentIndex(), 0);
    }
}
