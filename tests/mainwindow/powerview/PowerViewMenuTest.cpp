/*
 * Runs the PowerView menu's commands by their item index and checks the section list, the undo
 * stack and the message boxes that follow. Message boxes are caught by a runner that notes their
 * titles, and a chooser set by the test answers for the template path. Structures are compared as
 * the text getPVStructure writes, so one comparison covers the list's sections together. Both
 * hooks are taken out again after each test.
 */
#include "../ShellFixture.h"

#include "app/MenuBar1.h"
#include "app/MsgWindow.h"
#include "mainwindow/MethodsPowerView.h"
#include "mainwindow/powerview/PowerViewMenu.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "platform/Mnemonics.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QMenu>

namespace {

class PowerViewMenuTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The lambda keeps a pointer to this fixture, which is why TearDown replaces it with an
        // empty runner.
        MsgWindow::setModalRunner([this](MsgWindow& box) { boxes << box.windowTitle(); });
    }
    void TearDown() override
    {
        PowerViewMenu::closePVMenu();
        PowerViewMenu::setTemplateOpenChooser({});
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }
    QStringList menuTitles() const
    {
        QStringList titles;
        // Titles go through shownText so that they compare equal to plain names, without mnemonic
        // marks.
        for (QAction* menu : App::instance().menuBar().actions())
            titles << Mnemonics::shownText(menu->text());
        return titles;
    }
    QStringList boxes;
};

} // namespace

TEST_F(PowerViewMenuTest, theMenuStandsAtFiveOnceAndLeavesHelpThere)
{
    // Whatever stands at index 5 is noted first: it must move to 6 while the PowerView menu is
    // there and return to 5 when it closes.
    const QString help = menuTitles().value(5);
    PowerViewMenu::createPVMenu(*window);
    // A second call must not add a second menu, just as the second closePVMenu below must not
    // remove a neighbour.
    PowerViewMenu::createPVMenu(*window);
    const QStringList shown = menuTitles();
    EXPECT_EQ(shown.value(5), "PowerView");
    EXPECT_EQ(shown.value(6), help);
    EXPECT_EQ(shown.count("PowerView"), 1);
    QMenu* menu = App::instance().menuBar().menuAt(5);
    ASSERT_NE(menu, nullptr);
    // Checked as an assertion because the at() calls below need the indexes 2 and 11 to exist.
    ASSERT_EQ(menu->actions().size(), 19);
    auto* item = qobject_cast<PVMenuItem*>(menu->actions().at(11));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Load Template");
    // The item's index equals its position in the menu, separators counted; act is called with
    // this number in the tests below.
    EXPECT_EQ(item->index, 11);
    EXPECT_TRUE(qobject_cast<PVMenuItem*>(menu->actions().at(2))->separator);
    EXPECT_TRUE(menu->actions().at(2)->isSeparator());
    EXPECT_TRUE(menu->actions().at(2)->text().isEmpty()) << "the menu style draws a separator's text";
    PowerViewMenu::closePVMenu();
    PowerViewMenu::closePVMenu();
    EXPECT_EQ(menuTitles().value(5), help);
}

TEST_F(PowerViewMenuTest, anInvalidTemplateIsToldAndChangesNothing)
{
    const QString before = Methods::getPVStructure(*window->PVListbox);
    window->uMgr->Reset();
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.slt");
    QFile file(path);
    // The file exists and can be read, so it is its content that makes the template invalid.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a template");
    file.close();
    PowerViewMenu::setTemplateOpenChooser([path](const FolderItem&) { return path; });
    PowerViewMenu::act(*window, 11);
    EXPECT_EQ(boxes, QStringList({"Error: Invalid Template File."}));
    EXPECT_EQ(Methods::getPVStructure(*window->PVListbox), before);
    EXPECT_FALSE(window->uMgr->HasUndo());

    Methods::Controls = false;
    // The box from the first call is dropped, so an empty list proves that the second call showed
    // none.
    boxes.clear();
    PowerViewMenu::act(*window, 11);
    EXPECT_TRUE(boxes.isEmpty()) << "inert while controls are off";
}

TEST_F(PowerViewMenuTest, aLoadedStructureReplacesTheSectionsAsOneUndo)
{
    const QString sep = Methods::sectionSeparator;
    const QString before = Methods::getPVStructure(*window->PVListbox);
    window->uMgr->Reset();
    // Each section is name, colour, length and description parted by Tabs, then its points, then
    // the separator. Here only the middle section has a point.
    PowerViewMenu::setPV(*window, "One\t100100100\t3\ta" + sep + "Two\t200200200\t4\tb\t" +
                                      Methods::pointsMarker + "P\t1\t1\t1\tp" + Methods::pointEnd + sep +
                                      "Three\t000000000\t5\tc" + sep);
    UndoableListbox& list = *window->PVListbox;
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.Cell(2, 0), "Three");
    // Column 7 holds the section's ordinal, counted from 0.
    EXPECT_EQ(list.Cell(1, 7), "1");
    EXPECT_EQ(list.Cell(2, 7), "2");
    // Column 1 is the first step of the section: the lengths 3 and 4 before it fill steps 1 to 7,
    // so the third starts at 8.
    EXPECT_EQ(list.Cell(2, 1), "8");
    EXPECT_TRUE(list.RowIsFolder(1));
    EXPECT_EQ(window->uMgr->actions.size(), 1u);
    EXPECT_EQ(window->uMgr->actions.front()->menuText, "Load PowerView Template");
    window->EditUndo();
    EXPECT_EQ(Methods::getPVStructure(list), before);
}

TEST_F(PowerViewMenuTest, subSectionsShowAndHideTogether)
{
    window->powerViewPanel().setPVStructure(QStringLiteral("default"));
    PowerViewMenu::act(*window, 15);
    EXPECT_EQ(window->PVListbox->ListCount(), 8);
    PowerViewMenu::act(*window, 16);
    EXPECT_EQ(window->PVListbox->ListCount(), 5);
}

TEST_F(PowerViewMenuTest, aSaveInTheReferenceViewKeepsTheUsersStructure)
{
    window->powerViewPanel().setPVStructure(QStringLiteral("default"));
    const QString user = Methods::getPVStructure(*window->PVListbox);
    EXPECT_EQ(window->powerViewPanel().projectStructure(), user);
    window->powerViewPanel().userStructure = user;
    // The list now holds another structure than userStructure, so the result shows which of the
    // two projectStructure picks.
    window->powerViewPanel().setPVStructure("Ref\t000000000\t3\tr" + Methods::sectionSeparator);
    Methods::PVUserView = false;
    EXPECT_EQ(window->powerViewPanel().projectStructure(), user);
    // The flag is shared state outside the fixture, so it is set back for the tests that follow.
    Methods::PVUserView = true;
}
