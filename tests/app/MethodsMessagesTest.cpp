/*
 * Checks the two modal questions, Methods::Confirm and Methods::SaveChanges, for the wording they
 * show and the answer they return. The Confirmation fixture replaces the step that runs the
 * message box with a lambda that copies the box into `asked` and clicks the button named by
 * `answer`, so those tests need no modal loop. Tests that want the real window clear that hook and
 * queue the user's action with onceModal before asking, because the question blocks until it is
 * answered. The hooks outlive a test, so the tests that install one also clear it.
 */
#include "ExpectTrail.h"
#include "FakeMainWindow.h"

#include "app/MethodsMessages.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "app/SavePrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Acts on the modal window once it is up, from a timer, as a user would.
void onceModal(std::function<void(QWidget&)> act)
{
    // The zero timer fires only when an event loop runs, which here is the loop of the modal
    // window itself, so onceModal must be called before the question is asked. The assertion
    // returns from the lambda alone: with no modal window up, the test is marked failed and `act`
    // is not run.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(*modal);
    });
}

// Compares whole captions, mnemonic ampersand included: the prompt's button is found as "&Save"
// and not as "Save". Returns null when nothing matches.
QAbstractButton* buttonCaptioned(QWidget& window, const QString& caption)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

void press(QWidget& window, const QString& caption)
{
    // A missing button fails the test and returns from this function only. The caller carries on,
    // and a modal window left unanswered keeps its loop running.
    QAbstractButton* button = buttonCaptioned(window, caption);
    ASSERT_NE(button, nullptr) << caption.toStdString();
    button->click();
}

SavePrompt& promptOf(QWidget& window)
{
    return requireObject(qobject_cast<SavePrompt*>(&window), "save prompt");
}

// A way of answering a modal window, and what the question should return for it.
template <typename Answer> struct ModalAnswer
{
    const char* what;
    std::function<void(QWidget&)> act;
    Answer expected;
};

// A copy of what the box showed, taken while the box still exists, so that a test can look at it
// after Confirm has returned. The buttons keep the order in which the box lists them.
struct Asked
{
    QString message;
    QString explanation;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class Confirmation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Methods::setConfirmRunner([this](QMessageBox& box) {
            asked = {box.text(), box.informativeText(), {}, box.icon()};
            for (QAbstractButton* button : box.buttons())
                asked.buttons << button->text();
            // The click comes after the copy. `answer` is read at the time of the call, so a test
            // can change it between two questions without installing a new runner.
            press(box, answer);
        });
    }
    // The runner captures this fixture, so leaving it installed would let a later Confirm write
    // into a destroyed object.
    void TearDown() override { Methods::setConfirmRunner({}); }

    InstalledFakeMainWindow window;
    Asked asked;
    QString answer = QStringLiteral("Yes");
};

} // namespace

