/*
 * Runs saves through SaveFixture and checks what reaches the disk, the window, the modified mark
 * and the writer. File dialogs are answered by choosers, which also logs each question, while
 * message boxes are answered by modal runners. The early tests cover the text of records and the
 * choice of a file, the middle ones failed writes and backups, and the last ones keepUnsavedWork,
 * which leaves its results in numbered preference entries. Document, the Methods settings and the
 * preferences carry over from one save to the next, so each case sets what it depends on first.
 */
#include "SaveFixture.h"

#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/MsgWindow.h"
#include "app/RecoveredCopy.h"
#include "editor/CanvasField.h"
#include "project/MethodsProjectRecords.h"
#include "project/ProjectSaver.h"
#include "support/FileSizeLimit.h"
#include "undo/UndoableListbox.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

class Saving : public SaveFixture
{
};

// Each is three characters long, a NUL between two visible ones. In the character record F stands
// between fields, while R ends every answer and the record itself.
const QString F = QStringLiteral("|") + QChar(0) + QLatin1Char('|');
const QString R = QStringLiteral("^") + QChar(0) + QLatin1Char('^');

} // namespace

TEST(ProjectRecords, theEmptyCharacterRecordHas21FieldsAnd78EmptyAnswers)
{
    const QString record = Methods::getEmptyCharacterData();
    // The 301 characters are 20 F of three (60), the "0" in field 3 (1), 78 R of three (234), and
    // the last field with its R (6).
    EXPECT_EQ(record.size(), 301);
    EXPECT_TRUE(record.endsWith(R));
    const QStringList fields = record.split(F);
    ASSERT_EQ(fields.size(), 21);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(fields[i], i == 3 ? QStringLiteral("0") : QString()) << i;
    const QStringList answers = fields[19].split(R);
    // Each answer is followed by R, so 78 answers split into 79 pieces, the last one being the
    // empty rest after the final R.
    ASSERT_EQ(answers.size(), 79);
    EXPECT_TRUE(std::all_of(answers.begin(), answers.end(), [](const QString& a) { return a.isEmpty(); }));
    EXPECT_EQ(fields[20], QStringLiteral("{") + QChar(0) + QStringLiteral("}") + R);
    // A second call has to give the same text, so no state may build up between calls.
    EXPECT_EQ(Methods::getEmptyCharacterData(), record);
}

TEST_F(Saving, theSelectionStartsAreAtLeastOne)
{
    // Only the 0 is changed, to 1; the other positions come out as they are. The order of the
    // fields below is the order of the numbers in the saved text, with Tabs between them.
    const int carets[] = {0, 15, 230, 1, 1, 7};
    CanvasField* fields[] = {window->stepFields().TitleField,       window->stepFields().SceneField,
                             window->scriptPage().ScriptField,      window->stepFields().NotesField,
                             window->storyTaskPanel().STTitleField, window->storyTaskPanel().STInfoField};
    for (int i = 0; i < 6; ++i)
        fields[i]->SelStart = carets[i];
    EXPECT_EQ(Methods::getSelStartData(*window), QStringLiteral("1\t15\t230\t1\t1\t7"));
}

