/*
 * Drives the shell window's font and size menus by picking rows, then checks which fields change,
 * where the focus ends and whether the undo manager holds an entry. The choose helpers move a
 * menu's current index, so the window's own change handling does the work. showPage clears the
 * history after the page switch, which lets HasUndo speak for the choice alone. What a choice does
 * depends on the page, on ActiveField and on flags in Methods, so a test sets these before it
 * chooses.
 */
#include "ShellFixture.h"

#include "editor/CanvasField.h"
#include "platform/FlagGuard.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>
#include <QFocusEvent>

// The tests read the result from the application's focus widget, which is null while no window of
// the program is active; hence the shown and activated window.
class OutlineWindowFontMenusTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->show();
        window->activateWindow();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no focus
        // check runs against an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->ResetUndo();
    }

    void showPage(int page)
    {
        window->TabsPanel->setCurrentIndex(page);
        window->ResetUndo();
    }

    // Chooses a row as the user does: the popup reports and applies it.
    void chooseSize(const char* size)
    {
        // findText gives -1 for a text the menu lacks, and that would clear the selection without
        // failing here, so pass sizes the menu holds. Choosing the row that is already current
        // emits no change.
        window->commandSurface().SizeMenu->setCurrentIndex(
            window->commandSurface().SizeMenu->findText(QLatin1String(size)));
    }

    void chooseFont(const QString& font)
    {
        const int row = window->commandSurface().FontMenu->findText(font);
        // The assertion leaves this helper but not the test that called it; later expectations
        // still run and fail with it.
        ASSERT_GE(row, 0);
        window->commandSurface().FontMenu->setCurrentIndex(row);
    }

    // A font that is neither the field's nor the menu's choice now, so choosing it is a change.
    QString otherFont(const CanvasField& field) const
    {
        // At most two different fonts are passed over, the field's and the menu's, so a list with
        // three distinct names is sure to give a result.
        for (const QString& font : Methods::FontsArray)
            if (font != field.TextFont && font != window->commandSurface().FontMenu->currentText())
                return font;
        return {};
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(OutlineWindowFontMenusTest, theMenusAreFilledOnceWithFontsAndTaggedSizes)
{
    // A second fill would double the count, so equality with the font array also shows that
    // filling happened once.
    EXPECT_EQ(window->commandSurface().FontMenu->count(), Methods::FontsArray.size());
    EXPECT_EQ(window->commandSurface().FontMenu->myPanel, window->TabsPanel);
    ASSERT_EQ(window->commandSurface().SizeMenu->count(), 11);
    EXPECT_EQ(window->commandSurface().SizeMenu->itemData(5).toString(), QStringLiteral("14"));
    EXPECT_EQ(window->commandSurface().SizeMenu->itemData(10).toString(), QStringLiteral("24"));
    EXPECT_EQ(window->commandSurface().SizeMenu->myPanel, window->TabsPanel);
    EXPECT_FALSE(window->uMgr->HasUndo()) << "filling is no choice";
}

TEST_F(OutlineWindowFontMenusTest, aSizeForTheStepTitleSetsTitleAndContentUndoably)
{
    showPage(0);
    window->stepFields().TitleField->setSize(12);
    window->stepFields().SceneField->setSize(12);
    // Setting a size focuses the field, which records itself; the title had the focus last.
    window->ActiveField = 1;
    {
        // As the menus follow the edited field: the program's own choice.
        const FlagGuard programmatic(Methods::IndexChange, true);
        // Going through 14 makes sure that the second call is a change of row, whichever size the
        // menu showed before. The menu then stands on 12 like both fields, which is the state the
        // undo below must bring back.
        chooseSize("14");
        chooseSize("12");
    }
    chooseSize("18");
    EXPECT_EQ(window->stepFields().TitleField->TextSize, 18);
    EXPECT_EQ(window->stepFields().SceneField->TextSize, 18);
    EXPECT_EQ(focused(), window->stepFields().TitleField);
    EXPECT_FALSE(window->stepFields().TitleField->editPass().dataChange);
    EXPECT_FALSE(window->stepFields().SceneField->editPass().dataChange);
    ASSERT_TRUE(window->uMgr->HasUndo());
    EXPECT_EQ(window->menuItems().EditUndo()->text(), QStringLiteral("Undo Font Size Change"));
    // The second argument is the answer for an absent entry 7, so this passes both when the entry
    // is missing and when it is still true.
    EXPECT_TRUE(Methods::setViews.value(7, true)) << "a size change rebuilds no other page";

    // One Undo must restore the menu and both fields together: the choice is a single history
    // entry, not one for each field.
    window->uMgr->Undo();
    EXPECT_EQ(window->commandSurface().SizeMenu->currentText(), QStringLiteral("12"));
    EXPECT_EQ(window->stepFields().TitleField->TextSize, 12);
    EXPECT_EQ(window->stepFields().SceneField->TextSize, 12);
}

TEST_F(OutlineWindowFontMenusTest, whereAFontGoesAndWhereTheFocusEnds)
{
    // One row per target of a font choice. The first field in changed also supplies the font to
    // avoid, so the list must not be empty. With refScriptView on, the reference page changes its
    // title field alone; with it off, title and scene change together.
    struct Case
    {
        int page;
        int activeField;
        bool refScriptView;
        std::vector<CanvasField*> changed;
        CanvasField* focus;
        bool recorded;
        bool viewsRebuilt;
    };
    OutlineWindow& w = *window;
    const Case cases[] = {
        {0,
         2,
         false,
         {w.stepFields().TitleField, w.stepFields().SceneField},
         w.stepFields().SceneField,
         true,
         true},
        {1, 3, false, {w.scriptPage().ScriptField}, w.scriptPage().ScriptField, true, true},
        {2, 4, false, {w.stepFields().NotesField}, w.stepFields().NotesField, true, false},
        {5, 5, true, {w.referencePanel().RefTitleField}, w.referencePanel().RefTitleField, false, false},
        {5,
         6,
         false,
         {w.referencePanel().RefTitleField, w.referencePanel().RefSceneField},
         w.referencePanel().RefSceneField,
         false,
         false},
        {10, 7, false, {w.titlePagePanel().TPField}, w.titlePagePanel().TPField, true, false},
        {9,
         8,
         false,
         {w.storyTaskPanel().STTitleField, w.storyTaskPanel().STInfoField},
         w.storyTaskPanel().STTitleField,
         true,
         false},
        {9,
         9,
         false,
         {w.storyTaskPanel().STTitleField, w.storyTaskPanel().STInfoField},
         w.storyTaskPanel().STInfoField,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeField);
        showPage(c.page);
        w.ActiveField = c.activeField;
        w.referencePanel().RefScriptView = c.refScriptView;
        // Both flags start true so that a drop to false can be seen after the choice.
        Methods::setViews[7] = Methods::setViews[8] = true;
        const QString font = otherFont(*c.changed.front());
        chooseFont(font);
        for (const CanvasField* field : c.changed)
            EXPECT_EQ(field->TextFont, font) << field->objectName().toStdString();
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(w.uMgr->HasUndo(), c.recorded);
        if (c.recorded) {
            EXPECT_EQ(w.menuItems().EditUndo()->text(), QStringLiteral("Undo Font Change"));
        }
        // A row expecting a rebuild needs both flags dropped; a row expecting none passes as long
        // as one of them is still set.
        EXPECT_EQ(!Methods::setViews.value(7) && !Methods::setViews.value(8), c.viewsRebuilt);
    }
}

TEST_F(OutlineWindowFontMenusTest, sizesOfTheReferenceOutlineAndThePowerViewList)
{
    showPage(5);
    window->ActiveField = 6;
    window->referencePanel().RefScriptView = false;
    chooseSize("20");
    EXPECT_EQ(window->referencePanel().RefTitleField->TextSize, 20);
    EXPECT_EQ(window->referencePanel().RefSceneField->TextSize, 20);
    // With the same ActiveField 6, a font choice ends in the scene field, but a size choice ends
    // in the title field.
    EXPECT_EQ(focused(), window->referencePanel().RefTitleField);
    EXPECT_FALSE(window->uMgr->HasUndo());

    showPage(7);
    window->ActiveField = 15;
    chooseSize("16");
    EXPECT_EQ(window->powerViewPanel().PVCanvas->TextSize, 16);
    EXPECT_FALSE(window->uMgr->HasUndo()) << "nothing recorded on the PowerView page";
    const QString titleFont = window->stepFields().TitleField->TextFont;
    chooseFont(otherFont(*window->stepFields().TitleField));
    EXPECT_EQ(window->stepFields().TitleField->TextFont, titleFont) << "a font changes nothing for the list";
}

TEST_F(OutlineWindowFontMenusTest, selectionsTheProgramMakesOrMadeWithControlsOff)
{
    showPage(2);
    window->ActiveField = 4;
    window->stepFields().NotesField->setSize(12);
    {
        const FlagGuard programmatic(Methods::IndexChange, true);
        chooseSize("22");
    }
    EXPECT_EQ(window->stepFields().NotesField->TextSize, 12);
    EXPECT_FALSE(window->uMgr->HasUndo());

    Methods::Controls = false;
    // The menu still shows 22 from the guarded choice, so 24 is a change of row and the handler
    // runs.
    chooseSize("24");
    // The flag is shared state, so it is switched back before the checks.
    Methods::Controls = true;
    EXPECT_EQ(window->stepFields().NotesField->TextSize, 12);
    EXPECT_TRUE(window->uMgr->HasUndo()) << "the record is still taken";
}

TEST_F(OutlineWindowFontMenusTest, tabbingIntoAMenuGoesOnToThePagesField)
{
    struct Case
    {
        UndoablePopupMenu* menu;
        int page;
        Qt::FocusReason reason;
        QWidget* expected; // none: the menu keeps the focus
    };
    OutlineWindow& w = *window;
    const Case cases[] = {
        {w.commandSurface().FontMenu, 1, Qt::TabFocusReason, w.scriptPage().ScriptField},
        {w.commandSurface().SizeMenu, 1, Qt::BacktabFocusReason, w.scriptPage().ScriptField},
        {w.commandSurface().FontMenu, 9, Qt::TabFocusReason, w.storyTaskPanel().STTitleField},
        {w.commandSurface().SizeMenu, 1, Qt::MouseFocusReason, nullptr},
        // The PowerView page has no field to go on to (only the size menu is enabled there).
        {w.commandSurface().SizeMenu, 7, Qt::TabFocusReason, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.menu->objectName().toStdString() << ' ' << c.page << ' ' << c.reason);
        showPage(c.page);
        // The reason decides the outcome: Tab and Backtab pass the focus on to the page's field,
        // while a mouse click leaves it in the menu so that the user can work with it.
        c.menu->setFocus(c.reason);
        EXPECT_EQ(focused(), c.expected ? c.expected : c.menu)
            << (focused() ? focused()->objectName().toStdString() : "none");
    }
}
