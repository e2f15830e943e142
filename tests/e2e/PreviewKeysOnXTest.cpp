#include "BesideAnotherProgram.h"
#include "SampleProjectSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "controls/KillerToolBar.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "output/PreviewWindow.h"
#include "undo/UndoableListbox.h"

#include <QPushButton>
#include <QRadioButton>

#include <functional>

// The print preview by the writer's real keys on a real desktop: it opens from the print wizard with the
// keyboard, its pages turn by keys, and once it closes and the wizard it brings back is left, the main
// window's control that had the keyboard has it again.

namespace {

namespace PageKey {
constexpr xcb_keysym_t PageDown = 0xff56;
constexpr xcb_keysym_t End = 0xff57;
} // namespace PageKey

bool isPrintWizard(QWidget& modal)
{
    return qobject_cast<PrintWindow*>(&modal) != nullptr;
}

PreviewWindow& preview()
{
    return PreviewWindow::instance();
}

// How the writer closes the preview: by the window manager's key, or by the Close button of its toolbar,
// the one way where no window manager runs.
enum class Closing
{
    altF4,
    closeButton,
};

class PreviewKeysSession : public BesideAnotherProgram<SampleProjectSession>
{
protected:
    void play() override;

private:
    struct Place
    {
        const char* name;
        // Puts the caret where the writer works before Ctrl+P; the control that has it.
        std::function<CanvasField&()> reach;
        Closing closing;
    };

    CanvasField& titleAtStep(int row);
    CanvasField& scriptAtStep(int row, bool fullScript);
    void printPreviewFrom(CanvasField& field, Closing closing);
    void walkToPreview(PrintWindow& wizard);
    void turnPagesByKeys();
    void close(Closing closing);
    // A real click on the middle of the preview toolbar's button.
    void clickOnToolbar(const QString& name);
};

void PreviewKeysSession::play()
{
    openSample(OutlinePages::outline);
    const Place places[] = {
        {"the first step's title", [this]() -> CanvasField& { return titleAtStep(0); }, Closing::altF4},
        {"a later step's title", [this]() -> CanvasField& { return titleAtStep(2); }, Closing::closeButton},
        {"a later step's script, step by step", [this]() -> CanvasField& { return scriptAtStep(2, false); },
         Closing::altF4},
        {"the full script", [this]() -> CanvasField& { return scriptAtStep(3, true); }, Closing::closeButton},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const Closing closing = underAWindowManager() ? place.closing : Closing::closeButton;
        printPreviewFrom(place.reach(), closing);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

CanvasField& PreviewKeysSession::titleAtStep(int row)
{
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, row);
    CanvasField& title = *window().stepFields().TitleField;
    clickToEnd(title);
    return title;
}

CanvasField& PreviewKeysSession::scriptAtStep(int row, bool fullScript)
{
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, row);
    showPage(OutlinePages::script);
    chooseView(fullScript);
    clickToEnd(scriptField());
    return scriptField();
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

    EXPECT_TRUE(waitUntil([this] { return keysGoTo(window()); }))
        << "the main window never had the keys back";
    EXPECT_EQ(focused(), &field) << "the keyboard went to "
                                 << (focused() ? focused()->objectName().toStdString() : "nothing");
    const QString before = field.Text();
    mKeyboard.type(QStringLiteral("Q"));
    EXPECT_TRUE(waitUntil([&] { return field.Text().size() == before.size() + 1; }))
        << "the writer's letter never reached the field";
    if (underAWindowManager()) {
        EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the other program had the keyboard after the preview";
    }
}

void PreviewKeysSession::walkToPreview(PrintWindow& wizard)
{
    ASSERT_TRUE(waitUntil([&] { return keysGoTo(wizard); })) << "the wizard came without the keys";
    click(*wizard.ScriptRadioButton);
    for (int page = 0; page < 10 && wizard.NextButton->text() != QLatin1String("&Print"); ++page) {
        const int before = wizard.index;
        mKeyboard.chord({KeySymbol::Alt, 'n'});
        ASSERT_TRUE(waitUntil([&] { return wizard.index != before; })) << "Alt+N turned no page";
    }
    mKeyboard.chord({KeySymbol::Alt, 'r'});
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

void PreviewKeysSession::close(Closing closing)
{
    if (closing == Closing::altF4)
        mKeyboard.chord({KeySymbol::Alt, KeySymbol::F4});
    else
        clickOnToolbar(QStringLiteral("Close"));
}

void PreviewKeysSession::clickOnToolbar(const QString& name)
{
    KillerToolBar& toolbar = *preview().PreviewToolbar;
    for (const auto& button : toolbar.ButtonsUsed) {
        if (button->Name != name || button->IsSpace)
            continue;
        const QPoint middle =
            toolbar.mapToGlobal(QPoint(button->x + button->Width / 2, button->y + button->Height / 2));
        mKeyboard.clickAt(middle.x(), middle.y());
        return;
    }
    ADD_FAILURE() << "the preview's toolbar has no button " << name.toStdString();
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
