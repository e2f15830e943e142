#include "dialogs/spotlight/SpotlightPage.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsStatus.h"
#include "controls/StatusBarClass.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"

#include <QComboBox>

namespace {

SpotlightView::Kind kindOf(SpotlightPage::Wizard wizard)
{
    if (wizard == SpotlightPage::Wizard::Export)
        return {QStringLiteral("ExportWindow"), QStringLiteral("parseScriptExport"), -50, true};
    return {QStringLiteral("PrintWindow"), QStringLiteral("parseScriptPrint"), -50, true};
}

// The wizard's places less the page panel's origin.
QRect onPage(int left, int top, int width, int height)
{
    return {left - 190, top - 35, width, height};
}

} // namespace

SpotlightPage::SpotlightPage(Wizard wizard, QWidget* panelPage) : SpotlightView(kindOf(wizard), panelPage)
{
    const bool exporting = wizard == Wizard::Export;
    createSpotlightControls(
        {onPage(196, 49, 118, 20), onPage(324, 49, 118, 20), onPage(exporting ? 452 : 454, 49, 118, 20)},
        onPage(196, 81, 359, 282), onPage(555, 81, exporting ? 19 : 16, 282));
    setGeometry(0, 0, 397, 341);
    // The page's tab order: canvas, the three menus, scroll bar.
    setTabOrder(DialogueCanvas, CharacterMenu);
    setTabOrder(CharacterMenu, ExtensionsMenu);
    setTabOrder(ExtensionsMenu, TalkingToMenu);
    setTabOrder(TalkingToMenu, DialogueScrollbar);
}

void SpotlightPage::open()
{
    CharacterMenu_Open();
    TalkingToMenu_Open();
}

SpotlightCollector::Sinks SpotlightPage::runSinks()
{
    // The record is replaced from the start: until this run completes, there is nothing to output.
    dataAvailable = false;
    ExportModule::spotlightLinesY.clear();
    ExportModule::spotlightLines.clear();
    SpotlightCollector::Sinks sinks;
    sinks.progressStart = [](int total) {
        Methods::ShowStatusBar(false);
        OutlineWindow::instance().StatusBar->setMaximum(total);
    };
    sinks.progressStep = [](int length) { Methods::updateProgressBar(length); };
    sinks.lineWritten = [](const QString& line, int y) {
        ExportModule::spotlightLines << line;
        ExportModule::spotlightLinesY << y;
    };
    return sinks;
}

void SpotlightPage::runShown(const SpotlightLines& lines)
{
    dataAvailable = lines.dialogueFound;
}

void SpotlightPage::runEnded()
{
    Methods::ShowStatusBar(true);
}
