#include "ProjectView.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsFolders.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/SavePrompt.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "support/ReadOnlyMount.h"
#include "support/TestEnvironment.h"
#include "undo/UndoableListbox.h"

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <csignal>
#include <functional>
#include <optional>

#include <signal.h>
#include <unistd.h>

namespace {

const QString typed = QStringLiteral("He waits. Nobody comes.");

// The writer saves a draft, types on and leaves the words unsaved; then the system tells the program to
// end with a real signal to this process. The next stage is the next start of the program.
class ShutdownSession : public WriterSession
{
protected:
    // The folder the draft is saved in.
    virtual QString projectFolder() const { return documents(); }
    QString draft() const { return projectFolder() + QStringLiteral("/Draft.slp"); }

    // The draft saved, then words typed that are not.
    void saveTheDraftAndTypeOn()
    {
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        saveAs(draft());
        clickToEnd(*window().scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(typed);
    }

    void typeThenGetSignal(int signal) { typeThenGetSignalIn(signal, {}); }
    // With Auto-Save off, the signal can keep the words nowhere but in a recovered copy.
    void typeWithoutAutoSaveThenGetSignal(int signal)
    {
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        typeThenGetSignal(signal);
    }

    // The same, with the system changed as the signal comes (the project's folder turned read-only).
    void typeThenGetSignalIn(int signal, const std::function<void()>& beforeTheSignal)
    {
        OutlineWindow& w = window();
        saveTheDraftAndTypeOn();
        ASSERT_TRUE(modifiedMark());
        if (beforeTheSignal)
            beforeTheSignal();
        ASSERT_EQ(::kill(::getpid(), signal), 0);
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "the signal left the window open";
        EXPECT_TRUE(modalsAnswered());
    }

    // File > Quit, which asks nothing of a project without unsaved changes.
    void quit()
    {
        settle();
        choose(QStringLiteral("FileQuit"));
        EXPECT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    }

    QString lastScriptParagraph()
    {
        showPage(OutlinePages::script);
        return ProjectView::paragraphs(*window().scriptPage().ScriptField).last().text;
    }
};

// The copy the offer of a recovered copy names, as its informative text gives it.
QString offeredCopy(QWidget& modal)
{
    const QString text = static_cast<QMessageBox&>(modal).informativeText();
    return text.section(u'"', 1, 1);
}

bool isOfferOfDraft(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box && box->text() == QStringLiteral("Storyloom was closed with unsaved changes to \"Draft.slp\". "
                                                "Open the recovered copy?");
}

// Clicks the button of that text in the offer, and notes the copy it offered.
std::function<void(QWidget&)> answerOffer(const QString& button, QString* copy)
{
    return [button, copy](QWidget& modal) {
        if (copy)
            *copy = offeredCopy(modal);
        for (QAbstractButton* each : static_cast<QMessageBox&>(modal).buttons())
            if (each->text() == button) {
                each->click();
                return;
            }
        ADD_FAILURE() << "no button " << button.toStdString();
    };
}

// Asked at the next start whether to open the recovered copy, and opens it.
class RecoverySession : public ShutdownSession
{
protected:
    // The next start opened the recovered copy, which holds the typed words, in the folder the copy
    // belongs in.
    void expectTheRecoveredCopyOpened()
    {
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_TRUE(windowTitle().startsWith(QStringLiteral("Storyloom - Recovered Draft 20")))
            << windowTitle().toStdString();
        EXPECT_EQ(lastScriptParagraph(), typed);
        EXPECT_EQ(QFileInfo(mOpened).absolutePath(), copyFolder());
    }
    // The offer said what the copy holds on a line of its own: the project, when, and the words.
    void expectTheOfferToSay(const QString& change)
    {
        EXPECT_TRUE(mHoldings.startsWith(QStringLiteral("The copy of \"Draft.slp\" made ") +
                                         QDate::currentDate().toString(QStringLiteral("d MMMM yyyy"))))
            << mHoldings.toStdString();
        EXPECT_TRUE(mHoldings.endsWith(change)) << mHoldings.toStdString();
    }
    virtual QString copyFolder() const { return documents() + QStringLiteral("/Storyloom Documents/Backup"); }

