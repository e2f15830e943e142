/*
 * Declares the adapter that lets undo code drive the main window through the abstract
 * MainWindowServices, without including the window's header. Creating one object makes it the
 * current service and destroying it ends that, so its lifetime decides when the calls below can be
 * made.
 */
#pragma once

#include "undo/MainWindowServices.h"

// A forward declaration is enough, since only a reference is held here; the .cpp includes the full
// class.
class OutlineWindow;

// What the undoable lists reach of the main window while they record and replay, installed while the
// window exists.
class OutlineWindowServices : public MainWindowServices
{
public:
    explicit OutlineWindowServices(OutlineWindow& window);
    ~OutlineWindowServices() override;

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

private:
    // Not owned. It must outlive this object, as the overrides use it without any check.
    OutlineWindow& mWindow;
};
