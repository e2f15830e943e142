#include "AnotherProgramAtTheChooserSession.h"
#include "XServerRuns.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>

// A question that follows the writer's own gesture in our window has the keyboard, whatever the desktop
// did with it meanwhile: here the window manager hands it to another program's window as the chooser
// closes, or without a window manager that program takes it itself, and the question comes right after.

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isAlreadyOpenQuestion(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box && box->windowTitle() == QStringLiteral("Project Already Open");
}

// The first copy saves the draft and keeps it open while the second, started untitled, reaches the draft
// through a chooser; the writer answers the question that follows by a real Return, its default answer.
class AfterTheChooserSession : public AnotherProgramAtTheChooserSession
{
protected:
    QString draft() const { return documents() + QStringLiteral("/Draft.slp"); }

    // The second copy's gesture that reaches the draft through a chooser, with the chooser's close given.
    virtual void reachTheDraft(std::function<void()> asTheChooserCloses) = 0;
    // The second copy's state once the question's default answer was taken.
    virtual void checkTheDefaultAnswer(const QByteArray& draftBefore) = 0;

    void beforeStart() override
    {
        if (stage() != 2)
            return;
        answerModal(QStringLiteral("the start-up question of the draft open in the first copy"),
                    isAlreadyOpenQuestion, [](QWidget& modal) {
                        QTest::mouseClick(static_cast<QMessageBox&>(modal).escapeButton(), Qt::LeftButton);
                    });
    }

    void play() override
    {
        if (stage() == 1) {
            clickToEnd(*window().stepFields().TitleField);
            type(QStringLiteral("Copy A's words."));
            saveAs(draft());
            EXPECT_TRUE(playNextStage());
            return;
        }
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        const QByteArray before = bytesOf(draft());
        answerModal(QStringLiteral("\"Project Already Open\" after the chooser, answered by Return"),
                    isAlreadyOpenQuestion, [this](QWidget& question) {
                        answerByReturn(question, *static_cast<QMessageBox&>(question).escapeButton());
                    });
        reachTheDraft([this] { giveTheKeyboardAway(); });
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "no question came";
        settle();
        checkTheDefaultAnswer(before);
    }
};

// Save As onto the draft: Return cancels, and the first copy's file stays as it was.
class SaveAsOntoTheDraftSession : public AfterTheChooserSession
{
protected:
    void reachTheDraft(std::function<void()> asTheChooserCloses) override
    {
        choosers().whileSaveDialogOpen = std::move(asTheChooserCloses);
        saveAs(draft());
    }

    void checkTheDefaultAnswer(const QByteArray& draftBefore) override
    {
        EXPECT_EQ(bytesOf(draft()), draftBefore);
        EXPECT_FALSE(windowTitle().contains(QStringLiteral("Draft"))) << windowTitle().toStdString();
    }
};

// File > Open of the draft: Return opens it read-only.
class OpenTheDraftSession : public AfterTheChooserSession
{
protected:
    void reachTheDraft(std::function<void()> asTheChooserCloses) override
    {
        choosers().whileOpenDialogOpen = std::move(asTheChooserCloses);
        openFile(draft());
    }

    void checkTheDefaultAnswer(const QByteArray&) override
    {
        EXPECT_EQ(window().stepFields().TitleField->Text(), QStringLiteral("Copy A's words."));
    }
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, theQuestionAfterSaveAsHasTheKeyboard)
{
    playUnderAnXServer<SaveAsOntoTheDraftSession>("with a window manager (the e2e_xserver_dialogs test)");
}

TEST(DialogsOnX, theQuestionAfterOpenHasTheKeyboard)
{
    playUnderAnXServer<OpenTheDraftSession>("with a window manager (the e2e_xserver_dialogs test)");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, reachTheQuestionAfterSaveAs)
{
    playUnderAnXServer<WithoutWindowManager<SaveAsOntoTheDraftSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}

TEST(KeysWithoutWindowManager, reachTheQuestionAfterOpen)
{
    playUnderAnXServer<WithoutWindowManager<OpenTheDraftSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}
