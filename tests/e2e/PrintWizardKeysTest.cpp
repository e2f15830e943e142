#include "WriterSession.h"

#include "dialogs/output/PrintWindow.h"
#include "output/PreviewWindow.h"
#include "output/PrintPage.h"
#include "support/ScriptedOutputDesktop.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The print wizard walked by its access keys, each typed the moment the page before it is shown, before the
// window has painted it, as keys typed in one go reach the program.

namespace {

struct PrintKind
{
    const char* name;
    QRadioButton* OutputWizard::*button;
};

const PrintKind printKinds[] = {
    {"the script", &OutputWizard::ScriptRadioButton},
    {"the graph", &OutputWizard::FactorRadioButton},
};

void typeAccessKey(QWidget& wizard, Qt::Key letter)
{
    QTest::keyClick(wizard.focusWidget() ? wizard.focusWidget() : &wizard, letter, Qt::AltModifier);
}

// Alt+N until Next reads Print, and Alt+P at once.
void printByKeys(PrintWindow& wizard)
{
    for (int page = 0; page < 10 && wizard.NextButton->text() != QLatin1String("&Print"); ++page)
        typeAccessKey(wizard, Qt::Key_N);
    ASSERT_EQ(wizard.NextButton->text(), QStringLiteral("&Print"));
    typeAccessKey(wizard, Qt::Key_P);
}

} // namespace

// Alt+P on the last page prints, there and again once Back and Next have come back to it; Preview, which
// shares Print's letter by its caption, takes another.
WRITER_SCENARIO(PrintWizardKeys, altPOnTheLastPagePrintsAtOnce)
{
    int printed = 0;
    const ScopedOutputDesktop desktop;
    desktop->printerPage = [&printed] {
        ++printed;
        return std::unique_ptr<PrintPage>();
    };
    for (const PrintKind& kind : printKinds) {
        SCOPED_TRACE(kind.name);
        printed = 0;
        answerModal(
            QStringLiteral("the print wizard"),
            [](QWidget& modal) { return qobject_cast<PrintWindow*>(&modal) != nullptr; },
            [&](QWidget& modal) {
                auto& wizard = static_cast<PrintWindow&>(modal);
                click(*(wizard.*kind.button));
                printByKeys(wizard);
                EXPECT_TRUE(waitUntil([&] { return printed == 1; })) << "the first Alt+P printed nothing";
                typeAccessKey(wizard, Qt::Key_B);
                printByKeys(wizard);
                EXPECT_TRUE(waitUntil([&] { return printed == 2; })) << "Alt+P after Back printed nothing";
                EXPECT_FALSE(PreviewWindow::exists());
                click(*wizard.ClosePushButton);
            });
        ASSERT_TRUE(choose(QStringLiteral("FilePrint")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !PrintWindow::exists(); }));
    }
}
