/*
 * Counts a widget's paint events from an event filter, which returns false so that the widget
 * still draws itself.
 */
#pragma once

#include <QEvent>
#include <QWidget>

// Counts the times a widget is drawn.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
