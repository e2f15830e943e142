#pragma once

#include "undo/UndoWindow.h"

#include <array>

class CanvasField;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The "Mores & Continueds" dialog: whether a speech or a scene that a page break splits is marked at the
// bottom and at the top of the page, with which labels, and whether scene continuations are numbered.
// The controls are the working copy; OK stores them, marks the project modified when a value changed and
// gives them to the script field.
class MoreWindow : public UndoWindow
{
    Q_OBJECT

public:
    MoreWindow();
    ~MoreWindow() override;

    // The open dialog, or a new one built and opened (its open sequence run, not yet shown).
    static MoreWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    static constexpr int labelLimit = 14;

    QLabel* StaticText1 = nullptr;
    QFrame* Separator1 = nullptr;
    QCheckBox* DPageBottomCheckbox = nullptr;
    QCheckBox* DPageTopCheckbox = nullptr;
    QCheckBox* SPageBottomCheckbox = nullptr;
    QCheckBox* SPageTopCheckbox = nullptr;
    QCheckBox* SContinuedCheckbox = nullptr;
    CanvasField* DBottomField = nullptr;
    CanvasField* DTopField = nullptr;
    CanvasField* SBottomField = nullptr;
    CanvasField* STopField = nullptr;
    QLabel* StaticText2 = nullptr;
    QFrame* Separator2 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;

    void Field_GotFocus(CanvasField* field);
    void Field_KeyDown(CanvasField* field, const QString& key);
    void OKButton_Action();
    void CancelButton_Action();

    void endWindow();

protected:
    void AddMenuHandlers();
    void setValues();
    void savePrefs();
    void updateField();
    void deselect(CanvasField* field);
    void setFonts();

    void Event_Open();
    void Event_Close();
    void Close() override { endWindow(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void openControls();
    std::array<QCheckBox*, 5> switches() const;
    std::array<CanvasField*, 4> labelFields() const;

    QWidget* mContent = nullptr;
    bool mOpenRun = false;
    bool mClosed = false;
};
