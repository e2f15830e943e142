#pragma once

#include "undo/MainWindowServices.h"

#include <memory>
#include <utility>

// The main window as the undoable lists and the fields reach it, for the programs of the layers below
// it, which have none: each service answers as the program's own does while no main window is open. A
// test that follows what a replay asks of the main window derives its recorder from the stand-in.
class StandInMainWindowServices : public MainWindowServices
{
public:
    bool isMainWindow(const QWidget*) const override { return false; }
    UndoableListbox* CharacterList() const override { return nullptr; }
    QString userStructure() const override { return {}; }

    void setActiveField(int) override {}
    void focusCharacterField1() override {}
    void refreshMenus() override {}
    void setCharCanvas() override {}
    void setStepChar(const QString&) override {}
    void SaveData() override {}
    void setFieldsData(bool, bool) override {}
    void resetFieldsData() override {}
    void setStepCanvas(int) override {}
    void setFieldFocus() override {}
    void UpdateListbox() override {}
    void updateSlider() override {}
    void generateFactorGraph() override {}
    void setFactorKey(int) override {}
    void setPVStructure(const QString&) override {}
    void setPVCanvasColors() override {}
    void setCardCanvasColors() override {}
    void collapsePV() override {}
    void resumeSpellCheck() override {}
    void ShowStatusBar(bool) override {}
    void setScriptMode(bool, bool, bool, bool, bool, bool, int) override {}
    void replayScriptModeChange(int) override {}

    // Installs the stand-in for the rest of the program.
    static void provide() { install(std::make_unique<StandInMainWindowServices>()); }
};

// A test's recorder in the stand-in's place for the life of this object; the stand-in comes back after.
template <class Recorder> class RecordedMainWindow
{
public:
    template <class... Arguments> explicit RecordedMainWindow(Arguments&&... arguments)
    {
        auto recorder = std::make_unique<Recorder>(std::forward<Arguments>(arguments)...);
        mRecorder = recorder.get();
        MainWindowServices::install(std::move(recorder));
    }
    ~RecordedMainWindow() { StandInMainWindowServices::provide(); }
    RecordedMainWindow(const RecordedMainWindow&) = delete;
    RecordedMainWindow& operator=(const RecordedMainWindow&) = delete;

    Recorder& operator*() const { return *mRecorder; }
    Recorder* operator->() const { return mRecorder; }

private:
    Recorder* mRecorder;
};
