/*
 * Adds to a Qt slider a cycle from press to release that its owner can follow. A press records
 * InitialValue, value changes settle Changed, and DoMouseUp ends the cycle, called from the
 * release or from a move or leave that finds the button already up. Set changes the value without
 * raising ValueChanged, while RemoteUpdate plays a whole change with its release.
 */
#include "controls/CustomSlider.h"

#include "controls/MouseUpTimer.h"
#include "platform/FlagGuard.h"

#include <QMouseEvent>

namespace {

// Lies outside the control, so DoMouseUp sets inControlRect to false for a remote update.
constexpr int remotePosition = -99999;

} // namespace

CustomSlider::CustomSlider(QWidget* parent)
    : FailureGuarded(Qt::Horizontal, parent), EndTimer(new MouseUpTimer(this))
{
    setMouseTracking(true);
    connect(this, &QSlider::valueChanged, this, &CustomSlider::onValueChanged);
}

bool CustomSlider::buttonIsDown() const
{
    return EndTimer->buttonDown();
}

void CustomSlider::showEvent(QShowEvent* event)
{
    QSlider::showEvent(event);
    Event_Open();
}

void CustomSlider::Event_Open()
{
    if (std::exchange(mOpened, true))
        return;
    InitialValue = value();
    Q_EMIT Open();
}

void CustomSlider::mousePressEvent(QMouseEvent* event)
{
    Changed = false;
    IsDown = true;
    InitialValue = value();
    const QPoint at = event->position().toPoint();
    if (MouseDownHandler && MouseDownHandler(at.x(), at.y())) {
        // Keeps the later moves and the release from QSlider too, as it never saw the press.
        HandleDrag = true;
        event->accept();
        return;
    }
    // Qt tracks the thumb; the timer is the safety net for a release that never reaches us.
    EndTimer->Start(this);
    QSlider::mousePressEvent(event);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt goes first: without tracking, the new value arrives during its release handling, and
    // Changed has to be settled before DoMouseUp reports it.
    if (!HandleDrag)
        QSlider::mouseReleaseEvent(event);
    if (!IsDown)
        return;
    const QPoint at = event->position().toPoint();
    IsDown = false;
    EndTimer->Stop();
    DoMouseUp(at.x(), at.y(), Changed);
    // Cleared only now, because the abort test in DoMouseUp still reads it.
    HandleDrag = false;
}

void CustomSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!IsDown) {
        Q_EMIT MouseMove(at.x(), at.y());
        return;
    }
    if (!buttonIsDown()) {
        IsDown = false;
        EndTimer->Stop();
        DoMouseUp(at.x(), at.y(), Changed);
        return;
    }
    if (!HandleDrag)
        QSlider::mouseMoveEvent(event);
}

void CustomSlider::leaveEvent(QEvent* event)
{
    QSlider::leaveEvent(event);
    if (!IsDown) {
        Q_EMIT MouseExit();
    } else if (!buttonIsDown()) {
        EndTimer->Stop();
        MouseUpAction();
    }
}

void CustomSlider::MouseUpAction()
{
    const QPoint at = mapFromGlobal(QCursor::pos());
    DoMouseUp(at.x(), at.y(), Changed);
}

void CustomSlider::onValueChanged()
{
    if (Updating) {
        Updating = false;
        return;
    }
    // Without tracking, a drag from 5 back to 5 counts as no change; with tracking, any step on
    // the way does.
    if (isRemoteUpdate || !hasTracking())
        Changed = InitialValue != value();
    else
        Changed = true;
    if (Changed)
        Q_EMIT ValueChanged();
}

void CustomSlider::DoMouseUp(int x, int y, bool changed)
{
    inControlRect = x >= 0 && x < width() && y >= 0 && y < height();
    // With AllowAbort, a tracked drag from 3 to 8 released outside the control goes back to 3 and
    // raises ValueChanged, but not MouseUp.
    const bool abort = hasTracking() && AllowAbort && !inControlRect && !isRemoteUpdate && !HandleDrag &&
                       value() != InitialValue;
    if (abort) {
        Updating = true;
        setValue(InitialValue);
        Changed = false;
        Q_EMIT ValueChanged();
        IsDown = false;
        return;
    }
    IsDown = false;
    HandleDrag = false;
    Q_EMIT MouseUp(x, y, changed);
}

void CustomSlider::Set(int newValue)
{
    if (newValue == value())
        return;
    Updating = true;
    InitialValue = newValue;
    setValue(newValue);
    // setValue may clamp to the current value and signal nothing; a flag left set would swallow
    // the user's next change.
    Updating = false;
}

void CustomSlider::RemoteUpdate(int newValue)
{
    if (newValue == value())
        return;
    // Has to cover DoMouseUp as well: the position is outside, and without the flag the abort test
    // could undo the new value.
    const FlagGuard remote(isRemoteUpdate, true);
    setValue(newValue);
    DoMouseUp(remotePosition, remotePosition, true);
}
