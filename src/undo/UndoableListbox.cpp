#include "undo/UndoableListbox.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/TextRows.h"
#include "undo/ChangeAction.h"
#include "undo/ChangeRowAction.h"
#include "undo/MainWindowServices.h"
#include "undo/MoveAction.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

#include <QScopeGuard>

namespace {

constexpr QChar tab(u'\t');

// Lists whose drags are recorded, with the texts of the selection record and of the move record.
struct DragTexts
{
    const char* list;
    const char* selection;
    const char* move;
};

constexpr DragTexts dragTexts[] = {
    {"OutlineList", "Change Step", "Drag Step"},
    {"STList", "Change Task", "Drag Task"},
    {"CharacterList", "Change Character", "Drag Character"},
    {"StepCharacterList", "Change Character", "Drag Character"},
};

} // namespace

UndoableListbox::UndoableListbox(QWidget* parent, int columnCount) : Listbox(parent, columnCount) {}

bool UndoableListbox::isNamed(const char* name) const
{
    return Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

UndoStack& UndoableListbox::undoStack()
{
    auto* owner = dynamic_cast<UndoWindow*>(window());
    return *requireObject(owner, "UndoableListbox: the list is not on an undoable window").uMgr;
}

void UndoableListbox::recordOnStack(const UndoableActionPtr& action, const QString& menuText)
{
    action->menuText = menuText;
    undoStack().Record(action, QString());
}

// Events ---------------------------------------------------------------------------------------------------

void UndoableListbox::eventOpen()
{
    Picture measure(1, 1);
    Graphics& g = measure.graphics();
    g.TextFont = TextFont();
    g.TextSize = TextSize() > 0 ? TextSize() : QFontInfo(font()).pixelSize();
    rowheight = TextRows::of(g).height + 2;
    setDefaultRowHeight(rowheight);
    Listbox::eventOpen();
}

bool UndoableListbox::eventMouseDown(int x, int y)
{
    return withStackTrail("UndoableListBox.MouseDown", [&] {
        MainWindowServices& mainWindow = MainWindowServices::current();
        if (mainWindow.isMainWindow(window()))
            mainWindow.refreshMenus();
        return Listbox::eventMouseDown(x, y);
    });
}

bool UndoableListbox::eventDragReorderRows(int newPosition, int parentRow)
{
    return withStackTrail("UndoableListBox.DragReorderRows", [&] {
        Dragged = true;
        const int dragged = ListIndex();
        bool movedRecorded = false;
        for (const DragTexts& texts : dragTexts) {
            if (!isNamed(texts.list))
                continue;
            if (dragged != lastSetIndex)
                FireModifiedEvent(std::make_shared<ChangeRowAction>(this, lastSetIndex, dragged),
                                  QLatin1String(texts.selection));
            if (newPosition != dragged) {
                FireModifiedEvent(std::make_shared<MoveAction>(this, dragged, newPosition),
                                  QLatin1String(texts.move));
                movedRecorded = true;
            }
            break;
        }
        if (isNamed("CharacterList") || isNamed("StepCharacterList")) {
            MainWindowServices& mainWindow = MainWindowServices::current();
            mainWindow.setActiveField(10);
            mainWindow.focusCharacterField1();
            mainWindow.setCharCanvas();
        }
        setListIndex(newPosition);
        const bool refused = Listbox::eventDragReorderRows(newPosition, parentRow);
        // A row that stays where it was has not moved: the move leaves the history again.
        if (refused && movedRecorded)
            undoStack().resizeUndo(1);
        return refused;
    });
}

void UndoableListbox::dropSelectedRowAt(int newPosition)
{
    // Dragged marks the selection changes the drop makes itself (its own records name them, and the step
    // labels follow the new order). It ends with the drop: the pointer usually stays over the list, and
    // a click made there afterwards is the writer's own change, which must be recorded, or the undo of
    // what is typed next would replay on another row.
    const auto dropEnds = qScopeGuard([this] { Dragged = false; });
    Listbox::dropSelectedRowAt(newPosition);
}

void UndoableListbox::eventCellGotFocus(int row, int column)
{
    withStackTrail("UndoableListBox.CellGotFocus", [&] {
        oldContents = Row2String(row);
        Listbox::eventCellGotFocus(row, column);
    });
}

void UndoableListbox::eventCellLostFocus(int row, int column)
{
    withStackTrail("UndoableListBox.CellLostFocus", [&] {
        const QString now = Row2String(row);
        if (now.compare(oldContents, Qt::CaseInsensitive) != 0)
            FireModifiedEvent(std::make_shared<ChangeAction>(this, row, oldContents, now),
                              QStringLiteral("Typing"));
        Listbox::eventCellLostFocus(row, column);
    });
}

void UndoableListbox::eventCellAction(int row, int column)
{
    withStackTrail("UndoableListBox.CellAction", [&] {
        if (row >= 0 && isCheckboxCell(row, column)) {
            const bool checked = CellCheck(row, column);
            QString menuText = QStringLiteral("Checkbox");
            if (isNamed("STList"))
                menuText =
                    checked ? QStringLiteral("Check Story Task") : QStringLiteral("Uncheck Story Task");
            setCellCheck(row, column, !checked);
            oldContents = Row2String(row);
            setCellCheck(row, column, checked);
            FireModifiedEvent(std::make_shared<ChangeAction>(this, row, oldContents, Row2String(row)),
                              menuText);
        }
        Listbox::eventCellAction(row, column);
    });
}

void UndoableListbox::eventChange()
{
    // The steps are numbered in their new order before the owner loads the selected one, or the owner
    // names it in the status bar by the number of the step that stood there.
    if (Dragged && isNamed("OutlineList"))
        reNumberRows();
    Listbox::eventChange();
    lastSetIndex = ListIndex();
}

void UndoableListbox::eventMouseExit()
{
    Dragged = false;
}

// Provider ------------------------------------------------------------------------------------------------

void UndoableListbox::FireModifiedEvent(const UndoableActionPtr& action, const QString& menuText)
{
    withStackTrail("UndoableListBox.FireModifiedEvent", [&] {
        recordOnStack(action, menuText);
        Methods::ProjectModified = true;
    });
}

void UndoableListbox::EndCurrentAction() {}

QString UndoableListbox::ClassName() const
{
    return QStringLiteral("UndoableListbox");
}

// Text forms ----------------------------------------------------------------------------------------------

QString UndoableListbox::cellText(int row, int column)
{
    if (isCheckboxCell(row, column))
        return CellCheck(row, column) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return Cell(row, column);
}

QString UndoableListbox::Row2String(int row)
{
    return withStackTrail("UndoableListBox.Row2String", [&] {
        QStringList cells;
        for (int column = 0; column < ColumnCount(); ++column)
            cells << cellText(row, column);
        return cells.join(tab);
    });
}

QString UndoableListbox::Col2String(int column, UndoableListbox& list)
{
    QStringList cells;
    for (int row = 0; row < list.ListCount(); ++row)
        cells << list.cellText(row, column);
    return cells.join(tab);
}

void UndoableListbox::reNumberRows()
{
    // Only the steps get labels: rows past the step count (should there be any) keep theirs.
    const int labelled = std::min(Methods::Steps, ListCount());
    for (int step = 1; step <= labelled; ++step)
        setCell(step - 1, 0, QString::number(step) + u'.');
}

bool UndoableListbox::IsRowVisible(int row)
{
    return withStackTrail("UndoableListBox.IsRowVisible", [&] {
        if (rowheight <= 0)
            throw RuntimeException(QStringLiteral("The list has no row height before it opens."));
        const int rows = static_cast<int>(static_cast<double>(height()) / rowheight);
        const int offset = row - ScrollPosition();
        return offset >= 0 && offset <= rows;
    });
}
