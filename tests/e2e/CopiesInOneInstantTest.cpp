#include "ProjectView.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsFolders.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QTest>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

const QString scenarioName = QStringLiteral("OneInstant.copiesEndedByOneSignalAreAllKeptAndOffered");

// How many copies of the program run over one home, and whether each has saved a project of the same
// name (each in a folder of its own) or works on an untitled one.
struct InstantCase
{
    int copies;
    bool titled;
};

QString caseFile(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("case"));
}

QString readyFile(const QString& home, int stage)
{
    return QDir(home).filePath(QStringLiteral("ready-%1").arg(stage));
}

InstantCase caseOf(const QString& home)
{
    QFile file(caseFile(home));
    const QList<QByteArray> fields =
        file.open(QIODevice::ReadOnly) ? file.readAll().split(' ') : QList<QByteArray>();
    return {fields.value(0).toInt(), fields.value(1) == "titled"};
}

QString projectName(const InstantCase& c)
{
    return c.titled ? QStringLiteral("Draft.slp") : QStringLiteral("Untitled Project");
}

// The words the copy of that stage types and never saves.
QString wordsOf(int stage)
{
    return QStringLiteral("Words of copy %1.").arg(stage);
}

// Stage 1 starts the case's copies as stages 2 to copies + 1, each a process of its own over one home,
// ends them all with one signal in the same instant once each has typed, and starts the program again as
// the last stage, which answers every offer.
class OneInstantSession : public WriterSession
{
protected:
    InstantCase theCase() const { return caseOf(home()); }
    bool isCopy() const { return stage() > 1 && stage() <= theCase().copies + 1; }
    bool isLastStart() const { return stage() == theCase().copies + 2; }

    void beforeStart() override
    {
        if (!isLastStart())
            return;
        const QString offer = QStringLiteral("Storyloom was closed with unsaved changes to \"") +
                              projectName(theCase()) + QStringLiteral("\". Open the recovered copy?");
        for (int copy = 0; copy < theCase().copies; ++copy)
            answerModal(
                QStringLiteral("the offer of copy %1").arg(copy + 1),
                [offer](QWidget& modal) {
                    auto* box = qobject_cast<QMessageBox*>(&modal);
                    return box && box->text() == offer;
                },
                [this](QWidget& modal) {
                    auto& box = static_cast<QMessageBox&>(modal);
                    mOffered << box.informativeText().section(u'"', 1, 1);
                    mHoldings << box.informativeText().section(u'\n', 1);
                    for (QAbstractButton* button : box.buttons())
                        if (button->text() == QStringLiteral("&Not Now"))
                            button->click();
                });
    }

    // The writer's words, typed into a project saved first or an untitled one, are left unsaved with
    // Auto-Save off, so a shutdown can keep them only in a recovered copy; then the copy waits for the
    // signal.
    void typeAndAwaitTheSignal()
    {
        OutlineWindow& w = window();
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        showPage(OutlinePages::script);
        if (theCase().titled) {
            type(QStringLiteral("INT. BARN - DAY"));
            const QString folder = documents() + QStringLiteral("/Copy %1").arg(stage());
            ASSERT_TRUE(QDir().mkpath(folder));
            saveAs(folder + QStringLiteral("/Draft.slp"));
            clickToEnd(*w.scriptPage().ScriptField);
            press(Qt::Key_Return);
        }
        type(wordsOf(stage()));
        ASSERT_TRUE(modifiedMark());
        // Whole or not at all: a process number read half written could name every process of the group.
        QSaveFile ready(readyFile(home(), stage()));
        ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
        ready.write(QByteArray::number(::getpid()));
        ASSERT_TRUE(ready.commit());
        // The other copies may take long to start under a sanitizer: the signal comes once all have typed.
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }, 240'000))
            << "the signal never came or left the window";
    }

    // Every copy was offered, each a file of its own holding its copy's words.
    void expectEveryCopyOffered()
    {
        settle();
        EXPECT_TRUE(modalsAnswered());
        QStringList words;
        for (int index = 0; index < mOffered.size(); ++index) {
            SCOPED_TRACE(mHoldings.at(index).toStdString());
            EXPECT_TRUE(mHoldings.at(index).startsWith(
                QStringLiteral("The copy of \"") + projectName(theCase()) + QStringLiteral("\" made ") +
                QDate::currentDate().toString(QStringLiteral("d MMMM yyyy"))));
            EXPECT_TRUE(mHoldings.at(index).endsWith(theCase().titled
                                                         ? QStringLiteral(", 4 more than the saved project.")
                                                         : QStringLiteral(" words.")));
            openFile(mOffered.at(index));
            showPage(OutlinePages::script);
            words << ProjectView::paragraphs(*window().scriptPage().ScriptField).last().text;
        }
        QStringList typed;
        for (int copy = 2; copy <= theCase().copies + 1; ++copy)
            typed << wordsOf(copy);
        words.sort();
        EXPECT_EQ(words, typed);
    }

    QStringList mOffered;
    QStringList mHoldings;
};

