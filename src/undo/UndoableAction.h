#pragma once

#include <QString>

#include <memory>

class UndoProvider;

// One change the user can take back: who made it and the words the Edit menu shows for it. Records are
// shared between the undo stack and whoever made them; the sender is not owned (it lives on the window
// whose stack holds the record).
class UndoableAction
{
public:
    explicit UndoableAction(UndoProvider* sender = nullptr) : sender(sender) {}
    virtual ~UndoableAction() = default;

    virtual QString ClassName() const { return QStringLiteral("UndoableAction"); }

    UndoProvider* sender = nullptr;
    QString menuText;
};

using UndoableActionPtr = std::shared_ptr<UndoableAction>;
