#include "mainwindow/OutlineWindow.h"

#include "editor/PowerViewScript.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/cards/StepCards.h"
#include "mainwindow/powerview/PowerViewMenu.h"
#include "mainwindow/powerview/PowerViewStructureStore.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "mainwindow/tasks/StoryTasks.h"
#include "undo/UndoableListbox.h"

// The PowerView list's operations under the names the step loader and the shell call them by, its
// band colours from the structure, and the editor's reading of a script's style string.
void OutlineWindow::installPowerView()
{
    // The structure store, the cards and the story tasks.
    installPowerViewStructure(*this);
    installPowerViewViews(*this);
    installSmartSearch(*this);
    installPowerViewMenu(*this);
    installStepCards(*this);
    installStoryTasks(*this);

    PVCanvas->colorOf = [this](int step) {
        return Methods::getPVColor(*PVListbox, step);
    };
    ListCanvas::readStyle = &PowerViewScript::readBreaks;
    services.set<void, bool>(QStringLiteral("PVCanvas.reset"),
                             std::function<void(bool)>([this](bool redraw) { PVCanvas->reset(redraw); }));
    services.set<void, QString, bool>(QStringLiteral("PVCanvas.addRow"),
                                      std::function<void(QString, bool)>([this](QString text, bool redraw) {
                                          PVCanvas->addRow(text, redraw);
                                      }));
    services.set<void, QString, QString, QString, bool>(
        QStringLiteral("PVCanvas.setFonts"),
        std::function<void(QString, QString, QString, bool)>(
            [this](QString outline, QString script, QString notes, bool refresh) {
                PVCanvas->setFonts(outline, script, notes, refresh);
            }));
    services.set<void>(QStringLiteral("PVCanvas.setColors"),
                       std::function<void()>([this] { PVCanvas->setColors(); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.expandAll"),
        std::function<void(bool)>([this](bool refresh) { PVCanvas->expandAll(refresh); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.collapseAll"),
        std::function<void(bool)>([this](bool refresh) { PVCanvas->collapseAll(refresh); }));
    services.set<void>(QStringLiteral("PVCanvas.resize"),
                       std::function<void()>([this] { PVCanvas->resize(); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.hideResults"),
        std::function<void(bool)>([this](bool update) { PVCanvas->hideResults(update); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.showResults"),
        std::function<void(bool)>([this](bool update) { PVCanvas->showResults(update); }));
    services.set<void, bool>(QStringLiteral("PVCanvas.setRowPics"),
                             std::function<void(bool)>([this](bool show) { PVCanvas->setRowPics(show); }));
    services.set<void>(QStringLiteral("Methods.createPVMenu"),
                       std::function<void()>([this] { createPowerViewMenu(); }));
    services.set<void>(QStringLiteral("Methods.closePVMenu"),
                       std::function<void()>([] { PowerViewMenu::closePVMenu(); }));
}

void OutlineWindow::createPowerViewMenu()
{
    PowerViewMenu::createPVMenu(*this);
}
