#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>
#include <QStringList>

class CanvasField;
class MarginField;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class UpDownArrows;
class WindowTimer;

// The "Page Setup" dialog: the script's four page margins in inches and its paper size. OK stores them
// and gives the script, reference and title page fields the new page; the project is marked modified
// when a value changed. A plain window: its margin fields keep no undo history.
//
// Sources by concern: LayoutWindow.cpp (controls, opening, buttons, closing), LayoutWindowMargins.cpp
// (stepping, key filter, formatting and range check of the margin fields).
class LayoutWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    LayoutWindow();
    ~LayoutWindow() override;

    // The open dialog; a closed one is replaced by a fresh instance that loads the preferences again.
    static LayoutWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    // The eighths of an inch from a quarter to two and a half: the steps of the arrows and the bounds.
    static const QStringList& marginSteps();

    MarginField* TMField = nullptr;
    MarginField* BMField = nullptr;
    MarginField* LMField = nullptr;
    MarginField* RMField = nullptr;
    UpDownArrows* TMArrows = nullptr;
    UpDownArrows* BMArrows = nullptr;
    UpDownArrows* LMArrows = nullptr;
    UpDownArrows* RMArrows = nullptr;
    QRadioButton* USRadioButton = nullptr;
    QRadioButton* UKRadioButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QFrame* Separator1 = nullptr;
    QFrame* Separator2 = nullptr;
    WindowTimer* selectionTimer = nullptr;

    QStringList MarginArray;
    bool MouseDown = false;
    CanvasField* marginField = nullptr;

    // Handlers, as the controls raise them.
    void OKButton_Action();
    void CancelButton_Action();
    void ResetButton_Action();
    void RadioButton_GotFocus();
    void Field_GotFocus(CanvasField* field);
    void Field_LostFocus();
    bool Field_KeyNotValid(CanvasField* field, const QString& key);
    void selectionTimer_Action();
    bool Event_KeyDown(const QString& key);

    void IncreaseValue(CanvasField* field);
    void DecreaseValue(CanvasField* field);
    bool Valid();
    void FormatFields(CanvasField* field);
    bool ValidKey(CanvasField* field, const QString& key);

    // The one way the dialog ends, whichever way it was closed.
    void endWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void createMargins();
    void createPaperSize();
    void createButtons();
    MarginField* makeMarginField(const char* name, int top);
    void bindHandlers();
    void bindMarginField(MarginField* field, UpDownArrows* arrows);
    void setTabOrder();
    void Event_Open();
    void Event_Close();
    void afterClick(void (LayoutWindow::*action)());
    bool storeValues();
    void applyPage();
    QList<MarginField*> marginFields() const;

    bool mOpenRun = false;
    bool mClosed = false;
    // The focus of a margin field goes and comes with the dialog's activation: the desktop taking the
    // keyboard away and handing it back (as a window manager does while it maps the dialog) is no entry
    // into the field, and must not format the fields over the selected value.
    bool mFocusWithActivation = false;
};
