/*
 * Runs window commands by name from a timer, after the handler that asked for them has returned. A
 * name is posted through runGlitchTimer, or through runExport together with a job; when the timer
 * fires, the name is looked up in a static table and run calls the routine its entry holds. There
 * is one slot for the name and one for the job, so a later post replaces one that has not run yet.
 * A hold on ClosedWindowKeys can span the wait and is given back when the timer fires or the
 * runner is destroyed. Many of the routines only pass the call on to one of the window's hosts.
 */
#include "mainwindow/shell/DeferredActionRunner.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsRecent.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/RecentMenuItem.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/PreferencesHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "output/ExportModule.h"
#include "platform/ClosedWindowKeys.h"
#include "platform/FailureTrail.h"
#include "platform/WindowTimer.h"

#include <QComboBox>

#include <algorithm>
#include <span>
#include <utility>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// Turns a ScriptPage method into a plain function over the window, the form runOnPage stores. The
// method is a template argument, so each one gets a function of its own and nothing has to be
// captured.
template <void (ScriptPage::*action)()> void onScriptPage(OutlineWindow& window)
{
    (window.scriptPage().*action)();
}

// The same adapter for methods of the character panel.
template <void (CharacterPanel::*action)()> void onCharacterPanel(OutlineWindow& window)
{
    (window.characterPanel().*action)();
}

} // namespace

// What a deferred action runs: a routine of this part or of one of the window's pages, or an export
// writer.
struct DeferredActionRunner::Entry
{
    // Matched as a whole and by case against GlitchAction.
    const char* name;
    // Each entry sets exactly one of the five pointers. DeferredActionRunner::run calls runExport
    // without testing it when the others are null, so a new entry must not leave all of them
    // empty.
    void (DeferredActionRunner::*run)() = nullptr;
    // An export's, over the job posted with it: a routine of this part, the writer or a page's.
    void (DeferredActionRunner::*runExport)(ExportJob&) = nullptr;
    // For writers that need nothing but the job, neither this runner nor the window.
    void (*write)(ExportJob&) = nullptr;
    // A routine of one of the window's pages.
    void (*runOnPage)(OutlineWindow&) = nullptr;
    void (*exportOnPage)(OutlineWindow&, ExportJob&) = nullptr;
};

DeferredActionRunner::DeferredActionRunner(OutlineWindow& window) : QObject(&window), mWindow(window) {}

// Covers an action that was posted but whose timer never fired: its hold would otherwise outlive
// the runner.
DeferredActionRunner::~DeferredActionRunner()
{
    if (mHoldsKeys)
        ClosedWindowKeys::release();
}

// The action of a command the writer's keys wait for is the command's own doing: they wait for it too.
void DeferredActionRunner::runGlitchTimer(const QString& action)
{
    // A hold is added only when the keys are already held by someone, and only once per runner.
    // Two posts in a row therefore still match the single release later on.
    if (!mHoldsKeys && ClosedWindowKeys::holds()) {
        ClosedWindowKeys::hold();
        mHoldsKeys = true;
    }
    // Replaces the name of an action still waiting, which then does not run. No separate start
    // call follows: setting the period and the mode arms the timer for one firing.
    GlitchAction = action;
    GlitchTimer->setPeriod(1);
    GlitchTimer->setMode(WindowTimer::Mode::Single);
}

// The name alone is not enough, because GlitchAction keeps its value after the action has run; the
// timer must still be active too.
bool DeferredActionRunner::isPending(QLatin1StringView action) const
{
    return GlitchTimer && GlitchTimer->isActive() && GlitchAction == action;
}

void DeferredActionRunner::runExport(const QString& action, std::shared_ptr<ExportJob> job)
{
    // Stored before the timer is armed. The shared pointer keeps the job alive until the export
    // has run, even if the caller lets go of it.
    postedExport = std::move(job);
    runGlitchTimer(action);
}

