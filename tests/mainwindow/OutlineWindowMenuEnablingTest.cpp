/*
 * Drives the menus of a real, active window and reads back which items end up enabled, marked or
 * renamed. A test sets up the page, focus, field or clipboard, then emits a menu's aboutToShow or
 * sends a shortcut event, and the handlers behind it update the QActions that the checks read.
 * Item state is refreshed only by such a pass, so a change to the window has to be followed by
 * another openMenu before the next check.
 */
#include "ShellFixture.h"

#include "app/MenuBar1.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/Mnemonics.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>

namespace {

class MenuEnabling : public ShellFixture
{
protected:
    // Focus checks need an active window, because QApplication::focusWidget answers only for the
    // active one. The clipboard gets text so that Paste depends on the field alone until a test
    // clears it.
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
    }

    // WorkingCanvasField is static and would carry one test's field into the next, so it is
    // cleared before the base class tears down.
    void TearDown() override
    {
        CanvasFieldGlobals::WorkingCanvasField = nullptr;
        window->hide();
        ShellFixture::TearDown();
    }

    // The name must belong to an item on the bar, since callers dereference the answer unchecked.
    static QAction* item(const char* name) { return App::instance().menuBar().findItem(QLatin1String(name)); }
    static void openMenu(const char* name)
    {
        // Emitting the signal runs the directly connected handlers before returning, without
        // putting a popup on the screen.
        Q_EMIT App::instance().menuBar().findMenu(QLatin1String(name))->aboutToShow();
    }
    // Gives one digit per name in the order passed, so a single comparison covers a group and a
    // failure shows which item differs.
    static QString enabledOf(std::initializer_list<const char*> names)
    {
        QString states;
        for (const char* name : names)
            states += item(name)->isEnabled() ? u'1' : u'0';
        return states;
    }
};

// The order fixes what each digit of the expected strings means: in "00101" Paste and Select All
// are on.
const std::initializer_list<const char*> fieldItems = {"EditCut", "EditCopy", "EditPaste", "EditClear",
                                                       "EditSelectAll"};

} // namespace

// The clipboard holds text here, so Paste is grey for want of a field and not for want of
// something to paste.
TEST_F(MenuEnabling, withoutAFocusedFieldTheFieldCommandsAreGrey)
{
    window->OutlineList->setFocus();
    QApplication::processEvents();
    openMenu("Edit");
    EXPECT_EQ(enabledOf(fieldItems), QStringLiteral("00000"));
    EXPECT_TRUE(item("EditGoTo")->isEnabled()) << "reached through the window's table";
    openMenu("File");
    EXPECT_TRUE(item("FileQuit")->isEnabled()) << "handles its own action";
}

