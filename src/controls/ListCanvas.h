#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

// The PowerView panel's canvas: its rows are drawn in the display font at the panel's text size.
class ListCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit ListCanvas(QWidget* parent = nullptr);

    // Rebuilds the rows and draws the picture anew.
    virtual void updateCanvas();

    int TextSize = 12;
};
