/*
 * Checks the help mode, in which moving the mouse over the window puts an explanation of the
 * control below it into Methods::zuzodIvudText. A move is turned into a key by its position in the
 * content area, and getText turns the key into a text that may depend on the page, the list and a
 * few flags. The first tests take the texts by key, the later ones send moves and watch which key
 * they lead to. A lookup happens only while Methods::HelpOpen is on and the position differs from
 * the last one, so the tests choose their points and their order accordingly.
 */
#include "ShellFixture.h"

#include "app/MethodsHelp.h"
#include "app/MethodsOutlineState.h"
#include "controls/CustomBevelButton.h"
#include "controls/KillerToolBar.h"
#include "controls/PanelTabClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "platform/Canvas.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QSignalBlocker>

namespace {

// Every key the lookup can pass that has an explanation.
const char* const allKeys[] = {"StepCanvas",
                               "TitleField",
                               "SceneField",
                               "ACIcon",
                               "OutlineList",
                               "ReferenceList",
                               "STList",
                               "SceneList",
                               "StatusBar",
                               "WindowSplitter1",
                               "panelToolbar",
                               "ScriptRuler",
                               "ScriptField",
                               "NotesField",
                               "CharacterList",
                               "StepCharacterList",
                               "CharacterField1",
                               "CharacterField2",
                               "CharacterField3",
                               "CharacterField4",
                               "FactorSlider",
                               "FactorCanvas",
                               "FactorButton",
                               "RefTitleField",
                               "RefSceneField",
                               "RefIcon",
                               "LibraryList",
                               "CardCanvas",
                               "PVCanvas",
                               "PVListbox",
                               "STTitleField",
                               "STInfoField",
                               "STArrowCanvas",
                               "TPField",
                               "TPRuler",
                               "ZeruDezeris",
                               "FactorKey",
                               "new",
                               "open",
                               "save",
                               "print",
                               "cut",
                               "copy",
                               "paste",
                               "spellcheck",
                               "thesaurus",
                               "find",
                               "smartsearch",
                               "undo",
                               "redo",
                               "bold",
                               "italic",
                               "underline",
                               "color",
                               "case",
                               "strikeout",
                               "left",
                               "center",
                               "right",
                               "justified",
                               "zuzodivud",
                               "home",
                               "back",
                               "add",
                               "delete",
                               "forward",
                               "end",
                               "up",
                               "down",
                               "highlight",
                               "list",
                               "content",
                               "addChar",
                               "editChar",
                               "deleteChar"};

// The parts of the window's state that the texts may depend on. Thanks to the defaults a case
// lists just the leading members it needs, so {script} means the script page with the step list
// and the flags as below.
struct WindowState
{
    int page = OutlinePages::outline;
    int list = OutlinePages::stepList;
    // Passed on to the script field's FullContentMode. It decides, for example, between "Scene
    // Cards" and "Step Cards".
    bool fullScript = false;
    bool userView = true;
    // With references available, the PowerView text in the user view also offers the way to the
    // Reference View.
    bool references = false;
};

class ZuzodIvud : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // These three are static and survive the window, so text or a button name left by another
        // test could otherwise pass for a result.
        Methods::HelpOpen = false;
        Methods::zuzodIvudText.clear();
        Methods::toolbarButton.clear();
    }

    void TearDown() override
    {
        Methods::HelpOpen = false;
        Methods::zuzodIvudText.clear();
        Methods::toolbarButton.clear();
        // setState writes this flag and the next one, so both go back to their usual values for
        // the tests that follow.
        Methods::PVUserView = true;
        Methods::refAvailable = false;
        ShellFixture::TearDown();
    }

    // Only what the texts and the lookup read: no page-change handling runs.
    void setState(const WindowState& state)
    {
        // Both blockers last until the function ends. Without them each new index would emit the
        // tab widgets' change signals and start the page-change handling.
        const QSignalBlocker tabs(window->TabsPanel);
        const QSignalBlocker lists(window->ListPanel);
        window->TabsPanel->setCurrentIndex(state.page);
        window->ListPanel->setCurrentIndex(state.list);
        window->scriptPage().ScriptField->FullContentMode = state.fullScript;
        Methods::PVUserView = state.userView;
        Methods::refAvailable = state.references;
    }

    // A point inside the control, in the content area's coordinates.
    QPoint inside(const QWidget* control, QPoint offset = {4, 4}) const
    {
        // mapTo needs the content area to be an ancestor of the control. The default offset of 4
        // keeps the point off the edges, where a neighbouring control may win.
        return control->mapTo(window->contentArea(), offset);
    }

    // The explanation a move to the point leaves in the panel.
    QString explainedAt(QPoint at)
    {
        // Calls the handler directly, with no event and no queue. A move that finds nothing leaves
        // the old text in place, so a caller who needs to notice that clears the text first.
        window->Event_MouseMove(at.x(), at.y());
        return Methods::zuzodIvudText;
    }

    // A real move over a widget, no button down, and the lookup it queues.
    void hover(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The position is given both in the widget's own coordinates and on the screen, as in an
        // event from the system.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
        // The lookup is a queued call to the window. Delivering the window's queued calls here
        // lets the text be read as soon as hover returns.
        QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    }

    // The part before the first separator, or the whole text if it has none.
    static QString title(const QString& text) { return text.section(QLatin1Char('|'), 0, 0); }
};

} // namespace

