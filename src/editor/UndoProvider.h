#pragma once

#include "editor/charProps.h"

#include <QList>
#include <QString>

// The least of the undo framework the editor needs until the framework's own classes take over:
// the record base class, the field's open typing record and the interface a window's stack calls.
class UndoableAction
{
public:
    virtual ~UndoableAction() = default;
};

// An open record of consecutive typing; the records of the typed characters are collected on it.
class ChangeAction : public UndoableAction
{
public:
    QList<charProps> newStyle;
};

class UndoProvider
{
public:
    virtual ~UndoProvider() = default;
    virtual void Undo(UndoableAction& action) = 0;
    virtual void FireModifiedEvent(UndoableAction& action, const QString& menuText) = 0;
    virtual void EndCurrentAction() = 0;
    virtual QString ClassName() const = 0;
};
