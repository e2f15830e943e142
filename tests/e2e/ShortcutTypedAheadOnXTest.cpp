#include "PrintByKeysSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PreviewWindow.h"

// The writer types ahead of the program: keys typed behind a shortcut, before its command has run, reach
// the window the command opens, and where it opens none they land after what it did. Likewise the keys
// typed behind the close of the print preview reach the wizard that comes back after it.

namespace {

// At each place a writer prints from, the keys sent in one go, before the program has read the first.
class TypedAheadSession : public PrintByKeysSession
{
protected:
    void play() override
    {
        openSample(OutlinePages::outline);
        for (const Place& place : places()) {
            SCOPED_TRACE(place.name);
            CanvasField& field = place.reach();
            ASSERT_TRUE(waitUntil([&] { return keysGoTo(window()) && focused() == &field; }))
                << "the caret is not in the field before the keys";
            if (underAWindowManager())
                mOther.watchTheKeyboard();
            typeAheadIn(field, closingAt(place));
            if (testing::Test::HasFatalFailure())
                return;
        }
    }

    virtual void typeAheadIn(CanvasField& field, Closing closing) = 0;

    // The wizard the keys typed ahead answered: gone once they reached it.
    void expectTheWizardLeftByThem(const char* keys)
    {
        answerModal(QStringLiteral("the print wizard, left by %1 typed ahead").arg(QLatin1String(keys)),
                    isPrintWizard, [keys](QWidget& wizard) {
                        EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); }))
                            << keys << " typed ahead never reached the wizard";
                    });
    }

    void expectTheWizardGone()
    {
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !PrintWindow::exists(); }))
            << "the print wizard is still open";
    }
};

// Ctrl+P and Escape back to back open the wizard and close it; Ctrl+P and Alt+N turn its first page.
class KeysBehindCtrlPSession : public TypedAheadSession
{
protected:
    void typeAheadIn(CanvasField& field, Closing) override
    {
        expectTheWizardLeftByThem("Escape");
        mKeyboard.chord({KeySymbol::Control, 'p'});
        mKeyboard.chord({KeySymbol::Escape});
        mKeyboard.flush();
        expectTheWizardGone();
        expectTheCaretBackIn(field);

        answerModal(QStringLiteral("the print wizard, its page turned by Alt+N typed ahead"), isPrintWizard,
                    [this](QWidget& modal) {
                        auto& wizard = static_cast<PrintWindow&>(modal);
                        EXPECT_TRUE(waitUntil([&] { return wizard.index == 1; }))
                            << "Alt+N typed ahead turned no page: the wizard shows page " << wizard.index;
                        EXPECT_TRUE(waitUntil([&] { return keysGoTo(wizard); }))
                            << "the wizard has not the keys";
                        mKeyboard.chord({KeySymbol::Escape});
                        EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); }))
                            << "Escape never reached the wizard";
                    });
        mKeyboard.chord({KeySymbol::Control, 'p'});
        mKeyboard.chord({KeySymbol::Alt, 'n'});
        mKeyboard.flush();
        expectTheWizardGone();
        expectTheCaretBackIn(field);
    }
};

// Select All acts at once and opens nothing: the letters typed behind it take the place of the text (the
// full script keeps its steps' ends).
class LettersBehindSelectAllSession : public TypedAheadSession
{
protected:
    void typeAheadIn(CanvasField& field, Closing) override
    {
        mKeyboard.chord({KeySymbol::Control, 'a'});
        mKeyboard.type(QStringLiteral("Qr"));
        mKeyboard.flush();
        EXPECT_TRUE(waitUntil([&] { return QString(field.Text()).remove(QChar(13)) == QLatin1String("Qr"); }))
            << "the field reads \"" << field.Text().toStdString() << '"';
        EXPECT_TRUE(keysGoTo(window()));
        EXPECT_EQ(focused(), &field);
    }
};

// The preview closed and Escape at once: the Escape is the wizard's, which comes back after the preview.
// A window manager's close and the server's next key race when sent in one go, and a click on the preview
// waits for the window manager's look at it while keys do not: there the Escape follows the close as
// closely as a writer's does, once the preview has heard of it.
class EscapeBehindThePreviewsCloseSession : public TypedAheadSession
{
protected:
    void typeAheadIn(CanvasField& field, Closing closing) override
    {
        answerModal(QStringLiteral("the print wizard, to its preview"), isPrintWizard,
                    [this](QWidget& wizard) { walkToPreview(static_cast<PrintWindow&>(wizard)); });
        mKeyboard.chord({KeySymbol::Control, 'p'});
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && PreviewWindow::exists(); }));
        ASSERT_TRUE(waitUntil([] { return keysGoTo(preview()); })) << "the preview came without the keys";
        expectTheWizardLeftByThem("the Escape after the preview's close");
        close(closing);
        if (underAWindowManager()) {
            ASSERT_TRUE(waitUntil([] { return !PreviewWindow::exists(); })) << "the preview never closed";
        }
        mKeyboard.chord({KeySymbol::Escape});
        mKeyboard.flush();
        expectTheWizardGone();
        expectTheCaretBackIn(field);
    }
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager; the e2e_xserver_bare test
// runs each without one.
TEST(DialogsOnX, keysTypedBehindCtrlPReachThePrintWizard)
{
    playUnderAnXServer<KeysBehindCtrlPSession>("with a window manager (the e2e_xserver_dialogs test)");
}

TEST(KeysWithoutWindowManager, keysTypedBehindCtrlPReachThePrintWizard)
{
    playUnderAnXServer<WithoutWindowManager<KeysBehindCtrlPSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}

TEST(DialogsOnX, lettersTypedBehindSelectAllTakeThePlaceOfTheText)
{
    playUnderAnXServer<LettersBehindSelectAllSession>("with a window manager (the e2e_xserver_dialogs test)");
}

TEST(KeysWithoutWindowManager, lettersTypedBehindSelectAllTakeThePlaceOfTheText)
{
    playUnderAnXServer<WithoutWindowManager<LettersBehindSelectAllSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}

TEST(DialogsOnX, anEscapeTypedBehindThePreviewsCloseLeavesTheWizard)
{
    playUnderAnXServer<EscapeBehindThePreviewsCloseSession>(
        "with a window manager (the e2e_xserver_dialogs test)");
}

TEST(KeysWithoutWindowManager, anEscapeTypedBehindThePreviewsCloseLeavesTheWizard)
{
    playUnderAnXServer<WithoutWindowManager<EscapeBehindThePreviewsCloseSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}
