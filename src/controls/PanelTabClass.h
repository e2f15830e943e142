#pragma once

#include "controls/pTabClass.h"
#include "platform/FailureGuarded.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class Picture;

// A self-drawn row of tabs, each bound to a page of a page panel: a click selects the tab under the mouse,
// shows its page and redraws the row. The owner fills Tabs in Open; the first drawing places them side by
// side for good.
class PanelTabClass : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit PanelTabClass(QWidget* parent = nullptr);

    pTabClass* inBounds(pTabClass& tab, int x, int y) const;
    void drawTabs();
    // Runs the opening once (the framework does it when the strip first shows).
    void Event_Open();
    void setTab(int index);
    void changeTitle(int index, const QString& text);
    std::shared_ptr<Picture> getImageOff(const QString& text, int size) const;
    std::shared_ptr<Picture> getImageSelected(const QString& text, int size) const;

    std::vector<std::unique_ptr<pTabClass>> Tabs;
    bool FirstRun = false;

Q_SIGNALS:
    void Open();
    // At the start of every click, before any page changes.
    void MouseDown();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<Picture> tabImage(const QString& text, int size, const char* background) const;
    void compose();

    bool mOpened = false;
    // What the strip shows, composed by drawTabs.
    QImage mShown;
};
