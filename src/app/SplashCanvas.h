#pragma once

#include "platform/FailureGuarded.h"

#include <QImage>
#include <QWidget>

// The splash and About window's canvas: one picture over its backdrop, reporting the mouse and keys.
class SplashCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit SplashCanvas(QWidget* parent = nullptr);

    // Only stores the picture; drawPic shows it.
    void setPic(const QImage& picture);
    void drawPic();
    const QImage& myPic() const { return mPic; }

    void setBackdrop(const QImage& backdrop);

Q_SIGNALS:
    void mouseDown();
    void mouseUp();
    void keyDown();
    // After each paint, when the picture has gone to the screen.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage mPic;
    QImage mBackdrop;
};