std::span<const DeferredActionRunner::Entry> DeferredActionRunner::entries()
{
    // Built on the first call and kept until the program ends, so spans and Entry pointers into it
    // stay valid. In the short form the places after the name are run, runExport and write, which
    // is why writers follow two nullptr. Should a name appear twice, the first entry wins.
    static const Entry table[] = {
        {"ProjectInfo", &DeferredActionRunner::showProjectInfo},
        {"Preferences", &DeferredActionRunner::showPrefsWindow},
        {"HeaderFooter", &DeferredActionRunner::showHeaderFooter},
        {"OpenFile", &DeferredActionRunner::openRequestedFile},
        {"NewFile", &DeferredActionRunner::newProjectFile},
        {"PrintPreview", &DeferredActionRunner::showPrintWizard},
        {"closeAC", &DeferredActionRunner::closeAC},
        {"Highlight", &DeferredActionRunner::highlightColourChanged},
        {"Zoom", &DeferredActionRunner::showLastZoom},
        {.name = "characterToolbar", .runOnPage = onCharacterPanel<&CharacterPanel::updateCharacterToolbar>},
        {"ZoomPreview", &DeferredActionRunner::showPreviewZoom},
        {"Reference", nullptr, &DeferredActionRunner::exportReferenceOutline},
        {.name = "ZeruDezeri",
         .exportOnPage = [](OutlineWindow& w, ExportJob& run) { w.zeruDezeriPanel().exportZeruDezeri(run); }},
        {"OutlineTXT", nullptr, nullptr, ExportModule::exportOutlineTXT},
        {"OutlineRTF", nullptr, nullptr, ExportModule::exportOutlineRTF},
        {"OutlineHTML", nullptr, nullptr, ExportModule::exportOutlineHTML},
        {"OutlinePDF", nullptr, nullptr, ExportModule::exportOutlinePDF},
        {"SpotlightTXT", nullptr, nullptr, ExportModule::exportSpotlightTXT},
        {"SpotlightRTF", nullptr, nullptr, ExportModule::exportSpotlightRTF},
        {"SpotlightHTML", nullptr, nullptr, ExportModule::exportSpotlightHTML},
        {"SpotlightPDF", nullptr, nullptr, ExportModule::exportSpotlightPDF},
        {"TasksTXT", nullptr, nullptr, ExportModule::exportTasksTXT},
        {"TasksRTF", nullptr, nullptr, ExportModule::exportTasksRTF},
        {"TasksHTML", nullptr, nullptr, ExportModule::exportTasksHTML},
        {"TasksPDF", nullptr, nullptr, ExportModule::exportTasksPDF},
        {"ProfileTXT", nullptr, nullptr, ExportModule::exportProfileTXT},
        {"ProfileRTF", nullptr, nullptr, ExportModule::exportProfileRTF},
        {"ProfileHTML", nullptr, nullptr, ExportModule::exportProfileHTML},
        {"ProfilePDF", nullptr, nullptr, ExportModule::exportProfilePDF},
        {"ArcTXT", nullptr, nullptr, ExportModule::exportArcTXT},
        {"ArcRTF", nullptr, nullptr, ExportModule::exportArcRTF},
        {"ArcHTML", nullptr, nullptr, ExportModule::exportArcHTML},
        {"ArcPDF", nullptr, nullptr, ExportModule::exportArcPDF},
        {"ScriptFDX", nullptr, nullptr, ExportModule::exportScriptFDX},
        {"ScriptSEX", nullptr, nullptr, ExportModule::exportScriptSEX},
        {"Import", &DeferredActionRunner::importChosenFile},
        {"PasteScript", &DeferredActionRunner::pasteAsScript},
        {.name = "CharacterWizard", .runOnPage = onCharacterPanel<&CharacterPanel::showCharacterWizard>},
        {"parseScript", &DeferredActionRunner::parseSpotlightWindow},
        {"parseScriptExport", &DeferredActionRunner::parseExportSpotlight},
        {"parseScriptPrint", &DeferredActionRunner::parsePrintSpotlight},
        {.name = "PVExpand", .runOnPage = [](OutlineWindow& w) { w.powerViewPanel().expandPowerView(); }},
        {.name = "PVCollapse", .runOnPage = [](OutlineWindow& w) { w.powerViewPanel().collapsePowerView(); }},
        {"WordCount", &DeferredActionRunner::showWordCount},
        {"Spotlight", &DeferredActionRunner::showSpotlight},
        {"GettingStarted", &DeferredActionRunner::showGettingStarted},
        {"autoSave", &DeferredActionRunner::autoSaveNow},
        {"askAutoSave", &DeferredActionRunner::offerAutoSave},
        {.name = "addScriptCharacters", .runOnPage = onCharacterPanel<&CharacterPanel::addScriptCharacters>},
        {.name = "SortAlphabetically",
         .runOnPage =
             [](OutlineWindow& w) {
                 // The panel is told the order by the same text as the entry's name.
                 w.characterPanel().sortCharacters(QStringLiteral("SortAlphabetically"));
             }},
        {.name = "SortSpeechCount",
         .runOnPage =
             [](OutlineWindow& w) { w.characterPanel().sortCharacters(QStringLiteral("SortSpeechCount")); }},
        {"SceneNumbering", &DeferredActionRunner::showPrefsWindow},
        {.name = "sceneNumberLeft", .runOnPage = onScriptPage<&ScriptPage::toggleSceneNumbersLeft>},
        {.name = "sceneNumberRight", .runOnPage = onScriptPage<&ScriptPage::toggleSceneNumbersRight>},
        {.name = "FullScriptMode", .runOnPage = onScriptPage<&ScriptPage::fullScriptModeForScript>},
        {.name = "FullScriptModeScenes", .runOnPage = onScriptPage<&ScriptPage::fullScriptModeForCards>},
        {"ScriptModeOptions", &DeferredActionRunner::showPrefsWindow},
        {.name = "UpdateSceneListCards",
         .runOnPage =
             [](OutlineWindow& window) { window.scriptPage().sceneListPanel().updateSceneListCards(); }},
        {.name = "DeleteSceneCard", .runOnPage = onScriptPage<&ScriptPage::deleteSceneCard>},
        {"OpenClickedFile", &DeferredActionRunner::openClickedFile},
        {"OpenLastProject", &DeferredActionRunner::openLastProject},
    };
    return table;
}

