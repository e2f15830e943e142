#pragma once

#include <QString>

class QWidget;
class UndoableListbox;

// What the undoable lists need of the main window, which sits in a higher layer: the main window installs
// its implementation at start-up. Until then every service does nothing (no main window, no follow-up).
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    static MainWindowServices& current();
    // Not owned; nullptr puts the do-nothing services back.
    static void install(MainWindowServices* services);

    virtual bool isMainWindow(const QWidget* window) const { return false; }
    virtual UndoableListbox* CharacterList() const { return nullptr; }
    virtual QString userStructure() const { return {}; }

    virtual void setActiveField(int field) {}
    virtual void focusCharacterField1() {}
    virtual void refreshMenus() {}
    virtual void setCharCanvas() {}
    virtual void setStepChar(const QString& key) {}
    virtual void SaveData() {}
    virtual void setFieldsData(bool powerViewLoaded, bool setCard) {}
    virtual void resetFieldsData() {}
    virtual void setStepCanvas(int step) {}
    virtual void setFieldFocus() {}
    virtual void UpdateListbox() {}
    virtual void updateSlider() {}
    virtual void generateFactorGraph() {}
    virtual void setFactorKey(int factor) {}
    virtual void setPVStructure(const QString& structure) {}
    virtual void setPVCanvasColors() {}
    virtual void setCardCanvasColors() {}
    virtual void collapsePV() {}
    virtual void resumeSpellCheck() {}
    virtual void ShowStatusBar(bool rebuild) {}
    // The script view's switch between step view and full script ("OutlineWindow.setScriptMode"): six
    // switches, then the page the switch is made for (1 the script page, 8 the cards).
    virtual void setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret,
                               bool caretInStep, bool leaveFullScript, int page)
    {}
};
