#pragma once

#include <QObject>

class QWidget;

// On X the platform asks the window manager to activate a modal window as it maps it, whatever the window
// asks. There a window opened while another program has the keyboard takes no focus at all until the
// writer comes back to the program, and is then activated.
class FocusRefusedUntilReturn : public QObject
{
    Q_OBJECT

public:
    // Readies the window's next show; a window readied again before it shows is readied once.
    static void refuseAtNextShow(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusRefusedUntilReturn(QWidget& window);

    QWidget& window() const;
    void shown();
    void takesFocusAgain(bool activate);
};