// Puts one field through a table of states, reopening the Edit menu for each.
TEST_F(MenuEnabling, aFocusedFieldEnablesItsCommandsByItsState)
{
    CanvasField& field = *window->stepFields().SceneField;
    window->TabsPanel->setCurrentIndex(0);
    field.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    // Focus and the global are both set, so the pass finds the same field whichever of them it
    // consults.
    CanvasFieldGlobals::WorkingCanvasField = &field;

    // Selection starts count from 1: start 1 with length 6 covers all of "A gun.", which turns
    // Select All off, while start 3 with length 3 leaves it on. Read-only differs from the same
    // selection in a writable field only in Paste.
    const struct
    {
        const char* name;
        const char* text;
        int selStart, selLength;
        bool readOnly, allowSelection;
        const char* expected; // Cut Copy Paste Clear SelectAll
    } cases[] = {
        {"empty", "", 1, 0, false, true, "00100"},
        {"caret in text", "A gun.", 3, 0, false, true, "00101"},
        {"part selected", "A gun.", 3, 3, false, true, "11111"},
        {"all selected", "A gun.", 1, 6, false, true, "11110"},
        {"read-only", "A gun.", 3, 3, true, true, "11011"},
        {"no selection allowed", "A gun.", 3, 0, false, false, "00100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags of the previous row are lifted first, so that text and selection are set on a
        // writable, selectable field. The row's own flags follow once both are in place.
        field.ReadOnly = false;
        field.AllowSelection = true;
        field.setText(QLatin1String(c.text), false);
        field.setSelection(c.selStart, c.selLength, false);
        field.ReadOnly = c.readOnly;
        field.AllowSelection = c.allowSelection;
        openMenu("Edit");
        EXPECT_EQ(enabledOf(fieldItems), QLatin1String(c.expected));
    }
    // With the field writable again, as in the rows where Paste was on, the emptied clipboard is
    // the only reason left for Paste to go off.
    field.ReadOnly = false;
    field.AllowSelection = true;

    QApplication::clipboard()->clear();
    openMenu("Edit");
    EXPECT_FALSE(item("EditPaste")->isEnabled()) << "foreign text gone";
}

// Selects "Their" out of "Their story", a partial selection that would enable Cut and Clear on the
// outline page. Only those two are withdrawn; Copy still follows the field.
TEST_F(MenuEnabling, theReferencePageTakesCutAndClearFromItsFields)
{
    window->TabsPanel->setCurrentIndex(5);
    CanvasField& field = *window->referencePanel().RefTitleField;
    field.AllowSelection = true;
    field.setText(QStringLiteral("Their story"), false);
    field.setFocus();
    QApplication::processEvents();
    // The selection is made after the focus events have been delivered, so nothing done on gaining
    // focus can replace it.
    field.setSelection(1, 5, false);
    ASSERT_EQ(QApplication::focusWidget(), &field);
    ASSERT_TRUE(field.TextSelected);
    CanvasFieldGlobals::WorkingCanvasField = &field;
    openMenu("Edit");
    EXPECT_FALSE(item("EditCut")->isEnabled());
    EXPECT_FALSE(item("EditClear")->isEnabled());
    EXPECT_TRUE(item("EditCopy")->isEnabled());
}

// Qt sends ShortcutOverride to the focused widget before it matches a shortcut. The item states
// must be current by then, or a key could trigger an item left enabled since the last menu
// opening.
TEST_F(MenuEnabling, beforeAShortcutTheSamePassRuns)
{
    window->OutlineList->setFocus();
    QApplication::processEvents();
    // Enabled by hand to stand for an outdated state. No menu is opened afterwards, so only the
    // key event can turn it off.
    item("EditCut")->setEnabled(true);
    QKeyEvent cut(QEvent::ShortcutOverride, Qt::Key_X, Qt::ControlModifier);
    QCoreApplication::sendEvent(window->OutlineList, &cut);
    EXPECT_FALSE(item("EditCut")->isEnabled());
}

// Moves through pages 1, 9 and 0 in one window, because the point is what remains on an item after
// the page that set it is left.
TEST_F(MenuEnabling, marksAndCaptionsPersistAndSubmenusFollowTheirItems)
{
    window->TabsPanel->setCurrentIndex(1);
    window->scriptPage().ScriptField->PageView = true;
    openMenu("FormatMenu1");
    EXPECT_TRUE(item("ScriptViewPageView")->isChecked());
    EXPECT_TRUE(item("FormatScriptView")->isEnabled());
    window->TabsPanel->setCurrentIndex(9);
    openMenu("Edit");
    // The text is compared as shown, without its mnemonic marker.
    EXPECT_EQ(Mnemonics::shownText(item("EditCopyStep")->text()), QStringLiteral("Copy Task"));
    // On page 0 the page view item goes grey but keeps its mark. A submenu's own item is enabled
    // while at least one entry in it is: Script View has none left, Scene Numbering still has
    // Options.
    window->TabsPanel->setCurrentIndex(0);
    openMenu("FormatMenu1");
    EXPECT_FALSE(item("ScriptViewPageView")->isEnabled());
    EXPECT_FALSE(item("FormatScriptView")->isEnabled()) << "no item of it is enabled";
    EXPECT_TRUE(item("ScriptViewPageView")->isChecked()) << "the mark is not reset";
    EXPECT_TRUE(item("FormatSceneNumbering")->isEnabled()) << "Options is";
    EXPECT_FALSE(item("SceneNumberingLeft")->isEnabled());
    EXPECT_TRUE(item("SceneNumberingOptions")->isEnabled());
}

TEST_F(MenuEnabling, theAutomaticItemsWithoutAutoEnableComeOnlyFromARoutine)
{
    window->TabsPanel->setCurrentIndex(0);
    // The copied step is static data, so it is emptied here to make the result independent of
    // earlier copying.
    Methods::stepCopyData.clear();
    openMenu("Edit");
    EXPECT_FALSE(item("EditPasteStep")->isEnabled());
    EXPECT_TRUE(item("EditFind")->isEnabled());
    openMenu("File");
    EXPECT_TRUE(item("FileSaveAs")->isEnabled());
    EXPECT_TRUE(item("FilePrint")->isEnabled());
}

// Both values are tried, since a refresh that forced the box to one fixed state would still pass
// with the other.
TEST_F(MenuEnabling, clickingAListKeepsTheZoomBoxState)
{
    window->commandSurface().ZoomMenu->setEnabled(false);
    window->commandSurface().refreshMenus();
    EXPECT_FALSE(window->commandSurface().ZoomMenu->isEnabled());
    window->commandSurface().ZoomMenu->setEnabled(true);
    window->commandSurface().refreshMenus();
    EXPECT_TRUE(window->commandSurface().ZoomMenu->isEnabled());
}
