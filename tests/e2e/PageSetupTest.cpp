#include "SampleProjectSession.h"

#include "app/SavePrompt.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/WindowTimer.h"

#include <QPushButton>
#include <QTest>

// File > Page Setup from the Script page, in the program as it yields in its long loops: the dialog's
// selection timer selects the margin in front (drawing the field), and the dialog answers Escape and
// Cancel.

WRITER_SCENARIO_OF(SampleProjectSession, PageSetup, fromTheScriptPageTheDialogOpensAndClosesAgain)
{
    openSample(OutlinePages::script);
    clickToEnd(*window().scriptPage().ScriptField);

    const struct
    {
        const char* how;
        std::function<void(LayoutWindow&)> close;
    } closings[] = {
        {"Escape", [](LayoutWindow& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"Cancel", [](LayoutWindow& dialog) { QTest::mouseClick(dialog.CancelButton, Qt::LeftButton); }},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.how);
        bool marginSelected = false;
        answerModal(
            QStringLiteral("Page Setup, closed with %1").arg(QLatin1String(closing.how)),
            [](QWidget& modal) { return qobject_cast<LayoutWindow*>(&modal) != nullptr; },
            [&](QWidget& modal) {
                auto& dialog = static_cast<LayoutWindow&>(modal);
                // The timer stops once it has selected the value of the margin field in front.
                marginSelected = waitUntil(
                    [&] { return dialog.marginField != nullptr && !dialog.selectionTimer->isActive(); });
                closing.close(dialog);
            });
        choose(QStringLiteral("FilePageSetup"));
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !LayoutWindow::isOpen(); }))
            << "Page Setup never closed";
        EXPECT_TRUE(marginSelected) << "the margin in front was never selected";
        settle();
    }
}

// A margin changed in Page Setup is a change of the project: the save question asks about it and the
// project opens again with it.
WRITER_SCENARIO(PageSetup, aChangedMarginIsSavedWithTheProject)
{
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    type(QStringLiteral("Opening"));
    saveAs(draft);
    ASSERT_FALSE(modifiedMark());

    answerModal(
        QStringLiteral("Page Setup, the top margin set to 2.00\""),
        [](QWidget& modal) { return qobject_cast<LayoutWindow*>(&modal) != nullptr; },
        [this](QWidget& modal) {
            auto& dialog = static_cast<LayoutWindow&>(modal);
            EXPECT_TRUE(waitUntil([&] { return dialog.marginField && !dialog.selectionTimer->isActive(); }));
            ASSERT_EQ(focused(), dialog.TMField);
            press(Qt::Key_Home);
            press(Qt::Key_End, Qt::ShiftModifier);
            type(QStringLiteral("2.00"));
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        });
    choose(QStringLiteral("FilePageSetup"));
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !LayoutWindow::isOpen(); }));
    settle();
    EXPECT_TRUE(modifiedMark());

    answerSavePrompt(SavePrompt::Save);
    choose(QStringLiteral("FileNew"));
    settle();
    EXPECT_TRUE(modalsAnswered()) << "New asked nothing about the changed margin";
    openFile(draft);
    EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
    EXPECT_EQ(window().scriptPage().ScriptField->TopMargin, 2 * 72);
}

// The top margin is selected as soon as Page Setup is up, and stays so while the desktop takes the
// keyboard away and hands it back as it maps the dialog: "1.5" typed at once becomes the top margin.
WRITER_SCENARIO(PageSetup, aMarginTypedAsTheDialogOpensReplacesTheTopMargin)
{
    OutlineWindow& w = window();
    answerModal(
        QStringLiteral("Page Setup, 1.5 typed at once and OK"),
        [](QWidget& modal) { return qobject_cast<LayoutWindow*>(&modal) != nullptr; },
        [&](QWidget& modal) {
            auto& dialog = static_cast<LayoutWindow&>(modal);
            EXPECT_TRUE(waitUntil([&] { return dialog.marginField && !dialog.selectionTimer->isActive(); }));
            for (QWidget* active : {static_cast<QWidget*>(&w), &modal})
                EXPECT_TRUE(waitUntil([active] {
                    active->activateWindow();
                    return active->isActiveWindow();
                }));
            ASSERT_EQ(focused(), dialog.TMField);
            type(QStringLiteral("1.5"));
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        });
    choose(QStringLiteral("FilePageSetup"));
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !LayoutWindow::isOpen(); }));
    settle();
    EXPECT_EQ(w.scriptPage().ScriptField->TopMargin, static_cast<int>(1.5 * 72));
}
