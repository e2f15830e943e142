#include "PrintByKeysSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PreviewWindow.h"

// The print preview by the writer's real keys on a real desktop: it opens from the print wizard with the
// keyboard, its pages turn by keys, and once it closes and the wizard it brings back is left, the main
// window's control that had the keyboard has it again.

namespace {

namespace PageKey {
constexpr xcb_keysym_t PageDown = 0xff56;
constexpr xcb_keysym_t End = 0xff57;
} // namespace PageKey

class PreviewKeysSession : public PrintByKeysSession
{
protected:
    void play() override;

private:
    void printPreviewFrom(CanvasField& field, Closing closing);
    void turnPagesByKeys();
};

void PreviewKeysSession::play()
{
    openSample(OutlinePages::outline);
    for (const Place& place : places()) {
        SCOPED_TRACE(place.name);
        printPreviewFrom(place.reach(), closingAt(place));
        if (testing::Test::HasFatalFailure())
            return;
    }
}

void PreviewKeysSession::printPreviewFrom(CanvasField& field, Closing closing)
{
    ASSERT_TRUE(waitUntil([&] { return keysGoTo(window()) && focused() == &field; }))
        << "the caret is not in the field before the print";
    answerModal(QStringLiteral("the print wizard, to its preview"), isPrintWizard,
                [this](QWidget& wizard) { walkToPreview(static_cast<PrintWindow&>(wizard)); });
    if (underAWindowManager())
        mOther.watchTheKeyboard();
    mKeyboard.chord({KeySymbol::Control, 'p'});
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && PreviewWindow::exists(); }));
    turnPagesByKeys();
    if (underAWindowManager()) {
        EXPECT_FALSE(mOther.hadTheKeyboardBack())
            << "the other program had the keyboard as the preview opened";
        mOther.watchTheKeyboard();
    }
    answerModal(QStringLiteral("the wizard after the preview"), isPrintWizard, [this](QWidget& wizard) {
        EXPECT_TRUE(waitUntil([&] { return keysGoTo(wizard); })) << "the wizard came back without the keys";
        mKeyboard.chord({KeySymbol::Escape});
        EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); })) << "Escape never reached the wizard";
    });
    close(closing);
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !PrintWindow::exists(); }));
    expectTheCaretBackIn(field);
}

void PreviewKeysSession::turnPagesByKeys()
{
    ASSERT_TRUE(waitUntil([] { return keysGoTo(preview()); })) << "the preview came without the keys";
    ASSERT_GT(preview().pageCount, 2) << "the script is too short to turn its pages";
    mKeyboard.chord({PageKey::PageDown});
    EXPECT_TRUE(waitUntil([] { return preview().currentPage == 2; })) << "Page Down turned no page";
    mKeyboard.chord({PageKey::End});
    EXPECT_TRUE(waitUntil([] { return preview().currentPage == preview().pageCount; }))
        << "End never reached the last page";
}

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, theMainWindowHasItsCaretBackAfterAPreviewPagedByKeys)
{
    playUnderAnXServer<PreviewKeysSession>("with a window manager (the e2e_xserver_dialogs test)");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, theMainWindowHasItsCaretBackAfterAPreviewPagedByKeys)
{
    playUnderAnXServer<WithoutWindowManager<PreviewKeysSession>>(
        "without a window manager (the e2e_xserver_bare test)");
}
