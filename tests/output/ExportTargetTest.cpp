/*
 * Checks the two ends of an export: getExportFile, which asks for the target file, and
 * finalizeExport, which stores the options and then opens or reports the finished file. Between
 * the two a writer must write the file and set job.exportCommitted, which finalizeExport needs
 * before it does anything. The fixture replaces the save dialog, the opening of files and the
 * message boxes with callbacks that note what they were given. Tests compare those lists, the
 * preferences and the files in a folder made for the test.
 */
#include "output/ExportModule.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "editor/EditorLayer.h"
#include "platform/AtomicFileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedOutputDesktop.h"
#include "support/TestEnvironment.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Builds an option dictionary in which the named keys are true and no other key exists.
Dictionary<QVariant> options(const QStringList& on)
{
    Dictionary<QVariant> chosen;
    for (const QString& key : on)
        chosen.setValue(key, true);
    return chosen;
}

class ExportTarget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestEnvironment::makeFolder(QStringLiteral("export-target"));
        // The finished export's message box ends an auto-completion, as the editor layer installs it.
        EditorLayer::install();
        // Message boxes are answered at once: the runner notes heading and explanation, joined by
        // a bar, and hides the box, so no test waits for a click.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            const QString heading = box.TitleText->text();
            const QString explanation = box.ExplanationText->text();
            messages << heading + QLatin1Char('|') + explanation;
            box.ButtonPressed = 0;
            box.hide();
        });
        desktop->opening = [this](const QString& path) { opened << path; };
        // A null answer means that the user accepts the suggested name in the test folder. Any
        // other answer is returned as it is, and an empty one that is not null stands for
        // cancelling.
        desktop->savePath = [this](const QString& title, const QString& suggested) -> QString {
            asked << title + QLatin1Char('|') + suggested;
            return answer.isNull() ? folder + QLatin1Char('/') + suggested : answer;
        };
        Methods::ProjectTitle = QStringLiteral("Night Ferry");
        job.gathered.options = options({});
        job.gathered.action = QStringLiteral("Outline");
    }

    void TearDown() override
    {
        // The runner captures this fixture and must not outlive it.
        MsgWindow::setModalRunner({});
        // The character names and the project title are statics, so they are emptied along with
        // the job's target.
        job.ExportFile = FolderItem();
        Methods::charDict = {};
        Methods::ProjectTitle.clear();
    }

    // Chooses the file for the action and writes content into it as a writer does, committing it whole.
    void writeExport(const QString& action, const QByteArray& content)
    {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ExportModule::getExportFile(job, action));
        AtomicFileWriter::writeWhole(job.ExportFile.AbsolutePath(), content);
        // Set only once writeWhole has returned. When it throws, the flag stays as getExportFile
        // left it.
        job.exportCommitted = true;
    }

    // The export wizard's job the target is chosen for.
    ExportJob job;
    QString folder;
    QString answer;
    QStringList asked, messages, opened;
    // Declared last and so destroyed first, while the lists and strings its callbacks use still
    // exist.
    const ScopedOutputDesktop desktop;
};

