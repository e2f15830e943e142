#include "ProjectView.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/SavePrompt.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/WindowTimer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The auto-save timer's tick, as the running timer gives it.
void tickAutoSave(OutlineWindow& w)
{
    if (w.AutoSaveTimer->isActive())
        QMetaObject::invokeMethod(w.AutoSaveTimer, "timeout");
}

} // namespace

WRITER_SCENARIO(NothingLost, throughTheSaveQuestionDamagedFilesAndAFailedSave)
{
    OutlineWindow& w = window();
    const QString other = documents() + QStringLiteral("/Other.slp");
    const QString mine = documents() + QStringLiteral("/Mine.slp");

    type(QStringLiteral("Other story"));
    saveAs(other);
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Other.slp"));
    EXPECT_FALSE(modifiedMark());
    const QByteArray otherSaved = bytesOf(other);
    ASSERT_FALSE(otherSaved.isEmpty());

    choose(QStringLiteral("FileNew"));
    settle();
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Untitled Project"));
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral("Mine"));
    EXPECT_TRUE(modifiedMark());

    // Save, and the save dialog cancelled: the open stops and the words stay.
    answerSavePrompt(SavePrompt::Save);
    choosers().saveAnswers.push_back(FolderItem());
    choose(QStringLiteral("FileOpen"));
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_TRUE(choosers().saveAnswers.empty());
    EXPECT_EQ(w.stepFields().TitleField->Text(), QStringLiteral("Mine"));
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Untitled Project"));
    EXPECT_TRUE(modifiedMark());

    // Save into a file: the open goes on.
    answerSavePrompt(SavePrompt::Save);
    choosers().saveAnswers.push_back(FolderItem(mine));
    openFile(other);
    EXPECT_TRUE(modalsAnswered());
    EXPECT_EQ(w.stepFields().TitleField->Text(), QStringLiteral("Other story"));
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Other.slp"));
    EXPECT_FALSE(modifiedMark());

    // Don't Save: the changes go as asked, the file keeps what was saved.
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral(" changed"));
    EXPECT_TRUE(modifiedMark());
    answerSavePrompt(SavePrompt::DontSave);
    openFile(mine);
    EXPECT_TRUE(modalsAnswered());
    EXPECT_EQ(w.stepFields().TitleField->Text(), QStringLiteral("Mine"));
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Mine.slp"));
    EXPECT_FALSE(modifiedMark());
    EXPECT_EQ(bytesOf(other), otherSaved);

    // Damaged copies are refused and the open project stays as it was.
    const QByteArray mineSaved = bytesOf(mine);
    QByteArray flipped = mineSaved;
    flipped[flipped.size() * 3 / 4] = static_cast<char>(flipped.at(flipped.size() * 3 / 4) ^ 0x20);
    const std::pair<const char*, QByteArray> damaged[] = {
        {"/Truncated.slp", mineSaved.left(mineSaved.size() / 2)}, {"/Flipped.slp", flipped}};
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        const QString path = documents() + QLatin1String(name);
        writeBytes(path, bytes);
        answerMessage(QStringLiteral("Incompatible File."));
        openFile(path);
        EXPECT_TRUE(modalsAnswered());
        EXPECT_EQ(w.stepFields().TitleField->Text(), QStringLiteral("Mine"));
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Mine.slp"));
        EXPECT_FALSE(modifiedMark());
    }

    // A save that fails keeps the old file and the modified mark; the next save still reaches the file.
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral(" revised"));
    answerMessage(QStringLiteral("There was an error saving the file."));
    saveAs(TestEnvironment::unwritableFolder() + QStringLiteral("/Mine.slp"));
    EXPECT_TRUE(modalsAnswered());
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Mine.slp"));
    EXPECT_TRUE(modifiedMark());
    EXPECT_EQ(bytesOf(mine), mineSaved);
    press(Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(modifiedMark());
    EXPECT_NE(bytesOf(mine), mineSaved);
}

// The project's disk goes while the writer types on with Auto-Save on and its question off: the ticks
// open nothing and take no keys, every word reaches the script, the status line says the auto-save failed
// and why, and once the folder is back the next tick saves and the note goes.
WRITER_SCENARIO(NothingLost, anAutoSaveOntoAFolderThatHasGoneOpensNothingAndTriesAgain)
{
    OutlineWindow& w = window();
    App::instance().prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
    const QString disk = documents() + QStringLiteral("/Disk");
    const QString draft = disk + QStringLiteral("/Draft.slp");
    QDir().mkpath(disk);
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    saveAs(draft);
    ASSERT_TRUE(w.AutoSaveTimer->isActive());

    ASSERT_TRUE(QDir(disk).removeRecursively());
    clickToEnd(*w.scriptPage().ScriptField);
    press(Qt::Key_Return);
    const QString sentence = QStringLiteral("He waits. The snow keeps falling on the barn.");
    typeSteadily(sentence, 40, 400, [&w] { tickAutoSave(w); });
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_EQ(ProjectView::paragraphs(*w.scriptPage().ScriptField).last().text, sentence);
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
    EXPECT_TRUE(modifiedMark());
    EXPECT_TRUE(w.StatusBar->label().startsWith(QStringLiteral("The last auto-save failed: The folder \"") +
                                                disk + QStringLiteral("\" is gone.")))
        << w.StatusBar->label().toStdString();
    EXPECT_TRUE(w.AutoSaveTimer->isActive()) << "auto-save gave up";
    EXPECT_FALSE(QFile::exists(documents() + QStringLiteral("/Projects/Draft.slp")));

    QDir().mkpath(disk);
    tickAutoSave(w);
    settle();
    EXPECT_FALSE(modifiedMark());
    EXPECT_TRUE(QFile::exists(draft));
    EXPECT_TRUE(QFile::exists(disk + QStringLiteral("/.Draft.slp.lock")))
        << "the file is written but not marked";
    EXPECT_FALSE(w.StatusBar->label().contains(QStringLiteral("auto-save failed")));
}
