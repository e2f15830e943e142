#include "ProjectView.h"
#include "SecondCopy.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/SavePrompt.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/WindowTimer.h"
#include "prefs/PrefsWindow.h"
#include "support/ReadOnlyMount.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isChangedElsewhereQuestion(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box && box->text() == QStringLiteral("\"Draft.slp\" has been changed by another program since you "
                                                "opened it. Save anyway and replace those changes, save as a "
                                                "new file, or cancel?");
}

// A question box of that text.
std::function<bool(QWidget&)> asks(const QString& text)
{
    return [text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        return box && box->text() == text;
    };
}

// Clicks the question's button of that text.
std::function<void(QWidget&)> clickAnswer(const QString& text)
{
    return [text](QWidget& modal) {
        for (QAbstractButton* button : static_cast<QMessageBox&>(modal).buttons())
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    };
}

bool isAlreadyOpenQuestion(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box &&
           box->text().startsWith(QStringLiteral("\"Draft.slp\" is already open in another copy of "
                                                 "Storyloom (process ")) &&
           box->text().endsWith(QStringLiteral("). Open it read-only, open it anyway, or cancel?"));
}

// The second copy's start reopens the project the first one has open, and asks first; the writer answers
// with a click on the button of that text, or with Return for the default one.
class TwoCopiesSession : public WriterSession
{
protected:
    QString draft() const { return documents() + QStringLiteral("/Draft.slp"); }
    QString mark() const { return documents() + QStringLiteral("/.Draft.slp.lock"); }
    // The process the mark beside the file names.
    QByteArray markedBy() const
    {
        QFile file(mark());
        return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
    }
    virtual QString secondCopyAnswer() const = 0;

    // The project's title written and saved as the draft.
    void saveDraft(const QString& title)
    {
        clickToEnd(*window().stepFields().TitleField);
        type(title);
        saveAs(draft());
    }
    void quit()
    {
        choose(QStringLiteral("FileQuit"));
        EXPECT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    }

    void beforeStart() override
    {
        if (stage() != 2)
            return;
        const QString button = secondCopyAnswer();
        answerModal(QStringLiteral("the question of the project open in the first copy"),
                    isAlreadyOpenQuestion,
                    button.isEmpty() ? [](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); }
                                     : clickAnswer(button));
    }
};

class OpenAnywaySession : public TwoCopiesSession
{
protected:
    QString secondCopyAnswer() const override { return QStringLiteral("Open &Anyway"); }
};

class ReadOnlySession : public TwoCopiesSession
{
protected:
    QString secondCopyAnswer() const override { return {}; }
};

class NotOpenedSession : public TwoCopiesSession
{
protected:
    QString secondCopyAnswer() const override { return QStringLiteral("&Cancel"); }
};

} // namespace

// Copy B, started with a project of its own, saves as onto the file copy A has open: it is asked first,
// Cancel leaves copy A's file alone, and once B has replaced it the file is marked as B's.
WRITER_SCENARIO_OF(NotOpenedSession, TwoCopies, aSaveAsOntoAFileOpenInAnotherCopyAsksAndTakesItsMark)
{
    OutlineWindow& w = window();
    if (stage() == 2) {
        const QByteArray first = markedBy();
        ASSERT_NE(first, QByteArray::number(::getpid()));
        const QByteArray saved = bytesOf(draft());
        const QString question = QStringLiteral("\"Draft.slp\" is already open in another copy of Storyloom "
                                                "(process ") +
                                 QString::fromLatin1(first) +
                                 QStringLiteral("). Replace it anyway, or cancel?");
        clickToEnd(*w.stepFields().TitleField);
        type(QStringLiteral("Copy B's words."));
        const struct
        {
            const char* answer;
            bool replaced;
        } answers[] = {{"&Cancel", false}, {"&Replace Anyway", true}};
        for (const auto& a : answers) {
            SCOPED_TRACE(a.answer);
            answerModal(QStringLiteral("the question of the file open in copy A"), asks(question),
                        clickAnswer(QLatin1String(a.answer)));
            saveAs(draft());
            EXPECT_TRUE(modalsAnswered());
            EXPECT_EQ(bytesOf(draft()) != saved, a.replaced);
            EXPECT_EQ(markedBy(), a.replaced ? QByteArray::number(::getpid()) : first);
        }
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
        EXPECT_FALSE(modifiedMark());
        quit();
        return;
    }
    saveDraft(QStringLiteral("Copy A's words."));
    ASSERT_TRUE(playNextStage());
}

