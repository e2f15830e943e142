#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/SavePrompt.h"
#include "app/SplashWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace {

// The writer starts the program on a project saved on the script page and types from the moment the
// main window is active: the first key comes as soon as the program has taken in the desktop's activation
// of the window.
class FirstKeysSession : public WriterSession
{
protected:
    void beforeStart() override
    {
        if (stage() == 1)
            return;
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](QWindow* now) {
            if (mTyped || !now || now != OutlineWindow::instance().windowHandle())
                return;
            mTyped = true;
            QMetaObject::invokeMethod(
                qApp, [this, now] { typeTheFirstKey(*now); }, Qt::QueuedConnection);
        });
    }

    void typeTheFirstKey(QWindow& shown)
    {
        mBefore = window().scriptPage().ScriptField->Text().size();
        QTest::keyClick(&shown, 'x');
    }

    // The project the next start opens, saved on the script page.
    void saveTheDraft()
    {
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. HALL - DAY"));
        saveAs(QDir(documents()).filePath(QStringLiteral("Draft.slp")));
    }

    bool mTyped = false;
    qsizetype mBefore = 0;
};

} // namespace

// Once as the window comes up at its saved size, once maximised.
WRITER_SCENARIO_OF(FirstKeysSession, FirstKeys, reachTheFieldTheProjectOpensOn)
{
    if (stage() == 1) {
        saveTheDraft();
    } else {
        SCOPED_TRACE(App::instance().prefs().GetBoolean(QStringLiteral("maximized")) ? "maximised"
                                                                                     : "its size");
        EXPECT_TRUE(mTyped) << "the main window never had the keyboard";
        EXPECT_EQ(window().scriptPage().ScriptField->Text().size(), mBefore + 1)
            << "the first key went elsewhere";
        EXPECT_EQ(focused(), window().scriptPage().ScriptField);
        if (stage() == 3)
            return;
        App::instance().prefs().PutBoolean(QStringLiteral("maximized"), true);
        answerSavePrompt(1);
    }
    ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
    ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    EXPECT_TRUE(playNextStage());
}

namespace {

// The writer starts the program on a project saved on the script page and types from the moment the
// splash shows: a letter as it takes the keyboard, one as the start-up begins behind it, one as the main
// window takes the keyboard.
class SplashKeysSession : public FirstKeysSession
{
protected:
    void beforeStart() override
    {
        if (stage() == 1)
            return;
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](QWindow* now) {
            if (!now)
                return;
            const bool splash = SplashWindow::exists() && now == SplashWindow::instance().windowHandle();
            if (splash && mSplashTyped.isEmpty())
                typeSplashKeys(*now);
            else if (OutlineWindow::exists() && now == OutlineWindow::instance().windowHandle() &&
                     mSplashTyped.size() == 2)
                typeLater(*now, QLatin1Char('c'));
        });
    }

    void typeSplashKeys(QWindow& splash)
    {
        typeLater(splash, QLatin1Char('a'));
        QObject::connect(
            SplashWindow::instance().SplashTimer, &QTimer::timeout, &splash,
            [this, &splash] {
                mSplashTyped += QLatin1Char('b');
                QTest::keyClick(&splash, 'b');
            },
            Qt::SingleShotConnection);
    }

    // Given from the event loop, as the desktop gives keys.
    void typeLater(QWindow& to, QChar letter)
    {
        mSplashTyped += letter;
        QMetaObject::invokeMethod(
            &to, [&to, letter] { QTest::keyClick(&to, letter.toLatin1()); }, Qt::QueuedConnection);
    }

    QString mSplashTyped;
};

} // namespace

WRITER_SCENARIO_OF(SplashKeysSession, FirstKeys, typedFromTheSplashOnReachTheScriptInOrder)
{
    if (stage() == 1) {
        saveTheDraft();
        ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
        ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
        EXPECT_TRUE(playNextStage());
        return;
    }
    settle();
    ASSERT_EQ(mSplashTyped, QStringLiteral("abc"));
    CanvasField& script = *window().scriptPage().ScriptField;
    EXPECT_TRUE(waitUntil([&script] { return script.Text().size() == 18; })) << script.Text().toStdString();
    EXPECT_TRUE(script.Text().contains(QStringLiteral("abc"))) << script.Text().toStdString();
    EXPECT_EQ(focused(), &script);
}

namespace {

// A project saved on the script page with the library's reference outline open, marked by a copy on
// another machine: the next start asks how to open it. The writer reads the question while the window
// comes up behind it, and answers with the keys.
class HeldProjectKeysSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }
    virtual void answer(QWidget& question) = 0;
    // The other machine's mark still stands when the project is opened again.
    virtual bool asksAgain() const = 0;

    void beforeStart() override
    {
        if (stage() == 2)
            expectTheQuestion();
    }

    void expectTheQuestion()
    {
        answerModal(
            QStringLiteral("the question of the project open on another machine"),
            [](QWidget& modal) { return qobject_cast<QMessageBox*>(&modal) != nullptr; },
            [this](QWidget& modal) {
                EXPECT_TRUE(waitUntil([] { return OutlineWindow::instance().isVisible(); }));
                settle();
                activate(modal);
                answer(modal);
            });
    }

    // Types at once after the question, and again after File > Open reopens the project through the chooser.
    void typeAfterTheQuestionAndAfterFileOpen()
    {
        const QString draft = QDir(documents()).filePath(QStringLiteral("Draft.slp"));
        if (stage() == 1) {
            showPage(OutlinePages::script);
            type(QStringLiteral("INT. HALL - DAY"));
            saveAs(draft);
            ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
            ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
            QFile mark(QDir(documents()).filePath(QStringLiteral(".Draft.slp.lock")));
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
            mark.write("4242\nstoryloom\nelsewhere.example\n");
            mark.close();
            EXPECT_TRUE(playNextStage());
            return;
        }
        settle();
        EXPECT_TRUE(modalsAnswered());
        CanvasField& script = *window().scriptPage().ScriptField;
        type(QStringLiteral("x"));
        EXPECT_EQ(script.Text(), QStringLiteral("INT. HALL - DAYx")) << "the first key after the question";
        answerSavePrompt(SavePrompt::DontSave);
        if (asksAgain())
            expectTheQuestion();
        openFile(draft);
        EXPECT_TRUE(modalsAnswered());
        type(QStringLiteral("y"));
        EXPECT_EQ(script.Text(), QStringLiteral("INT. HALL - DAYy")) << "the first key after File > Open";
        EXPECT_EQ(focused(), &script);
    }
};

class ReadOnlyKeysSession : public HeldProjectKeysSession
{
protected:
    void answer(QWidget& question) override { QTest::keyClick(&question, Qt::Key_Return); }
    bool asksAgain() const override { return true; }
};

class OpenAnywayKeysSession : public HeldProjectKeysSession
{
protected:
    void answer(QWidget& question) override
    {
        QTest::keyClick(&question, Qt::Key_A, Qt::AltModifier);
        // Up a moment longer, it would take the letters typed next.
        EXPECT_FALSE(question.isVisible()) << "the question stayed up after its key";
    }
    bool asksAgain() const override { return false; }
};

} // namespace

WRITER_SCENARIO_OF(ReadOnlyKeysSession, FirstKeys, reachTheScriptAfterOpenReadOnlyAndAfterFileOpen)
{
    typeAfterTheQuestionAndAfterFileOpen();
}

WRITER_SCENARIO_OF(OpenAnywayKeysSession, FirstKeys, reachTheScriptAfterOpenAnywayAndAfterFileOpen)
{
    typeAfterTheQuestionAndAfterFileOpen();
}
