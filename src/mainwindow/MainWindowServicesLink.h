#pragma once

#include "undo/MainWindowServices.h"

class OutlineWindow;

// The main window as the undoable lists and the fields reach it while they record and replay. A window is
// attached from the start of its construction to the start of its destructor; while none is, each
// service answers as no main window would: it is not the window asked about, has no character list and
// no structure of its own, and does nothing.
class MainWindowServicesLink final : public MainWindowServices
{
public:
    static void attach(OutlineWindow* window);
    static void detach(const OutlineWindow* window);

    bool isMainWindow(const QWidget* window) const override;
    UndoableListbox* CharacterList() const override;
    QString userStructure() const override;

    void setActiveField(int field) override;
    void focusCharacterField1() override;
    void refreshMenus() override;
    void setCharCanvas() override;
    void setStepChar(const QString& key) override;
    void SaveData() override;
    void setFieldsData(bool powerViewLoaded, bool setCard) override;
    void resetFieldsData() override;
    void setStepCanvas(int step) override;
    void setFieldFocus() override;
    void UpdateListbox() override;
    void updateSlider() override;
    void generateFactorGraph() override;
    void setFactorKey(int factor) override;
    void setPVStructure(const QString& structure) override;
    void setPVCanvasColors() override;
    void setCardCanvasColors() override;
    void collapsePV() override;
    void resumeSpellCheck() override;
    void ShowStatusBar(bool rebuild) override;
    void setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret, bool caretInStep,
                       bool leaveFullScript, int page) override;
    void replayScriptModeChange(int page) override;

private:
    // The attached window, or null while there is none.
    static OutlineWindow*& attached();
};
