/*
 * Checks the typed accessors that look up a window's menu items by object name. The list macro
 * OUTLINE_WINDOW_MENU_ITEMS is expanded with a local macro to run the same code for each listed
 * item, so new entries are covered without another test. The remaining tests change the menu bar,
 * by adding, removing or renaming items, and compare the answers before and after. Those using the
 * application's bar put it back as they found it.
 */
#include "ShellFixture.h"

#include "app/MenuBar1.h"
#include "app/RecentMenuItem.h"
#include "controls/KillerToolBar.h"
#include "mainwindow/OutlineWindowMenuItems.h"
#include "platform/FolderItem.h"
#include "undo/UndoableAction.h"

#include <QClipboard>
#include <QMainWindow>
#include <QMenu>

namespace {

// Every accessor's answer, by its item's name.
QHash<QString, QAction*> everyAccessor(const OutlineWindowMenuItems& items)
{
    QHash<QString, QAction*> found;
// Only the name is used from each pair. A null answer is stored too, so comparing two of these
// tables also notices an item that disappeared.
#define RECORD(Class, Name) found.insert(QStringLiteral(#Name), items.Name());
    OUTLINE_WINDOW_MENU_ITEMS(RECORD)
#undef RECORD
    return found;
}

// Turns the outcome of a call into a value to compare. Only RuntimeException is caught; another
// exception type passes through and fails the test.
RuntimeException::Kind failureKind(const std::function<void()>& body)
{
    try {
        body();
    } catch (const RuntimeException& failure) {
        return failure.kind();
    }
    // Also the answer when nothing was thrown. The callers expect NilObject or TypeMismatch, so a
    // body that does not fail cannot pass by accident.
    return RuntimeException::Kind::Runtime;
}

} // namespace

using OutlineWindowMenuItemsTest = ShellFixture;

