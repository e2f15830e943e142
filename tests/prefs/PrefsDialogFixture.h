#pragma once

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsFonts.h"
#include "app/PrefContainer.h"
#include "dialogs/elements/MarginField.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "prefs/PrefsWindow.h"
#include "support/ScopedPreferencesFolder.h"
#include "support/TestEnvironment.h"
#include "text/SpellingModule.h"

#include <QFile>

#include <gtest/gtest.h>

// Hands back a prepared folder or template instead of opening the desktop's choosers, and notes what it
// was asked.
class FakeChoosers : public PrefsChoosers
{
public:
    explicit FakeChoosers(FolderItem answer = {}, FolderItem templateAnswer = {})
        : mAnswer(std::move(answer)), mTemplate(std::move(templateAnswer))
    {}

    FolderItem chooseFolder(QWidget*, const QString& title, const QString& prompt) override
    {
        asked << title + QStringLiteral(" / ") + prompt;
        return mAnswer;
    }

    FolderItem chooseTemplate(QWidget*, const FolderItem& start, const QString& title) override
    {
        asked << title + QStringLiteral(" in ") + start.AbsolutePath();
        return mTemplate;
    }

    QStringList asked;

private:
    FolderItem mAnswer;
    FolderItem mTemplate;
};

// The real dialog with its one protected state opened for reading.
class OpenPrefsWindow : public PrefsWindow
{
public:
    using PrefsWindow::PrefsWindow;
    bool matched() const { return sceneNumberingMatch; }
    CanvasField* focusedMargin() const { return marginField; }
    const QStringList& marginSteps() const { return SceneNumberMarginArray; }
};

// The store that notes every name put into it and every write, and can fail at one name.
class RecordingStore : public PrefContainer
{
public:
    using PrefContainer::PrefContainer;

    void Put(const QString& name, const QString& value) override
    {
        if (name == failAt)
            throw RuntimeException::io(QStringLiteral("cannot store ") + name);
        log << name;
        PrefContainer::Put(name, value);
    }

    void Write() override
    {
        log << QStringLiteral("<Write>");
        PrefContainer::Write();
    }

    QStringList log;
    QString failAt;
};

// Every test starts from the defaults of a first run at 72 pixels per inch, a fresh main window whose
// script field holds 0.75-inch scene-number margins, and folders of its own.
class PrefsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CanvasFieldGlobals::screenDPI = 72;
        App::instance().MakePreferences();
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        // The font menus offer a known list, whatever the machine has installed.
        Methods::fillFontsArray({QStringLiteral("Arial"), QStringLiteral("Courier"),
                                 QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
        Methods::ProjectFolder = FolderItem(TestEnvironment::makeFolder(QStringLiteral("projects")));
        Methods::BackupFolder = FolderItem(TestEnvironment::makeFolder(QStringLiteral("backups")));
        Methods::TemplateFolder = FolderItem(TestEnvironment::makeFolder(QStringLiteral("templates")));
        Methods::ProjectModified = false;
        Methods::refAvailable = false;
        freshMainWindow();
    }

    void TearDown() override
    {
        ImplicitInstance<OutlineWindow>::release();
        CanvasFieldGlobals::screenDPI = 0;
    }

    // A new main window whose fields hold what the start-up gives them from the store.
    static void freshMainWindow()
    {
        ImplicitInstance<OutlineWindow>::release();
        window().setFieldPrefs();
        window().referencePanel().RefSceneField->options().ShowPageBreak =
            prefs().GetBoolean(QStringLiteral("ShowPageBreak"));
        window().stepFields().TitleField->options().AutoCompletable =
            prefs().GetBoolean(QStringLiteral("TitleAC"));
        script().SmartBreaks = prefs().GetBoolean(QStringLiteral("SmartBreaks"));
        script().options().EmptyStepHighlight = prefs().GetBoolean(QStringLiteral("EmptyStepHighlight"));
        script().options().showStepMarker = prefs().GetBoolean(QStringLiteral("ShowStepMarker"));
        script().pageSettings().sceneNumberLM = 54;
        script().pageSettings().sceneNumberRM = 54;
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }
    static OutlineWindow& window() { return OutlineWindow::instance(); }
    static CanvasField& script() { return *window().scriptPage().ScriptField; }

    static std::unique_ptr<OpenPrefsWindow> openDialog(FolderItem chosenFolder = {},
                                                       FolderItem chosenTemplate = {})
    {
        return std::make_unique<OpenPrefsWindow>(
            std::make_unique<FakeChoosers>(std::move(chosenFolder), std::move(chosenTemplate)));
    }

    // Puts a recording store with the same defaults in the application's place.
    static RecordingStore& recordingStore()
    {
        prefs().Write();
        auto store = std::make_unique<RecordingStore>(QStringLiteral("Prefs"));
        store->Read();
        RecordingStore& recording = *store;
        App::instance().setPrefs(std::move(store));
        return recording;
    }

    static QByteArray prefsFile()
    {
        QFile file(Methods::PreferenceFile.AbsolutePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    const ScopedPreferencesFolder mFolder;
};