// The copies of the case, started at once; each run ends when its process does.
std::vector<std::future<WriterSession::ScenarioRun>> startCopies(const QString& home, int copies)
{
    std::vector<std::future<WriterSession::ScenarioRun>> runs;
    for (int stage = 2; stage <= copies + 1; ++stage)
        runs.push_back(std::async(std::launch::async, [home, stage] {
            return WriterSession::runScenarioProcess(scenarioName, stage, home, 300'000);
        }));
    return runs;
}

// Waits until each copy has typed (or ended early), then sends every one that has the same signal in
// one instant, as a logout does.
void signalEveryCopyAtOnce(const QString& home, std::vector<std::future<WriterSession::ScenarioRun>>& runs)
{
    const auto readyOrEnded = [&] {
        for (std::size_t index = 0; index < runs.size(); ++index)
            if (!QFile::exists(readyFile(home, int(index) + 2)) &&
                runs[index].wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(readyOrEnded, 240'000)) << "the copies never got ready";
    std::vector<pid_t> processes;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        QFile ready(readyFile(home, int(index) + 2));
        if (const pid_t process = ready.open(QIODevice::ReadOnly) ? pid_t(ready.readAll().toLongLong()) : 0;
            process > 0)
            processes.push_back(process);
    }
    for (const pid_t process : processes)
        ::kill(process, SIGTERM);
}

// The list of copies as the preference file holds it: each entry's copy.
QStringList listedCopies(const QString& home)
{
    QFile file(home + QStringLiteral("/preferences/") + Methods::programFolderName() +
               QStringLiteral("/Prefs.dat"));
    QStringList copies;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("RecoveredCopy("))
                copies << QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
    return copies;
}

QStringList recoveredFiles(const QString& home)
{
    return QDir(home + QStringLiteral("/Documents/Storyloom Documents/Backup"))
        .entryList({QStringLiteral("Recovered *")}, QDir::Files);
}

} // namespace

// Copies of the program over one home, each with unsaved words in a project of the same name or an
// untitled one, are told to end in the same instant: each copy's words go into a file of its own, the list
// names every one, and the next start offers them all.
WRITER_SCENARIO_OF(OneInstantSession, OneInstant, copiesEndedByOneSignalAreAllKeptAndOffered)
{
    if (isCopy()) {
        typeAndAwaitTheSignal();
        return;
    }
    if (isLastStart()) {
        expectEveryCopyOffered();
        return;
    }
    const InstantCase cases[] = {{2, true}, {6, true}, {2, false}, {6, false}};
    for (const InstantCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 copies of %2").arg(c.copies).arg(projectName(c)).toStdString());
        const QString caseHome = TestEnvironment::makeFolder(QStringLiteral("instant"));
        QFile description(caseFile(caseHome));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write(QByteArray::number(c.copies) + (c.titled ? " titled" : " untitled"));
        description.close();

        std::vector<std::future<ScenarioRun>> runs = startCopies(caseHome, c.copies);
        signalEveryCopyAtOnce(caseHome, runs);
        for (std::future<ScenarioRun>& run : runs) {
            const ScenarioRun ended = run.get();
            EXPECT_TRUE(ended.passed) << ended.output.toStdString();
        }
        EXPECT_EQ(recoveredFiles(caseHome).size(), c.copies)
            << recoveredFiles(caseHome).join(u'\n').toStdString();
        QStringList listed = listedCopies(caseHome);
        listed.removeDuplicates();
        EXPECT_EQ(listed.size(), c.copies) << "the list lost an entry";

        const ScenarioRun last = runScenarioProcess(scenarioName, c.copies + 2, caseHome, 300'000);
        EXPECT_TRUE(last.passed) << "the next start:\n" << last.output.toStdString();
    }
}

namespace {

// A shutdown's copy, its list entry then changed by hand before each next start: first the entry lost
// and the copy's file touched long after its making, then the entry's saved project swapped for another
// one's, as an older program leaves it when it renumbers the list without them.
class ListChangedByHandSession : public WriterSession
{
protected:
    QString draft() const { return documents() + QStringLiteral("/Draft.slp"); }
    QString backups() const { return documents() + QStringLiteral("/Storyloom Documents/Backup"); }

    // The preference file's list changed as the edit says, before the program reads it.
    void changeTheList(const std::function<void(PrefContainer&)>& edit)
    {
        Methods::PreferenceFile = FolderItem(home() + QStringLiteral("/preferences/") +
                                             Methods::programFolderName() + QStringLiteral("/Prefs.dat"));
        PrefContainer file(QStringLiteral("Prefs"));
        file.Read();
        edit(file);
        file.Write();
    }

    void beforeStart() override
    {
        if (stage() == 2) {
            changeTheList([](PrefContainer& file) {
                for (const QString& key :
                     {"RecoveredCopy(1)", "RecoveredProject(1)", "RecoveredFailure(1)", "RecoveredSaved(1)"})
                    file.Delete(key);
            });
            const QFileInfoList copies = QDir(backups()).entryInfoList({QStringLiteral("Recovered *")});
            ASSERT_EQ(copies.size(), 1);
            QFile copy(copies.first().absoluteFilePath());
            ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
            ASSERT_TRUE(copy.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)),
                                         QFileDevice::FileModificationTime));
        }
        if (stage() == 3)
            changeTheList([this](PrefContainer& file) {
                ASSERT_TRUE(file.Exists(QStringLiteral("RecoveredSaved(1)")));
                file.PutString(QStringLiteral("RecoveredSaved(1)"),
                               FolderItem(documents() + QStringLiteral("/Other.slp")).SaveInfo());
            });
        if (stage() > 1)
            answerModal(
                QStringLiteral("the offer of the copy"),
                [](QWidget& modal) {
                    auto* box = qobject_cast<QMessageBox*>(&modal);
                    return box && box->text().contains(QStringLiteral("unsaved changes to \"Draft.slp\""));
                },
                [this](QWidget& modal) {
                    auto& box = static_cast<QMessageBox&>(modal);
                    mHoldings = box.informativeText().section(u'\n', 1);
                    for (QAbstractButton* button : box.buttons())
                        if (button->text() == QStringLiteral("&Not Now"))
                            button->click();
                });
    }

    QString mHoldings;
};

} // namespace

// The offer reads the copy's time from its name and tells it against its own saved project, whatever the
// list says of it.
WRITER_SCENARIO_OF(ListChangedByHandSession, OneInstant, theOfferTellsTheCopyByItsOwnNameAndProject)
{
    OutlineWindow& w = window();
    if (stage() == 1) {
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        saveAs(draft());
        clickToEnd(*w.scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(wordsOf(1));
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); }));
        EXPECT_TRUE(playNextStage());
        return;
    }
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_TRUE(mHoldings.startsWith(QStringLiteral("The copy of \"Draft.slp\" made ") +
                                     QDate::currentDate().toString(QStringLiteral("d MMMM yyyy"))))
        << mHoldings.toStdString();
    EXPECT_TRUE(mHoldings.endsWith(QStringLiteral(", 4 more than the saved project.")))
        << mHoldings.toStdString();
    if (stage() == 2) {
        choose(QStringLiteral("FileQuit"));
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); }));
        EXPECT_TRUE(playNextStage());
    }
}
