#pragma once

#include "platform/FailureGuarded.h"

#include <QPointer>
#include <QScrollBar>

class CanvasField;

// The horizontal bar an owner places under a field: its value shifts the text picture left, in pixels.
class HorizontalScrollBar : public FailureGuarded<QScrollBar>
{
    Q_OBJECT

public:
    explicit HorizontalScrollBar(QWidget* parent = nullptr);

    void Event_ValueChanged();
    bool Event_MouseDown(int x, int y);

    QPointer<CanvasField> myCanvas;

Q_SIGNALS:
    void ValueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
