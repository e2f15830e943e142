/*
 * Joins the card canvas to the main window. The canvas reads colours, scenes and step texts
 * through a host object, and its signals come back as a selected step, a status bar text or a
 * move. A drop moves either a scene's text in the script or a row of the outline list, depending
 * on the page and the script's mode. A moved row is taken out and put back by hand, after which
 * the window's fields are loaded again to match it.
 */
#include "mainwindow/cards/StepCards.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "controls/CardForm.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace {

constexpr int cardsField = 14;

int wholeNumber(const QString& text)
{
    return NumberText::toInt32(NumberText::val(text));
}

// What the card canvas reads of the window: colours from the structure, scenes from the script.
class WindowCardHost final : public DragCanvasHost
{
public:
    explicit WindowCardHost(OutlineWindow& window) : mWindow(window) {}

    QColor stepColor(int step) const override { return Methods::getPVColor(*mWindow.PVListbox, step); }
    int sceneStep(int scene) const override
    {
        // The cell counts steps from 1 and the canvas counts rows from 0: a cell of "3" gives row
        // 2.
        return wholeNumber(mWindow.scriptPage().sceneListPanel().SceneList->Cell(scene, 3)) - 1;
    }
    QString sceneContent(int start, int end) const override
    {
        const CanvasField& script = *mWindow.scriptPage().ScriptField;
        // Lets CardForm ask for the line break and paragraph element at a position without knowing
        // CanvasField.
        const auto markAt = [&script](int position) {
            return CardForm::Mark{script.characterFields(position).isLineBreak,
                                  int(script.paragraphFormatOn(position).element)};
        };
        return CardForm::sceneContent(script.Text(), markAt, script.propsBound(),
                                      script.paragraphElementAt(1), start, end);
    }

    // ---- the enlarged card ----
    QString stepCell(int row, int column) const override
    {
        const Listbox& steps = *mWindow.OutlineList;
        // A row outside the list gives an empty text, so the canvas may ask beyond either end.
        return row >= 0 && row < steps.ListCount() ? steps.Cell(row, column) : QString();
    }
    QString fieldFont(int view) const override
    {
        // View 1 is the script; every other value takes the font of the notes.
        return (view == 1 ? mWindow.scriptPage().ScriptField : mWindow.stepFields().NotesField)->TextFont;
    }
    QString glitchAction() const override { return mWindow.deferredActions().GlitchAction; }
    void runGlitchTimer(const QString& action) override { mWindow.runGlitchTimer(action); }

private:
    OutlineWindow& mWindow;
};

void showStep(OutlineWindow& window, int row)
{
    if (row < 0 || row >= window.OutlineList->ListCount())
        return;
    window.ChangeSignal = true;
    Methods::Play(QStringLiteral("console"));
    // The outline page comes to the front before the row is selected, so the selection's change
    // handling runs with that page showing.
    window.TabsPanel->setCurrentIndex(OutlinePages::outline);
    window.OutlineList->setListIndex(row);
}

void showDrag(OutlineWindow& window, int dragged, int insertAt)
{
    // A negative row means that no card is being dragged, and the usual status text returns.
    if (dragged < 0) {
        Methods::ShowStatusBar(true);
        return;
    }
    if (!window.stepCardsPanel().CardCanvas->SceneMode)
        Methods::setStatusBar(StepCards::dragText(dragged, insertAt, window.OutlineList->ListCount()));
}

void dropScene(OutlineWindow& window, int dragged, int insertAt)
{
    // A negative position means no place to insert, so the script stays as it is.
    if (insertAt < 0)
        return;
    CanvasField& script = *window.scriptPage().ScriptField;
    if (!script.ScriptFormat) {
        window.stepCardsPanel().CardCanvas->drawPic();
        Methods::showMsgBox(
            QStringLiteral("Move Scene Disabled"), QStringLiteral("Move Scene Disabled"),
            QStringLiteral("You cannot move a scene unless the script field is in Script Mode."), 0,
            QStringLiteral("&OK"), &window, false);
        return;
    }
    Methods::Play(QStringLiteral("rattle"));
    const Listbox& scenes = *window.scriptPage().sceneListPanel().SceneList;
    const int start = wholeNumber(scenes.Cell(dragged, 4));
    // Column 4 holds where a scene starts in the script. With 5 scenes, insertAt 2 targets the
    // start of the third, and insertAt 5 the end of the text.
    const int target =
        insertAt > scenes.ListCount() - 1 ? int(script.Text().size()) : wholeNumber(scenes.Cell(insertAt, 4));
    script.moveScene(start, target, window.TabsPanel->currentIndex());
}

