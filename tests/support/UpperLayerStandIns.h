#pragma once

#include "StandInLineClassifier.h"
#include "app/ProjectWords.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/PreferencesHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/UpperLayers.h"
#include "platform/FolderItem.h"
#include "text/SpellingModule.h"
#include "text/SpellingWindowsHost.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The interfaces that the layers above the main window (project, dialogs, preferences) implement in the
// program, stood in for by answering as a closed window or a cancelled dialog would, for the tests of the
// main window on its own. Each call is recorded under the name the operation is known by.
// Below the project layer no project file can be read, so none has words to count.
class StandInProjectWords final : public ProjectWords
{
public:
    std::optional<int> count(const FolderItem&) const override { return std::nullopt; }
};

namespace UpperLayerStandIns {

// The find window's SmartSearch field stood in for by a hidden field of the window's own.
template <class Window> CanvasField* smartFieldOf(Window& window)
{
    const QString name = QStringLiteral("standInSmartField");
    if (auto* field = window.template findChild<CanvasField*>(name))
        return field;
    auto* field = new CanvasField(&window);
    field->setObjectName(name);
    field->resize(200, 20);
    field->hide();
    field->Event_Open();
    return field;
}

// What the stand-ins were asked, each call as the operation's name, for tests that follow a command up.
inline QStringList& calls()
{
    static QStringList asked;
    return asked;
}

class StandInPreferences final : public PreferencesHost
{
public:
    void showPrefsWindow() override { calls() << QStringLiteral("PrefsWindow.showModal"); }
};

class StandInDialogs final : public DialogsHost
{
public:
    void showElementWindow() override { calls() << QStringLiteral("ElementWindow.showModal"); }
    void showACWindow() override { calls() << QStringLiteral("ACWindow.showModal"); }
    void showCharacterWindow() override { calls() << QStringLiteral("CharacterWindow.showModal"); }
    void closeSavedCharacterWindow() override { calls() << QStringLiteral("CharacterWindow.closeSaved"); }
    void keepCharacterChanges() override { calls() << QStringLiteral("CharacterWindow.keepChanges"); }
    void showLayoutWindow() override { calls() << QStringLiteral("LayoutWindow.showModal"); }
    void showMoreWindow() override { calls() << QStringLiteral("MoreWindow.showModal"); }
    void showHFWindow() override { calls() << QStringLiteral("HFWindow.showModal"); }
    void showCardWindow() override { calls() << QStringLiteral("CardWindow.showModal"); }
    void showProjectWindow() override { calls() << QStringLiteral("ProjectWindow.showModal"); }
    void showSupportWindow() override { calls() << QStringLiteral("SupportWindow.showModal"); }
    void showImportWindow() override { calls() << QStringLiteral("ImportWindow.showModal"); }
    void wordStats() override { calls() << QStringLiteral("OutlineWindow.wordStats"); }
    void showTipWindow() override { calls() << QStringLiteral("OutlineWindow.showTipWindow"); }
    // No template file reads: a "default" structure is the built-in one.
    QString loadTemplate(const QString&) override { return QString(); }
    void saveTemplate(const QString& structure) override
    {
        calls() << QStringLiteral("Methods.saveTemplate ") + structure;
    }
    void newTemplate() override { calls() << QStringLiteral("PVMenuItem.NewTemplate"); }
    void editTemplate() override { calls() << QStringLiteral("PVMenuItem.EditTemplate"); }
    void showGettingStarted() override { calls() << QStringLiteral("showGettingStarted"); }
};

class StandInOutputDialogs final : public OutputDialogsHost
{
public:
    void showPrintWindow() override { calls() << QStringLiteral("PrintWindow.showModal"); }
    void showExportWindow() override { calls() << QStringLiteral("ExportWindow.showModal"); }
    void showPreviewZoom() override { calls() << QStringLiteral("PreviewWindow.showZoom"); }
    void showSpotlightWindow() override { calls() << QStringLiteral("SpotlightWindow.show"); }
    void parseSpotlightWindow() override { calls() << QStringLiteral("SpotlightWindow.parseScript"); }
    void parseExportSpotlight() override { calls() << QStringLiteral("ExportWindow.parseScript"); }
    void parsePrintSpotlight() override { calls() << QStringLiteral("PrintWindow.parseScript"); }
};

// The spelling windows stood in for as closed: the queries answer nothing, the thesaurus does not load.
class StandInSpelling final : public SpellingHost
{
public:
    void showSpellCheckWindow() override { calls() << QStringLiteral("SpellCheckWindow.Show"); }
    void closeSpellCheckWindow() override { calls() << QStringLiteral("SpellCheckWindow.Close"); }
    void hideSpellCheckWindow() override { calls() << QStringLiteral("SpellCheckWindow.Hide"); }
    void setSpellFieldMenu(int entry) override
    {
        calls() << QStringLiteral("SpellCheckWindow.setFieldMenu %1").arg(entry);
    }
    void checkSelected(const QString& selection) override
    {
        calls() << QStringLiteral("SpellCheckWindow.checkSelected ") + selection;
    }
    void selectSpellStart() override { calls() << QStringLiteral("SpellCheckWindow.selectStart"); }
    void resumeSpellCheck() override { calls() << QStringLiteral("SpellCheckWindow.resume"); }
    void updateSpellControls(int page) override
    {
        calls() << QStringLiteral("SpellCheckWindow.updateControls %1").arg(page);
    }
    bool spellCheckStarted() override { return false; }

