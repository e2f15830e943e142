#pragma once

#include "platform/FailureGuarded.h"

#include <QKeyEvent>

#include <memory>
#include <vector>

class KeyReplay;
class QWidget;

// The keys the writer typed before the main window could take them, while the splash showed. They reach
// the control that has the main window's keyboard, in order, once the window has the keyboard, and before
// any key the desktop gives the main window itself; a shortcut among them acts in its turn.
class SplashKeys : public FailureGuarded<QObject>
{
public:
    SplashKeys(QWidget& main, std::vector<std::unique_ptr<QKeyEvent>> keys);

    // A key that still came to the splash: after those held, or straight on once they have been given.
    void add(const QKeyEvent& key);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    bool isMainWindows(const QObject& watched) const;
    bool holdsBack(QKeyEvent& key);
    void handOverOnceAControlHasTheKeyboard();

    QWidget& mMain;
    std::vector<std::unique_ptr<QKeyEvent>> mKeys;
    KeyReplay* mReplay;
    bool mGiven = false;
};
