#include "AnotherProgramAtTheChooserSession.h"
#include "XServerRuns.h"

#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "support/ReadOnlyMount.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>

// A message that answers the writer's own chooser has the keyboard, whatever the desktop did with it as
// the chooser closed: here the window manager hands it to another program's window, or without a window
// manager that program takes it itself, and the message comes right after. The writer answers it by a real
// Return; the project stays as it was.

namespace {

constexpr auto words = "Words kept open.";

// The writer has typed into an untitled project and reaches a file through a chooser; what happens to the
// file while the chooser is up, or where it lies, makes the program say why it cannot go on.
class MessageAfterTheChooserSession : public AnotherProgramAtTheChooserSession
{
protected:
    // The gesture through the chooser, with what the desktop does as the chooser closes; the message is
    // expected in its turn among the windows the gesture opens.
    virtual void reachTheFile(const std::function<void()>& asTheChooserCloses) = 0;
    QString inDocuments(const QString& name) const { return QDir(documents()).filePath(name); }

    void expectTheMessage(const QString& title)
    {
        answerModal(
            QStringLiteral("\"%1\" after the chooser, answered by Return").arg(title),
            [title](QWidget& modal) {
                auto* box = qobject_cast<MsgWindow*>(&modal);
                return box && box->windowTitle() == title;
            },
            [this](QWidget& box) { answerByReturn(box, *static_cast<MsgWindow&>(box).Button1); });
    }

    void play() override
    {
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        clickToEnd(*window().stepFields().TitleField);
        type(QLatin1String(words));
        reachTheFile([this] { giveTheKeyboardAway(); });
        if (testing::Test::HasFatalFailure() || testing::Test::IsSkipped())
            return;
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "no message came";
        settle();
        EXPECT_EQ(window().stepFields().TitleField->Text(), QLatin1String(words));
        EXPECT_FALSE(windowTitle().contains(QStringLiteral(".slp"))) << windowTitle().toStdString();
    }
};

// File > Open of a file that holds no project.
class OpenADamagedFileSession : public MessageAfterTheChooserSession
{
protected:
    void reachTheFile(const std::function<void()>& asTheChooserCloses) override
    {
        const QString damaged = inDocuments(QStringLiteral("Damaged.slp"));
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("no project in here\n") > 0);
        file.close();
        answerSavePrompt(1);
        expectTheMessage(QStringLiteral("Incompatible File."));
        choosers().whileOpenDialogOpen = asTheChooserCloses;
        openFile(damaged);
    }
};

// File > Open of a file another program removes while the chooser is up.
class OpenAFileGoneMeanwhileSession : public MessageAfterTheChooserSession
{
protected:
    void reachTheFile(const std::function<void()>& asTheChooserCloses) override
    {
        const QString gone = inDocuments(QStringLiteral("Gone.slp"));
        QFile file(gone);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        answerSavePrompt(1);
        expectTheMessage(QStringLiteral("Can't Open File."));
        choosers().whileOpenDialogOpen = [gone, asTheChooserCloses] {
            QFile::remove(gone);
            asTheChooserCloses();
        };
        openFile(gone);
    }
};

// File > Save As into a folder on a disk mounted read-only, which the kernel refuses even to root.
class SaveAsIntoAReadOnlyFolderSession : public MessageAfterTheChooserSession
{
protected:
    void reachTheFile(const std::function<void()>& asTheChooserCloses) override
    {
        const QString locked = inDocuments(QStringLiteral("Locked"));
        ASSERT_TRUE(QDir().mkpath(locked));
        mReadOnly.emplace(locked);
        if (!*mReadOnly)
            GTEST_SKIP() << "this machine mounts no folder read-only for a test: " << std::strerror(errno);
        expectTheMessage(QStringLiteral("There was an error saving the file."));
        choosers().whileSaveDialogOpen = asTheChooserCloses;
        saveAs(QDir(locked).filePath(QStringLiteral("Draft.slp")));
    }

private:
    std::optional<ReadOnlyMount> mReadOnly;
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, theMessageAfterOpeningADamagedFileHasTheKeyboard)
{
    playUnderAnXServer<OpenADamagedFileSession>("with a window manager (the e2e_xserver_dialogs test)");
}

TEST(DialogsOnX, theMessageAfterOpeningAFileGoneMeanwhileHasTheKeyboard)
{
    playUnderAnXServer<OpenAFileGoneMeanwhileSession>("with a window manager (the e2e_xserver_dialogs test)");
}

TEST(DialogsOnX, theFailureAfterSaveAsIntoAReadOnlyFolderHasTheKeyboard)
{
    playUnderAnXServer<SaveAsIntoAReadOnlyFolderSession>(
        "with a window manager (the e2e_xserver_dialogs test)");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, reachTheMessageAfterOpeningADamagedFile)
{
    playUnderAnXServer<WithoutWindowManager<OpenADamagedFileSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}

TEST(KeysWithoutWindowManager, reachTheFailureAfterSaveAsIntoAReadOnlyFolder)
{
    playUnderAnXServer<WithoutWindowManager<SaveAsIntoAReadOnlyFolderSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}
