#include "project/NewProject.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "project/FactorPanel.h"
#include "project/MethodsDocumentSettings.h"
#include "project/ProjectFileLock.h"
#include "project/ProjectReset.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QStackedWidget>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

void emptyLists(OutlineWindow& window)
{
    Listbox* const lists[] = {window.OutlineList,
                              window.characterPanel().CharacterList,
                              window.characterPanel().StepCharacterList,
                              window.PVListbox,
                              window.STList,
                              window.scriptPage().sceneListPanel().SceneList};
    for (Listbox* list : lists)
        list->DeleteAllRows();
    for (Listbox* list : lists) {
        list->InvalidateCell(-1, -1);
        list->Refresh();
    }
}

// One step "1." at level 0 of all thirteen factors, and one empty task.
void addFirstRows(OutlineWindow& window)
{
    Methods::Steps = 1;
    Methods::CurrentStep = 1;
    QStringList step(window.OutlineList->ColumnCount());
    step[0] = QStringLiteral("1.");
    window.OutlineList->AddRow(step);
    window.OutlineList->setCell(0, 11, QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
    window.STList->AddRow(QStringList(window.STList->ColumnCount()));
}

void resetDocumentSettings(OutlineWindow& window)
{
    ProjectReset::resetDocumentSettings(window);
    CanvasField& script = *window.scriptPage().ScriptField;
    script.PageView = prefs().GetBoolean(QStringLiteral("PageView"));
    script.options().ShowPageBreak = prefs().GetBoolean(QStringLiteral("ShowPageBreak"));
    script.ScriptFormat = prefs().GetBoolean(QStringLiteral("ScriptMode"));
}

void resetProjectFields(OutlineWindow& window)
{
    for (QString* field : {&Methods::ProjectTitle, &Methods::Author, &Methods::Genre, &Methods::Theme,
                           &Methods::Logline, &Methods::Copyright})
        field->clear();
    Methods::CreationDate = Methods::CurrentDate;
    window.setWindowTitle(QStringLiteral("Storyloom - Untitled Project[*]"));
    Methods::CurrentProject = QStringLiteral("Untitled Project");
    window.Document = FolderItem();
    ProjectFileLock::hold(window.Document);
    Methods::AutoSaveNote.clear();
}

void resetCharacters(OutlineWindow& window)
{
    window.characterPanel().CharacterList->DeleteAllRows();
    window.characterPanel().StepCharacterList->DeleteAllRows();
    ProjectReset::resetCharacterState(window);
}

// Everything but the fonts, while the lists' and fields' change handlers stay quiet.
void resetProject(OutlineWindow& window)
{
    const FlagGuard processing(Methods::ProcessingData, true);
    CanvasFieldGlobals::ACOff();
    ProjectReset::closeSearchWindows(window);
    SpellingModule::ignoredList.clear();
    emptyLists(window);
    addFirstRows(window);
    window.storyTaskPanel().CurrentTaskIndex = 0;
    window.stepFields().setStepCanvas(1);
    ProjectReset::emptyFields(window);
    ProjectReset::resetPowerView(window);
    window.stepCardsPanel().CardCanvas->cardsAcross = 3;
    window.stepCardsPanel().CardCanvas->showPVColor = false;
    window.stepCardsPanel().CardCanvas->reset(true);
    resetDocumentSettings(window);
    {
        const FlagGuard selecting(Methods::IndexChange, true);
        window.ElementMenu->setCurrentIndex(1);
    }
    CanvasFieldGlobals::resetAC();
    CanvasFieldGlobals::ACColor = prefs().GetColor(QStringLiteral("ACColor"));
    resetProjectFields(window);
    resetCharacters(window);
    window.resetTitleStyles();
    window.scriptPage().updateZoom(true, true);
    window.titlePagePanel().setTitlePage(QString());
    window.OutlineList->setListIndex(0);
    window.STList->setListIndex(0);
    FactorPanel::reset(window);
    if (prefs().GetBoolean(QStringLiteral("ResetHeaders")))
        Methods::setHFPrefs(window, false);
}

} // namespace

namespace NewProject {

void NewFile(OutlineWindow& window)
{
    withTrail("OutlineWindow.NewFile", [&] {
        resetProject(window);
        window.setFonts(QString());
        window.TabsPanel->setCurrentIndex(0);
        window.ListPanel->setCurrentIndex(0);
        // The resets leave the keyboard on whichever field took it last, which may stand on a page now
        // hidden: the writer types on into the new project's first step, as after Open.
        window.focusMainField();
        window.commandSurface().updateStyleTB(window.stepFields().TitleField);
        window.resetFieldsData();
        Methods::ProjectModified = false;
        window.dropHeldAutoSave();
        window.ResetUndo();
        Methods::setProxyIcon(true);
        // The outline page may have been shown already, so no page change rebuilds the status bar: it
        // would go on naming the old project's step.
        Methods::ShowStatusBar(true);
    });
}

} // namespace NewProject