// Copy B opens anyway the file copy A has open and quits, taking its mark away: copy A, which still has
// the file open, marks it again, so that a third copy is told.
WRITER_SCENARIO_OF(OpenAnywaySession, TwoCopies, theCopyStillHoldingTheFileMarksItAgain)
{
    if (stage() == 2) {
        EXPECT_EQ(markedBy(), QByteArray::number(::getpid()));
        quit();
        return;
    }
    saveDraft({});
    ASSERT_TRUE(playNextStage());
    EXPECT_TRUE(waitUntil([this] { return markedBy() == QByteArray::number(::getpid()); }))
        << "the file copy A has open is left unmarked";
}

// Copy A has unsaved words when copy B, a second real process of the program over the same file, opens
// it, types and saves. Copy A's saves then never silently replace B's words: its auto-save leaves the
// file alone and says why, and File > Save asks first; Cancel keeps B's file and Save As writes a new
// one.
WRITER_SCENARIO_OF(OpenAnywaySession, TwoCopies, aSaveOverAFileAnotherCopyChangedAsksFirst)
{
    OutlineWindow& w = window();
    const QString draft = this->draft();
    const QString theirs = QStringLiteral("Copy B was here.");
    if (stage() == 2) {
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
        EXPECT_EQ(markedBy(), QByteArray::number(::getpid()))
            << "opened anyway, the file is not marked as ours";
        clickToEnd(*w.stepFields().TitleField);
        type(theirs);
        press(Qt::Key_S, Qt::ControlModifier);
        settle();
        EXPECT_FALSE(modifiedMark());
        quit();
        return;
    }
    App::instance().prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
    clickToEnd(*w.stepFields().TitleField);
    saveAs(draft);
    showPage(OutlinePages::script);
    type(QStringLiteral("Copy A's unsaved words."));
    ASSERT_TRUE(playNextStage());
    const QByteArray saved = bytesOf(draft);

    QMetaObject::invokeMethod(w.AutoSaveTimer, "timeout");
    settle();
    EXPECT_EQ(bytesOf(draft), saved) << "the auto-save replaced the other copy's save";
    EXPECT_TRUE(w.StatusBar->label().contains(QStringLiteral(
        "\"Draft.slp\" has been changed by another program since you opened it. Your changes are "
        "kept here. Save to choose which changes to keep.")))
        << w.StatusBar->label().toStdString();

    answerModal(QStringLiteral("the changed-file question, cancelled"), isChangedElsewhereQuestion,
                clickAnswer(QStringLiteral("&Cancel")));
    press(Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_EQ(bytesOf(draft), saved);
    EXPECT_TRUE(modifiedMark());

    const QString mine = documents() + QStringLiteral("/Mine.slp");
    answerModal(QStringLiteral("the changed-file question, saved as a new file"), isChangedElsewhereQuestion,
                clickAnswer(QStringLiteral("Save &As...")));
    choosers().saveAnswers.push_back(FolderItem(mine));
    press(Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_TRUE(choosers().saveAnswers.empty());
    EXPECT_EQ(bytesOf(draft), saved);
    EXPECT_FALSE(bytesOf(mine).isEmpty());
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Mine.slp"));

    // The other copy's file holds its words whole.
    openFile(draft);
    EXPECT_EQ(w.stepFields().TitleField->Text(), theirs);
}

// Copy B opens the project copy A has open read-only, as Return answers: its Ctrl+S says why the file is
// not written and saves where the writer chooses, and copy A's file stays as copy A saved it. Copy A's
// mark beside the file goes when copy A closes the project.
WRITER_SCENARIO_OF(ReadOnlySession, TwoCopies, aProjectOpenInAnotherCopyOpensReadOnly)
{
    OutlineWindow& w = window();
    const QString theirs = documents() + QStringLiteral("/Theirs.slp");
    if (stage() == 2) {
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp (Read-Only)"));
        clickToEnd(*w.stepFields().TitleField);
        type(QStringLiteral("Copy B was here."));
        // Save As onto the file itself says why it cannot be written.
        answerModal(
            QStringLiteral("the failed save naming the read-only open"),
            [](QWidget& modal) {
                auto* box = qobject_cast<MsgWindow*>(&modal);
                return box &&
                       box->TitleText->text() == QStringLiteral("There was an error saving the file.") &&
                       box->ExplanationText->text().endsWith(QStringLiteral("\nIt was opened read-only"));
            },
            [](QWidget& modal) {
                QTest::mouseClick(static_cast<MsgWindow&>(modal).Button1, Qt::LeftButton);
            });
        saveAs(draft());
        EXPECT_TRUE(modalsAnswered());
        answerMessage(QStringLiteral("\"Draft.slp\" cannot be saved there."));
        choosers().saveAnswers.push_back(FolderItem(theirs));
        press(Qt::Key_S, Qt::ControlModifier);
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_TRUE(choosers().saveAnswers.empty());
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Theirs.slp"));
        EXPECT_FALSE(modifiedMark());
        quit();
        return;
    }
    saveDraft(QStringLiteral("Copy A's words."));
    EXPECT_TRUE(QFile::exists(mark()));
    const QByteArray saved = bytesOf(draft());
    ASSERT_TRUE(playNextStage());
    EXPECT_EQ(bytesOf(draft()), saved);
    EXPECT_FALSE(bytesOf(theirs).isEmpty());

    choose(QStringLiteral("FileNew"));
    settle();
    EXPECT_FALSE(QFile::exists(mark())) << "the mark outlived the open project";
}

// A double-click on the file of the project the window shows, with unsaved words in it: a second copy of
// the program hands the file over the program's own channel and ends, and the first raises its window,
// asks nothing and keeps every word.
WRITER_SCENARIO(TwoCopies, theOpenProjectHandedOverAgainChangesNothing)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    clickToEnd(*w.stepFields().TitleField);
    saveAs(draft);
    showPage(OutlinePages::script);
    type(QStringLiteral("Unsaved words."));
    ASSERT_TRUE(modifiedMark());
    const QString before = ProjectView::paragraphs(*w.scriptPage().ScriptField).last().text;
    w.showMinimized();

    ASSERT_TRUE(doubleClickOpens(home(), draft)) << "the second copy did not hand the file over and end";
    EXPECT_TRUE(waitUntil([&w] { return !w.isMinimized() && w.isActiveWindow(); }))
        << "the window was not raised";
    settle();
    EXPECT_TRUE(modifiedMark());
    EXPECT_EQ(ProjectView::paragraphs(*w.scriptPage().ScriptField).last().text, before);
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
}

// A project in a shared or synced folder whose mark was written on another machine: opening it names that
// machine, and once it is opened anyway the mark is ours.
WRITER_SCENARIO_OF(OpenAnywaySession, TwoCopies, aMarkFromAnotherMachineNamesItAndOpenAnywayTakesItOver)
{
    clickToEnd(*window().stepFields().TitleField);
    saveAs(draft());
    choose(QStringLiteral("FileNew"));
    settle();
    QFile foreign(mark());
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("4242\nstoryloom\nelsewhere.example\n");
    foreign.close();
    answerModal(QStringLiteral("the question naming the other machine"),
                asks(QStringLiteral("\"Draft.slp\" is open on elsewhere.example in another copy of Storyloom "
                                    "(process 4242). Open it read-only, open it anyway, or cancel?")),
                clickAnswer(QStringLiteral("Open &Anyway")));
    openFile(draft());
    EXPECT_TRUE(modalsAnswered());
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
    EXPECT_EQ(markedBy(), QByteArray::number(::getpid()));
}

// A double-click on a folder that only looks like a project, with unsaved words in the window: the
// program says it cannot open the folder before it asks anything about the words, which stay.
WRITER_SCENARIO(TwoCopies, aFolderHandedOverIsRefusedBeforeTheSaveQuestion)
{
    OutlineWindow& w = window();
    const QString folder = documents() + QStringLiteral("/Folder.slp");
    ASSERT_TRUE(QDir().mkpath(folder));
    showPage(OutlinePages::script);
    type(QStringLiteral("Unsaved words."));
    ASSERT_TRUE(modifiedMark());

    answerModal(
        QStringLiteral("the refusal of the folder"),
        [](QWidget& modal) {
            auto* box = qobject_cast<MsgWindow*>(&modal);
            return box && box->TitleText->text() == QStringLiteral("Can't Open File.") &&
                   box->ExplanationText->text() ==
                       QStringLiteral("\"Folder.slp\" is a folder, not a project file.");
        },
        [](QWidget& modal) { QTest::mouseClick(static_cast<MsgWindow&>(modal).Button1, Qt::LeftButton); });
    ASSERT_TRUE(doubleClickOpens(home(), folder)) << "the second copy did not hand the folder over and end";
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
    settle();
    EXPECT_TRUE(modifiedMark());
    EXPECT_EQ(ProjectView::paragraphs(*w.scriptPage().ScriptField).last().text,
              QStringLiteral("Unsaved words."));
}

// A double-click on another project while the writer has the preferences open, with unsaved words in
// the window: nothing is asked on top of the dialog; once it closes the save question comes, and then
// the project opens.
WRITER_SCENARIO(TwoCopies, aProjectHandedOverWaitsForTheOpenDialog)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    clickToEnd(*w.stepFields().TitleField);
    saveAs(draft);
    saveAs(documents() + QStringLiteral("/Other.slp"));
    showPage(OutlinePages::script);
    type(QStringLiteral("Unsaved words."));
    ASSERT_TRUE(modifiedMark());

    bool handedOver = false;
    answerModal(
        QStringLiteral("the preferences, a project handed over while they are open"),
        [](QWidget& modal) { return qobject_cast<PrefsWindow*>(&modal) != nullptr; },
        [this, &handedOver, draft](QWidget& modal) {
            // The second copy may end before its call is read here.
            handedOver = doubleClickOpens(home(), draft) &&
                         waitUntil([draft] { return Methods::ClickedFile == FolderItem(draft); });
            QTest::mouseClick(static_cast<PrefsWindow&>(modal).OKButton, Qt::LeftButton);
        });
    bool askedOverTheDialog = false;
    answerModal(
        QStringLiteral("the save question"),
        [&askedOverTheDialog](QWidget& modal) {
            const QWidgetList windows = QApplication::topLevelWidgets();
            askedOverTheDialog = std::any_of(windows.begin(), windows.end(), [](const QWidget* other) {
                return qobject_cast<const PrefsWindow*>(other) && other->isVisible();
            });
            return qobject_cast<SavePrompt*>(&modal) != nullptr;
        },
        [](QWidget& modal) { QTest::mouseClick(static_cast<SavePrompt&>(modal).DontSaveButton, Qt::LeftButton); });
    ASSERT_TRUE(choose(QStringLiteral("OptionsPreferences")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !PrefsWindow::isOpen(); }));
    EXPECT_TRUE(handedOver) << "the second copy did not hand the file over and end";
    EXPECT_FALSE(askedOverTheDialog);
    EXPECT_TRUE(waitUntil([this] { return windowTitle() == QStringLiteral("Storyloom - Draft.slp"); }))
        << windowTitle().toStdString();
}

// A project opened from a read-only disk says so in its title, as one opened read-only here does: a save
// will ask where to. Once the disk takes writes again, the writer back at the window reads the title
// without it.
WRITER_SCENARIO(TwoCopies, aProjectOnAReadOnlyDiskSaysSoInItsTitle)
{
    OutlineWindow& w = window();
    const QString stick = documents() + QStringLiteral("/Stick");
    ASSERT_TRUE(QDir().mkpath(stick));
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral("Words on the stick."));
    saveAs(stick + QStringLiteral("/Draft.slp"));
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
    choose(QStringLiteral("FileNew"));
    settle();
    std::optional<ReadOnlyMount> readOnly(std::in_place, stick);
    if (!*readOnly)
        GTEST_SKIP() << "this machine mounts no folder read-only for a test: " << std::strerror(errno);
    openFile(stick + QStringLiteral("/Draft.slp"));
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp (Read-Only)"));
    EXPECT_EQ(w.stepFields().TitleField->Text(), QStringLiteral("Words on the stick."));

    readOnly.reset();
    QWidget elsewhere;
    elsewhere.show();
    activate(elsewhere);
    activate(w);
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
}
