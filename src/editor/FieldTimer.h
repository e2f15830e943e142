#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class CanvasField;

// The framework's timer shape over QTimer: a period in milliseconds and a mode (0 off, 1 once,
// 2 repeating). The field's two timers derive from it.
class FieldTimer : public QObject
{
    Q_OBJECT

public:
    explicit FieldTimer(CanvasField* canvas, QObject* parent = nullptr);

    int Mode() const { return mMode; }
    void setMode(int mode);
    int Period() const { return mTimer.interval(); }
    void setPeriod(int milliseconds) { mTimer.setInterval(milliseconds); }

    // One tick; run by the timer and callable directly.
    virtual void Event_Action() = 0;

    // A repeating timer whose tick found nothing to do stops ticking until woken; its mode stays.
    void rest();
    void wake();
    bool resting() const { return mResting; }

    QPointer<CanvasField> myCanvas;

private:
    void fire();

    QTimer mTimer;
    int mMode = 0;
    bool mResting = false;
};
