#pragma once

#include "platform/FailureGuarded.h"

#include <QPointer>
#include <QScrollBar>

class CanvasField;

// The vertical bar an owner places beside a field: its value is the field's top wrapped line.
class VerticalScrollbar : public FailureGuarded<QScrollBar>
{
    Q_OBJECT

public:
    explicit VerticalScrollbar(QWidget* parent = nullptr);

    void Event_ValueChanged();
    bool Event_MouseDown(int x, int y);

    QPointer<CanvasField> myCanvas;
    int lastScrollValue = 0;

Q_SIGNALS:
    void ValueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
