#pragma once

#include "platform/InstalledInterface.h"

#include <QString>

class QWidget;
class UndoableListbox;

// What the undoable lists and the fields need of the main window, which sits in a higher layer: that
// layer installs its implementation when main() installs it, and says what each service answers while no
// main window is open.
class MainWindowServices : public InstalledInterface<MainWindowServices>
{
public:
    static constexpr const char* interfaceName = "MainWindowServices";
    virtual ~MainWindowServices() = default;

    virtual bool isMainWindow(const QWidget* window) const = 0;
    virtual UndoableListbox* CharacterList() const = 0;
    virtual QString userStructure() const = 0;

    virtual void setActiveField(int field) = 0;
    virtual void focusCharacterField1() = 0;
    virtual void refreshMenus() = 0;
    virtual void setCharCanvas() = 0;
    virtual void setStepChar(const QString& key) = 0;
    virtual void SaveData() = 0;
    virtual void setFieldsData(bool powerViewLoaded, bool setCard) = 0;
    virtual void resetFieldsData() = 0;
    virtual void setStepCanvas(int step) = 0;
    virtual void setFieldFocus() = 0;
    virtual void UpdateListbox() = 0;
    virtual void updateSlider() = 0;
    virtual void generateFactorGraph() = 0;
    virtual void setFactorKey(int factor) = 0;
    virtual void setPVStructure(const QString& structure) = 0;
    virtual void setPVCanvasColors() = 0;
    virtual void setCardCanvasColors() = 0;
    virtual void collapsePV() = 0;
    virtual void resumeSpellCheck() = 0;
    virtual void ShowStatusBar(bool rebuild) = 0;
    // The script view's switch between step view and full script ("OutlineWindow.setScriptMode"): six
    // switches, then the page the switch is made for (1 the script page, 8 the cards).
    virtual void setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret,
                               bool caretInStep, bool leaveFullScript, int page) = 0;
    // The replay of a switch between the views: the other view, built from the steps as they stand (the
    // page as for setScriptMode).
    virtual void replayScriptModeChange(int page) = 0;
};
