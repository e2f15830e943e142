#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// A window opened while another program has the keyboard is shown without taking it and, once it stands,
// asks for the writer's attention the desktop's way; it takes keys as soon as the writer comes to it, by a
// click or the desktop's window switcher. Its later shows take the keyboard again.
class HeldBackWindow : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Where the platform has the window manager activate a modal window as it maps it, whatever the window
    // asks, the window refuses focus until it stands, so that the window manager declines that request.
    enum class Mapping
    {
        activatesModalWindows,
        leavesTheKeyboard,
    };

    // Readies the window's next show; a window readied again before it shows is readied once.
    static void holdBackNextShow(QWidget& window, Mapping mapping);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The platform takes a request that the desktop activate the window for the activation itself, its own
    // request as it maps the window too: while the window is held back, only the desktop's focus activates
    // it.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    HeldBackWindow(QWidget& window, Mapping mapping);

    QWidget& window() const;
    void stands();
    void writerCame();
    void acceptsFocus();
    void release();

    const bool mRefusesFocus;
    bool mStands = false;
};
