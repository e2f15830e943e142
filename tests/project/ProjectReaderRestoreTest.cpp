/*
 * Checks the last stage of opening a current project, when ProjectReader puts carets, script mode
 * and the factor panel into their final state after the rows are in place. The tests read through
 * a fixture that keeps Methods::ProcessingData raised, and several start from a window that was
 * deliberately disturbed. Caret positions count from one, so 1 is the start of a field, and a
 * saved position is held within the text that was actually loaded.
 */
#include "ReaderFixture.h"

#include "app/MethodsState.h"
#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "platform/FlagGuard.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

#include <QRadioButton>

namespace {

class RestoreAfterLoad : public ReaderFixture
{
protected:
    // As opening a project reads it: with the window's own reactions to the rows held back.
    void read(const QStringList& fields)
    {
        // The guard must be made before the reader runs and stay in scope until readCurrent
        // returns, so that it covers the whole read.
        const FlagGuard processing(Methods::ProcessingData, true);
        ProjectReader(*window, QStringLiteral("Menu")).readCurrent(fields);
    }

    // The lengths matter to the caret cases: "Title" has 5 characters and "Content" has 7, so
    // their last caret positions are 6 and 8. The second step is empty and allows only position 1.
    QString twoSteps = stepCells(QStringLiteral("1."), QStringLiteral("Title"), QStringLiteral("Content")) +
                       stepCells(QStringLiteral("2."));
};

} // namespace

TEST_F(RestoreAfterLoad, putsTheCaretsBackWithinTheirFields)
{
    struct Case
    {
        QString savedStep, savedTask, carets;
        int title, content, taskTitle;
    };
    const Case cases[] = {
        // After the title's last character; past the content's end.
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("6\t99\t1\t1\t3\t1"), 6, 8, 1},
        // No row selected still restores them (the last step, empty, is selected): 0 and 2 give 1.
        {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0\t2\t1\t1\t1\t1"), 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carets.toStdString());
        // The one task has an empty title, so its caret can only be 1, whatever was saved.
        read(body({{2, QStringLiteral("2")},
                   {3, c.savedStep},
                   {4, c.savedTask},
                   {6, c.carets},
                   {8, twoSteps},
                   {9, QStringLiteral("FALSE\t\t\t\t\t\t")}}));
        EXPECT_EQ(window->stepFields().TitleField->SelStart, c.title);
        EXPECT_EQ(window->stepFields().SceneField->SelStart, c.content);
        EXPECT_EQ(window->storyTaskPanel().STTitleField->SelStart, c.taskTitle);
    }
}

TEST_F(RestoreAfterLoad, aSavedRowPastTheListLeavesItsFieldsCarets)
{
    // The carets start at 4, which is neither the saved 3 nor the expected 1, so a caret left
    // untouched and one wrongly taken from the file can be told apart.
    window->stepFields().TitleField->SelStart = 4;
    window->storyTaskPanel().STTitleField->SelStart = 4;
    read(body({{2, QStringLiteral("2")},
               {3, QStringLiteral("5")},
               {4, QStringLiteral("0")},
               {6, QStringLiteral("3\t3\t3\t3\t3\t3")},
               {8, twoSteps}}));
    // The reset of the emptied field put its caret at 1; the saved 3 is not taken.
    EXPECT_EQ(window->stepFields().TitleField->SelStart, 1);
    // A task caret is held to its (empty) field: 1, not 3.
    EXPECT_EQ(window->storyTaskPanel().STTitleField->SelStart, 1);
}

TEST_F(RestoreAfterLoad, rebuildsTheFullScriptOrSetsStepMode)
{
    // Puts script text and its style into cells 6 and 7 of an ordinary step. Splitting at tabs and
    // joining again keeps an empty last cell, so a closing tab survives and the steps can be
    // placed end to end.
    const auto scriptStep = [](const char* label, const char* script) {
        QStringList cells = stepCells(QLatin1String(label)).split(QLatin1Char('\t'));
        cells[6] = QLatin1String(script);
        cells[7] = QStringLiteral("1|00000000000000100000.000.00\u00AC");
        return cells.join(QLatin1Char('\t'));
    };
    const QString steps = scriptStep("1.", "ALPHA") + scriptStep("2.", "BETA");
    const QString fullScript = QStringLiteral("100%\t1\t1\t253227192\t3\t0\t1\t0\t1\t0\t0\t0\t0.75\t0.75\t");
    struct Case
    {
        QString activeField, savedStep, scriptCaret;
        // A caret of -1 is not a position; it tells the check below to expect the length of the
        // joined text, which the case table does not spell out.
        int page, caret;
    };
    // Past the joined text the caret is held to its length, not one past it (a saved row past the
    // last leaves the step fields' carets to that bound).
    const Case cases[] = {{QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("3"), 1, 3},
                          {QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("999"), 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeField.toStdString());
        read(body({{2, QStringLiteral("2")},
                   {3, c.savedStep},
                   {5, c.activeField},
                   {6, QStringLiteral("1\t1\t") + c.scriptCaret + QStringLiteral("\t1\t1\t1")},
                   {8, steps},
                   {18, fullScript}}));
        const CanvasField& script = *window->scriptPage().ScriptField;
        EXPECT_TRUE(script.FullContentMode);
        // Finding the text of both steps shows that the script field holds the joined script and
        // not just that of the selected step.
        EXPECT_TRUE(script.Text().contains(QLatin1String("ALPHA")));
        EXPECT_TRUE(script.Text().contains(QLatin1String("BETA")));
        EXPECT_EQ(window->TabsPanel->currentIndex(), c.page);
        EXPECT_EQ(script.SelStart, c.caret > 0 ? c.caret : script.textLength());
    }

    // The window is still in full script mode from the last case, and the cards are put into scene
    // mode by hand. A file without view settings must switch both off.
    window->stepCardsPanel().CardCanvas->SceneMode = true;
    read(body({{2, QStringLiteral("2")}, {8, steps}}));
    EXPECT_FALSE(window->scriptPage().ScriptField->FullContentMode);
    EXPECT_FALSE(window->stepCardsPanel().CardCanvas->SceneMode);
}

TEST_F(RestoreAfterLoad, returnsTheFactorPanelToItsStart)
{
    // Each of these differs from the panel's starting state, so the checks after the read cannot
    // pass on values that were never touched.
    window->zeruDezeriPanel().IsolateFactor = true;
    window->zeruDezeriPanel().StepMarkerVisible = false;
    window->zeruDezeriPanel().FactorButton->CheckedMenu = 4;
    window->zeruDezeriPanel().FactorSlider->setValue(7);
    window->zeruDezeriPanel().factorButtons.back()->setChecked(true);
    window->zeruDezeriPanel().FactorSlider->setEnabled(false);
    // Even an empty body resets the panel, so the reset does not depend on anything saved in the
    // file.
    read(body({}));
    EXPECT_FALSE(window->zeruDezeriPanel().IsolateFactor);
    EXPECT_TRUE(window->zeruDezeriPanel().StepMarkerVisible);
    // Setting the slider back to 0 must not leave settingSlider raised once the read is done.
    EXPECT_FALSE(window->zeruDezeriPanel().settingSlider);
    EXPECT_EQ(window->zeruDezeriPanel().FactorButton->CheckedMenu, 2);
    EXPECT_EQ(window->zeruDezeriPanel().FactorButton->MenuValue(), 2);
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 0);
    EXPECT_TRUE(window->zeruDezeriPanel().FactorSlider->isEnabled());
    EXPECT_TRUE(window->zeruDezeriPanel().factorButtons.front()->isChecked());
}