TEST_F(Confirmation, theQuestionFollowsTheKeyAndThePage)
{
    struct Case
    {
        QString key;
        int page;
        bool fullScript;
        QString message;
        QString explanation;
    };
    const QString selection = QStringLiteral("Finished Checking Selection");
    const QString caret = QStringLiteral("Finished checking from original caret position.");
    const QString scene = QStringLiteral("Delete Current Scene.");
    // Keys match in any letter case. For the spell check keys, pages 9 and 10 give their own names
    // in either mode, page 1 reads Script with fullScript set and Outline without it, and pages 0
    // and 8 read Outline even with it set. DeleteScene asks about the scene on page 8 and about
    // the selected text on pages 0 and 1. The last row has a key without a question: the box still
    // appears, with both texts empty.
    const Case cases[] = {
        {"SpellCheck", 9, true, selection, "Continue to end of Task List?"},
        {"SpellCheck", 10, false, selection, "Continue to end of Title Page?"},
        {"SpellCheck", 1, true, selection, "Continue to end of Script?"},
        {"SpellCheck", 1, false, selection, "Continue to end of Outline?"},
        {"spellcheck", 0, true, selection, "Continue to end of Outline?"},
        {"SpellCheckStart", 9, false, caret, "Spell Check from start of Task List?"},
        {"SpellCheckStart", 10, true, caret, "Spell Check from start of Title Page?"},
        {"SpellCheckStart", 1, true, caret, "Spell Check from start of Script?"},
        {"SPELLCHECKSTART", 8, true, caret, "Spell Check from start of Outline?"},
        {"DeleteScene", 8, false, scene, "Do you want to delete the selected scene from your script?"},
        {"DeleteScene", 1, true, scene, "Do you want to delete the selected text?"},
        {"deletescene", 0, false, scene, "Do you want to delete the selected text?"},
        {"Quit", 8, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on page %2").arg(c.key).arg(c.page).toStdString());
        window->page = c.page;
        window->fullContent = c.fullScript;
        EXPECT_TRUE(Methods::Confirm(c.key));
        EXPECT_EQ(asked.message, c.message);
        EXPECT_EQ(asked.explanation, c.explanation);
        EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        EXPECT_EQ(asked.icon, QMessageBox::Question);
    }
}

TEST_F(Confirmation, onlyYesConfirms)
{
    // The unknown key shows that the result follows the button pressed, not whether the key has a
    // text of its own.
    for (const char* key : {"DeleteScene", "unknown"}) {
        SCOPED_TRACE(key);
        answer = QStringLiteral("No");
        EXPECT_FALSE(Methods::Confirm(QLatin1String(key)));
        answer = QStringLiteral("Yes");
        EXPECT_TRUE(Methods::Confirm(QLatin1String(key)));
    }
}

TEST_F(Confirmation, aFailureKeepsItsTrail)
{
    // This takes the place of the runner from SetUp, and the exception leaves from inside Confirm,
    // so the trail must name that method. TearDown removes this runner as well.
    Methods::setConfirmRunner([](QMessageBox&) { throw RuntimeException(QStringLiteral("no screen")); });
    expectFailureTrail([] { Methods::Confirm(QStringLiteral("SpellCheck")); },
                       QStringLiteral("Methods.Confirm"));
}

TEST_F(Confirmation, returnIsYesAndEscapeOrClosingIsNo)
{
    // An empty runner undoes the one from SetUp and brings back the real modal box; without this,
    // onceModal would find no window to act on.
    Methods::setConfirmRunner({});
    const ModalAnswer<bool> cases[] = {
        {"Return", [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"Escape", [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"close box", [](QWidget& box) { box.close(); }, false},
        {"No", [](QWidget& box) { press(box, QStringLiteral("No")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        onceModal(c.act);
        EXPECT_EQ(Methods::Confirm(QStringLiteral("DeleteScene")), c.expected);
    }
}

TEST(SaveChanges, answersAndTheQuestionShown)
{
    const InstalledFakeMainWindow window;
    Methods::setModalShow({});
    // SaveChanges answers with a number: 0 for saving, 1 for not saving, 2 for cancelling. Escape
    // and closing the window must both give 2, so neither can be mistaken for a decision about the
    // changes.
    const ModalAnswer<int> cases[] = {
        {"Save", [](QWidget& p) { press(p, QStringLiteral("&Save")); }, 0},
        {"Don't Save", [](QWidget& p) { press(p, QStringLiteral("&Don't Save")); }, 1},
        {"Cancel", [](QWidget& p) { press(p, QStringLiteral("&Cancel")); }, 2},
        {"Return saves", [](QWidget& p) { QTest::keyClick(&p, Qt::Key_Return); }, 0},
        {"Escape cancels", [](QWidget& p) { QTest::keyClick(&p, Qt::Key_Escape); }, 2},
        {"closing cancels", [](QWidget& p) { p.close(); }, 2},
    };
    const QString question =
        QStringLiteral("Do you want to save changes to <b>this</b> document before closing?");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        // Capturing by reference works because SaveChanges returns only after the prompt is
        // answered, so `shown` and `c` still exist when the timer fires. The text is read before
        // the action, which ends the prompt.
        onceModal([&](QWidget& prompt) {
            shown = promptOf(prompt).PromptText->text();
            c.act(prompt);
        });
        EXPECT_EQ(Methods::SaveChanges(question), c.expected);
        EXPECT_EQ(shown, question);
        // The answered prompt is gone: the next question starts from a fresh one.
        EXPECT_EQ(SavePrompt::instance().ButtonPressed, SavePrompt::Save);
        // The check above brings up a new prompt merely by asking for the instance, so it is
        // closed before the next round.
        SavePrompt::instance().Close();
    }
}

TEST(SaveChanges, aFailureKeepsItsTrailAndClosesThePrompt)
{
    const InstalledFakeMainWindow window;
    Methods::setModalShow([](QWidget& prompt) {
        // Cancel makes the later check meaningful: a prompt left over from the failure would still
        // hold Cancel, while a new one starts at Save.
        promptOf(prompt).ButtonPressed = SavePrompt::Cancel;
        throw RuntimeException(QStringLiteral("no window"));
    });
    expectFailureTrail([] { Methods::SaveChanges(QStringLiteral("Save Changes?")); },
                       QStringLiteral("Methods.SaveChanges"));
    // The hook would throw again in the next test that calls SaveChanges, so it is removed here.
    Methods::setModalShow({});
    EXPECT_EQ(SavePrompt::instance().ButtonPressed, SavePrompt::Save);
    SavePrompt::instance().Close();
}
