#include "StartUpQuestionsByKeysSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QGuiApplication>

namespace {

// Each question answered once the desktop gives it the keyboard: Alt+A opens the project marked open
// elsewhere, Alt+O then opens the recovered copy, and the letters typed next land in the copy's script.
class EachQuestionByKeysSession : public StartUpQuestionsByKeysSession
{
protected:
    void answer(QMessageBox& box) override
    {
        const struct
        {
            const char* title;
            const char* answer;
            xcb_keysym_t key;
        } questions[] = {{"Project Already Open", "open anyway", 'a'},
                         {"Recovered Changes", "open the copy", 'o'}};
        for (const auto& question : questions) {
            if (box.windowTitle() != QLatin1String(question.title) ||
                answered.contains(QLatin1String(question.answer)))
                continue;
            answered << QLatin1String(question.answer);
            mKeyboard.chord({KeySymbol::Alt, question.key});
        }
    }

    void expectTheCopyOpen() override
    {
        EXPECT_TRUE(waitUntil([this] {
            return answered.size() == 2 && !QApplication::activeModalWidget() &&
                   QApplication::activeWindow() == &window();
        })) << "answered: "
            << answered.join(QStringLiteral(", ")).toStdString();
        mAnswers.stop();
        settle();
        EXPECT_EQ(answered, (QStringList{"open anyway", "open the copy"}));
        EXPECT_TRUE(windowTitle().startsWith(QStringLiteral("Storyloom - Recovered Draft 20")))
            << windowTitle().toStdString();
        CanvasField& script = *window().scriptPage().ScriptField;
        mKeyboard.type(QStringLiteral("x"));
        EXPECT_TRUE(waitUntil([&script] { return script.Text().endsWith(QStringLiteral("He waits.x")); }))
            << script.Text().toStdString();
    }

private:
    QStringList answered;
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, bothStartUpQuestionsAnsweredByKeys)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<EachQuestionByKeysSession>("DialogsOnX.bothStartUpQuestionsAnsweredByKeys");
}