// Gives nullptr for a name that is not in the table. The result points into the static table and
// is not to be deleted.
const DeferredActionRunner::Entry* DeferredActionRunner::find(const QString& name)
{
    const std::span<const Entry> all = entries();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const Entry& action) { return name == QLatin1String(action.name); });
    return found == all.end() ? nullptr : &*found;
}

// Lists the names in table order, straight from the entries, so a new entry shows up here without
// further work.
QStringList DeferredActionRunner::deferredActionNames()
{
    QStringList names;
    for (const Entry& action : entries())
        names << QLatin1String(action.name);
    return names;
}

// The keys waiting for the action wait on while it runs, until it has opened its window or is done.
void DeferredActionRunner::GlitchTimer_Action()
{
    // The new hold is taken before the old one is released, so the keys are never without a hold
    // in between. Clearing the flag first lets an action posted from within this one take its own
    // hold.
    if (std::exchange(mHoldsKeys, false)) {
        ClosedWindowKeys::holdForTheQueuedCommand();
        ClosedWindowKeys::release();
    }
    // A name without an entry ends quietly here, after the keys have been dealt with.
    const Entry* found = find(GlitchAction);
    if (!found)
        return;
    try {
        run(*found);
    } catch (RuntimeException& failure) {
        // Adds the action's name on a new line of the message. The exception is caught by
        // reference and thrown on as the same object, so the addition travels with it.
        failure.Message += QChar(13) + QStringLiteral("OutlineWindow.G-Timer: ") + GlitchAction;
        throw;
    }
}

// Actions without a job are handled first and return, so they leave postedExport untouched.
void DeferredActionRunner::run(const Entry& action)
{
    if (action.run) {
        (this->*action.run)();
        return;
    }
    if (action.runOnPage) {
        action.runOnPage(mWindow);
        return;
    }
    // An export runs the job posted with it once; a later export posts its own.
    const std::shared_ptr<ExportJob> job = std::exchange(postedExport, nullptr);
    // The slot was emptied before the export starts, so a job posted while this one runs stays for
    // its own turn. An export name posted without a job raises an error here instead of reaching a
    // writer with a null job.
    if (!job)
        throw RuntimeException::nilObject(QStringLiteral("No export job was posted with ") + GlitchAction);
    if (action.write)
        action.write(*job);
    else if (action.exportOnPage)
        action.exportOnPage(mWindow, *job);
    else
        (this->*action.runExport)(*job);
}

void DeferredActionRunner::openRequestedFile()
{
    // Both values are read when the timer fires, not when the action is posted, so whoever posts
    // "OpenFile" must set them before and leave them until then.
    mWindow.upperLayers().projectFile().openOutline(Methods::FiletoLoad, Methods::FileCall);
}

void DeferredActionRunner::showPrintWizard()
{
    // The main window is made visible before the print window is asked for.
    mWindow.show();
    mWindow.upperLayers().outputDialogs().showPrintWindow();
}

