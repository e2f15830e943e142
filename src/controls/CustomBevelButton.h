#pragma once

#include "platform/FailureGuarded.h"

#include <QStringList>
#include <QToolButton>

#include <functional>

class QMenu;

// A button with a popup menu of two kinds of row: checkable rows, one of which carries the check mark (a
// choice among views), and action rows, which leave the mark where it was. Each row may have an alternate
// caption to toggle to. Action is raised after every choice, with SelectedMenu and CheckedMenu up to date.
class CustomBevelButton : public FailureGuarded<QToolButton>
{
    Q_OBJECT

public:
    explicit CustomBevelButton(QWidget* parent = nullptr);

    void addMenu(const QString& text, const QString& alternateText, int checkable);
    void resetMenu();
    // Shows field 1 (the caption) or 2 (the alternate caption) of the last chosen row, when not empty.
    void setMenuText(int field);
    // Runs the opening once (the framework does it when the button first shows).
    void Event_Open();

    // The row shown with the check mark; -1 for none.
    int MenuValue() const { return mMenuValue; }
    void setMenuValue(int row);

    int CheckedMenu = 0;
    int SelectedMenu = 0;

    // The owner's answer to a press, handed back to Qt (true: handled, no menu).
    std::function<bool(int x, int y)> MouseDownHandler;

    // The menu reports the row the user chose; also what tests call.
    void chooseRow(int row);

Q_SIGNALS:
    void Open();
    void Action();

protected:
    QStringList menuRows;

    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMenu* mMenu;
    int mMenuValue = -1;
    bool mOpened = false;
};
