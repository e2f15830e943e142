#pragma once

#include <QObject>

class QWidget;

// A window opened while another program has the keyboard is shown without taking it, and asks for the
// writer's attention the desktop's way once it stands; its later shows take the keyboard again.
class AttentionOnShow : public QObject
{
    Q_OBJECT

public:
    // Readies the window's next show; a window readied again before it shows asks once.
    static void askAtNextShow(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AttentionOnShow(QWidget& window);

    void shown();
};
