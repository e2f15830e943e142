#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QDir>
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

    bool mTyped = false;
    qsizetype mBefore = 0;
};

} // namespace

// Once as the window comes up at its saved size, once maximised.
WRITER_SCENARIO_OF(FirstKeysSession, FirstKeys, reachTheFieldTheProjectOpensOn)
{
    const QString draft = QDir(documents()).filePath(QStringLiteral("Draft.slp"));
    if (stage() == 1) {
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. HALL - DAY"));
        saveAs(draft);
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