    void beforeStart() override
    {
        if (stage() == 2)
            answerModal(QStringLiteral("the offer of the recovered copy"), isOfferOfDraft,
                        [this](QWidget& modal) {
                            mHoldings = static_cast<QMessageBox&>(modal).informativeText().section(u'\n', 1);
                            answerOffer(QStringLiteral("&Open"), &mOpened)(modal);
                        });
    }

private:
    QString mOpened;
    QString mHoldings;
};

// The writer reads the offer of the recovered copy while the window comes up behind it, and answers
// with the keys; the library's reference outline is open beside the script.
class RecoveryKeysSession : public ShutdownSession
{
protected:
    bool usesBuiltResources() const override { return true; }
    void beforeStart() override
    {
        if (stage() == 2)
            answerModal(QStringLiteral("the offer of the recovered copy"), isOfferOfDraft,
                        [this](QWidget& modal) {
                            EXPECT_TRUE(waitUntil([] { return OutlineWindow::instance().isVisible(); }));
                            settle();
                            activate(modal);
                            QTest::keyClick(&modal, Qt::Key_O, Qt::AltModifier);
                            // Up a moment longer, it would take the letters typed next.
                            EXPECT_FALSE(modal.isVisible()) << "the offer stayed up after its key";
                        });
    }

    // A letter typed now lands in the script.
    void expectTheKeyInTheScript(const char* when)
    {
        CanvasField& script = *window().scriptPage().ScriptField;
        const qsizetype before = script.Text().size();
        type(QStringLiteral("x"));
        EXPECT_EQ(script.Text().size(), before + 1) << "the first key " << when;
        EXPECT_EQ(focused(), &script) << when;
    }
};

// The project's folder is on a disk of its own, which goes before the signal comes.
class GoneDiskSession : public RecoverySession
{
protected:
    QString projectFolder() const override { return documents() + QStringLiteral("/Disk"); }
};

} // namespace

// With Auto-Save on (as it comes), a shutdown saves the words into the project's own file.
WRITER_SCENARIO_OF(ShutdownSession, Shutdown, aTermSignalSavesTheWordsWhereAutoSaveWould)
{
    if (stage() == 2) {
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
        EXPECT_EQ(lastScriptParagraph(), typed);
        EXPECT_FALSE(modifiedMark());
        return;
    }
    typeThenGetSignal(SIGTERM);
    EXPECT_TRUE(playNextStage());
}

// With Auto-Save off, the terminal's hang-up keeps the words in a recovered copy beside the backups and
// the project's file as it was saved; the next start offers the copy, which holds the words.
WRITER_SCENARIO_OF(RecoverySession, Shutdown, aHangUpKeepsTheWordsInARecoveredCopyOfferedAtTheNextStart)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened();
        expectTheOfferToSay(QStringLiteral(" words, 4 more than the saved project."));
        return;
    }
    App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    typeThenGetSignal(SIGHUP);
    EXPECT_TRUE(playNextStage());
}

// Ctrl+C in the terminal with Auto-Save on, the project's disk pulled out meanwhile: the interrupt cannot
// save where Auto-Save would, so the words go into the recovered copy, offered at the next start.
WRITER_SCENARIO_OF(GoneDiskSession, Shutdown, anInterruptWithTheProjectsDiskGoneKeepsTheWordsInARecoveredCopy)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened();
        expectTheOfferToSay(QStringLiteral(" words; the saved project is missing."));
        return;
    }
    ASSERT_TRUE(App::instance().prefs().GetBoolean(QStringLiteral("AutoSave")));
    QDir().mkpath(projectFolder());
    typeThenGetSignalIn(SIGINT, [this] { ASSERT_TRUE(QDir(projectFolder()).removeRecursively()); });
    EXPECT_FALSE(QFile::exists(draft())) << "the interrupt saved into a folder that had gone";
    EXPECT_TRUE(playNextStage());
}

