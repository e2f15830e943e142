#include "app/SplashKeys.h"

#include "platform/KeyReplay.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

SplashKeys::SplashKeys(QWidget& main, std::vector<std::unique_ptr<QKeyEvent>> keys)
    : FailureGuarded(&main), mMain(main), mKeys(std::move(keys)), mReplay(new KeyReplay(main))
{
    qApp->installEventFilter(this);
}

void SplashKeys::add(const QKeyEvent& key)
{
    if (mGiven)
        mReplay->add(key);
    else
        mKeys.emplace_back(key.clone());
}

// The held keys go to a control of the window once the window is active and one has its keyboard: while
// the window lays itself out as it shows, it holds the keyboard itself. A key the desktop gives the window
// before them waits behind them; the replay holds back those that come while they are given.
bool SplashKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // The keys given on are the program's own, not the desktop's.
        if (event->spontaneous() && isMainWindows(*watched))
            return holdsBack(static_cast<QKeyEvent&>(*event));
        break;
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        if (isMainWindows(*watched))
            QMetaObject::invokeMethod(this, &SplashKeys::handOverOnceAControlHasTheKeyboard,
                                      Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return FailureGuarded::guardedEventFilter(watched, event);
}

bool SplashKeys::isMainWindows(const QObject& watched) const
{
    if (watched.isWindowType())
        return &watched == mMain.windowHandle();
    return watched.isWidgetType() && static_cast<const QWidget&>(watched).window() == &mMain;
}

// A shortcut waits with its key, which follows its override: the shortcut acts in the key's turn.
bool SplashKeys::holdsBack(QKeyEvent& key)
{
    if (mKeys.empty())
        return false;
    if (key.type() != QEvent::ShortcutOverride)
        add(key);
    key.accept();
    return true;
}

void SplashKeys::handOverOnceAControlHasTheKeyboard()
{
    const QWidget* control = mMain.focusWidget();
    if (mGiven || QApplication::activeWindow() != &mMain || !control || control == &mMain)
        return;
    mGiven = true;
    qApp->removeEventFilter(this);
    for (const std::unique_ptr<QKeyEvent>& key : std::exchange(mKeys, {}))
        mReplay->add(*key);
}
