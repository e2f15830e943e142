#include "app/SavePrompt.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs the prompt modally while a timer acts on it once it is up.
int answerWith(const std::function<void(SavePrompt&)>& act)
{
    SavePrompt prompt;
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
