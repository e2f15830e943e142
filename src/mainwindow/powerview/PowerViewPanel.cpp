/*
 * Creates the canvas page, fills it from the outline being shown, and moves structures between
 * text and the section list. install needs the controls that createPowerViewPage makes, so it has
 * to run after it. Methods::PVUserView is the shared switch: loadPowerView picks its source list
 * by it, and projectStructure uses it to decide whether the section list or userStructure holds
 * the user's sections. The flag, the list's rows and userStructure therefore have to change
 * together, as PowerViewViews::switchView does.
 */
#include "mainwindow/powerview/PowerViewPanel.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "mainwindow/powerview/PowerViewStructureStore.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "mainwindow/reference/ReferencePanel.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

namespace {

// The PowerView page among the window's control pages, counted from 1.
constexpr int controlPage = 8;

QString structureToRead(OutlineWindow& window, const QString& text)
{
    // The word "default" is matched in any letter case; other text is passed on unchanged as a
    // structure. A section text that is exactly this word therefore cannot be loaded literally.
    if (text.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0)
        return text;
    return Methods::defaultPVStructure(App::instance().prefs(), [&window](const QString& path) {
        return window.upperLayers().dialogs().loadTemplate(path);
    });
}

} // namespace

PowerViewPanel::PowerViewPanel(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void PowerViewPanel::createPowerViewPage()
{
    OutlineControls& controls = mWindow.outlineControls();
    PVCanvas = controls.make<ListCanvas>("PVCanvas", {0, 79, 535, 421}, Lock::Left | Lock::Top | Lock::Right,
                                         controlPage, 69);
    PVCanvas->Hierarchical = true;
    PVCanvas->setFocusPolicy(Qt::ClickFocus);
    controls.recordBinding(PVCanvas, "MouseEnter");
    controls.recordBinding(PVCanvas, "MouseDown");
    controls.recordBinding(PVCanvas, "GotFocus");
    controls.recordBinding(PVCanvas, "setControls");
    PVScrollbar = controls.makeScrollbar<ListScrollbar>("PVScrollbar", {535, 79, 16, 421},
                                                        Lock::Top | Lock::Right, controlPage, 70, 1, 20);
}

void PowerViewPanel::install()
{
    connect(PVCanvas, &ListCanvas::setControls, this, [this] { PVCanvas->myScrollbar = PVScrollbar; });
    installPowerViewStructure(mWindow);
    installPowerViewViews(mWindow);
    // The colour is looked up at the moment the canvas asks, from whatever sections the list then
    // holds, so a swapped structure needs no new connection.
    PVCanvas->colorOf = [this](int step) { return Methods::getPVColor(*mWindow.PVListbox, step); };
}

void PowerViewPanel::setPVStructure(const QString& text)
{
    Methods::readPVStructure(*mWindow.PVListbox, structureToRead(mWindow, text));
}

QString PowerViewPanel::projectStructure() const
{
    // While the reference outline is shown the list holds its sections, so writing the list would
    // save the wrong structure. userStructure was filled from the list before those rows were
    // replaced.
    return Methods::PVUserView ? Methods::getPVStructure(*mWindow.PVListbox) : userStructure;
}

void PowerViewPanel::loadPowerView()
{
    using namespace StepRow;
    const bool userView = Methods::PVUserView;
    // noPVUpdate works once: it skips the repeated search for this fill and is cleared, while the
    // rows below are still refilled.
    if (Methods::noPVUpdate) {
        Methods::noPVUpdate = false;
    } else if (Methods::showSmartSearch &&
               Methods::smartView == QLatin1String(userView ? "User" : "Reference") &&
               !Methods::lastSmartValue.isEmpty() && PVCanvas->viewIndex == Methods::smartViewIndex) {
        // Search results are row numbers, so they are computed anew before the rows are. This
        // happens when the last search belongs to the outline and view index now shown.
        SmartSearch::smartSearch(mWindow, Methods::lastSmartValue, Methods::smartWholeWord,
                                 Methods::smartMatchCase, Methods::smartLocale, userView,
                                 QStringLiteral("setFieldsData"));
        // The repeat empties lastSmartValue when the word no longer matches, and results mode then
        // has nothing to show, so it is ended here.
        if (Methods::lastSmartValue.isEmpty()) {
            PVCanvas->hideResults(false);
            Methods::showSmartSearch = false;
        }
    }
    // The view index is put back after reset, so a refill leaves the user in the same view
    // whatever reset does to it.
    const int view = PVCanvas->viewIndex;
    PVCanvas->reset(false);
    PVCanvas->viewIndex = view;

    const Listbox& list =
        userView ? static_cast<const Listbox&>(*mWindow.OutlineList) : *mWindow.ReferenceList;
    const ReferencePanel& reference = mWindow.referencePanel();
    PVCanvas->setFonts(userView ? mWindow.stepFields().TitleField->TextFont : reference.RefOFont,
                       userView ? mWindow.scriptPage().ScriptField->TextFont : reference.RefSFont,
                       mWindow.stepFields().NotesField->TextFont, false);
    const QChar tab(9);
    const int count = list.ListCount();
    for (int i = 0; i < count; ++i) {
        // The reference outline keeps its script in columns 5 and 6 and has no notes.
        const QString script = userView ? list.Cell(i, Script) : list.Cell(i, 5);
        const QString notes = userView ? list.Cell(i, Notes) : QString();
        const QString scriptStyle = userView ? list.Cell(i, ScriptStyle) : list.Cell(i, 6);
        // Five Tab-separated fields make a row: a first step titled "Aim" begins "1. Aim", then
        // content, script, notes and script style. Empty fields keep their Tab, so the script
        // style stays fifth for the reference outline too.
        const QString rowText = QString::number(i + 1) + QStringLiteral(". ") + list.Cell(i, Title) + tab +
                                list.Cell(i, Content) + tab + script + tab + notes + tab + scriptStyle;
        PVCanvas->addRow(rowText, false);
    }
    PVCanvas->ListIndex = list.ListIndex();
    PVCanvas->setColors();
}

void PowerViewPanel::expandPowerView()
{
    PVCanvas->expandAll(true);
}

void PowerViewPanel::collapsePowerView()
{
    PVCanvas->collapseAll(true);
}
