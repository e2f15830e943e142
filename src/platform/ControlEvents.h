#pragma once

#include "platform/FailureGuarded.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The events of a control that Qt raises no signal for: Open, which the window's open phase raises, and
// the mouse entering, the focus arriving and a typed key, which it watches for (an editable combo box
// takes its keys in its text field). The control's owner connects to them as to the control's own.
class ControlEvents : public FailureGuarded<QObject>
{
    Q_OBJECT

public:
    // The control's events, made as its child when they are first asked for.
    static ControlEvents& of(QWidget* control);

    // Answers whether a key typed in the control is taken from it; without an answer the control takes
    // every key.
    std::function<bool(const QString& key)> KeyDownHandler;

Q_SIGNALS:
    void Open();
    void MouseEnter();
    void GotFocus();

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QWidget* control);
};
