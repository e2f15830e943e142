#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

class ACListbox;

// The auto-complete popup: a frameless window beside the caret that shows without taking the focus from
// the field it serves (CanvasFieldGlobals::ACField). In element mode its rows are the eight elements.
class AutoCompleteWindow : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit AutoCompleteWindow(QWidget* parent = nullptr);

    // Fills the list from CanvasFieldGlobals::ACList, highlights the first row and fits the window to it.
    void fill();
    // Applies a row to the field it serves.
    void complete(int row);

    ACListbox* list = nullptr;
};
