/*
 * Connects the story task title and information fields to handlers that keep the focus code, the
 * spell check and the selected task's row in step with the typing. Each shared handler gets a
 * TaskField entry telling which field spoke and which columns it owns, so one set of functions
 * serves both. A mouse press or the focus records the field in ActiveField; typing only marks the
 * project and the spell check; text and style reach STList when the focus is lost.
 * StepRecord::SaveData writes the same cells from the same fields without waiting for that.
 */
#include "mainwindow/tasks/StoryTaskFields.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

namespace {

// The values mouseDown and gotFocus put in ActiveField; the handlers also tell the two fields
// apart by them.
constexpr int titleField = 8;
constexpr int infoField = 9;

// What sets one field apart from the other, handed to the shared handlers.
struct TaskField
{
    int focusCode;
    // The column of the text; the one after it holds the style, the same pairing StepRecord uses
    // to load these fields.
    int textColumn;
};

// The connected handlers refer to these entries for as long as the window lives, so the table must
// keep static storage.
const TaskField taskFields[] = {{titleField, StepRow::TaskTitle}, {infoField, StepRow::TaskInfo}};

// Any code other than titleField gives the information field, so a third field would need its own
// case here and in otherOf.
CanvasField& fieldOf(OutlineWindow& window, int focusCode)
{
    return focusCode == titleField ? *window.storyTaskPanel().STTitleField
                                   : *window.storyTaskPanel().STInfoField;
}

CanvasField& otherOf(OutlineWindow& window, int focusCode)
{
    return fieldOf(window, focusCode == titleField ? infoField : titleField);
}

// The selected row, or -1 when nothing is selected or the index lies past the end of the list.
int selectedTask(const OutlineWindow& window)
{
    const int row = window.STList->ListIndex();
    return row >= 0 && row < window.STList->ListCount() ? row : -1;
}

// A title typed into an empty task starts in the style the last new task had.
void rememberedStyle(OutlineWindow& window)
{
    const int row = selectedTask(window);
    CanvasField& title = *window.storyTaskPanel().STTitleField;
    // Either side being empty is enough: the stored title may still be filled while the writer has
    // cleared the field, as the row is only written when the focus goes.
    if (row < 0 || !(window.STList->Cell(row, StepRow::TaskTitle).isEmpty() || title.Text().isEmpty()))
        return;
    window.storyTaskPanel().applyTitleStyle();
}

void open(OutlineWindow& window, const TaskField& task)
{
    CanvasField& field = fieldOf(window, task.focusCode);
    window.stepFields().openOutlineField(&field);
    if (task.focusCode != titleField)
        return;
    // Typing in the still empty title starts bold; setting the field up is no edit of the project.
    const FlagGuard setUp(Methods::ProjectModified, Methods::ProjectModified);
    // A toggle, so it gives bold only when the selection was not bold before.
    field.ToggleSelectionBold();
}

// Only the information field is tied to the scroll bar, since the title is a single line.
void setControls(OutlineWindow& window, const TaskField& task)
{
    CanvasField& field = fieldOf(window, task.focusCode);
    field.contextMenu().CustomMenu.append(QStringLiteral("SmartSearch"));
    if (task.focusCode == infoField)
        field.viewport().setVerticalScrollbar(window.storyTaskPanel().STScrollbar);
}

// Also covers a click in a field that already has the focus. The style is applied on the press so
// that it is ready before the first key.
void mouseDown(OutlineWindow& window, const TaskField& task)
{
    window.ActiveField = task.focusCode;
    if (task.focusCode == titleField)
        rememberedStyle(window);
    window.stepFields().takeSearchField(&fieldOf(window, task.focusCode));
    window.stepFields().pauseSpellCheck();
}

// Tidies the field being left, then turns the palette to the one entered.
void gotFocus(OutlineWindow& window, const TaskField& task)
{
    window.ActiveField = task.focusCode;
    window.stepFields().tidyOutlineField(&otherOf(window, task.focusCode));
    if (task.focusCode == titleField)
        rememberedStyle(window);
    window.stepFields().pauseSpellCheck();
    window.stepFields().pointPaletteAt(&fieldOf(window, task.focusCode));
}

// Plain cell writes: the typing that changed the text already marked the project and recorded its undo.
void writeBack(OutlineWindow& window, const TaskField& task)
{
    // Comes before the early return, so cut and copy are switched off even when no row can be
    // written.
    if (window.SelectedText)
        window.commandSurface().setCutCopy(false);
    // The row is looked up as the focus goes, not when the text was typed: the typed task must
    // still be the selected one, or its text lands in another row.
    const int row = selectedTask(window);
    if (Methods::ProcessingData || row < 0)
        return;
    const CanvasField& field = fieldOf(window, task.focusCode);
    window.STList->setCell(row, task.textColumn, field.Text());
    window.STList->setCell(row, task.textColumn + 1, field.getStyle());
}

// Return or Tab ends the one-line title; Tab in the information goes back up.
void keyDown(OutlineWindow& window, const TaskField& task, const QString& key)
{
    const bool tab = key == QString(QChar(9));
    if (task.focusCode == titleField && (tab || key == QString(QChar(13))))
        window.storyTaskPanel().STInfoField->setFieldFocus();
    else if (task.focusCode == infoField && tab)
        window.storyTaskPanel().STTitleField->setFocus();
}

// A running spell check must look again at a field that changed under it; a title changed while the
// information is checked is checked too.
void textChange(OutlineWindow& window, const TaskField& task)
{
    Methods::ProjectModified = true;
    if (!Methods::SpellOpen)
        return;
    // Works one way only: with the information under check, a title edit sets spellCheckTitle;
    // with the title under check, an information edit sets neither flag.
    if (Methods::spellCheckField == &fieldOf(window, task.focusCode))
        Methods::resumeCheck = true;
    else if (task.focusCode == titleField && Methods::spellCheckField == window.storyTaskPanel().STInfoField)
        Methods::spellCheckTitle = true;
}

} // namespace

// Needs both fields to exist already, and is meant to run once, since a second call would connect
// each handler again.
void installStoryTaskFields(OutlineWindow& window)
{
    for (const TaskField& task : taskFields) {
        CanvasField* field = &fieldOf(window, task.focusCode);
        // The window is the context object, so the connections end with it. The field pointer is
        // copied because the variable is gone after its turn of the loop.
        const auto handle = [&window, field](auto signal, auto handler) {
            QObject::connect(field, signal, &window, std::move(handler));
        };
        const auto on = [&window, &task, &handle](auto signal,
                                                  void (*handler)(OutlineWindow&, const TaskField&)) {
            // Captures the handler by value and the entry by reference, which stays valid because
            // the entry lives in taskFields and not in the loop.
            handle(signal, [&window, &task, handler] { handler(window, task); });
        };
        on(&CanvasField::Open, &open);
        on(&CanvasField::SetControls, &setControls);
        on(&CanvasField::GotFocus, &gotFocus);
        on(&CanvasField::LostFocus, &writeBack);
        on(&CanvasField::TextChange, &textChange);
        handle(&CanvasField::FieldModified, [] { Methods::ProjectModified = true; });
        handle(&CanvasField::SelChange, [&window, field] { window.stepFields().selectionChanged(field); });
        handle(&CanvasField::MouseDown, [&window, &task] { mouseDown(window, task); });
        handle(&CanvasField::KeyDown, [&window, &task](const QString& key) { keyDown(window, task, key); });
    }
}
