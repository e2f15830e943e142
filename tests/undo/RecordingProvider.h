#pragma once

#include "undo/UndoMenuItems.h"
#include "undo/UndoProvider.h"
#include "undo/UndoStack.h"
#include "undo/UndoableAction.h"

#include <QStringList>
#include <QWidget>

#include <functional>

// A provider that replays like a real one: during Undo it records a fresh reverse record on its stack.
// It notes what the stack asked of it.
class RecordingProvider : public UndoProvider
{
public:
    explicit RecordingProvider(UndoStack& stack) : mStack(stack) {}

    void Undo(const UndoableActionPtr& action) override
    {
        replayed.append(action.get());
        if (failReplay)
            failReplay();
        auto reverse = std::make_shared<UndoableAction>(this);
        reverses.append(reverse.get());
        mStack.Record(reverse, QStringLiteral("reverse"));
    }
    void FireModifiedEvent(const UndoableActionPtr&, const QString&) override {}
    void EndCurrentAction() override { ++endCurrentActionCalls; }
    QString ClassName() const override { return QStringLiteral("RecordingProvider"); }

    UndoableActionPtr record(const QString& menuText)
    {
        auto action = std::make_shared<UndoableAction>(this);
        mStack.Record(action, menuText);
        return action;
    }

    QList<const UndoableAction*> replayed;
    QList<const UndoableAction*> reverses;
    int endCurrentActionCalls = 0;
    std::function<void()> failReplay;

private:
    UndoStack& mStack;
};

// A control on a window that records like RecordingProvider.
struct RecordingControl : QWidget, RecordingProvider
{
    RecordingControl(QWidget* parent, UndoStack& stack) : QWidget(parent), RecordingProvider(stack) {}
};

// Edit > Undo, Edit > Redo and File > Save as the menu bar would register them.
struct MenuItems
{
    MenuItems()
    {
        UndoMenuItems::EditUndo = &undo;
        UndoMenuItems::EditRedo = &redo;
        UndoMenuItems::FileSave = &save;
    }
    QAction undo;
    QAction redo;
    QAction save;
};