    void showThesWindow() override { calls() << QStringLiteral("ThesWindow.Show"); }
    void hideThesWindow() override { calls() << QStringLiteral("ThesWindow.Hide"); }
    void closeThesWindow() override { calls() << QStringLiteral("ThesWindow.Close"); }
    CanvasField* thesFindField() override { return nullptr; }
    void checkThesaurus(const QString& word, bool inSpellWindow) override
    {
        calls() << QStringLiteral("SpellingModule.checkThesaurus ") + word +
                       (inSpellWindow ? QStringLiteral(" true") : QStringLiteral(" false"));
    }
};

// The text layer's view of the spelling windows, stood in for as closed.
class StandInSpellingWindows final : public SpellingWindowsHost
{
public:
    QWidget* spellCheckWindow() override { return nullptr; }
    void learnWord(const QString& word) override { SpellingModule::userWords << word; }
    void showThesaurus() override { calls() << QStringLiteral("SpellingModule.showThesaurus"); }
};

// The find window stood in for as a closed one, each operation recorded under its old name with its
// arguments; a test says what an open one shows. The SmartSearch field is a hidden one of the window's own.
class StandInFind final : public FindHost
{
public:
    explicit StandInFind(QWidget& window) : mWindow(window) {}

    int shownPanel = -1;
    bool gotoSteps = false;
    QString typedFindText;
    bool replaceOn = false;

