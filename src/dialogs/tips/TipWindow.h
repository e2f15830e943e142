#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

class Canvas;
class QCheckBox;
class QLabel;
class QPushButton;

// The tip of the day: one tip at a time, paged forward and back through Methods::tipArray with wrap-around.
// "Tip#" remembers the tip on show, so every opening (in this run or a later one) goes on with a further
// tip; "Tips" is the check box that lets the first added step of a run open the window.
class TipWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    TipWindow();
    ~TipWindow() override;

    // The open window, or a new one that has run its opening (it needs at least one tip).
    static TipWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    int tipCount = 0;
    int currentTip = 0;

    QWidget* RoundRectangle1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* tipInfo = nullptr;
    QCheckBox* startupCheckbox = nullptr;
    QPushButton* closePushButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* nextButton = nullptr;

    void showTips();
    void nextButton_Action();
    void backButton_Action();
    void closePushButton_Action();

protected:
    void done(int result) override;

private:
    void Layout();
    void CreateControls();
    QPushButton* makeButton(const QString& caption, const QRect& rect);
    void Event_Open();
    void Event_Close();

    bool mClosed = false;
};
