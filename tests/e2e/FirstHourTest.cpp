#include "ProjectView.h"
#include "WriterSession.h"

#include "dialogs/wizard/CharacterWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

using ProjectView::Paragraph;

const QList<Paragraph> scene = {{1, QStringLiteral("INT. TRAIN - NIGHT")},
                                {2, QStringLiteral("Lights flicker.")},
                                {3, QStringLiteral("ANNA")},
                                {4, QStringLiteral("(whispering)")},
                                {5, QStringLiteral("Who's there?")},
                                {6, QStringLiteral("CUT TO:")},
                                {1, QStringLiteral("INT. CORRIDOR - DAY")},
                                {3, QStringLiteral("ANNA")},
                                {5, QStringLiteral("Nobody.")}};

QString seenFile(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("seen-when-saved.txt"));
}

void writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))
                                          : QStringList();
}

// Whether the characters of the field's text from first to last (1-based) are all bold.
bool boldFrom(const CanvasField& field, int first, int length)
{
    for (int position = first; position < first + length; ++position)
        if (!field.characterFields(position).bold)
            return false;
    return true;
}

} // namespace

WRITER_SCENARIO(FirstHour, aNewProjectIsWrittenSavedAndFoundAgainFromTheRecentFiles)
{
    OutlineWindow& w = window();
    const QString project = documents() + QStringLiteral("/The Night Train.slp");

    if (stage() == 2) {
        // A fresh start of the program opens the last project as it was saved, and so does its entry in
        // the File menu once another project is in front.
        const QStringList seen = readLines(seenFile(home()));
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - The Night Train.slp"));
        EXPECT_FALSE(modifiedMark());
        EXPECT_EQ(ProjectView::snapshot(w), seen);
        choose(QStringLiteral("FileNew"));
        settle();
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Untitled Project"));
        chooseRecent(QStringLiteral("The Night Train.slp"));
        settle();
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - The Night Train.slp"));
        EXPECT_FALSE(modifiedMark());
        EXPECT_EQ(ProjectView::snapshot(w), seen);
        return;
    }

    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Untitled Project"));
    EXPECT_FALSE(modifiedMark());
    ASSERT_EQ(focused(), w.stepFields().TitleField);

    // Step 1: a title, a content with one word made bold.
    type(QStringLiteral("The station"));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), w.stepFields().SceneField);
    type(QStringLiteral("Anna meets a stranger"));
    EXPECT_TRUE(modifiedMark());
    press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    clickButton(*w.commandSurface().topToolbar, QStringLiteral("bold"));
    EXPECT_TRUE(boldFrom(*w.stepFields().SceneField, 14, 8));
    EXPECT_FALSE(w.stepFields().SceneField->characterFields(1).bold);

    // Step 2, added from the keyboard; the first step added in a run brings the tip of the day.
    answerTipOfTheDay();
    hold(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(w.OutlineList->ListCount(), 2);
    EXPECT_EQ(w.OutlineList->ListIndex(), 1);
    ASSERT_EQ(focused(), w.stepFields().TitleField);
    type(QStringLiteral("Into the tunnel"));
    press(Qt::Key_Tab);
    type(QStringLiteral("The lights go out."));

    // Its scene, element by element with Tab and Return.
    showPage(OutlinePages::script);
    ASSERT_EQ(focused(), w.scriptPage().ScriptField);
    type(QStringLiteral("INT. TRAIN - NIGHT"));
    press(Qt::Key_Return);
    type(QStringLiteral("Lights flicker."));
    press(Qt::Key_Tab);
    type(QStringLiteral("ANNA"));
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    type(QStringLiteral("whispering"));
    press(Qt::Key_Return);
    type(QStringLiteral("Who's there?"));
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type(QStringLiteral("CUT TO:"));
    // The next heading's time and the returning speaker, finished by auto-complete.
    press(Qt::Key_Return);
    type(QStringLiteral("INT. CORRIDOR"));
    press(Qt::Key_Tab);
    type(QStringLiteral("D"));
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    type(QStringLiteral("AN"));
    press(Qt::Key_Return);
    type(QStringLiteral("Nobody."));
    EXPECT_EQ(ProjectView::paragraphs(*w.scriptPage().ScriptField), scene);

    // A character made in the profile wizard, with one answer of the profile.
    answerModal(
        QStringLiteral("the character profile wizard"),
        [](QWidget& modal) { return qobject_cast<CharacterWindow*>(&modal) != nullptr; },
        [this](QWidget& modal) {
            auto& wizard = static_cast<CharacterWindow&>(modal);
            click(*wizard.NameField);
            type(QStringLiteral("Anna"));
            click(*wizard.AgeField);
            type(QStringLiteral("34"));
            click(*wizard.OKButton);
        });
    choose(QStringLiteral("ToolsCharacterProfileWizard"));
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_FALSE(CharacterWindow::isOpen()) << "OK closes the wizard";
    // The new character stands on the characters page, which comes to the front; back to the script.
    EXPECT_EQ(w.TabsPanel->currentIndex(), OutlinePages::characters);
    ASSERT_EQ(w.characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(w.characterPanel().CharacterList->Cell(0, 0), QStringLiteral("Anna"));
    showPage(OutlinePages::script);

    saveAs(project);
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - The Night Train.slp"));
    EXPECT_FALSE(modifiedMark());
    EXPECT_EQ(w.OutlineList->Cell(0, StepRow::Title), QStringLiteral("The station"));
    EXPECT_EQ(w.OutlineList->Cell(1, StepRow::Content), QStringLiteral("The lights go out."));
    writeLines(seenFile(home()), ProjectView::snapshot(w));

    choose(QStringLiteral("FileQuit"));
    EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "File > Quit left the window open";
    EXPECT_TRUE(playNextStage());
}
