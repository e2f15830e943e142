/*
 * Sends real key events to the X server and checks which option of the import and export dialogs
 * they choose. Each session registers what to do with the dialog before it picks the menu command
 * that opens it, then waits until that answer has been used. Inside an answer, the steps wait for
 * focus, activation or a chosen option, because events from the server arrive asynchronously.
 */
#include "WriterSession.h"
#include "WritersKeyboard.h"

#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "dialogs/import/ImportWindow.h"
#include "dialogs/output/ExportWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRadioButton>

namespace {

// The import's kind chosen by keys alone, by two paths to the list: Down then Space picks the kind after
// the one chosen, whether the list had the keyboard from the opening or was come back to by Shift+Tab.
class ImportKindByKeysSession : public WriterSession
{
protected:
    // Names the cause when keys cannot be injected; otherwise the waits for their effects would
    // simply time out.
    void beforeStart() override { ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys"; }

    static QString chosenKind(const PreferencePane& pane)
    {
        // The "split" option sits in the same section and can be on together with a kind, so it is
        // passed over. The result is a null string when no kind is on.
        for (const auto& item : pane.Sections.front()->Items)
            if (item->isOn() && item->Name != QLatin1String("split"))
                return item->Name;
        return {};
    }

    void chooseByKeys(int shiftTabs)
    {
        answerModal(
            QStringLiteral("Import Options"),
            [](QWidget& modal) { return qobject_cast<ImportWindow*>(&modal) != nullptr; },
            [this, shiftTabs](QWidget& modal) {
                auto& options = static_cast<ImportWindow&>(modal);
                PreferencePane& kinds = *options.upgradeCanvas;
                // Keys go to whichever widget has the focus, so none is sent until the list has
                // it. This also checks that the dialog opens with the keyboard there.
                ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &kinds; }));
                // Each press goes one stop back in the dialog's tab order. The count given by
                // play() has to end on the list again, so it depends on how many stops the dialog
                // has.
                for (int press = 0; press < shiftTabs; ++press)
                    mKeyboard.chord({KeySymbol::Shift, KeySymbol::Tab});
                ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &kinds; }))
                    << "Shift+Tab never came back to the list";
                mKeyboard.chord({KeySymbol::Down});
                mKeyboard.chord({xcb_keysym_t(' ')});
                // "script" is expected for either count, which needs the dialog to open with the
                // kind just before it chosen.
                EXPECT_TRUE(waitUntil([&] { return chosenKind(kinds) == QLatin1String("script"); }))
                    << "after " << shiftTabs << " Shift+Tab, Down and Space chose "
                    << chosenKind(kinds).toStdString();
                // Escape starts no import, and the dialog must be gone before play() can open it
                // again for the next count.
                mKeyboard.chord({KeySymbol::Escape});
                EXPECT_TRUE(waitUntil([&] { return !options.isVisible(); }));
            });
        ASSERT_TRUE(choose(QStringLiteral("FileImport")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        settle();
    }

    void play() override
    {
        for (const int shiftTabs : {0, 5})
            chooseByKeys(shiftTabs);
    }

    WritersKeyboard mKeyboard;
};

// The export's kind chosen by Alt and its key, then Tab, Down and Space: Tab goes on to the kind's file
// formats, and the first Down moves from the format chosen to the next.
class ExportFormatByKeysSession : public WriterSession
{
protected:
    void beforeStart() override { ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys"; }

    void play() override
    {
        answerModal(
            QStringLiteral("the export wizard"),
            [](QWidget& modal) { return qobject_cast<ExportWindow*>(&modal) != nullptr; },
            [this](QWidget& modal) {
                auto& wizard = static_cast<ExportWindow&>(modal);
                PreferencePane& formats = *wizard.formatCanvas;
                // The window manager activates the wizard in its own time, and a shortcut sent
                // earlier would go to another window.
                ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &wizard; }));
                mKeyboard.chord({KeySymbol::Alt, 's'});
                ASSERT_TRUE(waitUntil([&] { return wizard.ScriptRadioButton->isChecked(); }));
                mKeyboard.chord({KeySymbol::Tab});
                EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &formats; }))
                    << "Tab from the kind went elsewhere";
                mKeyboard.chord({KeySymbol::Down});
                mKeyboard.chord({xcb_keysym_t(' ')});
                // The first format, index 0, is the one chosen on arrival, so one Down leads to
                // index 1. If Down only marked the current format, Space would choose index 0
                // again and this would fail.
                EXPECT_TRUE(waitUntil([&] { return formats.Sections.front()->Items.at(1)->isOn(); }))
                    << "Down and Space never chose Rich Text";
                mKeyboard.chord({KeySymbol::Escape});
                EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); }));
            });
        ASSERT_TRUE(choose(QStringLiteral("FileExport")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        settle();
    }

    WritersKeyboard mKeyboard;
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, theExportFormatFollowsTheKindByKeys)
{
    // The keys pass through the X server, so another Qt platform could not deliver them.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<ExportFormatByKeysSession>("DialogsOnX.theExportFormatFollowsTheKindByKeys");
}

TEST(DialogsOnX, theImportKindFollowsTheSameKeysByEveryPath)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<ImportKindByKeysSession>("DialogsOnX.theImportKindFollowsTheSameKeysByEveryPath");
}
