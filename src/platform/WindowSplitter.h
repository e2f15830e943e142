#pragma once

#include "platform/FailureGuarded.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// The divider between two areas of a window: the controls added before it (left) end at its left edge,
// those after it (right) start at its right edge and run to the window's edge. Dragging moves it,
// docking collapses one area against the window's edge, a double-click docks or undocks (by
// DoubleClickAction). Its Position is the x of its left edge in its parent.
class WindowSplitter : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    static constexpr int thickness = 9;

    explicit WindowSplitter(QWidget* parent = nullptr);

    // The component's settings.
    int MinBeforeArea = -1;
    int MinAfterArea = 0;
    bool CarbonLiveMove = true;
    bool ClassicLiveMove = false;
    bool WinLiveMove = false;
    bool DockBefore = false;
    int DockBeforeSize = 40;
    bool DockAfter = true;
    int DockAfterSize = 40;
    // 0 nothing, 2 docks an undocked splitter and undocks a docked one.
    int DoubleClickAction = 2;
    int MacStyle = 3;
    int MacFailStyle = 0;
    int WinStyle = 0;
    int LinuxStyle = 0;

    void AddControl(QWidget* control, bool before);
    // Docks against the window's right edge (before False) or left edge (before True); Undock returns to
    // the position held before docking.
    void Dock(bool before);
    void Undock();
    bool IsDocked() const { return mDocked; }
    // The position Undock returns to.
    int undockedPosition() const { return mUndockedPosition; }
    int Position() const { return x(); }
    void setPosition(int position);
    // How a control is given its new rectangle; the window's own placing keeps its locks in step.
    std::function<void(QWidget* control, const QRect& rect)> placer;

    // Answers true to refuse the press and the drag.
    std::function<bool(int x, int y)> MouseDownHandler;

Q_SIGNALS:
    void InitialPosition();
    void SplitterMoved(int position, int previous);
    void Paint(QPainter& g, bool docked);
    void MouseEnter();
    void MouseExit();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void moveTo(int position);
    void placeAreas();
    void place(QWidget* control, const QRect& rect);
    int farthest() const;

    std::vector<QPointer<QWidget>> mBefore;
    std::vector<QPointer<QWidget>> mAfter;
    bool mDocked = false;
    bool mPlaced = false;
    bool mInitialised = false;
    int mUndockedPosition = 0;
    int mDragOffset = -1;
};
