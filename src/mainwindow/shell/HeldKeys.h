#pragma once

#include <QKeyEvent>

#include <memory>
#include <vector>

class QWidget;

// Keys that reach a window while no control of it has the keyboard, kept in the order they came for the
// control that gets the keyboard next.
class HeldKeys
{
public:
    void hold(const QKeyEvent& key);
    // Gives every held key to the control; with no control they are dropped, as they were going nowhere.
    void giveTo(QWidget* control);

private:
    std::vector<std::unique_ptr<QKeyEvent>> mKeys;
};
