/*
 * Copies key events that reach the window while it has the focus itself and the resize timer is in
 * single mode, then replays them in order when that timer fires.
 */
#include "mainwindow/shell/HeldKeys.h"

#include "platform/FailureBoundary.h"
#include "platform/KeyReplay.h"
#include "platform/WindowTimer.h"

#include <QApplication>
#include <QWidget>

#include <utility>

namespace {

bool isKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

} // namespace

HeldKeys::HeldKeys(QWidget& window, WindowTimer& resized)
    : FailureGuarded(&window), mWindow(window), mResized(resized), mReplay(new KeyReplay(window))
{
    window.installEventFilter(this);
    connect(&resized, &QTimer::timeout, this, FailureBoundary::slot(this, &HeldKeys::giveBack));
}

// A shortcut's key is held with the others: its override is taken here, so that the key itself follows.
bool HeldKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (watched != &mWindow || !resizing())
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!isKey(*event))
        return false;
    // Qt's event does not outlive its delivery, so the list owns a clone.
    mKeys.emplace_back(static_cast<QKeyEvent*>(event)->clone());
    return true;
}

bool HeldKeys::resizing() const
{
    return QApplication::focusWidget() == &mWindow && mResized.mode() == WindowTimer::Mode::Single;
}

void HeldKeys::giveBack()
{
    // Emptied before the test below, so keys that find no taker are gone and cannot turn up after
    // a later resize.
    const std::vector<std::unique_ptr<QKeyEvent>> keys = std::exchange(mKeys, {});
    QWidget* focus = QApplication::focusWidget();
    // Focus in a separate dialog counts as none, since isAncestorOf stops at a window's edge.
    if (keys.empty() || !focus || !mWindow.isAncestorOf(focus))
        return;
    for (const auto& key : keys)
        mReplay->add(*key);
}
