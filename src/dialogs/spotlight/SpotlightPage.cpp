#include "dialogs/spotlight/SpotlightPage.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsStatus.h"
#include "controls/StatusBarClass.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "mainwindow/OutlineWindow.h"

#include <QComboBox>
#include <QScrollBar>

#include <algorithm>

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

QList<QRect> menuPlaces(SpotlightPage::Wizard wizard)
{
    return {onPage(196, 49, 118, 20), onPage(324, 49, 118, 20),
            onPage(wizard == SpotlightPage::Wizard::Export ? 452 : 454, 49, 118, 20)};
}

} // namespace

SpotlightPage::SpotlightPage(Wizard wizard, QWidget* panelPage)
    : SpotlightView(kindOf(wizard), panelPage), mMenuPlaces(menuPlaces(wizard)),
      mCanvasPlace(onPage(196, 81, 359, 282))
{
    createSpotlightControls(mMenuPlaces, mCanvasPlace,
                            onPage(555, 81, wizard == Wizard::Export ? 19 : 16, 282));
    setGeometry(0, 0, 397, 341);
    // The page's tab order: canvas, the three menus, scroll bar.
    setTabOrder(DialogueCanvas, CharacterMenu);
    setTabOrder(CharacterMenu, ExtensionsMenu);
    setTabOrder(ExtensionsMenu, TalkingToMenu);
    setTabOrder(TalkingToMenu, DialogueScrollbar);
}

void SpotlightPage::placeMenus(const QList<int>& widths)
{
    // Each menu keeps the gap it had to the one before; one that would pass the right margin, as wide as
    // the left one, starts a row below. The preview stands as far below the last row as it stood below the
    // first, and ends where it did.
    const int margin = mMenuPlaces.first().x();
    const int rowEnd = width() - margin;
    QComboBox* menus[] = {CharacterMenu, ExtensionsMenu, TalkingToMenu};
    int x = margin;
    int y = mMenuPlaces.first().y();
    for (int i = 0; i < 3; ++i) {
        const QRect design = mMenuPlaces.at(i);
        const int gap = i == 0 ? 0 : design.x() - (mMenuPlaces.at(i - 1).x() + mMenuPlaces.at(i - 1).width());
        const int menuWidth = std::min(widths.at(i), rowEnd - margin);
        x += gap;
        if (x + menuWidth > rowEnd) {
            x = margin;
            y += design.height() + gap;
        }
        menus[i]->setGeometry(x, y, menuWidth, design.height());
        x += menuWidth;
    }
    const int top = y + mCanvasPlace.y() - mMenuPlaces.first().y();
    const int height = mCanvasPlace.y() + mCanvasPlace.height() - top;
    DialogueCanvas->setGeometry(mCanvasPlace.x(), top, mCanvasPlace.width(), height);
    DialogueScrollbar->setGeometry(DialogueScrollbar->x(), top, DialogueScrollbar->width(), height);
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
    spotlightLinesY.clear();
    spotlightLines.clear();
    SpotlightCollector::Sinks sinks;
    sinks.progressStart = [](int total) {
        Methods::ShowStatusBar(false);
        OutlineWindow::instance().StatusBar->setMaximum(total);
    };
    sinks.progressStep = [](int length) { Methods::updateProgressBar(length); };
    sinks.lineWritten = [this](const QString& line, int y) {
        spotlightLines << line;
        spotlightLinesY << y;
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
