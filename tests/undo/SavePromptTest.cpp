/*
 * Opens the save prompt and checks the answer that each button, key or window close gives,
 * together with its layout, fonts and icon. A modal prompt holds up its caller, so the answering
 * tests queue a zero timer first and let the prompt's own event loop run the click or key press.
 * The layout tests only build a prompt and never show it. The picture source and the presenter are
 * static state shared by the tests, so the test that redirects the source also resets it.
 */
#include "app/SavePrompt.h"
#include "app/ProjectPictures.h"
#include "platform/Canvas.h"
#include "support/StandInAutoComplete.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs the prompt modally while a timer acts on it once it is up.
int answerWith(const std::function<void(SavePrompt&)>& act)
{
    SavePrompt prompt;
    // Must be queued before showModal, which returns only once the prompt is answered. The prompt
    // is the context object, so a shot that has not fired is dropped with it.
    QTimer::singleShot(0, &prompt, [&] { act(prompt); });
    return prompt.showModal();
}

} // namespace

TEST(SavePrompt, answers)
{
    struct Case
    {
        const char* what;
        std::function<void(SavePrompt&)> act;
        int expected;
    };
    const Case cases[] = {
        {"Save button", [](SavePrompt& p) { p.SaveButton->click(); }, SavePrompt::Save},
        {"Don't Save button", [](SavePrompt& p) { p.DontSaveButton->click(); }, SavePrompt::DontSave},
        {"Cancel button", [](SavePrompt& p) { p.CancelButton->click(); }, SavePrompt::Cancel},
        {"Return presses the default", [](SavePrompt& p) { QTest::keyClick(&p, Qt::Key_Return); },
         SavePrompt::Save},
        {"Return on a focused Don't Save still saves",
         [](SavePrompt& p) {
             // With the focus here, a Return that pressed the focused button would give DontSave.
             // Expecting Save shows that the key goes to the default button instead.
             p.DontSaveButton->setFocus();
             QTest::keyClick(p.DontSaveButton, Qt::Key_Return);
         },
         SavePrompt::Save},
        {"Enter on a focused Cancel still saves",
         [](SavePrompt& p) {
             // Qt reports the keypad's Enter as Key_Enter, a different code from Key_Return, so it
             // needs a case of its own.
             p.CancelButton->setFocus();
             QTest::keyClick(p.CancelButton, Qt::Key_Enter);
         },
         SavePrompt::Save},
        {"Escape cancels", [](SavePrompt& p) { QTest::keyClick(&p, Qt::Key_Escape); }, SavePrompt::Cancel},
        {"closing the window cancels", [](SavePrompt& p) { p.close(); }, SavePrompt::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answerWith(c.act), c.expected);
    }
}

TEST(SavePrompt, showsTheQuestionAsPlainText)
{
    SavePrompt prompt;
    EXPECT_EQ(prompt.windowTitle(), "Storyloom");
    EXPECT_EQ(prompt.PromptText->textFormat(), Qt::PlainText);
}

