#pragma once

#include "platform/FailureGuarded.h"

#include <QListWidget>

// The list of the auto-complete popup. It never takes the keyboard focus: the field keeps typing while
// the list shows, and moves the highlight for Up and Down itself.
class ACListbox : public FailureGuarded<QListWidget>
{
    Q_OBJECT

public:
    explicit ACListbox(QWidget* parent = nullptr);

    // Moves the highlight by rows, staying within the list.
    void moveHighlight(int rows);

Q_SIGNALS:
    void Chosen(int row);
};
