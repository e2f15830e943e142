#pragma once

#include "undo/MainWindowServices.h"

class OutlineWindow;

// What the undoable lists reach of the main window, installed while the window exists. The services
// the main window's later parts carry out stay the base's until those parts come.
class OutlineWindowServices : public MainWindowServices
{
public:
    explicit OutlineWindowServices(OutlineWindow& window);
    ~OutlineWindowServices() override;

    bool isMainWindow(const QWidget* window) const override;
    UndoableListbox* CharacterList() const override;
    QString userStructure() const override;
    void setActiveField(int field) override;
    void SaveData() override;
    void refreshMenus() override;
    void generateFactorGraph() override;

private:
    OutlineWindow& mWindow;
};
