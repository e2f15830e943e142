#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

#include <memory>

class Picture;

// A canvas that holds one picture and paints it at its top-left corner before the owner draws over it
// in Paint. Every mouse press is claimed, so the owner always gets the matching MouseUp.
class picCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit picCanvas(QWidget* parent = nullptr);

    // Shared with whoever made it; nullptr shows no picture. Takes effect at the next paint or drawPic.
    void setPic(std::shared_ptr<Picture> pic);
    // Shows the picture now.
    void drawPic();
    // Runs the opening once (the framework does it when the canvas first shows).
    void Event_Open();

    std::shared_ptr<Picture> myPic;

Q_SIGNALS:
    void Open();
    void Paint(QPainter& g);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);

protected:
    // Draws myPic uncropped at (0, 0); subclasses draw themselves here instead.
    virtual void drawPicture(QPainter& g);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mOpened = false;
};