    void showFind(int tab) override { calls() << QStringLiteral("OutlineWindow.showFind %1").arg(tab); }
    CanvasField* smartField() override { return smartFieldOf(mWindow); }
    void updateControls(int page) override
    {
        calls() << QStringLiteral("FindWindow.updateControls %1").arg(page);
    }
    void close() override { calls() << QStringLiteral("FindWindow.Close"); }
    void hide() override { calls() << QStringLiteral("FindWindow.Hide"); }
    void show() override { calls() << QStringLiteral("FindWindow.Show"); }
    void setFocus() override { calls() << QStringLiteral("FindWindow.SetFocus"); }
    void fillSteps() override { calls() << QStringLiteral("FindWindow.fillSteps"); }
    void fillPages() override { calls() << QStringLiteral("FindWindow.fillPages"); }
    int findPanel() override { return shownPanel; }
    bool gotoStepChosen() override { return gotoSteps; }
    QString findText() override { return typedFindText; }
    bool replaceEnabled() override { return replaceOn; }
    void setReplaceEnabled(bool on) override
    {
        calls() << QStringLiteral("FindWindow.ReplaceButton.setEnabled ") +
                       (on ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void disableReplaceUnless(const QString& selected) override
    {
        calls() << QStringLiteral("FindWindow.disableReplaceUnless ") + selected;
    }
    QWidget* window() override { return nullptr; }
    bool fromCurrentStep() override { return false; }
    void setStartOverEnabled(bool) override {}
    CanvasField* findField() override { return nullptr; }
    void setSearchField(bool) override {}
    void closeHelpTag() override { calls() << QStringLiteral("helpTagWindow.Close"); }

private:
    QWidget& mWindow;
};

// The window's find window stand-in, for a test to say what it shows.
template <class Window> StandInFind& standInFind(Window& window)
{
    return dynamic_cast<StandInFind&>(window.upperLayers().find());
}

class StandInImport final : public ImportHost
{
public:
    void import() override { calls() << QStringLiteral("ImportModule.Import"); }
};

// The project layer stood in for: each operation recorded under its old name with its arguments, a save
// doing nothing more unless the test says what it does, and no library outlines.
class StandInProjectFile final : public ProjectFileHost
{
public:
    std::function<void(bool saveAs)> saving;
    std::vector<std::function<void()>> librarySteps;
    std::function<void()> settingReference;

    void saveFile(bool saveAs) override
    {
        calls() << QStringLiteral("OutlineWindow.SaveFile ") + boolText(saveAs);
        if (saving)
            saving(saveAs);
    }
    void autoSaveFile() override { calls() << QStringLiteral("autoSaveFile"); }
    void keepUnsavedWork() override { calls() << QStringLiteral("keepUnsavedWork"); }
    void openOutline(const FolderItem& file, const QString& source) override
    {
        calls() << QStringLiteral("openOutline ") + file.Name() + QLatin1Char(' ') + source;
    }
    void newFile() override { calls() << QStringLiteral("OutlineWindow.NewFile"); }
    void closeProject() override { calls() << QStringLiteral("closeProject"); }
    // The title is the project layer's own, which a stand-in leaves as the window has it.
    void windowActivated() override {}
    void autoSaveTimerAction() override { calls() << QStringLiteral("OutlineWindow.AutoSaveTimer_Action"); }
    void autoSave() override { calls() << QStringLiteral("OutlineWindow.AutoSave"); }
    void setScriptField() override { calls() << QStringLiteral("OutlineWindow.setScriptField"); }
    void setHFPrefs(bool keepScript) override
    {
        calls() << QStringLiteral("Methods.setHFPrefs ") + boolText(keepScript);
    }
    QString getEmptyCharacterData() override { return QString(); }
    void setReference() override
    {
        calls() << QStringLiteral("OutlineWindow.setReference");
        if (settingReference)
            settingReference();
    }
    void exportReference(ExportJob&) override { calls() << QStringLiteral("ExportModule.exportReference"); }
    std::vector<std::function<void()>> fillLibrary() override { return librarySteps; }

private:
    static QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
};

// The window's project layer stand-in, for a test to say what it answers.
template <class Window> StandInProjectFile& standInProjectFile(Window& window)
{
    return dynamic_cast<StandInProjectFile&>(window.upperLayers().projectFile());
}

// Provides each interface that no layer installed in the test provides, paste as script's classifier
// (the importer's) included.
inline void provideMissing()
{
    if (!UpperLayers::provided<PreferencesHost>())
        UpperLayers::provide<PreferencesHost>([](auto&) { return std::make_unique<StandInPreferences>(); });
    if (!UpperLayers::provided<DialogsHost>())
        UpperLayers::provide<DialogsHost>([](auto&) { return std::make_unique<StandInDialogs>(); });
    if (!UpperLayers::provided<OutputDialogsHost>())
        UpperLayers::provide<OutputDialogsHost>(
            [](auto&) { return std::make_unique<StandInOutputDialogs>(); });
    if (!UpperLayers::provided<FindHost>())
        UpperLayers::provide<FindHost>([](auto& window) { return std::make_unique<StandInFind>(window); });
    if (!UpperLayers::provided<ProjectFileHost>())
        UpperLayers::provide<ProjectFileHost>([](auto&) { return std::make_unique<StandInProjectFile>(); });
    if (!UpperLayers::provided<ImportHost>())
        UpperLayers::provide<ImportHost>([](auto&) { return std::make_unique<StandInImport>(); });
    if (!UpperLayers::provided<SpellingHost>())
        UpperLayers::provide<SpellingHost>([](auto&) { return std::make_unique<StandInSpelling>(); });
    if (!SpellingWindowsHost::installed())
        SpellingWindowsHost::install(std::make_unique<StandInSpellingWindows>());
    if (!ScriptLineClassifier::installed())
        StandInLineClassifier::provide();
    if (!ProjectWords::installed())
        ProjectWords::install(std::make_unique<StandInProjectWords>());
}

} // namespace UpperLayerStandIns
