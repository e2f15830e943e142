#pragma once

#include "../app/FakeMainWindow.h"
#include "app/App.h"
#include "editor/CanvasField.h"
#include "platform/Listbox.h"

#include <QColor>
#include <QMap>

#include <memory>

// The main window as the print and export gatherers read it: steps, the PowerView list, the script, title
// and title page fields and each step's PowerView colour.
class PrintGatherWindow : public FakeMainWindow
{
public:
    PrintGatherWindow() : structure(new Listbox(&window(), 8))
    {
        script.Event_Open(); // as the main window shows it: the screen resolution is set
    }

    CanvasField* scriptField() override { return &script; }
    CanvasField* titleField() override { return &title; }
    CanvasField* notesField() override { return &notes; }
    CanvasField* titlePageField() override { return &titlePage; }
    Listbox* powerViewList() override { return structure; }
    QColor pvColor(int step) override { return stepColours.value(step, QColor(255, 255, 255)); }

    CanvasField script;
    CanvasField title;
    CanvasField notes;
    CanvasField titlePage;
    Listbox* structure;
    QMap<int, QColor> stepColours;
};

// Installs the window for one test and removes it again.
class InstalledPrintGatherWindow
{
public:
    InstalledPrintGatherWindow()
    {
        auto window = std::make_unique<PrintGatherWindow>();
        mWindow = window.get();
        App::instance().setMainWindowHost(std::move(window));
    }
    ~InstalledPrintGatherWindow() { App::instance().setMainWindowHost(nullptr); }

    InstalledPrintGatherWindow(const InstalledPrintGatherWindow&) = delete;
    InstalledPrintGatherWindow& operator=(const InstalledPrintGatherWindow&) = delete;

    PrintGatherWindow* operator->() const { return mWindow; }

private:
    PrintGatherWindow* mWindow;
};