TEST(SavePrompt, controlsSitAtTheirPlacesInTabOrder)
{
    SavePrompt prompt;
    EXPECT_EQ(prompt.size(), QSize(440, 135));
    // The title bar asks for no close box, yet close() still works on the window and has to count
    // as Cancel.
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowCloseButtonHint);
    // Each QRect is x, y, width, height. The question and the Save button share a right edge, 102
    // + 318 = 352 + 68 = 420, which leaves 20 of the 440 pixels as margin.
    const std::pair<QWidget*, QRect> places[] = {
        {prompt.Canvas1, QRect(20, 23, 64, 64)},         {prompt.PromptText, QRect(102, 24, 318, 36)},
        {prompt.SaveButton, QRect(352, 95, 68, 20)},     {prompt.CancelButton, QRect(272, 95, 68, 20)},
        {prompt.DontSaveButton, QRect(101, 95, 90, 20)}, {prompt.StaticText1, QRect(102, 62, 318, 20)},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    // The tab order runs from right to left on the screen: Save at x 352, Cancel at 272, Don't
    // Save at 101.
    EXPECT_EQ(prompt.SaveButton->nextInFocusChain(), prompt.CancelButton);
    EXPECT_EQ(prompt.CancelButton->nextInFocusChain(), prompt.DontSaveButton);
    EXPECT_EQ(prompt.Canvas1->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(prompt.PromptText->font().bold());
    EXPECT_EQ(prompt.PromptText->font().pixelSize(), 13);
    EXPECT_EQ(prompt.StaticText1->font().pixelSize(), 11);
    EXPECT_EQ(prompt.StaticText1->text(), "If you don't save, your changes will be lost.");
}

TEST(SavePrompt, theLongQuestionWrapsOntoTheSecondLineAndTheShortOneFitsTheFirst)
{
    SavePrompt prompt;
    const QFontMetrics metrics(prompt.PromptText->font());
    const auto lines = [&](const QString& question) {
        // 318 is the width of PromptText, so the text wraps here as it does in the label. The
        // height of 1000 only gives it room to grow.
        return metrics.boundingRect(QRect(0, 0, 318, 1000), Qt::TextWordWrap, question).height() /
               metrics.lineSpacing();
    };
    EXPECT_EQ(lines(QStringLiteral("Do you want to save changes to this document before closing?")), 2);
    EXPECT_EQ(lines(QStringLiteral("Save Changes?")), 1);
    EXPECT_GE(prompt.PromptText->height(), 2 * metrics.height());
}

TEST(SavePrompt, showingItEndsAutoCompletionAndTheIconTakesItsMaskOutline)
{
    StandInAutoComplete& autoComplete = StandInAutoComplete::instance();
    // The instance is shared and its count runs on from earlier tests, so only the difference is
    // compared.
    const int endedBefore = autoComplete.endRequests;
    const int answer = answerWith([](SavePrompt& p) {
        const QImage shown = p.Canvas1->grab().toImage();
        // The mask's corners are white: the window shows through there, the page itself is drawn.
        EXPECT_EQ(shown.pixelColor(1, 1), p.palette().color(QPalette::Window));
        EXPECT_NE(shown.pixelColor(30, 40), p.palette().color(QPalette::Window));
        p.SaveButton->click();
    });
    EXPECT_EQ(answer, SavePrompt::Save);
    EXPECT_EQ(autoComplete.endRequests - endedBefore, 1);
}

TEST(SavePrompt, asksAndAnswersWithoutItsPictures)
{
    const QTemporaryDir empty;
    // Switched before the prompt is built, so it finds no icon whenever it looks for one. Pixel
    // (30, 40), which is painted when the icon is there, must then show the window colour.
    ProjectPictures::setSource(empty.path());
    const int answer = answerWith([](SavePrompt& p) {
        EXPECT_EQ(p.Canvas1->grab().toImage().pixelColor(30, 40), p.palette().color(QPalette::Window));
        p.DontSaveButton->click();
    });
    // The source would otherwise stay on the empty directory for later tests. The last check loads
    // a picture by name to prove that the reset worked.
    ProjectPictures::resetSource();
    EXPECT_EQ(answer, SavePrompt::DontSave);
    EXPECT_FALSE(ProjectPictures::named(QStringLiteral("OSIcon64x64")).isNull());
}

TEST(SavePrompt, eachQuestionGetsAFreshPromptStartingAtSave)
{
    SavePrompt::setPresenter(nullptr);
    const auto askAndAct = [](const QString& question, const std::function<void(SavePrompt&)>& act) {
        // ask builds its own prompt and hands out no pointer, so the timer finds it as the active
        // modal widget. act is captured by value because the shot runs later, from inside ask.
        QTimer::singleShot(0, [act] { act(*qobject_cast<SavePrompt*>(QApplication::activeModalWidget())); });
        return SavePrompt::ask(nullptr, question);
    };
    EXPECT_EQ(askAndAct(QStringLiteral("First?"), [](SavePrompt& p) { p.CancelButton->click(); }),
              SavePrompt::Cancel);
    EXPECT_EQ(askAndAct(QStringLiteral("Second?"),
                        [](SavePrompt& p) {
                            // The question before ended with Cancel, so finding Save here shows
                            // that no earlier answer is carried over.
                            EXPECT_EQ(p.ButtonPressed, SavePrompt::Save);
                            EXPECT_EQ(p.PromptText->text(), "Second?");
                            QTest::keyClick(&p, Qt::Key_Escape);
                        }),
              SavePrompt::Cancel);
}
