#pragma once

#include "platform/FailureGuarded.h"
#include "undo/UndoProvider.h"
#include "undo/UndoStack.h"

#include <QMainWindow>

#include <memory>

// The base of every window that keeps an undo history: owns the window's undo stack, answers Edit >
// Undo and Edit > Redo, enables Undo, Redo and Save, and tells its subclass whenever the history changed.
// Subclasses handle Open, CancelClose, Close, EnableMenuItems and Changed instead of Qt's own events.
class UndoWindow : public FailureGuarded<QMainWindow>, public UndoProvider
{
    Q_OBJECT

public:
    explicit UndoWindow(int undoLimit = 0, QWidget* parent = nullptr);
    ~UndoWindow() override;

    // Created before anything else of the window, so its controls find it when they open.
    const std::unique_ptr<UndoStack> uMgr;

    void EditUndo();
    void EditRedo();
    void ClearChangeFlags();
    void SetAquaChangeFlag();
    void SaveWindowChanges();
    void ResetUndo();
    // True when the user cancelled, so the caller keeps the window open.
    bool PromptToSaveChanges();
    void SetUndoLimit(int limit);

    // The menu refresh: writes Undo, Redo and Save, then lets the subclass adjust them. Part of every
    // enabling pass of the menu bar, and run when the window comes to the front.
    void refreshMenuItems();

    void Undo(const UndoableActionPtr& action) override;
    void FireModifiedEvent(const UndoableActionPtr& action, const QString& menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    // After every change of the undo history and of the changed state.
    void Changed();

protected:
    virtual void Open() {}
    // True keeps the window open; appQuitting is True when the whole program is quitting.
    virtual bool CancelClose(bool appQuitting) { return false; }
    virtual void Close() {}
    virtual void EnableMenuItems() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool mOpened = false;
};