namespace {

const QString typedLater = QStringLiteral("She never answers the door.");

// Shutdowns one after the other, each copy put off: Not Now keeps the copy offered across a clean quit
// and the next shutdown's copy is a file of its own, which leaves the earlier one as it was.
class PutOffSession : public ShutdownSession
{
protected:
    void beforeStart() override
    {
        const QString notNow = QStringLiteral("&Not Now");
        switch (stage()) {
        case 2:
        case 3:
            answerModal(QStringLiteral("the offer, put off"), isOfferOfDraft, answerOffer(notNow, nullptr));
            break;
        case 4:
            // The newest copy first, deleted; then the first shutdown's, opened.
            answerModal(QStringLiteral("the offer of the second copy"), isOfferOfDraft,
                        answerOffer(QStringLiteral("&Delete"), &mDeleted));
            answerModal(QStringLiteral("the offer of the first copy"), isOfferOfDraft,
                        answerOffer(QStringLiteral("&Open"), &mOpened));
            break;
        default:
            break;
        }
    }

    QString mDeleted;
    QString mOpened;
};

} // namespace

WRITER_SCENARIO_OF(PutOffSession, Shutdown, everyShutdownKeepsACopyOfItsOwnUntilTheWriterOpensOrDeletesIt)
{
    OutlineWindow& w = window();
    switch (stage()) {
    case 1:
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        typeThenGetSignal(SIGTERM);
        break;
    case 2:
        settle();
        EXPECT_TRUE(modalsAnswered());
        quit();
        break;
    case 3:
        settle();
        EXPECT_TRUE(modalsAnswered());
        showPage(OutlinePages::script);
        clickToEnd(*w.scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(typedLater);
        ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "the signal left the window open";
        break;
    case 4:
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_NE(mDeleted, mOpened);
        EXPECT_FALSE(QFile::exists(mDeleted)) << "Delete left the copy";
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - ") + QFileInfo(mOpened).fileName());
        EXPECT_EQ(lastScriptParagraph(), typed) << "the second shutdown wrote over the first one's copy";
        quit();
        break;
    default:
        // Opened and deleted, neither copy is offered again.
        settle();
        return;
    }
    EXPECT_TRUE(playNextStage());
}

namespace {

// Backups go to a folder no file can be written in; Auto-Save is off.
class LockedBackupsSession : public RecoverySession
{
protected:
    void lockTheBackupsAndTypeThenGetSignal(const std::function<void()>& beforeTheSignal)
    {
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        Methods::BackupFolder = FolderItem(TestEnvironment::unwritableFolder());
        typeThenGetSignalIn(SIGTERM, beforeTheSignal);
    }
    QString copyFolder() const override { return projectFolder(); }
};

// The note's reasons stand whole in the window: no scroll bar, every line above the button, no word
// wider than the lines.
void expectEveryLineShown(MsgWindow& box)
{
    const QWidget& place = *box.ExplanationArea->viewport();
    const QString reasons = box.ExplanationText->text();
    EXPECT_FALSE(box.ExplanationArea->verticalScrollBar()->isVisible()) << reasons.toStdString();
    EXPECT_LE(box.ExplanationText->heightForWidth(place.width()), place.height()) << reasons.toStdString();
    EXPECT_LE(box.ExplanationArea->geometry().bottom(), box.Button1->geometry().top());
    EXPECT_LE(box.Button1->geometry().bottom(), box.height());
    const QFontMetrics metrics(box.ExplanationText->font());
    for (const QString& word : reasons.split(u' '))
        EXPECT_LE(metrics.horizontalAdvance(word), place.width()) << word.toStdString();
}

// The project's folder has gone and the program's own folder cannot take the copy either (a file stands
// where its folder of copies would be): the next start says the words were lost, and the error log has
// it.
class NowhereSession : public ShutdownSession
{
protected:
    QString projectFolder() const override { return documents() + QStringLiteral("/Disk"); }
    void beforeStart() override
    {
        if (stage() != 2)
            return;
        answerModal(
            QStringLiteral("the note that the words could not be kept"),
            [](QWidget& modal) {
                auto* box = qobject_cast<MsgWindow*>(&modal);
                return box && box->TitleText->text() == QStringLiteral("Unsaved Changes Lost.") &&
                       box->ExplanationText->text().startsWith(QStringLiteral(
                           "Storyloom was closed with unsaved changes to \"Draft.slp\" that could "
                           "not be kept. The recovered copy could not be written to \""));
            },
            [](QWidget& modal) {
                auto& box = static_cast<MsgWindow&>(modal);
                expectEveryLineShown(box);
                QTest::mouseClick(box.Button1, Qt::LeftButton);
            });
    }
};

} // namespace

// A shutdown never waits for an answer: with the backups' folder refusing the copy, it goes beside the
// project and the program ends.
WRITER_SCENARIO_OF(LockedBackupsSession, Shutdown, aCopyTheBackupFolderRefusesGoesBesideTheProject)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened();
        return;
    }
    lockTheBackupsAndTypeThenGetSignal({});
    EXPECT_TRUE(playNextStage());
}

