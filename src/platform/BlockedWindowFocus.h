#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// The platform passes the keyboard that the desktop gives a window a modal dialog blocks on to the dialog:
// as the blocked window gains the keyboard, and again as it loses it, it asks the desktop to activate the
// dialog. News of either that the writer has overtaken by going to another program would have that request
// take the keyboard back from it, and a window manager that grants every activation hands it to the dialog.
// Such news is kept from the blocked window: its gain is dropped (the server sends its loss after it), its
// loss is told as the dialog's, which the platform takes as the program losing the keyboard, asking for
// nothing.
class BlockedWindowFocus : public QObject, public QAbstractNativeEventFilter
{
public:
    // Watches every window of the application from now on.
    static void install();

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit BlockedWindowFocus(QObject* parent);
};
