#include "SampleProjectSession.h"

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