WRITER_SCENARIO_OF(NowhereSession, Shutdown, aCopyNoFolderTakesIsSaidAtTheNextStartAndLogged)
{
    const QString own = QDir(home()).filePath(QStringLiteral("appdata/") + Methods::programFolderName());
    if (stage() == 2) {
        settle();
        EXPECT_TRUE(modalsAnswered());
        return;
    }
    App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    Methods::BackupFolder = FolderItem(TestEnvironment::unwritableFolder());
    QDir().mkpath(projectFolder());
    QDir().mkpath(own);
    QFile inTheWay(own + QStringLiteral("/Recovered Copies"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    typeThenGetSignalIn(SIGTERM, [this] { ASSERT_TRUE(QDir(projectFolder()).removeRecursively()); });
    QFile log(own + QStringLiteral("/Error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("The unsaved changes to \"Draft.slp\" could not be kept.")));
    EXPECT_TRUE(playNextStage());
}

// The recovered copy opened by the offer's key takes the keys at once, and the project opened after it
// through File > Open takes them too.
WRITER_SCENARIO_OF(RecoveryKeysSession, Shutdown,
                   theKeysReachTheRecoveredCopyOpenedByKeysAndTheProjectOpenedAfterIt)
{
    if (stage() == 1) {
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        typeThenGetSignal(SIGHUP);
        EXPECT_TRUE(playNextStage());
        return;
    }
    settle();
    EXPECT_TRUE(modalsAnswered());
    expectTheKeyInTheScript("after the offer");
    answerSavePrompt(SavePrompt::DontSave);
    openFile(draft());
    EXPECT_TRUE(modalsAnswered());
    expectTheKeyInTheScript("after File > Open");
}

namespace {

// The preference file's place is taken by a folder as the signal comes, which refuses the file as a full
// disk would; the next start finds the file back.
class UnwritablePreferencesSession : public RecoverySession
{
protected:
    QString preferenceFile() const
    {
        return home() + QStringLiteral("/preferences/") + Methods::programFolderName() +
               QStringLiteral("/Prefs.dat");
    }
    QString setAside() const { return preferenceFile() + QStringLiteral(".aside"); }

    void takeThePreferenceFilesPlace()
    {
        ASSERT_EQ(Methods::PreferenceFile.AbsolutePath(), preferenceFile());
        ASSERT_TRUE(QFile::rename(preferenceFile(), setAside()));
        ASSERT_TRUE(QDir().mkdir(preferenceFile()));
    }

    void beforeStart() override
    {
        if (stage() == 2) {
            ASSERT_TRUE(QDir().rmdir(preferenceFile()));
            ASSERT_TRUE(QFile::rename(setAside(), preferenceFile()));
        }
        RecoverySession::beforeStart();
    }
};

} // namespace

// A shutdown ends though the preferences take nothing, and the copy it wrote is offered at the next start
// though no list of copies could name it.
WRITER_SCENARIO_OF(UnwritablePreferencesSession, Shutdown,
                   aShutdownEndsThoughThePreferencesRefuseAndItsCopyIsFound)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened();
        return;
    }
    App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    typeThenGetSignalIn(SIGTERM, [this] { takeThePreferenceFilesPlace(); });
    EXPECT_TRUE(playNextStage());
}

