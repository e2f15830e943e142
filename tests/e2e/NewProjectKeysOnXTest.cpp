#include "WriterSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>

namespace {

// A saved project, nothing changed since, and File > New by its key: no question comes, and the letters
// typed next start the new project's first step, as they do after Open.
class NewOverASavedProjectSession : public WriterSession
{
protected:
    void beforeStart() override { ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys"; }

    CanvasField& title() { return *window().stepFields().TitleField; }

    // Ctrl+N and the word by real keys; where the word went, as the writer sees it.
    void newProjectAndType(const QString& where)
    {
        SCOPED_TRACE(where.toStdString());
        ASSERT_FALSE(modifiedMark());
        mKeyboard.chord({KeySymbol::Control, 'n'});
        ASSERT_TRUE(waitUntil([this] { return window().Document.isNull(); })) << "Ctrl+N made no new project";
        mKeyboard.type(QStringLiteral("Yard"));
        EXPECT_TRUE(waitUntil([this] { return title().Text() == QStringLiteral("Yard"); }))
            << "the step title holds \"" << title().Text().toStdString() << "\", the keyboard is on "
            << (focused() ? focused()->objectName().toStdString() : "nothing");
        for (const char* item : {"EditSelectAll", "EditInsertSymbol"})
            EXPECT_TRUE(itemEnabled(QLatin1String(item))) << item << " is greyed";
    }

    void play() override
    {
        const QString draft = QDir(documents()).filePath(QStringLiteral("Hall.slp"));
        ASSERT_TRUE(waitUntil([this] { return focused() == &title(); }));
        mKeyboard.type(QStringLiteral("Hall"));
        ASSERT_TRUE(waitUntil([this] { return title().Text() == QStringLiteral("Hall"); }));
        saveAs(draft);
        newProjectAndType(QStringLiteral("after Save As"));
        for (const int page : {OutlinePages::outline, OutlinePages::script}) {
            answerSavePrompt(1);
            openFile(draft);
            ASSERT_EQ(window().Document.AbsolutePath(), draft);
            showPage(page);
            newProjectAndType(QStringLiteral("after Open, on page %1").arg(page));
        }
    }

    WritersKeyboard mKeyboard;
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, newOverASavedProjectLeavesTheKeysInTheFirstStep)
{
    playUnderAnXServer<NewOverASavedProjectSession>("with a window manager (the e2e_xserver_dialogs test)");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, newOverASavedProjectLeavesTheKeysInTheFirstStep)
{
    playUnderAnXServer<NewOverASavedProjectSession>("without a window manager (the e2e_xserver_bare test)");
}