void dropCard(OutlineWindow& window, int dragged, int insertAt)
{
    if (!Methods::Controls)
        return;
    // Cards stand for scenes only on the cards page with the script in full mode; any other drop
    // moves a step.
    if (window.TabsPanel->currentIndex() == OutlinePages::cards &&
        window.scriptPage().ScriptField->FullContentMode)
        dropScene(window, dragged, insertAt);
    else
        StepCards::dropStep(window, dragged, insertAt);
}

} // namespace

namespace StepCards {

// Rows count from 0 and the text from 1: dragged 2, insertAt 4 of 10 steps reads "Dragging Step 3
// to insert at Step 5", and insertAt 10 names the place after the last step.
QString dragText(int dragged, int insertAt, int stepCount)
{
    const QString step = QStringLiteral("Dragging Step ") + QString::number(dragged + 1);
    if (insertAt == -1)
        return step;
    if (insertAt == stepCount)
        return step + QStringLiteral(" to insert after last Step.");
    return step + QStringLiteral(" to insert at Step ") + QString::number(insertAt + 1);
}

void dropStep(OutlineWindow& window, int dragged, int insertAt)
{
    // Puts text still in the fields into the list first, while the rows are in the order the
    // fields were loaded from.
    window.SaveData();
    UndoableListbox& list = *window.OutlineList;
    const int selected = list.ListIndex();
    if (selected < 0 || selected >= list.ListCount() || dragged < 0 || dragged >= list.ListCount())
        return;
    // Taking the row out moves the later ones up by one. Row 2 dropped at 5 lands at 4, while row
    // 5 dropped at 2 stays at 2.
    const int target = dragged < insertAt ? insertAt - 1 : insertAt;
    {
        const FlagGuard processing(Methods::ProcessingData, true);
        Methods::Play(QStringLiteral("rattle"));
        // Called while the rows still stand in their old order; the code below does the actual
        // moving.
        list.uMoveRow(dragged, target, QStringLiteral("Drag Step Card"), selected);
        // The row travels cell by cell, so a Tab typed into a cell stays in it.
        QStringList cells;
        QList<bool> checks;
        for (int column = 0; column < list.ColumnCount(); ++column) {
            cells << list.Cell(dragged, column);
            // The check is read only from checkbox cells and is false for others, which keeps both
            // lists indexed by column.
            checks << (list.isCheckboxCell(dragged, column) && list.CellCheck(dragged, column));
        }
        list.RemoveRow(dragged);
        // The list is one row shorter now, so a target equal to its count means appending: of 5
        // rows, target 4 meets a count of 4.
        const int row = std::clamp(target, 0, list.ListCount());
        if (row == list.ListCount())
            list.AddRow(cells.value(0));
        else
            list.InsertRow(row, cells.value(0));
        // Column 0 already went in with the new row.
        for (int column = 1; column < list.ColumnCount(); ++column) {
            if (list.isCheckboxCell(row, column))
                list.setCellCheck(row, column, checks[column]);
            else
                list.setCell(row, column, cells[column]);
        }
    }
    // Selects the dropped card's step, whichever was selected before.
    list.setListIndex(std::clamp(target, 0, list.ListCount() - 1));
    window.stepFields().setStepCanvas(list.ListIndex() + 1);
    list.reNumberRows();
    // The list's change handling may have seen no change (the selected row went out and came back
    // under the same number): the fields are loaded from the selected row whatever it did, or the next
    // save would write another step's text into it. The other pages still hold the step that was
    // selected before, and load it again when they show.
    window.setFieldsData(true, true);
    window.resetFieldsData();
}

} // namespace StepCards

// Call once per window: a second call would connect the signals again, and one drop would then
// move twice.
void installStepCards(OutlineWindow& window)
{
    DragCanvas& canvas = *window.stepCardsPanel().CardCanvas;
    // The canvas owns the host, which keeps a reference to the window, so the window must outlive
    // its use.
    canvas.host = std::make_unique<WindowCardHost>(window);
    QObject::connect(&canvas, &DragCanvas::cardClick, &window, [&window](int row) { showStep(window, row); });
    QObject::connect(&canvas, &DragCanvas::dragInfo, &window,
                     [&window](int dragged, int at) { showDrag(window, dragged, at); });
    QObject::connect(&canvas, &DragCanvas::dropCard, &window,
                     [&window](int dragged, int at) { dropCard(window, dragged, at); });
    QObject::connect(&canvas, &DragCanvas::GotFocus, &window, [&window] { window.ActiveField = cardsField; });
}