namespace {

bool isCharacterWizard(QWidget& modal)
{
    return qobject_cast<CharacterWindow*>(&modal) != nullptr;
}

} // namespace

// A shutdown while a new character's profile is being written asks nothing: the profile goes into the
// recovered copy with the project.
WRITER_SCENARIO_OF(RecoverySession, Shutdown, aShutdownKeepsTheProfileBeingWrittenWithoutAQuestion)
{
    OutlineWindow& w = window();
    if (stage() == 2) {
        expectTheRecoveredCopyOpened();
        ASSERT_EQ(w.characterPanel().CharacterList->ListCount(), 1);
        EXPECT_EQ(w.characterPanel().CharacterList->Cell(0, 0), QStringLiteral("Anna"));
        return;
    }
    App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    saveTheDraftAndTypeOn();
    answerModal(QStringLiteral("the character profile wizard"), isCharacterWizard, [this](QWidget& modal) {
        click(*static_cast<CharacterWindow&>(modal).NameField);
        type(QStringLiteral("Anna"));
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    });
    choose(QStringLiteral("ToolsCharacterProfileWizard"));
    EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "the signal left the window open";
    EXPECT_TRUE(modalsAnswered());
    EXPECT_TRUE(playNextStage());
}

namespace {

// The backups' folder takes no copy and the project is on a disk of its own, so the copy goes beside the
// project. The next start is without the disk, the one after with it again.
class AbsentDiskSession : public ShutdownSession
{
protected:
    QString projectFolder() const override { return documents() + QStringLiteral("/Disk"); }
    QString unplugged() const { return documents() + QStringLiteral("/Disk (unplugged)"); }

    void beforeStart() override
    {
        if (stage() == 2) {
            ASSERT_TRUE(QFile::rename(projectFolder(), unplugged()));
        }
        if (stage() == 3) {
            ASSERT_TRUE(QFile::rename(unplugged(), projectFolder()));
            answerModal(QStringLiteral("the offer of the copy on the disk"), isOfferOfDraft,
                        answerOffer(QStringLiteral("&Open"), &mOpened));
        }
    }

    QString mOpened;
};

} // namespace

// A copy whose disk is not there at a start waits for the disk: it is offered once the disk is back.
WRITER_SCENARIO_OF(AbsentDiskSession, Shutdown, aCopyOnADiskThatIsNotInIsOfferedOnceItIsBack)
{
    switch (stage()) {
    case 1:
        Methods::BackupFolder = FolderItem(TestEnvironment::unwritableFolder());
        QDir().mkpath(projectFolder());
        typeWithoutAutoSaveThenGetSignal(SIGTERM);
        break;
    case 2:
        settle();
        quit();
        break;
    default:
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_EQ(QFileInfo(mOpened).absolutePath(), projectFolder());
        EXPECT_EQ(lastScriptParagraph(), typed);
        return;
    }
    EXPECT_TRUE(playNextStage());
}

namespace {

// The recovered copy in the backups' folder will not go: the folder is read-only (a disk mounted so)
// when the writer deletes it, then the copy is cut short by hand before the writer opens it.
class StubbornCopySession : public ShutdownSession
{
protected:
    QString backups() const { return documents() + QStringLiteral("/Storyloom Documents/Backup"); }
    QString theCopy() const
    {
        const QFileInfoList copies = QDir(backups()).entryInfoList({QStringLiteral("Recovered Draft *")});
        return copies.size() == 1 ? copies.first().absoluteFilePath() : QString();
    }

