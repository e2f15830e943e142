/*
 * Drives the window's OpenFile and OpenSampleProject with the save prompt and the file dialogs
 * answered from values the fixture holds, so no test waits for a user. An open ends here as a
 * request: the file goes into Methods::FiletoLoad, its source into Methods::FileCall, and the
 * window's deferred GlitchAction is set to "OpenFile". The tests compare these with the dialogs
 * and messages recorded on the way. This state outlasts a single call, so a test that opens
 * several times clears GlitchAction before it relies on it again.
 */
#include "SaveFixture.h"

#include "app/MenuBar1.h"
#include "app/MethodsFolders.h"
#include "platform/SpecialFolder.h"
#include "support/FileSizeLimit.h"

#include <QCoreApplication>

#include <optional>

namespace {

class Opening : public SaveFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below use the fixture's window and choosers.
        // GlitchAction and FiletoLoad are then emptied, so that a value left from before cannot
        // pass for a new request.
        SaveFixture::SetUp();
        existing = path(QStringLiteral("Other.slp"));
        writeBytes(existing, "a project");
        choosers->openAnswer = FolderItem(existing);
        window->deferredActions().GlitchAction.clear();
        Methods::FiletoLoad = FolderItem();
    }

    // Tells that an open was asked for, not that the file was read.
    bool posted() const { return window->deferredActions().GlitchAction == QLatin1String("OpenFile"); }

    QString existing;
};

} // namespace

