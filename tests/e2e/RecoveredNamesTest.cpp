#include "OutputSession.h"

#include "app/App.h"
#include "app/MethodsFolders.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <csignal>

#include <signal.h>
#include <unistd.h>

// A project that never had a file, ended by the system with its words unsaved, is offered at the next start
// under the name the window gave it: no file of that name was ever written to be told against.

namespace {

struct Offer
{
    QString text;
    QString holdings;
};

class RecoveredNamesSession : public OutputSession
{
protected:
    void beforeStart() override
    {
        if (stage() == 1)
            return;
        // The last start finds the copies in their folder alone, as after a shutdown that could not
        // write their list.
        if (stage() == 4)
            forgetTheList();
        answerEveryModal([this](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box || box->windowTitle() != QStringLiteral("Recovered Changes")) {
                ADD_FAILURE() << "a start opened " << describeModal(modal).toStdString();
                return;
            }
            mOffers.append({box->text(), box->informativeText().section(u'\n', 1)});
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("&Not Now"))
                    button->click();
        });
    }

    // With Auto-Save off, the words can be kept nowhere but in a recovered copy.
    void typeThenGetSignal()
    {
        OutlineWindow& w = window();
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        showPage(OutlinePages::script);
        clickToEnd(*w.scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(QStringLiteral("Nobody comes."));
        ASSERT_TRUE(modifiedMark());
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "the signal left the window open";
    }

    // The offers of the start so far, newest first, each naming its project.
    void expectOffersOf(const QStringList& projects)
    {
        settle();
        ASSERT_EQ(mOffers.size(), projects.size());
        for (qsizetype k = 0; k < projects.size(); ++k) {
            SCOPED_TRACE(projects.at(k).toStdString());
            const QString named = u'"' + projects.at(k) + u'"';
            const QString offer = QStringLiteral("Storyloom was closed with unsaved changes to ") + named +
                                  QStringLiteral(". Open the recovered copy?");
            EXPECT_EQ(mOffers.at(k).text, offer);
            EXPECT_TRUE(mOffers.at(k).holdings.startsWith(QStringLiteral("The copy of ") + named +
                                                          QStringLiteral(" made ")))
                << mOffers.at(k).holdings.toStdString();
        }
        mOffers.clear();
    }

    // The copies' file names, which the names of their projects give.
    QStringList copyFiles() const
    {
        return QDir(documents() + QStringLiteral("/Storyloom Documents/Backup"))
            .entryList({QStringLiteral("Recovered *.slp")}, QDir::Files, QDir::Name);
    }

private:
    void forgetTheList() const
    {
        QFile file(home() + QStringLiteral("/preferences/") + Methods::programFolderName() +
                   QStringLiteral("/Prefs.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray kept;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.startsWith("Recovered"))
                kept += line + '\n';
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept.chopped(1));
    }

    QList<Offer> mOffers;
};

} // namespace

// A new project first, then a script imported as Pilot: each copy is offered under its project's name, from
// the list and again from the folder, while the copies' files keep the names they always had.
WRITER_SCENARIO_OF(RecoveredNamesSession, RecoveredNames, aProjectWithoutAFileIsOfferedUnderItsOwnName)
{
    switch (stage()) {
    case 1:
        typeThenGetSignal();
        break;
    case 2: {
        expectOffersOf({QStringLiteral("Untitled Project")});
        const QString path = documents() + QStringLiteral("/Pilot.txt");
        writeBytes(path, "INT. HOUSE - DAY\n\nEdward enters.\n");
        importThroughDialog(path, plainTextRow);
        ASSERT_EQ(windowTitle(), QStringLiteral("Storyloom - Pilot"));
        typeThenGetSignal();
        break;
    }
    default: {
        expectOffersOf({QStringLiteral("Pilot"), QStringLiteral("Untitled Project")});
        const QStringList files = copyFiles();
        ASSERT_EQ(files.size(), 2);
        EXPECT_TRUE(files.at(0).startsWith(QStringLiteral("Recovered Pilot 20")))
            << files.at(0).toStdString();
        EXPECT_TRUE(files.at(1).startsWith(QStringLiteral("Recovered Untitled Project 20")))
            << files.at(1).toStdString();
        break;
    }
    }
    if (stage() < 4)
        EXPECT_TRUE(playNextStage());
}