TEST_F(OutlineWindowMenuItemsTest, everyAccessorFindsItsOwnItemAsItsClass)
{
    const OutlineWindowMenuItems items = window->menuItems();
    int accessors = 0;
// className gives the most derived class, so an item of a subclass with its own meta-object fails
// although the pointer would convert. The null check has to come first, as the lines after it
// dereference the item.
#define CHECK(Class, Name)                                                                                   \
    {                                                                                                        \
        SCOPED_TRACE(#Name);                                                                                 \
        Class* item = items.Name();                                                                          \
        ASSERT_NE(item, nullptr);                                                                            \
        EXPECT_EQ(item->objectName(), QStringLiteral(#Name));                                                \
        EXPECT_STREQ(item->metaObject()->className(), #Class);                                               \
        EXPECT_EQ(items.Name(), item) << "a second call answers the same item";                              \
        ++accessors;                                                                                         \
    }
    // The macro cannot notice an entry missing from the list, so the total is compared with a
    // fixed number.
    OUTLINE_WINDOW_MENU_ITEMS(CHECK)
#undef CHECK
    EXPECT_EQ(accessors, 103);
    // The macro compares each item with the class named in the list itself. These literals also
    // catch a class changed in the list and the menu together.
    EXPECT_STREQ(items.FileQuit()->metaObject()->className(), "QuitMenuItem");
    EXPECT_STREQ(items.OptionsPreferences()->metaObject()->className(), "PrefsMenuItem");
    EXPECT_STREQ(items.HelpAbout()->metaObject()->className(), "AppleMenuItem");
    EXPECT_TRUE(items.UntitledMenu18()->isSeparator());
    // Two submenus share the text "Script View".
    EXPECT_EQ(items.FormatScriptView()->text(), items.OptionsScriptView()->text());
    // As the texts are equal, the two submenus are told apart by an entry that each contains.
    EXPECT_TRUE(items.FormatScriptView()->menu()->actions().contains(items.ScriptViewPageView()));
    EXPECT_TRUE(items.OptionsScriptView()->menu()->actions().contains(items.ScriptViewStepByStep()));
}

TEST_F(OutlineWindowMenuItemsTest, theApplicationsGettersReachTheSameItems)
{
    const OutlineWindowMenuItems items = window->menuItems();
    EXPECT_EQ(MenuItems::EditUndo(), items.EditUndo());
    EXPECT_EQ(MenuItems::File(), items.File());
    EXPECT_EQ(MenuItems::FileSave(), items.FileSave());
    // The result of HasUndo is ignored; what matters is the text on the item after both calls.
    window->ResetUndo();
    window->uMgr->HasUndo();
    EXPECT_EQ(items.EditUndo()->text(), QStringLiteral("Can't Undo")) << "the history writes the same item";
}

TEST_F(OutlineWindowMenuItemsTest, itemsAddedAtRunTimeChangeNoAnswer)
{
    MenuBar1& bar = App::instance().menuBar();
    const QHash<QString, QAction*> before = everyAccessor(window->menuItems());
    QMenu powerView(QStringLiteral("PowerView"));
    // Moves the menus from index 5 on by one place, and the item below does the same to the
    // entries of File. An accessor relying on positions would now answer with a neighbour.
    bar.insertMenuAt(5, &powerView);
    QMenu* file = bar.findMenu(QStringLiteral("File"));
    RecentMenuItem recent(FolderItem(root + QStringLiteral("/Recent.slp")), file);
    file->insertAction(file->actions().first(), &recent);
    EXPECT_EQ(everyAccessor(window->menuItems()), before);
    // Both additions are local objects, so they leave the bar before the test ends, and the
    // answers are compared once more without them.
    file->removeAction(&recent);
    bar.removeMenuAt(5);
    EXPECT_EQ(everyAccessor(window->menuItems()), before);
}

TEST_F(OutlineWindowMenuItemsTest, aRemovedItemIsNullAndItsCallerFails)
{
    QMenu* edit = App::instance().menuBar().findMenu(QStringLiteral("Edit"));
    QAction* paste = window->menuItems().EditPaste();
    // Remembered because the action has to return to the same place in the application's menu.
    const int position = edit->actions().indexOf(paste);
    // removeAction does not delete the action, so the pointer stays valid for putting it back.
    edit->removeAction(paste);
    EXPECT_EQ(window->menuItems().EditPaste(), nullptr);
    // Text on the clipboard and a paste button switched off give checkClipBoard something to
    // update, which leads it to the missing item.
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    window->commandSurface().topToolbar->EnableButton(QStringLiteral("paste"), false, false);
    EXPECT_EQ(failureKind([&] { window->commandSurface().checkClipBoard(); }),
              RuntimeException::Kind::NilObject);
    // After the removal the old index holds the action that used to follow, so inserting before
    // that one restores the order. This needs Paste not to be the last entry.
    edit->insertAction(edit->actions().at(position), paste);
    EXPECT_EQ(window->menuItems().EditPaste(), paste);
}

// Runs without the shell fixture, on a plain QMainWindow, so the broken menu bar never touches the
// application's own.
TEST(OutlineWindowMenuItems, aWindowWithoutABarOrAnItemOfAnotherClassFails)
{
    QMainWindow bare;
    EXPECT_EQ(failureKind([&] { OutlineWindowMenuItems(bare).FileNew(); }),
              RuntimeException::Kind::NilObject);

    auto* bar = new MenuBar1;
    // The window takes ownership of the bar, which is why it is not deleted here.
    bare.setMenuBar(bar);
    QMenu* help = bar->findMenu(QStringLiteral("HelpMenu"));
    // The genuine item gives up its name first, so that the lookup can only meet the plain
    // MenuItem added below, which is not the class the accessor promises.
    bar->findItem(QStringLiteral("HelpAbout"))->setObjectName(QStringLiteral("HelpAboutBefore"));
    auto* plain = new MenuItem(QStringLiteral("About"), help);
    plain->setObjectName(QStringLiteral("HelpAbout"));
    help->addAction(plain);
    EXPECT_EQ(failureKind([&] { OutlineWindowMenuItems(bare).HelpAbout(); }),
              RuntimeException::Kind::TypeMismatch);
    // The failure belongs to the one item: other accessors on the same bar still answer.
    EXPECT_NE(OutlineWindowMenuItems(bare).FileNew(), nullptr);
}
