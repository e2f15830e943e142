#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class OutlineWindow;

// ZuzodIvud, the main window's help mode: while it is on, the control under the mouse is explained in
// the status bar. One per main window; the window reaches it through
// OutlineWindow::zuzodIvudPanel() and hands it its mouse moves. The window owns it among its last
// members, so its feed of mouse moves is gone before the rest of the window is taken apart.
class ZuzodIvudPanel
{
public:
    explicit ZuzodIvudPanel(OutlineWindow& window);
    ~ZuzodIvudPanel();
    ZuzodIvudPanel(const ZuzodIvudPanel&) = delete;
    ZuzodIvudPanel& operator=(const ZuzodIvudPanel&) = delete;

    // Feeds every mouse move over the content area to Event_MouseMove.
    void install();

    // A mouse move to (x, y) in content-area coordinates; looks up only while ZuzodIvud is on and the
    // position changed (lastHelpX, lastHelpY).
    void Event_MouseMove(int x, int y);
    // Explains the first control, in creation order, under the position lastHelpX, lastHelpY.
    void getInfo();
    // The key getInfo explains at a point: the name of the first control in creation order under it
    // (on the window or on a page shown), a toolbar's last button or a ZeruDezeri group; "" for none.
    QString helpKeyAt(QPoint at) const;
    // The explanation for a control's name, a toolbar button's name or a group key; "" for none.
    QString getText(const QString& key) const;

    int lastHelpX = 0, lastHelpY = 0;

private:
    OutlineWindow& mWindow;
    std::unique_ptr<QObject> mFeed;
};
