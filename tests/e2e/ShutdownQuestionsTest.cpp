#include "ProjectView.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/ProfileRecord.h"
#include "app/SavePrompt.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/WindowTimer.h"
#include "project/AutoSaveWindow.h"
#include "undo/UndoableListbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>

#include <signal.h>
#include <unistd.h>

namespace {

const QString typed = QStringLiteral("He waits. Nobody comes.");
const QString typedLater = QStringLiteral("She never answers the door.");
const QString occupation = QStringLiteral("Lighthouse keeper");

bool isOfferOfDraft(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box && box->text() == QStringLiteral("Storyloom was closed with unsaved changes to \"Draft.slp\". "
                                                "Open the recovered copy?");
}

// The save prompt asking that question.
std::function<bool(QWidget&)> isSavePrompt(const QString& question)
{
    return [question](QWidget& modal) {
        auto* prompt = qobject_cast<SavePrompt*>(&modal);
        return prompt && prompt->PromptText->text() == question;
    };
}

const QString quitsQuestion = QStringLiteral("Do you want to save changes to this document before closing?");

bool isCharacterWizard(QWidget& modal)
{
    return qobject_cast<CharacterWindow*>(&modal) != nullptr;
}

// The desktop ends the program (a logout, a shutdown) while the writer has a question in front of them
// and unsaved words in the project: the signal comes to this process while the question waits, and the
// program ends without an answer. The next start is the next stage.
class QuestionAtTheSignalSession : public WriterSession
{
protected:
    QString draft() const { return documents() + QStringLiteral("/Draft.slp"); }

    // The draft saved, then words typed that are not; with Auto-Save off the signal can keep them nowhere
    // but in a recovered copy.
    void saveTheDraftAndTypeOn(bool autoSave)
    {
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), autoSave);
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        saveAs(draft());
        typeAtTheEnd(typed);
    }
    void typeAtTheEnd(const QString& text)
    {
        clickToEnd(*window().scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(text);
        ASSERT_TRUE(modifiedMark());
    }

    // The signal comes while the question is up, before anyone answers it. A question still up long after
    // is closed, so that the scenario goes on to report it.
    void signalWhileAsked(const QString& what, std::function<bool(QWidget&)> matches)
    {
        answerModal(what, std::move(matches), [](QWidget& modal) {
            QTimer::singleShot(20'000, &modal, [&modal] {
                ADD_FAILURE() << "the question outlived the signal";
                modal.close();
            });
            ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        });
    }
    void expectTheProgramToEnd()
    {
        OutlineWindow& w = window();
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "the signal left the window open";
        EXPECT_TRUE(modalsAnswered());
    }

    // The character wizard, opened from the menu, is answered as the writer fills it in.
    void writeAProfile(const QString& name, const std::function<void(CharacterWindow&)>& then)
    {
        answerModal(QStringLiteral("the character profile wizard for ") + name, isCharacterWizard,
                    [this, name, then](QWidget& modal) {
                        auto& wizard = static_cast<CharacterWindow&>(modal);
                        click(*wizard.NameField);
                        type(name);
                        click(*wizard.OccupationField);
                        type(occupation);
                        then(wizard);
                    });
        choose(QStringLiteral("ToolsCharacterProfileWizard"));
    }

    QString lastScriptParagraph()
    {
        showPage(OutlinePages::script);
        return ProjectView::paragraphs(*window().scriptPage().ScriptField).last().text;
    }
    // The next start offered the recovered copy, and opening it brought the words back.
    void expectTheRecoveredCopyOpened(const QString& words)
    {
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_TRUE(windowTitle().startsWith(QStringLiteral("Storyloom - Recovered Draft 20")))
            << windowTitle().toStdString();
        EXPECT_EQ(lastScriptParagraph(), words);
    }
    // The next start opened the project, saved with the words.
    void expectTheSavedDraftOpened()
    {
        settle();
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
        EXPECT_EQ(lastScriptParagraph(), typed);
        EXPECT_FALSE(modifiedMark());
    }
    // The project's characters as their names and occupations (field 10 of the profile record).
    QStringList characters() const
    {
        const UndoableListbox& list = *window().characterPanel().CharacterList;
        QStringList found;
        for (int row = 0; row < list.ListCount(); ++row)
            found << list.Cell(row, 0) + QStringLiteral(": ") +
                         ProfileRecord::fields(list.Cell(row, 1)).at(9);
        return found;
    }

    void beforeStart() override
    {
        if (stage() == 2)
            answerModal(QStringLiteral("the offer of the recovered copy"), isOfferOfDraft,
                        [](QWidget& modal) {
                            for (QAbstractButton* button : static_cast<QMessageBox&>(modal).buttons())
                                if (button->text() == QStringLiteral("&Open"))
                                    button->click();
                        });
    }
};

