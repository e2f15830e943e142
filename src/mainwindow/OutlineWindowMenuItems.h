#pragma once

#include "app/AppleMenuItem.h"
#include "app/MenuItem.h"
#include "app/PrefsMenuItem.h"
#include "app/QuitMenuItem.h"
#include "platform/RuntimeException.h"

#include <QString>

class QAction;
class QMainWindow;

// Every title, item, submenu and separator of the main window's menu bar, in menu order, with the class
// its accessor returns.
// clang-format off
#define OUTLINE_WINDOW_MENU_ITEMS(X) \
    /* File menu */ \
    X(MenuItem, File) \
    X(MenuItem, FileNew) \
    X(MenuItem, FileOpen) \
    X(MenuItem, FileSave) \
    X(MenuItem, FileSaveAs) \
    X(MenuItem, UntitledMenu18) \
    X(MenuItem, FileImport) \
    X(MenuItem, FileExport) \
    X(MenuItem, UntitledMenu17) \
    X(MenuItem, FilePageSetup) \
    X(MenuItem, FilePrint) \
    X(MenuItem, UntitledMenu16) \
    X(MenuItem, FileRegisterScript) \
    X(MenuItem, FileSubmitScript) \
    X(MenuItem, UntitledSeparator0) \
    X(QuitMenuItem, FileQuit) \
    /* Edit menu */ \
    X(MenuItem, Edit) \
    X(MenuItem, EditUndo) \
    X(MenuItem, EditRedo) \
    X(MenuItem, UntitledMenu15) \
    X(MenuItem, EditCut) \
    X(MenuItem, EditCopy) \
    X(MenuItem, EditPaste) \
    X(MenuItem, EditClear) \
    X(MenuItem, EditSelectAll) \
    X(MenuItem, UntitledMenu14) \
    X(MenuItem, EditPasteAsScript) \
    X(MenuItem, UntitledMenu13) \
    X(MenuItem, EditFind) \
    X(MenuItem, EditGoTo) \
    X(MenuItem, UntitledMenu12) \
    X(MenuItem, EditInsertSymbol) \
    X(MenuItem, UntitledMenu11) \
    X(MenuItem, EditCopyStep) \
    X(MenuItem, EditPasteStep) \
    X(MenuItem, EditMergeSteps) \
    /* Format menu */ \
    X(MenuItem, FormatMenu1) \
    X(MenuItem, FormatScriptView) \
    X(MenuItem, ScriptViewPageView) \
    X(MenuItem, ScriptViewNormalView) \
    X(MenuItem, FormatShowRuler) \
    X(MenuItem, FormatScriptMode) \
    X(MenuItem, FormatSceneNumbering) \
    X(MenuItem, SceneNumberingLeft) \
    X(MenuItem, SceneNumberingRight) \
    X(MenuItem, UntitledSeparator3) \
    X(MenuItem, SceneNumberingOptions) \
    X(MenuItem, UntitledMenu10) \
    X(MenuItem, FormatAutoComplete) \
    X(MenuItem, UntitledMenu9) \
    X(MenuItem, FormatElements) \
    X(MenuItem, FormatHeadersFooters) \
    X(MenuItem, FormatMoresContinueds) \
    X(MenuItem, UntitledMenu8) \
    X(MenuItem, FormatLineSpacing) \
    X(MenuItem, LineSpacing1) \
    X(MenuItem, LineSpacing2) \
    X(MenuItem, LineSpacing3) \
    X(MenuItem, FormatSpaceBefore) \
    X(MenuItem, SpaceBefore0) \
    X(MenuItem, SpaceBefore1) \
    X(MenuItem, SpaceBefore2) \
    /* Tools menu */ \
    X(MenuItem, ToolsMenu) \
    X(MenuItem, ToolsCharacterProfileWizard) \
    X(MenuItem, ToolsDialogueSpotlight) \
    X(MenuItem, UntitledSeparator1) \
    X(MenuItem, ToolsAddCharactersFromScript) \
    X(MenuItem, ToolsSortCharacters) \
    X(MenuItem, SortCharactersAlphabetically) \
    X(MenuItem, SortCharactersSpeechCount) \
    X(MenuItem, UntitledMenu7) \
    X(MenuItem, ToolsSpelling) \
    X(MenuItem, ToolsThesaurus) \
    X(MenuItem, ToolsWordCount) \
    X(MenuItem, UntitledMenu6) \
    X(MenuItem, ToolsSmartSearch) \
    /* Options menu */ \
    X(MenuItem, OptionsMenu) \
    X(MenuItem, OptionsProjectInfo) \
    X(MenuItem, OptionsTitlePage) \
    X(MenuItem, OptionsStepCards) \
    X(MenuItem, OptionsScriptView) \
    X(MenuItem, ScriptViewStepByStep) \
    X(MenuItem, ScriptViewFullScript) \
    X(MenuItem, UntitledSeparator2) \
    X(MenuItem, ScriptViewOptions) \
    X(MenuItem, UntitledMenu5) \
    X(MenuItem, OptionsShowReferenceList) \
    X(MenuItem, OptionsShowContentIcons) \
    X(MenuItem, UntitledMenu4) \
    X(PrefsMenuItem, OptionsPreferences) \
    /* Help menu */ \
    X(MenuItem, HelpMenu) \
    X(MenuItem, Help) \
    X(MenuItem, HelpOnlineKnowledgeBase) \
    X(MenuItem, HelpGettingStarted) \
    X(MenuItem, HelpZuzodIvud) \
    X(MenuItem, HelpSupport) \
    X(MenuItem, UntitledMenu3) \
    X(MenuItem, HelpTipOfTheDay) \
    X(MenuItem, HelpSampleProject) \
    X(MenuItem, UntitledMenu2) \
    X(MenuItem, HelpCheckForUpdate) \
    X(MenuItem, UntitledSeparator) \
    X(AppleMenuItem, HelpAbout)
// clang-format on

// The main window's accessors of its menu items, one per row of the table, each named after its item:
// menuItems().FileSave() is File > Save. Every call searches the window's bar anew, so items the program
// inserts or removes at run time never leave a stale answer; nothing is kept between calls. An accessor
// answers null when the bar holds no such item, fails with the nil-object failure when the window has no
// menu bar and with the type-mismatch failure when the item is of another class. Failures pass on as they
// are, so the first name in a trail is the caller's.
class OutlineWindowMenuItems
{
public:
    explicit OutlineWindowMenuItems(const QMainWindow& window) : mWindow(window) {}

#define OUTLINE_WINDOW_MENU_ACCESSOR(Class, Name)                                                            \
    Class* Name() const                                                                                      \
    {                                                                                                        \
        return item<Class>(QStringLiteral(#Name));                                                           \
    }
    OUTLINE_WINDOW_MENU_ITEMS(OUTLINE_WINDOW_MENU_ACCESSOR)
#undef OUTLINE_WINDOW_MENU_ACCESSOR

private:
    template <class T> T* item(const QString& name) const
    {
        QAction* found = find(name);
        if (!found)
            return nullptr;
        if (T* typed = qobject_cast<T*>(found))
            return typed;
        throw RuntimeException::typeMismatch(QStringLiteral("The menu item ") + name +
                                             QStringLiteral(" is not of its accessor's class."));
    }
    QAction* find(const QString& name) const;

    const QMainWindow& mWindow;
};