TEST_F(ExportTarget, EachActionHasItsDialogTitleAndSuggestedName)
{
    Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Ann"));
    Methods::charDict.setValue(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Bo"));
    job.exportSpotlightCharacter = QStringLiteral("MAYA");
    struct Case
    {
        QString kind;
        QString action;
        QStringList characters;
        QString asked;
    };
    // For the Outline actions the dialog title follows the job's kind, so OutlinePDF on a Script
    // asks "Save Script"; the extension follows the action. Profiles and arcs carry the
    // character's name when exactly one key is chosen. With none or several, the project title and
    // a plural are used.
    const Case cases[] = {
        {"Outline", "Reference", {}, "Save Reference Outline|Night Ferry.slr"},
        {"Script", "ScriptFinalDraft", {}, "Save Script|Night Ferry.fdx"},
        {"Script", "ScriptSchedule", {}, "Save Script|Night Ferry.sex"},
        {"Outline", "OutlineTXT", {}, "Save Outline|Night Ferry.txt"},
        {"Script", "OutlinePDF", {}, "Save Script|Night Ferry.pdf"},
        {"Notes", "OutlineRTF", {}, "Save Notes|Night Ferry.rtf"},
        {"Outline", "OutlineHTML", {}, "Save Outline|Night Ferry.html"},
        {"Spotlight", "SpotlightPDF", {}, "Save Dialogue Spotlight|Dialogue Spotlight - MAYA.pdf"},
        {"Tasks", "TasksRTF", {}, "Save Story Tasks|Night Ferry - Story Tasks.rtf"},
        {"Profile", "ProfileTXT", {"AAAAAAAAAA"}, "Save Profile|Character Profile - Ann.txt"},
        {"Profile", "ProfileHTML", {}, "Save Profile|Night Ferry - Character Profiles.html"},
        {"Arc", "ArcPDF", {"BBBBBBBBBB"}, "Save Arc|Character Arc - Bo.pdf"},
        {"Arc", "ArcTXT", {"AAAAAAAAAA", "BBBBBBBBBB"}, "Save Arc|Night Ferry - Character Arcs.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action.toStdString());
        job.gathered.action = c.kind;
        job.exportCharacterKeys = c.characters;
        asked.clear();
        EXPECT_TRUE(ExportModule::getExportFile(job, c.action));
        EXPECT_EQ(asked, QStringList{c.asked});
    }
}

TEST_F(ExportTarget, NamesFromTheProjectStayInTheChosenFolder)
{
    // The name holds slashes, a step up to the parent folder and a null character, none of which
    // may act as part of a path. Each slash turns into a blank, and the null character next to the
    // second slash adds no further one: ".. .. x".
    Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"),
                               QStringLiteral("../..") + QChar(0) + QStringLiteral("/x"));
    job.exportCharacterKeys = {QStringLiteral("AAAAAAAAAA")};
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("ProfileTXT")));
    EXPECT_EQ(job.ExportFile.Parent().AbsolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(job.ExportFile.Name(), QStringLiteral("Character Profile - .. .. x.txt"));

    // A title of blanks alone counts as no title.
    Methods::ProjectTitle = QStringLiteral("   ");
    asked.clear();
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("OutlineTXT")));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Save Outline|Untitled Project.txt")});
}

TEST_F(ExportTarget, TheExtensionIsAddedWhenTheFileIsChosen)
{
    // The user's name has no extension here, so the one for the action is added.
    answer = folder + QStringLiteral("/Pilot");
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("OutlineTXT")));
    EXPECT_EQ(job.ExportFile.Name(), QStringLiteral("Pilot.txt"));
    // An extension that differs only in case is accepted, so the name does not become
    // "Pilot.TXT.txt".
    answer = folder + QStringLiteral("/Pilot.TXT");
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("OutlineTXT")));
    EXPECT_EQ(job.ExportFile.Name(), QStringLiteral("Pilot.TXT"));

    answer = folder + QStringLiteral("/Ideas");
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("Reference")));
    EXPECT_EQ(job.ExportFile.Name(), QStringLiteral("Ideas.slr"));
    // For a reference outline the file ends in .slr while the job's exportExtension is .txt.
    EXPECT_EQ(job.exportExtension, QStringLiteral(".txt"));
}

TEST_F(ExportTarget, CancellingLeavesNoTarget)
{
    // A finished export comes first, so that the job holds a target and a set flag which
    // cancelling has to clear.
    writeExport(QStringLiteral("OutlineTXT"), "text");
    // QLatin1String("") makes a string that is empty but not null. A plain QString() would be
    // null, and the dialog callback would take it as accepting the suggested name.
    answer = QLatin1String("");
    EXPECT_FALSE(ExportModule::getExportFile(job, QStringLiteral("OutlineTXT")));
    EXPECT_TRUE(job.ExportFile.isNull());
    EXPECT_FALSE(job.exportCommitted);
}

