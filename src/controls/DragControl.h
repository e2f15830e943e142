#pragma once

// A control that a MouseUpTimer tells once the mouse button is up again.
class DragControl
{
public:
    virtual ~DragControl() = default;
    virtual void MouseUpAction() = 0;
};
