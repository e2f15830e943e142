#pragma once

#include "undo/UndoWindow.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

class CanvasField;
class FirstPageField;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class Ruler;

// The "Headers & Footers" dialog: a styled one-line header and footer field, each under its own margin
// ruler, on each of the Script, Outline and Notes tabs, with the script's show and first-page switches.
// Every opening loads the stored settings afresh; OK stores the whole dialog and gives the script field
// its header and footer, while a ruler stores its margin as soon as a marker is released.
//
// Sources by concern: HFWindow.cpp (controls and wiring), HFWindowLifecycle.cpp (opening, tabs, OK,
// closing), HFWindowSettings.cpp (loading and storing), HFWindowFit.cpp (width checks, messages, menu
// commands), HFWindowFields.cpp (field, ruler and check box handlers).
class HFWindow : public UndoWindow
{
    Q_OBJECT

public:
    HFWindow();
    ~HFWindow() override;

    // The open dialog, or a new one built and opened (its open sequence run, not yet shown).
    static HFWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    static constexpr int contentWidth = 698;
    static constexpr int contentHeight = 394;
    static constexpr int scriptTab = 0, outlineTab = 1, notesTab = 2;
    // Letters a placeholder is inserted only whole within: the fields' own limit.
    static constexpr int fieldLimit = 150;

    // One header or footer: its ruler above its field, the tab it sits on and its margin keys.
    struct Group
    {
        QString prefix; // "ScriptH", "OutlineF", ...
        int tab = 0;
        Ruler* ruler = nullptr;
        CanvasField* field = nullptr;
        CanvasField* partner = nullptr;
    };
    // In the order the settings visit them: OutlineH, OutlineF, ScriptH, ScriptF, NotesH, NotesF.
    const std::array<Group, 6>& groups() const { return mGroups; }
    const Group* groupOf(const CanvasField* field) const;
    const Group* groupOf(const Ruler* ruler) const;

    // --- the controls, in creation order ---
    QTabWidget* HFTabPanel = nullptr;
    Ruler* ScriptHRuler = nullptr;
    CanvasField* ScriptHField = nullptr;
    QCheckBox* ScriptShowHCheckbox = nullptr;
    QCheckBox* ScriptHFirstPageCheckbox = nullptr;
    Ruler* ScriptFRuler = nullptr;
    CanvasField* ScriptFField = nullptr;
    QCheckBox* ScriptShowFCheckbox = nullptr;
    QCheckBox* ScriptFFirstPageCheckbox = nullptr;
    QLabel* StaticText2 = nullptr;
    FirstPageField* ScriptFirstPageField = nullptr;
    Ruler* OutlineHRuler = nullptr;
    CanvasField* OutlineHField = nullptr;
    Ruler* OutlineFRuler = nullptr;
    CanvasField* OutlineFField = nullptr;
    QCheckBox* outlineMarginsCheckbox = nullptr;
    Ruler* NotesHRuler = nullptr;
    CanvasField* NotesHField = nullptr;
    Ruler* NotesFRuler = nullptr;
    CanvasField* NotesFField = nullptr;
    QCheckBox* notesMarginsCheckbox = nullptr;
    QLabel* HelpText = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OKButton = nullptr;

    // The header or footer field that last got the focus.
    QPointer<CanvasField> CurrentField;

    // --- handlers ---
    void HFTabPanel_GotFocus();
    void HFTabPanel_Change();
    void Ruler_MovedLeftTab(Ruler* ruler, float newPos, float oldPos);
    void Ruler_MovedRightTab(Ruler* ruler, float newPos, float oldPos);
    void Ruler_MouseDrag(Ruler* ruler);
    void Ruler_MouseUp(Ruler* ruler);
    void Ruler_Open(Ruler* ruler);
    void Field_MouseExit();
    void Field_MouseEnter();
    void Field_MenuAction(CanvasField* field, const QString& item);
    void Field_KeyDown(CanvasField* field, const QString& key);
    void Field_GotFocus(CanvasField* field);
    void Field_SetControls(CanvasField* field);
    void ScriptShowHCheckbox_Action();
    void ScriptShowFCheckbox_Action();
    // True refuses the key.
    bool ScriptFirstPageField_KeyDown(const QString& key);
    void outlineMarginsCheckbox_Action();
    void notesMarginsCheckbox_Action();
    void CancelButton_Action();
    void OKButton_Action();

    // --- the dialog's operations ---
    void setFields();
    void saveFields();
    // True when the field's text (less its selection when skipSelection) and the extra text, measured in
    // the caret's typing style, fit between the field's margins on its page.
    bool checkWidth(CanvasField* field, const QString& text, bool skipSelection);
    void reduceFont(CanvasField* field);
    void showMessage(const QString& kind);
    void MenuCall(CanvasField* field, const QString& text);
    // True when the field's text fits the margins a marker release would give; else the marker goes back.
    // A move that is not of the left marker is one of the right marker, whatever isRight says.
    bool checkTabs(CanvasField* field, bool isLeft, bool isRight, int newPos, int oldPos);

    // The placeholder an Insert item stands for; empty for any other text.
    static QString tokenFor(const QString& item);
    // The Insert submenu every field carries.
    static QString insertMenuEntry();

    void endWindow();

protected:
    void Event_Open();
    void Event_Close();
    void AddMenuHandlers();
    void Close() override { endWindow(); }
    void keyPressEvent(QKeyEvent* event) override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void createGroup(int index, const char* prefix, int tab, int top, bool rulerEnabled);
    void createScriptSwitches();
    void createOtherControls();
    void openControls();
    void bindGroup(const Group& group);
    void setTabOrder();
    void placePageControls();
    template <class T> T* add(T* widget, const char* name, int page, const QRect& rect);
    void onClick(QPushButton* button, void (HFWindow::*action)());
    double textWidth(CanvasField* field, bool skipSelection);
    double measure(CanvasField* field, const QString& text);
    void rulerMoved(Ruler* ruler, bool left, float newPos, float oldPos);
    void later(std::function<void()> work);

    struct PageControl
    {
        QWidget* widget;
        int page;
        QRect rect; // window coordinates
    };
    std::vector<PageControl> mPageControls;
    // Which field a tab switch focuses, decided as the new page appears: the switch itself moves the
    // focus onto the page before the panel reports the change.
    CanvasField* tabTarget(int tab) const;
    QPointer<CanvasField> mSwitchTarget;
    std::array<Group, 6> mGroups;
    QWidget* mContent = nullptr;
    bool mOpenRun = false;
    bool mClosed = false;
};
