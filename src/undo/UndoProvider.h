#pragma once

#include <QString>

#include <memory>

class UndoableAction;

// What every object that records undoable changes offers the undo stack: the stack hands a record back
// to its sender for Undo and Redo alike, and the sender records the reverse change during that call.
class UndoProvider
{
public:
    virtual ~UndoProvider() = default;

    virtual void Undo(const std::shared_ptr<UndoableAction>& action) = 0;
    virtual void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action,
                                   const QString& menuText) = 0;
    virtual void EndCurrentAction() = 0;
    virtual QString ClassName() const = 0;
};
