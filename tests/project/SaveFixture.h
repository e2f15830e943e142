/*
 * Gives project tests a main window whose dialogs and message boxes are answered by the test
 * instead of a person. Setup installs the project layer, the fake choosers and two hooks, then
 * resets the project state and fetches the window. A test sets its answers, runs an action such as
 * a save, and reads what was asked and shown from the recorded lists. Teardown releases the window
 * and removes the fakes, because the hooks point into the fixture and the state in Methods
 * outlives it.
 */
#pragma once

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/SavePrompt.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/ProjectChoosers.h"
#include "mainwindow/ProjectFileHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"
#include "project/ProjectCodec.h"
#include "project/ProjectLayer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

// Dialogs that answer from the test: the save dialog's name (empty: cancelled), the open dialog's file,
// and the question before replacing a file; every question asked is recorded.
class FakeChoosers : public ProjectChoosers
{
public:
    FolderItem chooseSaveFile(QWidget*, const FolderItem& folder, const QString& suggested) override
    {
        asked << QStringLiteral("save ") + suggested;
        // The question is recorded before the failure is raised, so a test can see that the dialog
        // was reached. The start folder keeps its earlier value in that case.
        if (!failure.isEmpty())
            throw RuntimeException::io(failure);
        startFolder = folder;
        return saveAnswer;
    }
    FolderItem chooseOpenFile(QWidget*, const FolderItem&) override
    {
        asked << QStringLiteral("open");
        return openAnswer;
    }
    bool confirmReplace(QWidget*, const FolderItem& file) override
    {
        asked << QStringLiteral("replace ") + file.Name();
        return replaceAnswer;
    }

    FolderItem saveAnswer;
    // A failure the save dialog raises in place of an answer.
    QString failure;
    FolderItem openAnswer;
    // Replacing a file is refused unless the test allows it.
    bool replaceAnswer = false;
    FolderItem startFolder;
    QStringList asked;
};

// A fresh main window bound to the project layer, its dialogs faked, its files in a folder of its own.
class SaveFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt would otherwise quit the application when a test closes its last window.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        root = TestEnvironment::makeFolder(QStringLiteral("project"));
        App::instance().MakePreferences();
        // The application object is shared by the tests of one process, so the host is set by the
        // first test that finds none.
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        ProjectLayer::install();
        auto fake = std::make_unique<FakeChoosers>();
        // The plain pointer is taken before ownership moves to ProjectChoosers. It must not be
        // used once teardown has put null in its place.
        choosers = fake.get();
        ProjectChoosers::setCurrent(std::move(fake));
        Methods::setModalShow([this](QWidget& shown) {
            // Only the save prompt is recorded and answered; another widget shown this way returns
            // at once. The answer is read when the prompt appears, so a test can change it between
            // two actions.
            if (auto* prompt = qobject_cast<SavePrompt*>(&shown)) {
                messages << QStringLiteral("prompt");
                prompt->ButtonPressed = promptAnswer;
            }
        });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.TitleText->text();
            explanations << box.ExplanationText->text();
            // The heading is one line: what is wider is cut at the window's edge.
            headingsFit << (box.TitleText->fontMetrics().horizontalAdvance(box.TitleText->text()) <=
                            box.TitleText->width());
            box.Button1->click();
        });
        Methods::ProjectFolder = FolderItem(root + QStringLiteral("/Projects"));
        Methods::BackupFolder = FolderItem(root + QStringLiteral("/Backups"));
        Methods::ProjectTitle.clear();
        Methods::ProjectModified = false;
        Methods::Controls = true;
        window = &OutlineWindow::instance();
        // Keeps timer ticks from running in the middle of a test.
        window->KeyboardTimer->stop();
    }

    void TearDown() override
    {
        // The window goes first, while the choosers and hooks are still in place for anything its
        // release might show.
        ImplicitInstance<OutlineWindow>::release();
        ProjectChoosers::setCurrent(nullptr);
        Methods::setModalShow({});
        MsgWindow::setModalRunner({});
        Methods::ProjectModified = false;
        Methods::ProjectTitle.clear();
    }

    PrefContainer& prefs() { return App::instance().prefs(); }

    QString path(const QString& name) const { return root + QLatin1Char('/') + name; }

    static QByteArray bytesOf(const QString& file)
    {
        QFile in(file);
        // A file that can't be opened gives the same empty result as an empty file.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        // A failed assertion leaves this helper only; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The body sections of a saved file.
    static QStringList sectionsOf(const QString& file)
    {
        const ProjectCodec::Decoded decoded =
            ProjectCodec::decode(bytesOf(file), ProjectCodec::Version::running(), ProjectCodec::password());
        EXPECT_EQ(decoded.refusal, ProjectCodec::Refusal::None);
        return decoded.fields;
    }

    void save(bool saveAs = false) { window->upperLayers().projectFile().saveFile(saveAs); }

    QString root;
    OutlineWindow* window = nullptr;
    FakeChoosers* choosers = nullptr;
    int promptAnswer = SavePrompt::Cancel;
    // Holds message box titles and also "prompt" for each save prompt, so its indexes match those
    // of the explanations only while no prompt was shown.
    QStringList messages;
    QStringList explanations;
    QList<bool> headingsFit;
};
