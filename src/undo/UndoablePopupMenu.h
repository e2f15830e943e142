#pragma once

#include "platform/FailureGuarded.h"
#include "undo/UndoProvider.h"
#include "undo/UndoableAction.h"

#include <QComboBox>
#include <QPointer>

class QStackedWidget;

// A popup menu whose changes of selection can be undone. Every change, by the user or by code, is handed
// to the window as a record of the row selected before (Modified, which the window records on its undo
// stack under a text of its own), then announced by Change. Undo shows the page the menu's panel showed at
// the time and selects the old row again, which records the reverse change the same way.
class UndoablePopupMenu : public FailureGuarded<QComboBox>, public UndoProvider
{
    Q_OBJECT

public:
    explicit UndoablePopupMenu(QWidget* parent = nullptr);

    // The page panel the menu sits on, if any.
    QPointer<QStackedWidget> myPanel;

    void Undo(const UndoableActionPtr& action) override;
    void FireModifiedEvent(const UndoableActionPtr& action, const QString& menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    void Modified(const UndoableActionPtr& action);
    void Change();

protected:
    int lastIndex = 0;

private:
    void onChange();
};