    void beforeStart() override
    {
        switch (stage()) {
        case 2:
            mReadOnly.emplace(backups());
            if (!*mReadOnly) {
                answerOffer(QStringLiteral("&Not Now"));
                break;
            }
            answerOffer(QStringLiteral("&Delete"));
            answerModal(
                QStringLiteral("the note that the copy could not be deleted"),
                [](QWidget& modal) {
                    auto* box = qobject_cast<MsgWindow*>(&modal);
                    return box && box->TitleText->text() == QStringLiteral("Can't Delete Recovered Copy.") &&
                           box->ExplanationText->text().contains(
                               QStringLiteral("could not be deleted: Read-only file system."));
                },
                [](QWidget& modal) {
                    QTest::mouseClick(static_cast<MsgWindow&>(modal).Button1, Qt::LeftButton);
                });
            break;
        case 3:
            ASSERT_TRUE(QFile::resize(theCopy(), 24));
            answerOffer(QStringLiteral("&Open"));
            answerMessage(QStringLiteral("Incompatible File."));
            break;
        case 4:
            answerOffer(QStringLiteral("&Delete"));
            break;
        default:
            break;
        }
    }

    void answerOffer(const QString& button)
    {
        answerModal(QStringLiteral("the offer, answered ") + button, isOfferOfDraft,
                    ::answerOffer(button, &mOffered));
    }

    std::optional<ReadOnlyMount> mReadOnly;
    QString mOffered;
};

} // namespace

// A Delete that fails says why, and a copy that cannot be read when it is opened: both stay offered, until
// a Delete takes the copy away.
WRITER_SCENARIO_OF(StubbornCopySession, Shutdown, aCopyThatCannotBeDeletedOrOpenedStaysOffered)
{
    switch (stage()) {
    case 1:
        typeWithoutAutoSaveThenGetSignal(SIGTERM);
        break;
    case 2:
        settle();
        if (!*mReadOnly)
            GTEST_SKIP() << "this machine mounts no folder read-only for a test";
        // The later starts inherit this process's mounts.
        mReadOnly.reset();
        [[fallthrough]];
    case 3:
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_EQ(mOffered, theCopy());
        quit();
        break;
    default:
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_FALSE(QFile::exists(mOffered)) << "Delete left the copy";
        EXPECT_TRUE(theCopy().isEmpty());
        return;
    }
    EXPECT_TRUE(playNextStage());
}

namespace {

// Two copies of the program run over one preference file: the first (stage 1) is open while the second
// (stage 2) is shut down with unsaved words, then the first quits as it always does; a third start
// (stage 3) comes after both.
class BesideAnotherCopySession : public ShutdownSession
{
protected:
    void beforeStart() override
    {
        if (stage() == 3)
            answerModal(QStringLiteral("the offer of the second copy's words"), isOfferOfDraft,
                        answerOffer(QStringLiteral("&Open"), nullptr));
    }
};

} // namespace

WRITER_SCENARIO_OF(BesideAnotherCopySession, Shutdown, aCopyQuittingBesideAShutdownKeepsItsOffer)
{
    switch (stage()) {
    case 1: {
        settle();
        ASSERT_TRUE(playNextStage());
        quit();
        const ScenarioRun third = runScenarioProcess(
            QStringLiteral("Shutdown.aCopyQuittingBesideAShutdownKeepsItsOffer"), 3, home(), 300'000);
        EXPECT_TRUE(third.passed) << "stage 3:\n" << third.output.toStdString();
        return;
    }
    case 2:
        typeWithoutAutoSaveThenGetSignal(SIGTERM);
        return;
    default:
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_TRUE(windowTitle().startsWith(QStringLiteral("Storyloom - Recovered Draft 20")))
            << windowTitle().toStdString();
        EXPECT_EQ(lastScriptParagraph(), typed);
        return;
    }
}
