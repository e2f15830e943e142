#pragma once

#include <QImage>
#include <QWidget>

// A canvas that shows one picture over its backdrop and reports the mouse and keys to its window.
class picCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit picCanvas(QWidget* parent = nullptr);

    // Only stores the picture; drawPic shows it.
    void setPic(const QImage& picture);
    void drawPic();
    const QImage& myPic() const { return mPic; }

    void setBackdrop(const QImage& backdrop);

Q_SIGNALS:
    void mouseDown();
    void mouseUp();
    void keyDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage mPic;
    QImage mBackdrop;
};