// With Auto-Save on, the signal keeps the words in the project's own file, which the next start opens.
class SavedAtTheSignalSession : public QuestionAtTheSignalSession
{
protected:
    void beforeStart() override {}
};

} // namespace

// File > Quit asks to save first; the writer first cancels it, types on and quits again, and the signal
// comes while that second question is up: the words of both times are in the copy the next start offers.
WRITER_SCENARIO_OF(QuestionAtTheSignalSession, ShutdownQuestions, aSignalDuringQuitsQuestionKeepsACopy)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened(typedLater);
        return;
    }
    saveTheDraftAndTypeOn(false);
    answerSavePrompt(SavePrompt::Cancel);
    choose(QStringLiteral("FileQuit"));
    ASSERT_TRUE(modalsAnswered());
    ASSERT_TRUE(window().isVisible());
    typeAtTheEnd(typedLater);
    signalWhileAsked(QStringLiteral("File > Quit's question"), isSavePrompt(quitsQuestion));
    choose(QStringLiteral("FileQuit"));
    expectTheProgramToEnd();
    EXPECT_TRUE(playNextStage());
}

// With Auto-Save on, the same signal saves the words into the project's own file.
WRITER_SCENARIO_OF(SavedAtTheSignalSession, ShutdownQuestions,
                   aSignalDuringQuitsQuestionSavesWhereAutoSaveWould)
{
    if (stage() == 2) {
        expectTheSavedDraftOpened();
        return;
    }
    saveTheDraftAndTypeOn(true);
    signalWhileAsked(QStringLiteral("File > Quit's question"), isSavePrompt(quitsQuestion));
    choose(QStringLiteral("FileQuit"));
    expectTheProgramToEnd();
    EXPECT_TRUE(playNextStage());
}

// The auto-save timer asks whether to save now; the signal comes before the writer answers.
WRITER_SCENARIO_OF(SavedAtTheSignalSession, ShutdownQuestions, aSignalDuringTheAutoSaveQuestionSavesTheWords)
{
    if (stage() == 2) {
        expectTheSavedDraftOpened();
        return;
    }
    saveTheDraftAndTypeOn(true);
    signalWhileAsked(QStringLiteral("the auto-save question"),
                     [](QWidget& modal) { return qobject_cast<AutoSaveWindow*>(&modal) != nullptr; });
    QMetaObject::invokeMethod(window().AutoSaveTimer, "timeout");
    pause(3 * 60);
    expectTheProgramToEnd();
    EXPECT_TRUE(playNextStage());
}

// The writer closes a new character's profile and is asked whether to save it; the signal comes before
// the answer, and the profile is in the copy with the project.
WRITER_SCENARIO_OF(QuestionAtTheSignalSession, ShutdownQuestions,
                   aSignalDuringTheProfilesQuestionKeepsTheProfile)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened(typed);
        EXPECT_EQ(characters(), QStringList{QStringLiteral("Anna: ") + occupation});
        return;
    }
    saveTheDraftAndTypeOn(false);
    writeAProfile(QStringLiteral("Anna"), [this](CharacterWindow& wizard) {
        signalWhileAsked(QStringLiteral("the profile's question"),
                         isSavePrompt(QStringLiteral("Save Changes?")));
        click(*wizard.CancelButton);
    });
    expectTheProgramToEnd();
    EXPECT_TRUE(playNextStage());
}

// A second profile given the first one's name is open when the signal comes: nobody can choose another
// name, so it is kept under a free one beside the first.
WRITER_SCENARIO_OF(QuestionAtTheSignalSession, ShutdownQuestions, aProfileWithATakenNameIsKeptUnderAFreeOne)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened(typed);
        EXPECT_EQ(characters(), (QStringList{QStringLiteral("Anna: ") + occupation,
                                             QStringLiteral("anna 2: ") + occupation}));
        return;
    }
    saveTheDraftAndTypeOn(false);
    writeAProfile(QStringLiteral("Anna"), [this](CharacterWindow& wizard) { click(*wizard.OKButton); });
    settle();
    ASSERT_TRUE(modalsAnswered());
    writeAProfile(QStringLiteral("anna"),
                  [](CharacterWindow&) { ASSERT_EQ(::kill(::getpid(), SIGTERM), 0); });
    expectTheProgramToEnd();
    EXPECT_TRUE(playNextStage());
}