// Shared by "Preferences", "SceneNumbering" and "ScriptModeOptions"; the name that was posted is
// still in GlitchAction while this runs.
void DeferredActionRunner::showPrefsWindow()
{
    mWindow.upperLayers().preferences().showPrefsWindow();
}

void DeferredActionRunner::showProjectInfo()
{
    mWindow.upperLayers().dialogs().showProjectWindow();
}

void DeferredActionRunner::showHeaderFooter()
{
    mWindow.upperLayers().dialogs().showHFWindow();
}

void DeferredActionRunner::showWordCount()
{
    mWindow.upperLayers().dialogs().wordStats();
}

void DeferredActionRunner::showPreviewZoom()
{
    mWindow.upperLayers().outputDialogs().showPreviewZoom();
}

void DeferredActionRunner::showSpotlight()
{
    mWindow.upperLayers().outputDialogs().showSpotlightWindow();
}

void DeferredActionRunner::parseSpotlightWindow()
{
    mWindow.upperLayers().outputDialogs().parseSpotlightWindow();
}

void DeferredActionRunner::parseExportSpotlight()
{
    mWindow.upperLayers().outputDialogs().parseExportSpotlight();
}

void DeferredActionRunner::parsePrintSpotlight()
{
    mWindow.upperLayers().outputDialogs().parsePrintSpotlight();
}

void DeferredActionRunner::newProjectFile()
{
    mWindow.upperLayers().projectFile().newFile();
}

void DeferredActionRunner::exportReferenceOutline(ExportJob& run)
{
    mWindow.upperLayers().projectFile().exportReference(run);
}

// Belongs to "askAutoSave" and calls autoSave, whereas "autoSave" runs autoSaveNow, which calls
// autoSaveFile.
void DeferredActionRunner::offerAutoSave()
{
    mWindow.upperLayers().projectFile().autoSave();
}

void DeferredActionRunner::importChosenFile()
{
    mWindow.upperLayers().imports().import();
}

void DeferredActionRunner::closeAC()
{
    CanvasFieldGlobals::closeAC();
}

void DeferredActionRunner::pasteAsScript()
{
    mWindow.scriptPage().ScriptField->pasteScript();
}

void DeferredActionRunner::highlightColourChanged()
{
    // The toolbar may be absent; the zoom box is set back in either case.
    if (auto* bar = mWindow.bottomToolbar) {
        bar->setButtonColor(QStringLiteral("highlight"), prefs().GetColor(QStringLiteral("HighlightColor")),
                            false);
        bar->Update();
    }
    showLastZoom();
}

// ScriptPage updates lastZoom along with the zoom, so this replaces box text that never became the
// zoom.
void DeferredActionRunner::showLastZoom()
{
    mWindow.commandSurface().ZoomMenu->setCurrentText(mWindow.commandSurface().lastZoom);
}

void DeferredActionRunner::showGettingStarted()
{
    mWindow.upperLayers().dialogs().showGettingStarted();
}

void DeferredActionRunner::autoSaveNow()
{
    // Saving comes first because the preference tested below can change during it. If it is off by
    // then, the timer is not set to repeat.
    mWindow.upperLayers().projectFile().autoSaveFile();
    // The prompt's "Turn off Auto-Save" has cleared the preference by now.
    if (prefs().GetBoolean(QStringLiteral("AutoSave")))
        mWindow.AutoSaveTimer->setMode(WindowTimer::Mode::Multiple);
}

// The file is taken as it opens: one the desktop hands over later is left for an open of its own.
void DeferredActionRunner::openClickedFile()
{
    // The exchange leaves ClickedFile empty, so running the action again without a new file opens
    // nothing.
    if (const FolderItem file = std::exchange(Methods::ClickedFile, {}))
        mWindow.upperLayers().projectFile().openOutline(file, QStringLiteral("ClickedFile"));
}

void DeferredActionRunner::openLastProject()
{
    if (Methods::Recents.isEmpty())
        return;
    // The first recent entry is resolved from its saved data. If that gives no file, or the file
    // no longer exists, nothing is opened and no message is shown here.
    const FolderItem last = FolderItem::fromSaveInfo(Methods::Recents.first()->SaveInfo);
    // Opened with the same "ClickedFile" argument as a file from the desktop.
    if (last && last.Exists())
        mWindow.upperLayers().projectFile().openOutline(last, QStringLiteral("ClickedFile"));
}