TEST_F(Opening, eachAnswerOfTheSavePromptLeadsOnOrStops)
{
    const struct
    {
        const char* name;
        int answer;
        FolderItem saveAnswer;
        bool fullDisk;
        // The dialogs expected, in the order they are shown. An empty list means that the prompt
        // alone ended the command.
        QStringList asked;
        bool opens;
    } cases[] = {
        {"cancel", SavePrompt::Cancel, {}, false, {}, false},
        {"don't save", SavePrompt::DontSave, {}, false, {QStringLiteral("open")}, true},
        {"save",
         SavePrompt::Save,
         FolderItem(path(QStringLiteral("Mine.slp"))),
         false,
         {QStringLiteral("save Untitled Project.slp"), QStringLiteral("open")},
         true},
        {"save, dialog cancelled",
         SavePrompt::Save,
         {},
         false,
         {QStringLiteral("save Untitled Project.slp")},
         false},
        {"save, write failed",
         SavePrompt::Save,
         FolderItem(path(QStringLiteral("Full.slp"))),
         true,
         {QStringLiteral("save Untitled Project.slp")},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so each starts again as an unsaved, modified project. A
        // document left by the "save" case would not fit the "Untitled Project.slp" that later
        // cases expect to be offered.
        window->Document = FolderItem();
        window->deferredActions().GlitchAction.clear();
        Methods::ProjectModified = true;
        choosers->asked.clear();
        choosers->saveAnswer = c.saveAnswer;
        promptAnswer = c.answer;
        messages.clear();
        {
            // The limit lasts only for this block, so it bears on the save and not on the checks
            // after it.
            std::optional<FileSizeLimit> limit;
            if (c.fullDisk)
                limit.emplace(4);
            window->OpenFile(QString(), QStringLiteral("Menu"));
        }
        // Only the first message is compared, which leaves room for a further one when the write
        // fails.
        EXPECT_EQ(messages.first(), QStringLiteral("prompt"));
        EXPECT_EQ(choosers->asked, c.asked);
        EXPECT_EQ(posted(), c.opens);
        EXPECT_FALSE(Methods::ProcessingData);
    }
    // FiletoLoad is not emptied between rounds: it was set by a case that opened, and the two that
    // stopped afterwards left it alone.
    EXPECT_EQ(Methods::FiletoLoad, FolderItem(existing));
    EXPECT_EQ(Methods::FileCall, QStringLiteral("Menu"));

    // The same prompt answers the commands that reach it by name.
    Methods::ProjectModified = true;
    promptAnswer = SavePrompt::Cancel;
    // The result tells the caller whether to go on: false after Cancel, true after Don't Save.
    EXPECT_FALSE(window->saveFirst(QStringLiteral("?")));
    promptAnswer = SavePrompt::DontSave;
    EXPECT_TRUE(window->saveFirst(QStringLiteral("?")));
}

TEST_F(Opening, anUnchangedProjectGoesStraightToTheDialogAndACancelledDialogChangesNothing)
{
    // A null item stands for a dialog the user cancelled.
    choosers->openAnswer = FolderItem();
    window->OpenFile(QString(), QStringLiteral("Toolbar"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(choosers->asked, QStringList{QStringLiteral("open")});
    EXPECT_FALSE(posted());
    EXPECT_TRUE(Methods::FiletoLoad.isNull());
}

TEST_F(Opening, aRecentFileOpensWithoutADialogOrSaysItIsGone)
{
    // A save info given as the first argument takes the place of the dialog; the other tests pass
    // an empty string and get the dialog.
    window->OpenFile(FolderItem(existing).SaveInfo(), QStringLiteral("recent"));
    EXPECT_TRUE(choosers->asked.isEmpty());
    EXPECT_TRUE(posted());
    EXPECT_EQ(Methods::FileCall, QStringLiteral("recent"));

    // The open above left "OpenFile" here, which would make the next posted() true whatever
    // happens.
    window->deferredActions().GlitchAction.clear();
    window->OpenFile(FolderItem(path(QStringLiteral("Gone.slp"))).SaveInfo(), QStringLiteral("Recent"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Can't Open File.")});
    EXPECT_FALSE(posted());

    window->OpenFile(QStringLiteral("not a save info!"), QStringLiteral("Recent"));
    // The count is still the one from the missing file: text that is no save info adds no message.
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(Opening, theSampleProjectIsCopiedOnceAndItsCopyOpened)
{
    const QString resources = TestEnvironment::makeFolder(QStringLiteral("resources"));
    writeBytes(resources + QLatin1Char('/') + Methods::sampleProjectName(), "shipped sample");
    // This folder is shared by the whole process, so it is kept here and put back on the last
    // line. The checks between are EXPECTs, which do not leave the test early.
    const FolderItem savedResources = Methods::MacResourcesFolder;
    Methods::MacResourcesFolder = FolderItem(resources);
    Methods::ProjectFolder.CreateAsFolder();
    const QString copy = Methods::ProjectFolder.Child(Methods::sampleProjectName()).AbsolutePath();

    window->OpenSampleProject();
    EXPECT_TRUE(posted());
    EXPECT_EQ(Methods::FiletoLoad, FolderItem(copy));
    EXPECT_EQ(bytesOf(copy), QByteArray("shipped sample"));

    // Different bytes in the copy show whether the second call copies the shipped file over it.
    writeBytes(copy, "the user's own changes");
    window->OpenSampleProject();
    EXPECT_EQ(bytesOf(copy), QByteArray("the user's own changes"));
    EXPECT_EQ(Methods::FiletoLoad, FolderItem(copy));

    // With the copy removed and the resources folder pointing nowhere, there is neither a copy nor
    // a source to open.
    QFile::remove(copy);
    Methods::MacResourcesFolder = FolderItem(path(QStringLiteral("no resources")));
    window->deferredActions().GlitchAction.clear();
    window->OpenSampleProject();
    EXPECT_FALSE(posted());
    EXPECT_EQ(messages, QStringList{QStringLiteral("The sample project cannot be found.")});
    Methods::MacResourcesFolder = savedResources;
}

TEST_F(Opening, theFileMenuSavesAndOpens)
{
    MenuBar1& bar = *qobject_cast<MenuBar1*>(window->menuBar());
    // The answer has no extension; the document checked below has gained ".slp".
    choosers->saveAnswer = FolderItem(path(QStringLiteral("Menu Saved")));
    Methods::ProjectModified = true;
    bar.findItem(QStringLiteral("FileSave"))->trigger();
    // Lets whatever the menu item queued run before the results are looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Document, FolderItem(path(QStringLiteral("Menu Saved.slp"))));
    EXPECT_FALSE(Methods::ProjectModified);

    bar.findItem(QStringLiteral("FileOpen"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(posted());
    EXPECT_EQ(Methods::FileCall, QStringLiteral("Menu"));
}
