#pragma once

#include "controls/DragControl.h"
#include "platform/FailureGuarded.h"

#include <QSlider>

#include <functional>

class MouseUpTimer;

// A slider that raises MouseUp(x, y, changed) exactly once at the end of every press that is not aborted,
// keeps the value at the start of the press (InitialValue), can put it back when the button is released
// outside the slider (AllowAbort with live scrolling), and can be set silently (Set) or as a remote
// update that the owner sees like a finished press (RemoteUpdate). Live scrolling is Qt's tracking.
class CustomSlider : public FailureGuarded<QSlider>, public DragControl
{
    Q_OBJECT

public:
    explicit CustomSlider(QWidget* parent = nullptr);

    void MouseUpAction() override;
    void Set(int newValue);
    void RemoteUpdate(int newValue);
    // Runs the opening once (the framework does it when the slider first shows).
    void Event_Open();

    MouseUpTimer* EndTimer = nullptr;
    int InitialValue = 0;
    bool HandleDrag = false;
    bool isRemoteUpdate = false;
    bool inControlRect = false;
    bool AllowAbort = false;

    // The owner's answer to a press: true when it handles the press itself.
    std::function<bool(int x, int y)> MouseDownHandler;

Q_SIGNALS:
    void Open();
    void MouseUp(int x, int y, bool changed);
    void ValueChanged();
    void MouseMove(int x, int y);
    void MouseExit();

protected:
    void DoMouseUp(int x, int y, bool changed);

    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    bool Changed = false;
    bool IsDown = false;
    bool Updating = false;

private:
    void onValueChanged();
    bool buttonIsDown() const;

    bool mOpened = false;
};
