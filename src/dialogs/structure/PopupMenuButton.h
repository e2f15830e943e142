#pragma once

#include "platform/FailureGuarded.h"

#include <QPushButton>

class QMenu;

// A flat button whose pop-up menu its owner fills afresh on every press (MouseDown), from the state of
// that moment. Choosing an entry sets MenuValue to the entry's position (separators count) and raises
// Action; closing the menu without a choice raises nothing. The button never takes the focus.
class PopupMenuButton : public FailureGuarded<QPushButton>
{
    Q_OBJECT

public:
    explicit PopupMenuButton(const QString& caption, QWidget* parent = nullptr);

    QMenu& menu() const { return *mMenu; }
    // The chosen entry's position, -1 until a choice.
    int MenuValue = -1;
    // The chosen entry's text.
    QString chosenText() const;

    // What a press does; tests call it in place of the mouse. The menu pops up only when it has entries.
    void press();
    // Chooses the entry at a position, as a click on it would.
    void choose(int position);

Q_SIGNALS:
    void MouseDown();
    void Action();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMenu* mMenu;
};
