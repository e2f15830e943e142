#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

// The step-card canvas: the cards' texts are drawn in the display font.
class DragCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit DragCanvas(QWidget* parent = nullptr);

    // Lays the cards out anew for the present size and draws them.
    virtual void refreshCanvas();
};