TEST_F(ExportTarget, AFinishedExportStoresItsOptionsAndOpensOrReportsTheFile)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutBoolean(QStringLiteral("launchExport"), true);
    // A marker value: it must be gone after a successful export, and the test of a failed build
    // expects it to survive.
    prefs.PutString(QStringLiteral("ExportOutline"), QStringLiteral("stored"));
    job.gathered.options = options({QStringLiteral("pdf")});
    writeExport(QStringLiteral("OutlineTXT"), "text");
    ExportModule::finalizeExport(job, QStringLiteral("ExportOutline"), QStringLiteral(".txt"));
    EXPECT_EQ(opened, QStringList{job.ExportFile.AbsolutePath()});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_NE(prefs.GetString(QStringLiteral("ExportOutline")), QStringLiteral("stored"));

    // The scheduling format has no application to open it in: it is always reported.
    opened.clear();
    // launchExport is still on, so it is the format alone that leads to the message box instead of
    // an opened file.
    job.gathered.options = options({QStringLiteral("sex")});
    writeExport(QStringLiteral("ScriptSchedule"), "scenes");
    ExportModule::finalizeExport(job, QStringLiteral("ExportOutline"), QStringLiteral(".sex"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages, QStringList{QStringLiteral("File Export Successful.|Location: ") +
                                    job.ExportFile.AbsolutePath()});
}

TEST_F(ExportTarget, AFailedBuildLeavesTheOlderFileAndDoesNothingElse)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutString(QStringLiteral("ExportOutline"), QStringLiteral("stored"));
    // The path is the one the dialog suggests for this project and action, so the new export is
    // aimed at the older file.
    const QString path = folder + QStringLiteral("/Night Ferry.pdf");
    AtomicFileWriter::writeWhole(path, "older export");
    job.gathered.options = options({QStringLiteral("pdf")});
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("OutlinePDF")));
    {
        // The new content has 10 bytes, more than the limit of 4, so the write must fail. The
        // inner block ends the limit before the older file is read again.
        const FileSizeLimit limit(4);
        EXPECT_ANY_THROW(AtomicFileWriter::writeWhole(job.ExportFile.AbsolutePath(), "new export"));
    }
    // writeWhole was called directly and threw, so exportCommitted was not set. finalizeExport
    // must therefore store nothing, open nothing and show no message.
    ExportModule::finalizeExport(job, QStringLiteral("ExportOutline"), QStringLiteral(".pdf"));

    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older export"));
    EXPECT_EQ(prefs.GetString(QStringLiteral("ExportOutline")), QStringLiteral("stored"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExportTarget, TheWriteFailureMessageHasTwoBlanksAfterItsFirstSentence)
{
    ExportModule::errorMessage(job);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export Failed.|Target file could not be created.  Please "
                                                   "check it is not in use by another program.")});
}

} // namespace

namespace {

TEST_F(ExportTarget, StoredOptionsAreOneDigitPerKeyAndTheColourAsItsComponents)
{
    PrefContainer& prefs = App::instance().prefs();
    job.gathered.options = options({QStringLiteral("pdf")});
    // A key that is present but false, to be told apart from one that is missing; both read as "0"
    // below.
    job.gathered.options.setValue(QStringLiteral("text"), false);
    job.gathered.options.setValue(QStringLiteral("color"), QVariant::fromValue(QColor(255, 128, 0)));
    ExportModule::savePrefs(job, QStringLiteral("ExportSpotlight"));
    // Only pdf is on, so the stored string has a single 1. The colour does not fit in a digit and
    // goes into a preference of its own, ExportColor, as red, green and blue.
    EXPECT_EQ(prefs.GetString(QStringLiteral("ExportSpotlight")), QStringLiteral("0010"));
    EXPECT_EQ(prefs.GetString(QStringLiteral("ExportColor")), QStringLiteral("255,128,0"));
    EXPECT_EQ(ExportModule::getExportValue(job, QStringLiteral("text")), QStringLiteral("0"));
    EXPECT_EQ(ExportModule::getExportValue(job, QStringLiteral("absent")), QStringLiteral("0"));
}

} // namespace
