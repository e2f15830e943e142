#pragma once

#include "platform/DesktopKeyboard.h"
#include "platform/FailureGuarded.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

// The program's own message box: an alert icon, a bold title, an explanation and one or two
// buttons. The caller fills it, shows it modally, reads ButtonPressed and closes it.
class MsgWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    MsgWindow();
    ~MsgWindow() override;

    // The open message box, or a fresh one when none is open.
    static MsgWindow& instance();

    // Shows the window modally over the parent and returns once a button has hidden it; one opening by
    // itself is held back while another program has the keyboard. Tests replace the runner so that nothing
    // blocks.
    void ShowModalWithin(QWidget* parent,
                         DesktopKeyboard::Opening opening = DesktopKeyboard::Opening::byItself);
    using ModalRunner = std::function<void(MsgWindow&)>;
    static void setModalRunner(ModalRunner runner);

    // Closes the window for good; the next instance() is a fresh window.
    void Close();

    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* TitleText;
    QLabel* ExplanationText;
    // Holds ExplanationText at its place, with a scroll bar when it has more lines than the place shows.
    QScrollArea* ExplanationArea;
    QWidget* IconCanvas;

    // "Caution", "Note" or "Stop"; anything else draws no icon.
    QString icon;
    // Set for a message whose every line must be read (the reasons words were lost): the window grows
    // down to show the whole explanation in place of scrolling it.
    bool growsToFit = false;
    // 0 when Button1 closed the window; 1 when Button2, Escape or the window's close box did.
    int ButtonPressed = 0;

    void Button1_Action();
    void Button2_Action();

    // The picture the icon area shows for an icon name; null for none.
    static QPixmap iconPicture(const QString& name);

protected:
    void reject() override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    static ModalRunner& modalRunner();
    void growToFitExplanation();

    DesktopKeyboard::Opening mOpening = DesktopKeyboard::Opening::byItself;
};
