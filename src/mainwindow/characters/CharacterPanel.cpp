/*
 * Connects the two character lists and their toolbar to the panel and handles selection, dragging,
 * tooltips and painting for both lists. Dragging a project character onto the step list adds it to
 * the step, and dragging the selected step character onto the project list takes it out again;
 * draggingCharacter tells the two directions apart. A press in the step list sets the window's
 * ChangeSignal, which lets the selection change that follows record an undo entry and is cleared
 * when that change has been handled. The rows selected last are remembered so that a lost
 * selection can be restored.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ControlEvents.h"
#include "platform/DragItem.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "undo/UndoableListbox.h"

#include <QPainter>

namespace {

// The selected row's band: a gradient over the row height and one more line, an edge line on top.
void paintSelectedBand(QPainter& g, int rowHeight, const QColor& top, const QColor& bottom,
                       const QColor& edge)
{
    // The clip's right edge decides how far the band reaches, so it fills whatever part of the row
    // is being painted.
    const int right = g.clipBoundingRect().toAlignedRect().right();
    // At least 1, because blend divides by it.
    const int count = std::max(1, rowHeight);
    for (int i = 0; i <= count; ++i) {
        const auto blend = [&](int from, int to) { return (from * (count - i) + to * i) / count; };
        g.setPen(QColor(blend(top.red(), bottom.red()), blend(top.green(), bottom.green()),
                        blend(top.blue(), bottom.blue())));
        g.drawLine(-1, i, right, i);
    }
    // Drawn last, since it replaces the gradient's first line.
    g.setPen(edge);
    g.drawLine(-1, 0, right, 0);
}

QString helpTag(const Listbox& list, const char* selected, const char* empty)
{
    // With rows present but none selected the result is an empty text, which clears the tooltip.
    if (list.ListIndex() >= 0)
        return QString::fromUtf8(selected);
    return list.ListCount() == 0 ? QString::fromUtf8(empty) : QString();
}

} // namespace

CharacterPanel::CharacterPanel(OutlineWindow& window) : QObject(&window), w(window) {}

// The page's controls must exist by now, because both registrations dereference them.
void CharacterPanel::install()
{
    registerListHandlers();
    registerAnswerHandlers();
}

void CharacterPanel::registerListHandlers()
{
    UndoableListbox& project = *CharacterList;
    UndoableListbox& step = *StepCharacterList;
    // Shortens the connections whose handlers take no arguments. The toolbar signals that pass a
    // text on are connected separately.
    const auto on = [this](auto* sender, auto signal, void (CharacterPanel::*handler)()) {
        connect(sender, signal, this, handler);
    };
    on(&project, &Listbox::Open, &CharacterPanel::CharacterList_Open);
    on(&project, &Listbox::Change, &CharacterPanel::CharacterList_Change);
    on(&project, &Listbox::DoubleClick, &CharacterPanel::CharacterList_DoubleClick);
    on(&ControlEvents::of(&project), &ControlEvents::MouseEnter, &CharacterPanel::CharacterList_MouseEnter);
    on(&step, &Listbox::Open, &CharacterPanel::StepCharacterList_Open);
    on(&ControlEvents::of(characterToolbar), &ControlEvents::Open, &CharacterPanel::characterToolbar_Open);
    connect(characterToolbar, &KillerToolBar::Action, this,
            [this](const QString& item) { characterToolbar_Action(item); });
    connect(characterToolbar, &KillerToolBar::HelpTagText, this,
            [this](const QString& text) { characterToolbar->setToolTip(text); });
    on(&step, &Listbox::Change, &CharacterPanel::StepCharacterList_Change);
    on(&step, &Listbox::DoubleClick, &CharacterPanel::StepCharacterList_DoubleClick);
    on(&ControlEvents::of(&step), &ControlEvents::MouseEnter, &CharacterPanel::StepCharacterList_MouseEnter);
    // These events are function members and not signals because most of them must give an answer
    // back to the list. The lambdas hold this panel, so it has to be alive whenever a list calls
    // them.
    project.MouseDownHandler = [this](int x, int y) { return CharacterList_MouseDown(x, y); };
    step.MouseDownHandler = [this](int x, int y) { return StepCharacterList_MouseDown(x, y); };
    project.CellBackgroundPaintHandler = [this](QPainter& g, int r, int c) {
        return CharacterList_CellBackgroundPaint(g, r, c);
    };
    step.CellBackgroundPaintHandler = [this](QPainter& g, int r, int c) {
        return StepCharacterList_CellBackgroundPaint(g, r, c);
    };

    project.CellTextPaintHandler = [this](QPainter& g, int r, int c) {
        return CharacterList_CellTextPaint(g, r, c);
    };
    project.CompareRowsHandler = [this](int a, int b, int c, int& result) {
        return CharacterList_CompareRows(a, b, c, result);
    };
    project.DragRowHandler = [this](DragItem& drag, int row) { return CharacterList_DragRow(drag, row); };
    project.DropObjectHandler = [this](const DragItem& drop, int action) {
        CharacterList_DropObject(drop, action);
    };
    step.CellTextPaintHandler = [this](QPainter& g, int r, int c) {
        return StepCharacterList_CellTextPaint(g, r, c);
    };
    step.DragRowHandler = [this](DragItem& drag, int row) { return StepCharacterList_DragRow(drag, row); };
    step.DropObjectHandler = [this](const DragItem& drop, int action) {
        StepCharacterList_DropObject(drop, action);
    };
}

// --- the project list ---

void CharacterPanel::CharacterList_Open()
{
    // Starting at row 0 makes the first Change without a selection choose the first row, if there
    // is one.
    CurrentCharacterIndex = 0;
}

void CharacterPanel::CharacterList_Change()
{
    withTrail("OutlineWindow.CharacterList.Change", [&] {
        // Changes made while the program is processing data leave the remembered row and the
        // buttons untouched.
        if (Methods::ProcessingData)
            return;
        UndoableListbox& list = *CharacterList;
        const int selected = list.ListIndex();
        // A lost selection goes back to the remembered row, provided that row still exists. If the
        // list has become shorter than that, nothing is selected.
        if (selected < 0 && CurrentCharacterIndex >= 0 && CurrentCharacterIndex < list.ListCount())
            list.setListIndex(CurrentCharacterIndex);
        else if (selected >= 0)
            CurrentCharacterIndex = selected;
        // Read again here, since the lines above may just have restored the selection.
        const bool chosen = list.ListIndex() >= 0;
        characterToolbar->EnableButton(QStringLiteral("editChar"), chosen, false);
        characterToolbar->EnableButton(QStringLiteral("deleteChar"), chosen, false);
        characterToolbar->Update();
        w.outlineSteps().UpdateListbox();
        Methods::ShowStatusBar(true);
    });
}

void CharacterPanel::CharacterList_DoubleClick()
{
    // With no row selected this is -1, the index that stands for a new character.
    w.WizardIndex = CharacterList->ListIndex();
    w.runGlitchTimer(QStringLiteral("CharacterWizard"));
}

void CharacterPanel::CharacterList_MouseEnter()
{
    CharacterList->setToolTip(
        helpTag(*CharacterList,
                "Double-Click to Edit Selected Character\nDrag into listbox below to add "
                "to Current Step",
                "Add a Character to the project then Drag\ninto the listbox below to add "
                "to Current Step"));
}

bool CharacterPanel::CharacterList_MouseDown(int, int)
{
    // Each press clears the mark, so one left by an earlier drag that ended elsewhere cannot
    // affect the next drop.
    draggingCharacter = false;
    return false;
}

bool CharacterPanel::CharacterList_DragRow(DragItem& drag, int row)
{
    drag.Text = CharacterList->Cell(row, 0);
    drag.TextAvailable = true;
    // Lets the drop handler recognise a row that comes back to its own list and leave the step
    // alone.
    draggingCharacter = true;
    return true;
}

void CharacterPanel::CharacterList_DropObject(const DragItem& drop, int)
{
    UndoableListbox& step = *StepCharacterList;
    const int selected = step.ListIndex();
    // Only a text equal to the selected step character's name removes anything, whatever its
    // letter case. A row of this list, another name or an empty step selection changes nothing.
    if (!draggingCharacter && drop.TextAvailable && selected >= 0 &&
        step.Cell(selected, 0).compare(drop.Text, Qt::CaseInsensitive) == 0) {
        // Set before the row is selected and deleted, so that a Change handler run by either step
        // can see it.
        w.ChangeSignal = true;
        step.setListIndex(selected);
        deleteCharacter(QStringLiteral("Step"));
    }
    // Cleared after every drop, whether or not a character was removed.
    draggingCharacter = false;
}

bool CharacterPanel::CharacterList_CellBackgroundPaint(QPainter& g, int row, int)
{
    // The empty area below the last row is left unpainted.
    const UndoableListbox& list = *CharacterList;
    if (row < 0 || row >= list.ListCount())
        return true;
    // Rows 0, 2, 4 and so on are tinted first, and the selected row's band then covers the tint.
    if (row % 2 == 0)
        g.fillRect(g.clipBoundingRect().toAlignedRect(), QColor(240, 230, 234));
    if (row == list.ListIndex())
        paintSelectedBand(g, list.rowheight, QColor(232, 94, 139), QColor(199, 29, 96), QColor(199, 29, 96));
    return true;
}

bool CharacterPanel::CharacterList_CellTextPaint(QPainter& g, int row, int)
{
    // Sets only the pen and font on the painter; returning false leaves drawing the text to the
    // list.
    paintRowText(g, *CharacterList, row);
    return false;
}

bool CharacterPanel::CharacterList_CompareRows(int row1, int row2, int, int& result)
{
    return withTrail("OutlineWindow.CharacterList.CompareRows", [&] {
        // The speech-count sort puts the higher counts first; names go in the list's own text order.
        if (speechCounts.size() != CharacterList->ListCount())
            return false;
        // Rows with 7 and 3 speeches give -1, so the 7 comes first; in the other order the result
        // is 1.
        result = speechCounts.value(row1) < speechCounts.value(row2) ? 1 : -1;
        return true;
    });
}

void CharacterPanel::paintRowText(QPainter& g, const UndoableListbox& list, int row) const
{
    if (row < 0 || row >= list.ListCount())
        return;
    // White keeps the name readable on the dark band of the selected row.
    if (row == list.ListIndex())
        g.setPen(Qt::white);
    const PrefContainer& prefs = App::instance().prefs();
    const QString name = prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"))
                             ? QStringLiteral("System")
                             : prefs.GetString(QStringLiteral("DSFont"));
    QFont font = g.font();
    // The preferred name goes through installedFamily first, so the painter gets the family it
    // returns and not the raw preference.
    font.setFamily(FontFamilies::installedFamily(name));
    g.setFont(font);
}

// --- the step list ---

void CharacterPanel::StepCharacterList_Open()
{
    CurrentStepCharacterIndex = 0;
}

void CharacterPanel::StepCharacterList_Change()
{
    withTrail("OutlineWindow.StepCharacterList.Change", [&] {
        UndoableListbox& list = *StepCharacterList;
        if (Methods::ProcessingData || list.ListCount() == 0) {
            // The fields follow the selection while the program edits the list as well: a delete or an
            // add stores the page next, and would store one character's answers into another's row.
            if (showsOtherAnswers())
                setCharData();
            CharacterField1->setFocus();
        } else {
            // Restores a lost selection as in the project list, so the code below runs with the
            // row that is really selected.
            if (list.ListIndex() < 0 && CurrentStepCharacterIndex >= 0 &&
                CurrentStepCharacterIndex < list.ListCount())
                list.setListIndex(CurrentStepCharacterIndex);
            const int selected = list.ListIndex();
            // Compared with the row last set in the list, which tells a real move from a repeated
            // event on the same row.
            const bool moved = selected != list.lastSetIndex;
            if (selected >= 0) {
                // An undo entry needs a real move that began with ChangeSignal set, normally by a
                // press, and is not part of a row drag.
                if (moved && w.ChangeSignal && !list.Dragged)
                    list.uChangeRow(QStringLiteral("Change Character"));
                CurrentStepCharacterIndex = selected;
                characterToolbar->EnableButton(QStringLiteral("editChar"), true, false);
                characterToolbar->EnableButton(QStringLiteral("deleteChar"), true, false);
                unlockAnswerFields();
            } else {
                // The Edit and Delete buttons serve both lists, so they go off only when the
                // project list has no selection either.
                if (CharacterList->ListIndex() < 0) {
                    characterToolbar->EnableButton(QStringLiteral("editChar"), false, false);
                    characterToolbar->EnableButton(QStringLiteral("deleteChar"), false, false);
                }
                lockAnswerFields(false);
            }
            characterToolbar->Update();
            // A repeated event on a row whose answers are already shown skips the load. A dragged
            // row loads even if its index is the same.
            if (selected >= 0 && (moved || list.Dragged || showsOtherAnswers()))
                setCharData();
            CharacterField1->setFocus();
        }
        // Redrawn on both paths, because the questions carry the selected character's name.
        setCharCanvas();
        // Cleared last, so one press accounts for one change and later changes made by the program
        // record no undo entry here.
        w.ChangeSignal = false;
    });
}

void CharacterPanel::StepCharacterList_DoubleClick()
{
    const int selected = StepCharacterList->ListIndex();
    if (selected < 0)
        return;
    const QString name = StepCharacterList->Cell(selected, 0);
    const UndoableListbox& characters = *CharacterList;
    // The two lists have different row numbers, so the character is looked up by name: one in step
    // row 0 may be project row 3, and 3 is what the wizard needs. The first match wins, and
    // without a match nothing opens.
    for (int r = 0; r < characters.ListCount(); ++r) {
        if (characters.Cell(r, 0).compare(name, Qt::CaseInsensitive) == 0) {
            w.WizardIndex = r;
            w.runGlitchTimer(QStringLiteral("CharacterWizard"));
            return;
        }
    }
}

void CharacterPanel::StepCharacterList_MouseEnter()
{
    StepCharacterList->setToolTip(
        helpTag(*StepCharacterList,
                "Double-Click to Edit Selected Character\nDrag into listbox above to "
                "delete from step",
                "Drag Characters from listbox\nabove to add to Current Step"));
}

bool CharacterPanel::StepCharacterList_MouseDown(int, int)
{
    // Marks the selection change that may follow as the user's own, which StepCharacterList_Change
    // requires before it records an undo entry.
    w.ChangeSignal = true;
    draggingCharacter = false;
    return false;
}

bool CharacterPanel::StepCharacterList_DragRow(DragItem& drag, int row)
{
    drag.Text = StepCharacterList->Cell(row, 0);
    drag.TextAvailable = true;
    // Stays false so that a drop on the project list counts as taking the character out of the
    // step.
    draggingCharacter = false;
    return true;
}

void CharacterPanel::StepCharacterList_DropObject(const DragItem& drop, int)
{
    // Accepts text from any source and passes the name on; a drag without text is ignored.
    if (drop.TextAvailable)
        addStepChar(drop.Text);
}

bool CharacterPanel::StepCharacterList_CellBackgroundPaint(QPainter& g, int row, int)
{
    const UndoableListbox& list = *StepCharacterList;
    // Only the selected row is painted, without the tint that the project list gives its even
    // rows.
    if (row >= 0 && row < list.ListCount() && row == list.ListIndex())
        paintSelectedBand(g, list.rowheight, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224));
    return true;
}

bool CharacterPanel::StepCharacterList_CellTextPaint(QPainter& g, int row, int)
{
    paintRowText(g, *StepCharacterList, row);
    return false;
}
