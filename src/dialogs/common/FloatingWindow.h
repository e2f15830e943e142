#pragma once

#include "platform/FailureGuarded.h"

#include <QObject>

class QWidget;

// Makes a tool window a floating window of the main window: each time it shows, the main window is its
// transient parent, so the desktop keeps it above the main window while that one is active. A tool
// window with no parent would float over the program's hidden leader window instead, and a click into
// the main window would drop it behind.
class FloatingWindow : public FailureGuarded<QObject>
{
public:
    static void attach(QWidget& window);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FloatingWindow(QWidget& window);
};