TEST_F(Saving, anUntitledProjectIsSuggestedAndTheFileAlwaysEndsInSlp)
{
    // The suffix is added unless the name already ends in it, in either case: "X.SLP" stays as
    // typed, while the dot in "My.Project" does not count as a suffix.
    const struct
    {
        const char* typed;
        const char* written;
    } cases[] = {{"My Story", "My Story.slp"}, {"My.Project", "My.Project.slp"}, {"X.SLP", "X.SLP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The save before this one gave the project a file and a title. Both are cleared so that
        // each case starts untitled and brings up the dialog again.
        window->Document = FolderItem();
        Methods::ProjectTitle.clear();
        Methods::ProjectModified = true;
        choosers->asked.clear();
        choosers->saveAnswer = FolderItem(path(QString::fromUtf8(c.typed)));
        save();
        const QString written = path(QString::fromUtf8(c.written));
        // Exactly one question: none of the written names exists yet, so no replace question may
        // follow the dialog.
        EXPECT_EQ(choosers->asked, QStringList{QStringLiteral("save Untitled Project.slp")});
        EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Untitled Project"));
        EXPECT_EQ(window->Document, FolderItem(written));
        // "[*]" is Qt's placeholder for the modified mark, and windowTitle() returns it as part of
        // the text.
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Storyloom - ") + QString::fromUtf8(c.written) + "[*]");
        EXPECT_FALSE(Methods::ProjectModified);
        EXPECT_EQ(sectionsOf(written).size(), 19);
    }
    // The name as typed, without the suffix, must not be left behind as a second file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("My Story"))));
    EXPECT_EQ(choosers->startFolder, Methods::ProjectFolder);
    // The preference holds the folder as save info, not as a plain path, so it is turned back into
    // a FolderItem before comparing.
    EXPECT_EQ(FolderItem::fromSaveInfo(prefs().GetString(QStringLiteral("SaveToDirectory"))),
              Methods::ProjectFolder);
}

TEST_F(Saving, aFileOnlyTheAddedSuffixNamesIsReplacedOnlyAfterAsking)
{
    writeBytes(path(QStringLiteral("X.slp")), "old");
    // The dialog returns "X", which does not exist, so it had nothing to ask about. Only the added
    // suffix makes the target the existing "X.slp", hence the separate replace question.
    choosers->saveAnswer = FolderItem(path(QStringLiteral("X")));
    Methods::ProjectModified = true;
    save();
    EXPECT_EQ(choosers->asked.last(), QStringLiteral("replace X.slp"));
    EXPECT_EQ(bytesOf(path(QStringLiteral("X.slp"))), QByteArray("old"));
    // A refused replacement counts as no save at all: the project stays without a file and stays
    // modified.
    EXPECT_TRUE(window->Document.isNull());
    EXPECT_TRUE(Methods::ProjectModified);

    // The saveAnswer from above still holds. Document is still null, so this save goes through the
    // dialog again and differs only in the answer to the replace question.
    choosers->replaceAnswer = true;
    save();
    EXPECT_EQ(window->Document, FolderItem(path(QStringLiteral("X.slp"))));
    EXPECT_EQ(sectionsOf(path(QStringLiteral("X.slp"))).size(), 19);
    EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(Saving, aWritableFileIsSavedWithoutADialogAndACancelledSaveAsWritesNothing)
{
    const QString file = path(QStringLiteral("Heist.slp"));
    writeBytes(file, "old");
    window->Document = FolderItem(file);
    Methods::ProjectModified = true;
    // save(true) is Save As, which brings the dialog even though the project has a writable file.
    save(true);
    EXPECT_EQ(choosers->asked.size(), 1);
    EXPECT_EQ(bytesOf(file), QByteArray("old"));
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(window->Document, FolderItem(file));

    save();
    // Still 1, the count from Save As: the plain save added no question.
    EXPECT_EQ(choosers->asked.size(), 1);
    EXPECT_EQ(sectionsOf(file).size(), 19);
    EXPECT_FALSE(Methods::ProjectModified);
}

// The writer is told why before the dialog opens, and the dialog opens in the project's own folder while
// it is there, in the folder saves go to once it has gone.
TEST_F(Saving, aFileInAFolderThatCannotTakeItSaysWhyAndBringsTheDialog)
{
    // A plain file stands where the path needs a folder, so nothing below it can be created,
    // whatever rights the tests run with.
    writeBytes(path(QStringLiteral("blocked")), "a file where a folder should be");
    const struct
    {
        const char* file;
        QString why;
        FolderItem startFolder;
    } cases[] = {
        {"blocked/Heist.slp", QStringLiteral("The file cannot be written."), Methods::ProjectFolder},
        {"Gone/Heist.slp",
         QStringLiteral("The folder \"") + path(QStringLiteral("Gone")) + QStringLiteral("\" is gone."),
         Methods::ProjectFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        window->Document = FolderItem(path(QLatin1String(c.file)));
        // An empty FolderItem stands for a cancelled dialog, which is why Document is expected
        // unchanged at the end of each case.
        choosers->saveAnswer = FolderItem();
        messages.clear();
        explanations.clear();
        headingsFit.clear();
        save();
        EXPECT_EQ(messages, QStringList{QStringLiteral("\"Heist.slp\" cannot be saved there.")});
        // The whole reason shows: below the heading, in the explanation, which wraps.
        EXPECT_EQ(headingsFit, QList<bool>{true});
        EXPECT_EQ(explanations, QStringList{c.why + QStringLiteral(" Choose another place.")});
        EXPECT_EQ(choosers->startFolder, c.startFolder);
        EXPECT_EQ(window->Document, FolderItem(path(QLatin1String(c.file))));
    }
    window->Document = FolderItem(path(QStringLiteral("Heist.slp")));
    save(true);
    // Here the project's folder exists, so it wins over the general save folder expected in the
    // two cases above.
    EXPECT_EQ(choosers->startFolder, FolderItem(root)) << "Save As starts beside the project";

    window->Document = FolderItem(path(QStringLiteral("blocked/Heist.slp")));
    choosers->saveAnswer = FolderItem(path(QStringLiteral("Elsewhere.slp")));
    choosers->asked.clear();
    save();
    EXPECT_EQ(choosers->asked.size(), 1);
    // Once the save elsewhere has succeeded, the project belongs to the new file, and later saves
    // go there.
    EXPECT_EQ(window->Document, FolderItem(path(QStringLiteral("Elsewhere.slp"))));
    EXPECT_EQ(sectionsOf(path(QStringLiteral("Elsewhere.slp"))).size(), 19);

    // A chosen file that cannot be written is said so; the project keeps its file.
    choosers->saveAnswer = FolderItem(path(QStringLiteral("blocked/Chosen.slp")));
    // The save just above cleared the mark, so it is set again to show that the failed one leaves
    // it alone.
    Methods::ProjectModified = true;
    messages.clear();
    save(true);
    EXPECT_EQ(messages, QStringList{QStringLiteral("There was an error saving the file.")});
    EXPECT_EQ(window->Document, FolderItem(path(QStringLiteral("Elsewhere.slp"))));
    EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(Saving, aFailedWriteKeepsTheOldFileAndTheModifiedMark)
{
    const QString file = path(QStringLiteral("Heist.slp"));
    writeBytes(file, "old");
    window->Document = FolderItem(file);
    window->setWindowTitle(QStringLiteral("Storyloom - Heist.slp[*]"));
    Methods::ProjectModified = true;
    QString explanation;
    // Takes the place of the fixture's runner to keep the explanation of this one box. The click
    // closes the box; without it save() would not return.
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        messages << box.TitleText->text();
        explanation = box.ExplanationText->text();
        box.Button1->click();
    });
    {
        // Four bytes are too few for any project, so the write breaks off partway. The limit lasts
        // only for this block and is gone before the file is read back.
        const FileSizeLimit limit(4);
        save();
    }
    // The old bytes survive only if the save leaves the file alone until the new content has been
    // written completely.
    EXPECT_EQ(bytesOf(file), QByteArray("old"));
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(messages, QStringList{QStringLiteral("There was an error saving the file.")});
    EXPECT_EQ(explanation, QStringLiteral("Please try again or choose another location to save to.\n") +
                               FileSizeLimit::reason());
    // The flag has to be lowered on the failing path as well, not just after a successful save.
    EXPECT_FALSE(Methods::ProcessingData);

    // Saved as a new file, the failure leaves the project with the file it had.
    choosers->saveAnswer = FolderItem(path(QStringLiteral("New.slp")));
    {
        const FileSizeLimit limit(4);
        save(true);
    }
    EXPECT_EQ(window->Document, FolderItem(file));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Heist.slp[*]"));
    // A failed first write must not leave a partial file under the new name.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("New.slp"))));
}

TEST_F(Saving, theBackupHoldsTheFileAsItWasBeforeTheSave)
{
    const QString file = path(QStringLiteral("Heist.slp"));
    writeBytes(file, "the previous version");
    window->Document = FolderItem(file);
    prefs().PutBoolean(QStringLiteral("autoBackup"), true);
    save();
    // The folder has to hold exactly one file, whose bytes are the old ones. The copy must
    // therefore be made before the save touches the project's file.
    const QFileInfoList backups = QDir(Methods::BackupFolder.AbsolutePath()).entryInfoList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(bytesOf(backups.first().absoluteFilePath()), QByteArray("the previous version"));
    EXPECT_EQ(sectionsOf(file).size(), 19);
}

// The backup folder's disk is full though the project's has room: the save stops before it overwrites the
// file it could not keep, and the writer learns where, why and that the project was not saved.
TEST_F(Saving, aBackupThatCannotBeWrittenStopsTheSaveWithAMessage)
{
    const QString file = path(QStringLiteral("Heist.slp"));
    // The old file has 1,048,576 bytes and the limit below is half of that, 524,288. Its backup
    // cannot fit, while the much smaller new project could, so it is the backup that fails.
    const QByteArray previous(1 << 20, 'p');
    writeBytes(file, previous);
    window->Document = FolderItem(file);
    Methods::ProjectModified = true;
    prefs().PutBoolean(QStringLiteral("autoBackup"), true);
    QStringList told;
    MsgWindow::setModalRunner([&told](MsgWindow& box) {
        told << box.TitleText->text() << box.ExplanationText->text();
        box.Button1->click();
    });
    {
        const FileSizeLimit limit(previous.size() / 2);
        save();
    }
    EXPECT_EQ(bytesOf(file), previous);
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_FALSE(Methods::ProcessingData);
    // Each box adds two texts, so a size of 2 means exactly one box. ASSERT stops the test here
    // because the lines below index into the list.
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], QStringLiteral("The project was not saved."));
    EXPECT_TRUE(told[1].contains(QDir::toNativeSeparators(Methods::BackupFolder.AbsolutePath())))
        << told[1].toStdString();
    EXPECT_TRUE(told[1].contains(FileSizeLimit::reason())) << told[1].toStdString();
    // Hidden files are listed too, so that a partly written copy under a hidden name would also be
    // noticed.
    EXPECT_TRUE(QDir(Methods::BackupFolder.AbsolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // With the limit gone the same save succeeds, so the stopped one has left nothing behind that
    // blocks the next.
    save();
    EXPECT_EQ(sectionsOf(file).size(), 19);
    EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(Saving, theBodyHoldsTheListsSelectionsAndTheLoadedReference)
{
    UndoableListbox& steps = *window->OutlineList;
    steps.DeleteAllRows();
    for (const QString& label : {QStringLiteral("1."), QStringLiteral("2.")}) {
        QStringList row(12);
        row[0] = label;
        row[1] = QStringLiteral("Title\twith a tab");
        // Two cells that would join into the body's separator.
        row[10] = QStringLiteral("ends <<");
        row[11] = QStringLiteral(">> starts");
        steps.AddRow(row);
    }
    steps.setListIndex(1);
    window->STList->DeleteAllRows();
    window->ActiveField = 3;
    window->Document = FolderItem(path(QStringLiteral("Heist.slp")));
    save();
    QStringList sections = sectionsOf(window->Document.AbsolutePath());
    ASSERT_EQ(sections.size(), 19);
    // The "-1" is the selection of the emptied task list, and the "3" is ActiveField.
    EXPECT_EQ(sections.mid(1, 4), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("-1"),
                                               QStringLiteral("3")}));
    EXPECT_EQ(sections[6], QString());
    EXPECT_EQ(sections[8], QString());
    const QStringList cells = sections[7].split(QLatin1Char('\t'));
    // Two rows of twelve cells, each followed by a Tab, give 24 Tabs and so 25 pieces, the last
    // one empty. The second row starts at 12, which puts its cells 10 and 11 at 22 and 23.
    ASSERT_EQ(cells.size(), 25);
    EXPECT_EQ(cells[12], QStringLiteral("2."));
    EXPECT_EQ(cells[13], QStringLiteral("Title with a tab"));
    // The space after "<<" is added by the save, to keep this cell from forming the separator with
    // the next one. In the title above, the Tab has become a space, as it would otherwise split
    // the cell.
    EXPECT_EQ(cells[22], QStringLiteral("ends << "));
    EXPECT_EQ(cells[23], QStringLiteral(">> starts"));

    const FolderItem reference(path(QStringLiteral("Library/Western.slr")));
    window->referencePanel().LibraryList->AddRow(QStringList(7));
    window->referencePanel().LibraryList->AddRow(QStringList(7));
    window->referencePanel().LibraryList->setCell(1, 6, reference.AbsolutePath());
    // The word in column 7 marks the row whose path is saved. The first row has no such mark and
    // must be passed over.
    window->referencePanel().LibraryList->setCell(1, 7, QStringLiteral("Loaded"));
    save();
    sections = sectionsOf(window->Document.AbsolutePath());
    // Section 6 is Base64 text around the save info, so it is decoded first. It was empty in the
    // first save, when no reference was loaded.
    const QString saveInfo = QString::fromUtf8(QByteArray::fromBase64(sections[6].toLatin1()));
    EXPECT_EQ(FolderItem::fromSaveInfo(saveInfo), reference);
}

TEST_F(Saving, checkBoxesAreWrittenAsTrueOrFalse)
{
    UndoableListbox& tasks = *window->STList;
    tasks.DeleteAllRows();
    for (int i = 0; i < 2; ++i)
        tasks.AddRow(QStringList{QString(), QStringLiteral("Task %1").arg(i), QString(), QString(), QString(),
                                 QString()});
    // Row 0 is never set, so it shows that an untouched box is written as FALSE rather than as an
    // empty cell.
    tasks.setCellCheck(1, 0, true);
    EXPECT_EQ(ProjectSaver::getListboxData(tasks, false),
              QStringLiteral("FALSE\tTask 0\t\t\t\t\tTRUE\tTask 1\t\t\t\t\t"));
}

// Another program wrote the file since this one last saved it: the save asks first, and only Save Anyway
// replaces the other program's version; a file written again with the same bytes asks nothing.
TEST_F(Saving, aFileAnotherProgramChangedIsReplacedOnlyWhenTheWriterSaysSo)
{
    const QString file = path(QStringLiteral("Heist.slp"));
    window->Document = FolderItem(file);
    // This first save gives the program a version of its own to compare the file with later.
    save();
    const QByteArray theirs("another program's version");
    QString answer;
    QStringList asked;
    Methods::setConfirmRunner([&](QMessageBox& question) {
        asked << question.text();
        // The button is found by its full text, including the "&" of its shortcut. The runner
        // refers to answer itself, so each case changes the reply without installing a new runner.
        for (QAbstractButton* button : question.buttons())
            if (button->text() == answer)
                button->click();
    });
    const struct
    {
        const char* answer;
        bool replaced;
    } cases[] = {{"&Cancel", false}, {"Save A&nyway", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Written anew for each case, so that the file differs from the last save whichever way
        // the case before it ended.
        writeBytes(file, theirs);
        Methods::ProjectModified = true;
        answer = QLatin1String(c.answer);
        asked.clear();
        save();
        EXPECT_EQ(asked, QStringList{QStringLiteral("\"Heist.slp\" has been changed by another program since "
                                                    "you opened it. Save anyway and replace those changes, "
                                                    "save as a new file, or cancel?")});
        EXPECT_EQ(bytesOf(file) != theirs, c.replaced);
        EXPECT_EQ(Methods::ProjectModified, !c.replaced);
    }
    // Rewriting the file with its own bytes touches it without changing its content, and that
    // alone must not raise the question.
    writeBytes(file, bytesOf(file));
    asked.clear();
    save();
    EXPECT_TRUE(asked.isEmpty());
    // The runner refers to local variables and is kept outside the test, so it has to be removed
    // before they go out of scope.
    Methods::setConfirmRunner({});
}

namespace {

// The copies the next start is told of, as files.
QStringList rememberedCopies()
{
    QStringList copies;
    const PrefContainer& prefs = App::instance().prefs();
    // Entries are numbered from 1 without gaps, and the first missing RecoveredProject ends the
    // walk. An entry that has no copy still counts and adds its empty path to the list.
    for (int n = 1; prefs.Exists(QStringLiteral("RecoveredProject(%1)").arg(n)); ++n)
        copies << FolderItem::fromSaveInfo(prefs.GetString(QStringLiteral("RecoveredCopy(%1)").arg(n)))
                      .AbsolutePath();
    return copies;
}

// The list lives in the preference file, where every copy of the program reads it.
void forgetCopies()
{
    PrefContainer& prefs = App::instance().prefs();
    // Removing the RecoveredProject entries is enough to make rememberedCopies return an empty
    // list, since it looks at no other key to find the end.
    for (int n = 1; prefs.Exists(QStringLiteral("RecoveredProject(%1)").arg(n)); ++n)
        prefs.Delete(QStringLiteral("RecoveredProject(%1)").arg(n));
    QFile::remove(Methods::PreferenceFile.AbsolutePath());
}

} // namespace

// A program told to end keeps unsaved changes without asking: in the project's file where the auto-save
// may write it, else in a recovered copy beside the backups that the next start is told of, the project's
// file left as it was saved.
TEST_F(Saving, unsavedChangesAtAShutdownGoIntoTheFileOrARecoveredCopy)
{
    const struct
    {
        const char* situation;
        bool autoSave;
        const char* file;
        bool savedInPlace;
    } cases[] = {
        {"auto-save on", true, "Heist.slp", true},
        {"auto-save on, its folder gone", true, "Gone/Heist.slp", false},
        {"auto-save off", false, "Heist.slp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        forgetCopies();
        const QString file = path(QLatin1String(c.file));
        // Written in every case, also where the project's path lies in the missing folder, so that
        // the check below can tell whether this file was touched.
        writeBytes(path(QStringLiteral("Heist.slp")), "as last saved");
        window->Document = FolderItem(file);
        prefs().PutBoolean(QStringLiteral("AutoSave"), c.autoSave);
        Methods::ProjectTitle = QStringLiteral("Heist");
        Methods::ProjectModified = true;
        messages.clear();
        window->upperLayers().projectFile().keepUnsavedWork();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_TRUE(choosers->asked.isEmpty());
        // A recovered copy counts as kept work too, so the mark is cleared whether or not the
        // project's own file was written.
        EXPECT_FALSE(Methods::ProjectModified);
        EXPECT_EQ(bytesOf(path(QStringLiteral("Heist.slp"))) != "as last saved", c.savedInPlace);
        const QStringList copies = rememberedCopies();
        // ASSERT keeps copies.first() below from being called on an empty list.
        ASSERT_EQ(copies.size(), c.savedInPlace ? 0 : 1);
        if (!c.savedInPlace) {
            const QFileInfo copy(copies.first());
            EXPECT_EQ(copy.absolutePath(), Methods::BackupFolder.AbsolutePath());
            EXPECT_TRUE(copy.fileName().startsWith(QStringLiteral("Recovered Heist 20")))
                << copy.fileName().toStdString();
            EXPECT_FALSE(sectionsOf(copy.filePath()).isEmpty()) << "the copy is no whole project";
        }
    }
}

// Shutdowns of projects of one name, even within one second, each leave a copy of their own; the copy
// of a recovered copy is named after the project, not after the copy.
TEST_F(Saving, everyShutdownLeavesACopyOfItsOwn)
{
    prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    forgetCopies();
    QByteArray first;
    // Both files have the same name in different folders, and the two passes follow each other at
    // once, so neither the name nor the second is enough to tell the copies apart.
    for (const char* file : {"Heist.slp", "Other/Heist.slp"}) {
        QDir().mkpath(QFileInfo(path(QLatin1String(file))).absolutePath());
        window->Document = FolderItem(path(QLatin1String(file)));
        Methods::ProjectModified = true;
        window->upperLayers().projectFile().keepUnsavedWork();
        // Read right after the first shutdown; the comparison further down then shows that the
        // second did not overwrite this copy.
        if (first.isEmpty())
            first = bytesOf(rememberedCopies().value(0));
    }
    const QStringList copies = rememberedCopies();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_NE(copies.at(0), copies.at(1));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(bytesOf(copies.at(0)), first);

    const QDateTime at(QDate(2027, 1, 2), QTime(9, 5, 7));
    // An earlier "Recovered" prefix, its time and a "(2)" are all dropped before the new time is
    // added, so names do not grow from one shutdown to the next. The time uses dots because
    // Windows file names cannot contain colons.
    for (const char* name : {"Heist.slp", "Recovered Heist 2026-12-31 23.59.59.slp",
                             "Recovered Heist 2026-12-31 23.59.59 (2).slp"})
        EXPECT_EQ(RecoveredCopy::copyName(QLatin1String(name), at),
                  QStringLiteral("Recovered Heist 2027-01-02 09.05.07.slp"));
}

// A shutdown never waits for an answer: a copy the backups' folder refuses goes beside the project,
// else into the program's own data folder; one that no folder takes is noted for the next start and in
// the error log, and the project counts as kept so that the close asks nothing.
TEST_F(Saving, aCopyTheBackupFolderRefusesGoesBesideTheProjectElseIntoTheProgramsFolder)
{
    const QString own = Methods::programDataFolder();
    const QString ownCopies = own + QStringLiteral("/Recovered Copies");
    const struct
    {
        const char* situation;
        bool projectFolderGone;
        bool ownFolderRefuses;
        // The empty string means that no folder is expected to take the copy.
        QString expectedFolder;
    } cases[] = {
        {"the backups' folder refuses", false, false, root + QStringLiteral("/Disk")},
        {"and the project's folder is gone", true, false, ownCopies},
        {"and the program's folder refuses", true, true, QString()},
    };
    prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    // The backup folder refuses in all three cases, so each one starts with the second choice.
    Methods::BackupFolder = FolderItem(TestEnvironment::unwritableFolder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        forgetCopies();
        // An earlier case or run may have left a folder or a plain file at this path. The first
        // call removes a folder, the second a file.
        QDir(ownCopies).removeRecursively();
        QFile::remove(ownCopies);
        QFile::remove(own + QStringLiteral("/Error.log"));
        if (c.ownFolderRefuses) {
            writeBytes(ownCopies, "a file where the folder would be");
        }
        const QString disk = root + QStringLiteral("/Disk");
        QDir().mkpath(disk);
        window->Document = FolderItem(disk + QStringLiteral("/Heist.slp"));
        if (c.projectFolderGone) {
            // The folder is removed only after Document has been given its path, so the project
            // names a place that existed until just now.
            ASSERT_TRUE(QDir(disk).removeRecursively());
        }
        Methods::ProjectModified = true;
        messages.clear();
        window->upperLayers().projectFile().keepUnsavedWork();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_FALSE(Methods::ProjectModified);
        // The entry is there even when no copy could be written; it is what tells the next start
        // about the loss.
        EXPECT_TRUE(prefs().Exists(QStringLiteral("RecoveredProject(1)")));
        const QString copy = rememberedCopies().value(0);
        const QString failure = prefs().GetString(QStringLiteral("RecoveredFailure(1)"));
        if (c.expectedFolder.isEmpty()) {
            EXPECT_EQ(copy, QString());
            EXPECT_TRUE(failure.contains(Methods::BackupFolder.AbsolutePath())) << failure.toStdString();
            EXPECT_TRUE(
                QString::fromUtf8(bytesOf(own + QStringLiteral("/Error.log")))
                    .contains(QStringLiteral("The unsaved changes to \"Heist.slp\" could not be kept.")));
        } else {
            EXPECT_EQ(QFileInfo(copy).absolutePath(), c.expectedFolder);
            EXPECT_FALSE(sectionsOf(copy).isEmpty());
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        }
    }
    // The last case left a plain file here, outside the test's own root, where it would block the
    // folder for later tests.
    QFile::remove(ownCopies);
}
