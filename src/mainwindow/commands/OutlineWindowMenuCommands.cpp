/*
 * Holds the table that ties each menu item name to a gate and a function acting on the main
 * window. Rows either call a host or page directly, or pass an action name to the window's
 * runGlitchTimer through post. Many commands first call SaveData, CanvasFieldGlobals::ACOff or
 * both, so that the dialog or action starts from stored data. The functions share the state in
 * Methods, the preferences and the working canvas field. They do not test Methods::Controls
 * themselves; the gate in each row states that condition.
 */
#include "mainwindow/commands/OutlineWindowMenuCommands.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/HPSocket.h"
#include "app/Methods.h"
#include "app/MethodsHelp.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/SplashWindow.h"
#include "app/UpdateWindow.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/SymbolPaletteLink.h"
#include "platform/FailureTrail.h"
#include "text/SpellingLoader.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

using namespace OutlinePages;

namespace {

using Gate = OutlineWindowMenuCommands::Gate;
using Command = OutlineWindowMenuCommands::Command;

PrefContainer& prefs()
{
    return App::instance().prefs();
}

int shownPage(const OutlineWindow& w)
{
    return w.TabsPanel->currentIndex();
}

// The action is known only by its name, so the string must match what runGlitchTimer expects,
// including its case: the table uses both "sceneNumberLeft" and "SceneNumbering".
void post(OutlineWindow& w, const char* action)
{
    w.runGlitchTimer(QLatin1String(action));
}

// The page is stored before the action is passed on, so the action cannot start ahead of the save.
void storeAndPost(OutlineWindow& w, const char* action)
{
    w.SaveData();
    post(w, action);
}

// The tab numbers used here are 0 for Find, 1 for Go To and 2 for SmartSearch.
void showFind(OutlineWindow& w, int tab)
{
    w.upperLayers().find().showFind(tab);
}

// The pages live at a host kept in the settings; with none set nothing opens. Only web addresses are
// handed on, whatever the settings file holds.
// A command whose address is a setting nobody filled says which setting it needs.
void tellNoAddress(const QString& what, const char* setting)
{
    // The message carries both the setting's key and the full path of the preferences file, so the
    // user can fill it in without searching.
    Methods::showMsgBox(QStringLiteral("No Address Set."), QStringLiteral("No Address Set."),
                        QStringLiteral("Storyloom has no address for ") + what +
                            QStringLiteral(". Set it as \"") + QLatin1String(setting) +
                            QStringLiteral("\" in the preferences file ") +
                            Methods::PreferenceFile.AbsolutePath() + QLatin1Char('.'),
                        0, QStringLiteral("&OK"), &OutlineWindow::instance(), false);
}

void openWebPage(const QString& what, const char* hostSetting, const char* page)
{
    // Trimmed first, so a setting of blanks counts as unset and leads to the message.
    const QString host = prefs().GetString(QLatin1String(hostSetting)).trimmed();
    if (host.isEmpty()) {
        tellNoAddress(what, hostSetting);
        return;
    }
    // A slash is added only when the host lacks one, so both ways of writing the setting lead to
    // the same page.
    const QUrl address(host + (host.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
                       QLatin1String(page));
    // The setting must include its scheme: a bare host name parses with an empty scheme and
    // nothing is opened.
    if (address.isValid() &&
        (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https")))
        CommandSurface::openWebPage(address);
}

// --- File ---

void fileNew(OutlineWindow& w)
{
    withTrail("OutlineWindow.FileNew", [&] { w.requestNewFile(); });
}

// Serves both Save and Save As; askName is true for the latter. ACOff comes first, before the host
// starts to save.
void saveFile(OutlineWindow& w, bool askName)
{
    CanvasFieldGlobals::ACOff();
    w.upperLayers().projectFile().saveFile(askName);
}

// --- Format ---

void setView(OutlineWindow& w, bool pageView)
{
    // The row's gate does not promise a working field, so it is tested here. Choosing the view
    // already shown stops before the preference and the fields are touched.
    if (!CanvasFieldGlobals::WorkingCanvasField || w.scriptPage().ScriptField->PageView == pageView)
        return;
    prefs().PutBoolean(QStringLiteral("PageView"), pageView);
    const QString view = pageView ? QStringLiteral("PageView") : QStringLiteral("PrintWrap");
    // The reference field takes part only while the panel shows its script view; the script and
    // title page fields are switched together, so they stay in the same view.
    if (w.referencePanel().RefScriptView)
        w.referencePanel().RefSceneField->setView(view);
    w.scriptPage().ScriptField->setView(view);
    w.titlePagePanel().TPField->setView(view);
}

// Calls through a member pointer so that line spacing and space before share one path. The working
// field is used without a test, which is why these rows need Gate::ControlsAndField. The values
// are 0, 1 and 2 in row order, so LineSpacing1 passes 0, matching the marks set by
// OutlineWindowMenuRules.
void setFieldFormat(void (CanvasField::*format)(int), int value)
{
    (CanvasFieldGlobals::WorkingCanvasField->*format)(value);
}

// --- Tools ---

void spelling(OutlineWindow& w)
{
    w.SaveData();
    // The wait has to precede the gotDictionary test; otherwise a dictionary still being loaded
    // could be reported as unavailable.
    SpellingLoader::waitForTables();
    if (!Methods::gotDictionary) {
        const QString title = QStringLiteral("Dictionary Unavailable.");
        Methods::showMsgBox(title, title, QStringLiteral("Please contact Storyloom Support."), 0,
                            QStringLiteral("&OK"), &w, false);
        return;
    }
    const int page = shownPage(w);
    // On the reference page there is no target, so a selection there is ignored and the check
    // begins at selectSpellStart. Target and selection are both settled before the spelling window
    // opens, so a change of focus cannot alter them.
    CanvasField* target = page == reference ? nullptr : CanvasFieldGlobals::WorkingCanvasField;
    const bool selection = target && target->TextSelected;
    SpellingHost& spelling = w.upperLayers().spelling();
    spelling.showSpellCheckWindow();
    // A negative result means the page has no matching entry, and the field menu is left as it
    // stands.
    if (const int field = spellFieldFor(page); field >= 0)
        spelling.setSpellFieldMenu(field);
    Methods::SearchStartIndex = w.OutlineList->ListIndex();
    // Without a target the earlier SearchField is kept.
    if (target)
        Methods::SearchField = target;
    // selection can be true only with a target, so SearchField has just been set to the field
    // whose text is read here.
    if (selection)
        spelling.checkSelected(Methods::SearchField->SelText);
    else
        spelling.selectSpellStart();
}

void smartSearch(OutlineWindow& w)
{
    w.SaveData();
    const CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
    // A selection of blanks trims to nothing and is treated like no selection: the search box
    // keeps its earlier text.
    const QString selected = working && working->TextSelected ? working->SelText.trimmed() : QString();
    if (!selected.isEmpty())
        if (CanvasField* search = w.upperLayers().find().smartField()) {
            // Filled and selected before the tab is shown, so the window opens with the text in
            // place.
            search->setText(selected, false);
            search->setSelection(1, int(search->Text().size()), true);
        }
    showFind(w, 2);
}

// --- Options and Help ---

void zuzodIvud(OutlineWindow& w)
{
    // The flag is flipped first and everything after follows its new value: switching off brings
    // the status bar back, and the toolbar button is set from the flag in both directions.
    Methods::HelpOpen = !Methods::HelpOpen;
    if (!Methods::HelpOpen)
        Methods::ShowStatusBar(true);
    w.commandSurface().topToolbar->SelectButton(QStringLiteral("zuzodivud"), Methods::HelpOpen, true);
}

void tipOfTheDay(OutlineWindow& w)
{
    withTrail("OutlineWindow.HelpTipOfTheDay", [&] {
        // With no tips loaded the command does nothing.
        if (!Methods::tipArray.isEmpty())
            w.upperLayers().dialogs().showTipWindow();
    });
}

void checkForUpdate(OutlineWindow& w)
{
    withTrail("OutlineWindow.HelpCheckForUpdate", [&] {
        // Checked before anything is stored or asked, so a user without an update address is not
        // asked to save for nothing.
        if (HPSocket::siteAddress().isEmpty()) {
            tellNoAddress(QStringLiteral("updates"), "updateServer");
            return;
        }
        w.SaveData();
        CanvasFieldGlobals::ACOff();
        // The question is asked only for a modified project; a false answer from saveFirst ends
        // the command before the update window is shown.
        if (Methods::ProjectModified && !w.saveFirst(OutlineWindow::saveFirstQuestion))
            return;
        Methods::showWindow(&UpdateWindow::instance(), true);
    });
}

void about(OutlineWindow& w)
{
    w.SaveData();
    // Set before the window is shown, so code that runs while it opens already sees the flag.
    Methods::About = true;
    Methods::showWindow(&SplashWindow::instance(), false);
}

void setFullScript(OutlineWindow& w, bool full)
{
    // The shown text is kept while the field still holds it in the form it was typed in: one step's
    // script, or the whole script; the switch rebuilds the field from the steps. The view already shown
    // is left as it is: switching it again would record a change of nothing.
    prefs().PutBoolean(QStringLiteral("FullScriptMode"), full);
    // The preference above is written even when this returns, so the stored mode matches the
    // choice whether or not the field had to switch.
    if (w.scriptPage().ScriptField->FullContentMode == full)
        return;
    // The order is essential: the text is stored while FullContentMode still describes its form,
    // then the flag changes, and only then is the rebuild requested. Flipping the flag first would
    // store the old text as if it were in the new form.
    w.SaveData();
    w.scriptPage().ScriptField->FullContentMode = full;
    post(w, "FullScriptMode");
}

// Builds a row that stores the page and posts one action under Gate::Controls. The lambda captures
// nothing because run is a plain function pointer, so action has to be a constant such as a string
// literal. A command that needs another gate or other steps is written out as a row of its own.
#define POSTS(item, action)                                                                                  \
    {                                                                                                        \
        item, Gate::Controls, [](OutlineWindow& w) { storeAndPost(w, action); }                              \
    }
// Stores the page, then opens the dialog.
#define OPENS(item, host, operation)                                                                         \
    {                                                                                                        \
        item, Gate::Controls, [](OutlineWindow& w) {                                                         \
            w.SaveData();                                                                                    \
            w.upperLayers().host().operation();                                                              \
        }                                                                                                    \
    }

// Each row gives item, gate and run in the order of Command's fields. The item names are keys:
// OutlineWindowMenuRules uses the same spellings, for example "EditMergeSteps", so renaming one
// means renaming it there too.
const Command commands[] = {
    // File
    {"FileNew", Gate::Controls, fileNew},
    {"FileOpen", Gate::Controls,
     [](OutlineWindow& w) {
         CanvasFieldGlobals::ACOff();
         w.OpenFile(QString(), QStringLiteral("Menu"));
     }},
    {"FileSave", Gate::Controls, [](OutlineWindow& w) { saveFile(w, false); }},
    {"FileSaveAs", Gate::Controls, [](OutlineWindow& w) { saveFile(w, true); }},
    OPENS("FileImport", dialogs, showImportWindow),
    OPENS("FileExport", outputDialogs, showExportWindow),
    OPENS("FilePageSetup", dialogs, showLayoutWindow),
    OPENS("FilePrint", outputDialogs, showPrintWindow),
    {"FileRegisterScript", Gate::Always,
     [](OutlineWindow&) {
         // Registration and submission share the "ScriptServiceSite" host and differ only in the
         // page, so one setting enables both.
         openWebPage(QStringLiteral("script registration"), "ScriptServiceSite", "registerscript.aspx");
     }},
    {"FileSubmitScript", Gate::Always,
     [](OutlineWindow&) {
         openWebPage(QStringLiteral("script submission"), "ScriptServiceSite", "submitscript.aspx");
     }},
    // Edit
    {"EditPasteAsScript", Gate::Controls,
     [](OutlineWindow& w) {
         // Written out instead of using POSTS because ACOff, not SaveData, comes before the
         // action; the word count row does the same.
         CanvasFieldGlobals::ACOff();
         post(w, "PasteScript");
     }},
    {"EditFind", Gate::Controls,
     [](OutlineWindow& w) {
         w.SaveData();
         showFind(w, 0);
     }},
    {"EditGoTo", Gate::Controls,
     [](OutlineWindow& w) {
         w.SaveData();
         showFind(w, 1);
     }},
    {"EditInsertSymbol", Gate::Controls,
     [](OutlineWindow& w) {
         w.SaveData();
         SymbolPaletteLink::Show();
     }},
    {"EditCopyStep", Gate::Controls, [](OutlineWindow& w) { w.commandSurface()._EditCopyStep_Action(); }},
    {"EditPasteStep", Gate::Controls, [](OutlineWindow& w) { w.commandSurface()._EditPasteStep_Action(); }},
    {"EditMergeSteps", Gate::Controls, [](OutlineWindow& w) { w.EditMergeSteps_Action(); }},
    // Format
    {"ScriptViewPageView", Gate::Controls, [](OutlineWindow& w) { setView(w, true); }},
    {"ScriptViewNormalView", Gate::Controls, [](OutlineWindow& w) { setView(w, false); }},
    {"FormatShowRuler", Gate::Always, [](OutlineWindow& w) { w.scriptPage().ToggleRuler(); }},
    {"FormatScriptMode", Gate::Controls,
     [](OutlineWindow& w) {
         // The page is stored before setMode runs, so typing not yet saved is not left behind by
         // the change of mode.
         w.SaveData();
         CanvasFieldGlobals::ACOff();
         w.scriptPage().setMode();
     }},
    POSTS("SceneNumberingLeft", "sceneNumberLeft"),
    POSTS("SceneNumberingRight", "sceneNumberRight"),
    POSTS("SceneNumberingOptions", "SceneNumbering"),
    OPENS("FormatAutoComplete", dialogs, showACWindow),
    OPENS("FormatElements", dialogs, showElementWindow),
    POSTS("FormatHeadersFooters", "HeaderFooter"),
    OPENS("FormatMoresContinueds", dialogs, showMoreWindow),
    {"LineSpacing1", Gate::ControlsAndField,
     [](OutlineWindow&) { setFieldFormat(&CanvasField::setLineSpacing, 0); }},
    {"LineSpacing2", Gate::ControlsAndField,
     [](OutlineWindow&) { setFieldFormat(&CanvasField::setLineSpacing, 1); }},
    {"LineSpacing3", Gate::ControlsAndField,
     [](OutlineWindow&) { setFieldFormat(&CanvasField::setLineSpacing, 2); }},
    {"SpaceBefore0", Gate::ControlsAndField,
     [](OutlineWindow&) { setFieldFormat(&CanvasField::setSpaceBefore, 0); }},
    {"SpaceBefore1", Gate::ControlsAndField,
     [](OutlineWindow&) { setFieldFormat(&CanvasField::setSpaceBefore, 1); }},
    {"SpaceBefore2", Gate::ControlsAndField,
     [](OutlineWindow&) { setFieldFormat(&CanvasField::setSpaceBefore, 2); }},
    // Tools
    {"ToolsCharacterProfileWizard", Gate::Controls,
     [](OutlineWindow& w) {
         // A new profile, whatever row of the character list is selected.
         w.WizardIndex = -1;
         // WizardIndex must already be -1 when the action is posted, or the wizard could pick up
         // an index left from an earlier use.
         post(w, "CharacterWizard");
     }},
    POSTS("ToolsDialogueSpotlight", "Spotlight"),
    POSTS("ToolsAddCharactersFromScript", "addScriptCharacters"),
    POSTS("SortCharactersAlphabetically", "SortAlphabetically"),
    POSTS("SortCharactersSpeechCount", "SortSpeechCount"),
    {"ToolsSpelling", Gate::Controls, spelling},
    {"ToolsThesaurus", Gate::Controls,
     [](OutlineWindow& w) {
         w.SaveData();
         w.projectFind().showThesaurus();
     }},
    {"ToolsWordCount", Gate::Controls,
     [](OutlineWindow& w) {
         CanvasFieldGlobals::ACOff();
         post(w, "WordCount");
     }},
    {"ToolsSmartSearch", Gate::Controls, smartSearch},
    // Options
    POSTS("OptionsProjectInfo", "ProjectInfo"),
    {"OptionsTitlePage", Gate::Always,
     [](OutlineWindow& w) {
         // Does nothing while TitlePage is set, so choosing the item again does not switch pages.
         if (!w.titlePagePanel().TitlePage)
             w.TabsPanel->setCurrentIndex(titlePage);
     }},
    OPENS("OptionsStepCards", dialogs, showCardWindow),
    {"ScriptViewStepByStep", Gate::Controls, [](OutlineWindow& w) { setFullScript(w, false); }},
    {"ScriptViewFullScript", Gate::Controls, [](OutlineWindow& w) { setFullScript(w, true); }},
    POSTS("ScriptViewOptions", "ScriptModeOptions"),
    {"OptionsShowReferenceList", Gate::Always, [](OutlineWindow& w) { w.switchListView(); }},
    {"OptionsShowContentIcons", Gate::Always, [](OutlineWindow& w) { w.outlineSteps().ToggleListbox(); }},
    POSTS("OptionsPreferences", "Preferences"),
    // Help
    {"Help", Gate::Always,
     [](OutlineWindow& w) {
         w.SaveData();
         Methods::showHelpFile();
     }},
    {"HelpOnlineKnowledgeBase", Gate::Always,
     [](OutlineWindow&) {
         // Uses a different host setting from the script service pages, so it has to be filled in
         // separately.
         openWebPage(QStringLiteral("the Knowledge Base"), "MakerWebSite", "knowledge-base.aspx");
     }},
    {"HelpGettingStarted", Gate::Controls,
     [](OutlineWindow& w) { w.deferredActions().showGettingStarted(); }},
    {"HelpZuzodIvud", Gate::Always, zuzodIvud},
    {"HelpSupport", Gate::Always, [](OutlineWindow& w) { w.upperLayers().dialogs().showSupportWindow(); }},
    {"HelpTipOfTheDay", Gate::Always, tipOfTheDay},
    {"HelpSampleProject", Gate::Controls, [](OutlineWindow& w) { w.OpenSampleProject(); }},
    {"HelpCheckForUpdate", Gate::Controls, checkForUpdate},
    {"HelpAbout", Gate::Always, about},
};

#undef POSTS
#undef OPENS

} // namespace

namespace OutlineWindowMenuCommands {

// The span views the static array, so nothing is copied and it stays valid for the life of the
// program. Rows come in the order written above.
std::span<const Command> table()
{
    return commands;
}

} // namespace OutlineWindowMenuCommands