TEST_F(ZuzodIvud, eachKeyGivesOneLineWithOneSeparatorAfterItsTitleInEveryState)
{
    for (const int page : {OutlinePages::outline, OutlinePages::script})
        for (const int list : {OutlinePages::stepList, OutlinePages::sceneList})
            for (const bool flag : {false, true}) {
                // Two pages, two lists and two flag settings make eight states. The references
                // flag runs opposite to the other two, so the flags are never all on or all off.
                setState({page, list, flag, flag, !flag});
                for (const char* key : allKeys) {
                    SCOPED_TRACE(key);
                    const QString text = window->zuzodIvudPanel().getText(QLatin1String(key));
                    // Fatal, since the checks below split the text at this one separator. A key
                    // without a text also ends the test here, because an empty text has no
                    // separator.
                    ASSERT_EQ(text.count(QLatin1Char('|')), 1);
                    EXPECT_TRUE(title(text).endsWith(QLatin1String(" - "))) << text.toStdString();
                    // More than 20 characters after the separator, so a title with a missing or
                    // stub explanation fails.
                    EXPECT_GT(text.section(QLatin1Char('|'), 1).size(), 20);
                }
            }
}

TEST_F(ZuzodIvud, theWindowStateChoosesBetweenVariants)
{
    struct Case
    {
        // Handed to getText as it stands. The last rows use keys without an explanation, for which
        // the text is empty.
        const char* key;
        WindowState state;
        const char* expected;
    };
    using namespace OutlinePages;
    // Rows with the same key show what its text depends on. "home" speaks of scenes on the script
    // page with the scene list and of steps or tasks elsewhere, while "highlight" reads the same
    // in both of its states. "outlinelist" gives nothing although "OutlineList" does, so upper and
    // lower case matter.
    const Case cases[] = {
        {"OutlineList",
         {script},
         "Outline List - |Click a step to go to that point in your script.  Double-Click to change to full "
         "script mode. Drag steps to rearrange their order."},
        {"OutlineList",
         {notes},
         "Outline List - |A list of all your steps.  Click a step to go to that point in your outline.  Drag "
         "steps to rearrange their order."},
        {"OutlineList",
         {powerView, sceneList, true},
         "Outline List - |A list of all your steps.  Click a step to go to that point in your outline.  Drag "
         "steps to rearrange their order."},
        {"ScriptField",
         {script, stepList, true},
         "Script Field - |Space to enter screenplay formatted text or regular text."},
        {"ScriptField",
         {script, stepList, false},
         "Script Field - |Space to enter screenplay formatted text or regular text for the current step."},
        {"CardCanvas",
         {cards, stepList, true},
         "Scene Cards - |Click card then Drag 'n' Drop to new position.  Click zoom/restore icon or "
         "Double-Click to zoom or restore card size."},
        {"CardCanvas",
         {cards, stepList, false},
         "Step Cards - |Click card then Drag 'n' Drop to new position.  Click zoom/restore icon or "
         "Double-Click to zoom or restore card size."},
        {"PVCanvas",
         {powerView, stepList, false, true, true},
         "PowerView - |Your color-coded story structure.  Double-Click to hide/reveal step content.  "
         "Right-Click to view same step in Reference View."},
        {"PVCanvas",
         {powerView, stepList, false, true, false},
         "PowerView - |Your color-coded story structure and overview of your outline.  Double-Click to "
         "hide/reveal step content."},
        {"PVCanvas",
         {powerView, stepList, false, false, true},
         "PowerView - |Color-coded Reference story structure.  Double-Click to hide/reveal step content.  "
         "Right-Click to goto same step in User View."},
        {"PVListbox",
         {powerView, powerViewList, false, true},
         "PowerView Structure - |Displays the color key for your current outline.  Hide and reveal "
         "sub-sections.  Double-Click to edit."},
        {"PVListbox",
         {powerView, powerViewList, false, false},
         "PowerView Structure - |Displays the color key for the currently loaded Reference Outline.  Hide "
         "and reveal sub-sections.  Double-Click to edit."},
        {"home", {script, sceneList}, "First Button - |Jumps to the first scene in your script."},
        {"home",
         {storyTasks, storyTaskList},
         "First Button - |Jumps to the first step in your outline or to the first task in your Story Tasks "
         "list, depending on the current view."},
        {"up",
         {reference, referenceList},
         "Up Button - |Shifts the current step/task up in its list or navigates up in the Reference List, "
         "depending on the current view."},
        {"down", {script, sceneList}, "Down Button - |Shifts the current scene down one in the script."},
        {"add", {script, sceneList}, "Add Button (Ctrl+K) - |Inserts a new scene in your script."},
        {"add",
         {outline, powerViewList},
         "Add Button (Ctrl+K) - |Inserts a new step in your outline or a new task in your Story Tasks list, "
         "depending on the current view."},
        {"delete",
         {script, sceneList},
         "Delete Button (Ctrl+L) - |Deletes the current scene in your script."},
        {"highlight",
         {script, sceneList},
         "Highlight Button (Ctrl+F8) - |Indicates the current highlight color, changes the highlight color "
         "and highlights the current step or task."},
        {"highlight",
         {outline, stepList},
         "Highlight Button (Ctrl+F8) - |Indicates the current highlight color, changes the highlight color "
         "and highlights the current step or task."},
        {"list",
         {script, sceneList},
         "List View Button - |Switches between viewing your Outline List (blue) or the currently loaded "
         "Reference Outline List (orange)."},
        {"save",
         {},
         "Save Project Button - |Save the current project.  Select \"Save As\" from the File Menu to save it "
         "under a different name."},
        {"zuzodivud",
         {factors, sceneList, true, false, true},
         "ZuzodIvud Button - |Click here and move the cursor over any control or field to display an "
         "explanation of what it is for in the Status Bar."},
        {"undo", {}, "Undo Button - |Undoes the last action."},
        {"FontMenu", {}, ""},
        {"font", {}, ""},
        {"OutlineScrollbar", {}, ""},
        {"outlinelist", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        // The page is added to the trace because many keys occur in several rows.
        SCOPED_TRACE(std::string(c.key) + " page " + std::to_string(c.state.page));
        setState(c.state);
        EXPECT_EQ(window->zuzodIvudPanel().getText(QLatin1String(c.key)), QLatin1String(c.expected));
    }
}

TEST_F(ZuzodIvud, theFourCharacterFieldsShareOneText)
{
    const QString first = window->zuzodIvudPanel().getText(QStringLiteral("CharacterField1"));
    // Makes sure that the shared text is the real one. Four empty texts would also be equal.
    EXPECT_TRUE(first.startsWith(QLatin1String("Character Info Field - |")));
    for (const char* key : {"CharacterField2", "CharacterField3", "CharacterField4"})
        EXPECT_EQ(window->zuzodIvudPanel().getText(QLatin1String(key)), first) << key;
}

TEST_F(ZuzodIvud, movesLookUpOnlyWhileOnAndOnlyAtANewPosition)
{
    const QPoint list = inside(window->OutlineList);
    // The help mode is off, so the move must not be remembered either. Otherwise the same point,
    // used again below with the mode on, would count as already seen.
    window->Event_MouseMove(list.x(), list.y());
    EXPECT_EQ(Methods::zuzodIvudText, QString());
    EXPECT_EQ(QPoint(window->zuzodIvudPanel().lastHelpX, window->zuzodIvudPanel().lastHelpY), QPoint(0, 0));

    Methods::HelpOpen = true;
    EXPECT_TRUE(explainedAt(list).startsWith(QLatin1String("Outline List - |")));
    EXPECT_EQ(QPoint(window->zuzodIvudPanel().lastHelpX, window->zuzodIvudPanel().lastHelpY), list);

    // The same position again looks nothing up, even where the answer would now differ.
    Methods::zuzodIvudText.clear();
    // The text was cleared just before, so an empty result proves that no lookup ran. A lookup
    // would have filled it again.
    EXPECT_EQ(explainedAt(list), QString());
    // One axis is enough.
    EXPECT_TRUE(explainedAt(list + QPoint(1, 0)).startsWith(QLatin1String("Outline List - |")));
}

// The last position starts at (0, 0), so a first move to exactly that point counts as no move at
// all.
TEST_F(ZuzodIvud, aFirstMoveToTheCornerLooksNothingUp)
{
    Methods::HelpOpen = true;
    // Set by hand in place of entering a button. Over a toolbar the lookup takes this name as the
    // key.
    Methods::toolbarButton = QStringLiteral("undo");
    EXPECT_EQ(explainedAt({0, 0}), QString());
    // One pixel further is a new position, and it lies on the top toolbar. This shows that the
    // empty answer before was due to the position and not to the place.
    EXPECT_EQ(explainedAt({1, 0}), window->zuzodIvudPanel().getText(QStringLiteral("undo")));
}

TEST_F(ZuzodIvud, aSharedEdgeBelongsToTheEarlierControl)
{
    Methods::HelpOpen = true;
    setState({OutlinePages::outline});
    // The feature toolbar's lower edge is the top edge of the outline page's controls.
    const QWidget* below = window->stepFields().StepCanvas;
    // The y position plus the height is the first pixel row below the toolbar. The lookup still
    // counts that row as part of the toolbar, so it belongs to two controls at once.
    const int edge =
        window->commandSurface().panelToolbar->y() + window->commandSurface().panelToolbar->height();
    const QPoint onEdge = below->mapTo(window->contentArea(), QPoint(4, 0));
    // The test rests on the two controls touching. If the layout puts a gap between them, it stops
    // here instead of failing further down for an unclear reason.
    ASSERT_EQ(onEdge.y(), edge);
    EXPECT_TRUE(explainedAt(onEdge).startsWith(QLatin1String("Feature Toolbar - |")));
    // One row lower the toolbar no longer matches, and the control below gets its turn.
    EXPECT_TRUE(explainedAt(onEdge + QPoint(0, 1)).startsWith(QLatin1String("Step Display - |")));
    // Both far edges count too.
    const QPoint farCorner = below->mapTo(window->contentArea(), QPoint(below->width(), below->height()));
    EXPECT_FALSE(explainedAt(farCorner).startsWith(QLatin1String("Feature Toolbar")));
}

TEST_F(ZuzodIvud, onlyThePagesShownCountWhateverTheirControlsShow)
{
    Methods::HelpOpen = true;
    setState({OutlinePages::outline, OutlinePages::stepList});
    const QPoint title = inside(window->stepFields().TitleField);
    const QPoint list = inside(window->OutlineList);

    // Hidden and disabled controls are still explained. The lookup goes by which page is in front
    // and by the control's place, not by whether the control can be seen or used.
    window->stepFields().TitleField->hide();
    window->OutlineList->setEnabled(false);
    EXPECT_TRUE(explainedAt(title).startsWith(QLatin1String("Title Field - |")));
    EXPECT_TRUE(explainedAt(list).startsWith(QLatin1String("Outline List - |")));

    // The same two spots are tried again with other pages in front. The title field's page is now
    // covered and must not answer, and the scene list answers where the outline list did.
    setState({OutlinePages::titlePage, OutlinePages::sceneList});
    EXPECT_FALSE(explainedAt(title + QPoint(1, 0)).startsWith(QLatin1String("Title Field")));
    EXPECT_EQ(explainedAt(list + QPoint(1, 0)),
              window->zuzodIvudPanel().getText(QStringLiteral("SceneList")));
}

TEST_F(ZuzodIvud, theZeruDezeriPageGroupsItsButtonsAndKeys)
{
    Methods::HelpOpen = true;
    setState({OutlinePages::factors});
    struct Case
    {
        const char* control;
        const char* key;
    };
    // Several controls share one key: the buttons lead to "ZeruDezeris" and the colour keys to
    // "FactorKey", while the last three controls have keys of their own.
    const Case cases[] = {{"ActionButton", "ZeruDezeris"},  {"TwistButton", "ZeruDezeris"},
                          {"ActionKey", "FactorKey"},       {"MysteryKey", "FactorKey"},
                          {"FactorButton", "FactorButton"}, {"FactorSlider", "FactorSlider"},
                          {"FactorCanvas", "FactorCanvas"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QWidget* control = window->control(QLatin1String(c.control));
        // Fatal, because the control is dereferenced below to find its position.
        ASSERT_NE(control, nullptr);
        // Neighbouring rows may expect the same text, so without clearing it a failed lookup could
        // pass with the text of the row before.
        Methods::zuzodIvudText.clear();
        EXPECT_EQ(explainedAt(inside(control, {2, 2})),
                  window->zuzodIvudPanel().getText(QLatin1String(c.key)));
    }
    // Looking a control up by name has to give the very object that the panel holds, not another
    // one of the same name.
    EXPECT_EQ(window->control(QStringLiteral("FactorButton")), window->zeruDezeriPanel().FactorButton);
}

TEST_F(ZuzodIvud, aPlaceWithoutExplanationKeepsThePanel)
{
    Methods::HelpOpen = true;
    // Puts a known text into the panel first. The moves below have to leave it standing and not
    // blank it.
    const QString list = explainedAt(inside(window->OutlineList));
    // The font menu has no explanation of its own.
    EXPECT_EQ(explainedAt(inside(window->commandSurface().FontMenu)), list);
    // Nor has a toolbar before any button was entered.
    EXPECT_EQ(explainedAt(inside(window->bottomToolbar)), list);
}

// Sends real mouse events, so the whole way is covered: the toolbar notes the button entered, the
// window sees the move, and the queued lookup reads the button's name.
TEST_F(ZuzodIvud, realMovesOverAToolbarExplainTheButtonEnteredLastAlsoOverItsGaps)
{
    Methods::HelpOpen = true;
    // Only a shown toolbar takes moves.
    window->show();
    QWidget* toolbar = window->commandSurface().topToolbar;
    // The undo button sits in the toolbar's first half; its far right end holds no button.
    QString found;
    // Moves from left to right in steps of 3 pixels until the undo text appears, so the test needs
    // no knowledge of where the button lies. It gives up at the middle of the toolbar.
    for (int x = 2;
         x < toolbar->width() / 2 && found != window->zuzodIvudPanel().getText(QStringLiteral("undo"));
         x += 3) {
        hover(toolbar, {x, toolbar->height() / 2});
        found = Methods::zuzodIvudText;
    }
    // Fatal, since the rest of the test builds on the undo button being the one entered last.
    ASSERT_EQ(found, window->zuzodIvudPanel().getText(QStringLiteral("undo")));
    ASSERT_EQ(Methods::toolbarButton, QStringLiteral("undo"));

    // Three pixels from the right end there is no button. The name from the earlier move still
    // stands, so the undo text remains.
    hover(toolbar, {toolbar->width() - 3, toolbar->height() / 2});
    EXPECT_EQ(Methods::zuzodIvudText, window->zuzodIvudPanel().getText(QStringLiteral("undo")));

    // A move over a field reaches the window too, in the content area's coordinates.
    hover(window->OutlineList->viewport(), {10, 10});
    EXPECT_TRUE(Methods::zuzodIvudText.startsWith(QLatin1String("Outline List - |")));
    // The position stored is the one converted to the content area and not the (10, 10) within the
    // viewport.
    EXPECT_EQ(QPoint(window->zuzodIvudPanel().lastHelpX, window->zuzodIvudPanel().lastHelpY),
              window->OutlineList->viewport()->mapTo(window->contentArea(), QPoint(10, 10)));

    // A drag is no hover.
    hover(window->contentArea(), inside(window->stepFields().TitleField), Qt::LeftButton);
    EXPECT_TRUE(Methods::zuzodIvudText.startsWith(QLatin1String("Outline List - |")));
    // The same point without a button now gets its explanation. Had the drag been remembered, this
    // would count as the same position and look nothing up.
    hover(window->contentArea(), inside(window->stepFields().TitleField));
    EXPECT_TRUE(Methods::zuzodIvudText.startsWith(QLatin1String("Title Field - |")));
}
