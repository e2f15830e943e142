#include "mainwindow/tasks/StoryTaskFields.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "undo/UndoableListbox.h"

namespace {

constexpr int titleField = 8;
constexpr int infoField = 9;

struct TaskField
{
    const char* name;
    int focusCode;
    int textColumn;
};

const TaskField taskFields[] = {{"STTitleField", titleField, StepRow::TaskTitle},
                                {"STInfoField", infoField, StepRow::TaskInfo}};

CanvasField& fieldOf(OutlineWindow& window, int focusCode)
{
    return focusCode == titleField ? *window.STTitleField : *window.STInfoField;
}

int selectedTask(const OutlineWindow& window)
{
    const int row = window.STList->ListIndex();
    return row >= 0 && row < window.STList->ListCount() ? row : -1;
}

// A title typed into an empty task starts in the style the last new task had.
void rememberedStyle(OutlineWindow& window)
{
    const int row = selectedTask(window);
    CanvasField& title = *window.STTitleField;
    if (row < 0 || !(window.STList->Cell(row, StepRow::TaskTitle).isEmpty() || title.Text().isEmpty()))
        return;
    title.SelBold = window.STStyleBold;
    title.SelItalic = window.STStyleItalic;
    title.SelUnderline = window.STStyleUnderline;
    title.SetSelColor(window.STStyleColor.rgb());
}

// Plain cell writes: the typing that changed the text already marked the project and recorded its undo.
void writeBack(OutlineWindow& window, const TaskField& task)
{
    if (window.SelectedText)
        window.setCutCopy(false);
    const int row = selectedTask(window);
    if (Methods::ProcessingData || row < 0)
        return;
    const CanvasField& field = fieldOf(window, task.focusCode);
    window.STList->setCell(row, task.textColumn, field.Text());
    window.STList->setCell(row, task.textColumn + 1, field.getStyle());
}

} // namespace

void installStoryTaskFields(OutlineWindow& window)
{
    for (const TaskField& task : taskFields) {
        const QString name = QLatin1String(task.name);
        window.handlers.set<void>(name + QStringLiteral("_LostFocus"),
                                  std::function<void()>([&window, &task] { writeBack(window, task); }));
        window.handlers.set<void>(name + QStringLiteral("_GotFocus"), std::function<void()>([&window, &task] {
                                      window.ActiveField = task.focusCode;
                                      if (task.focusCode == titleField)
                                          rememberedStyle(window);
                                  }));
        window.handlers.set<void, int, int>(name + QStringLiteral("_MouseDown"),
                                            std::function<void(int, int)>([&window, &task](int, int) {
                                                window.ActiveField = task.focusCode;
                                                if (task.focusCode == titleField)
                                                    rememberedStyle(window);
                                            }));
        for (const char* event : {"_TextChange", "_FieldModified"})
            window.handlers.set<void>(name + QLatin1String(event),
                                      std::function<void()>([] { Methods::ProjectModified = true; }));
    }
}
