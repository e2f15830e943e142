#pragma once

#include "output/CapitalsCopy.h"
#include "output/PageSetup.h"
#include "output/PrintPage.h"
#include "output/WidthTables.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class Picture;

// One print or preview run's state: the print wizard makes it and sets its choices, the kind's entry
// (PrintModule.h) hands it to every step, and the preview holds it while it renders the job again. Its
// page size and margins are the script's page layout as the run read it.
struct PrintRun : PrintModule::PageSetup
{
    // Steps, story tasks and characters ticked in the print wizard's lists, by row; the factors ticked in
    // its factor list, Action first.
    QList<bool> printSteps;
    QList<bool> printTaskTicks;
    QList<bool> printCharacterTicks;
    std::array<bool, 13> printFactors{};
    // The dialogue spotlight's character and the one spoken to ("" for nobody in particular), as the print
    // wizard chose them.
    QString spotlightCharacter;
    QString spotlightTalkingTo;
    // The print wizard that started the run, parent of its message boxes; hidden while the preview is open.
    QPointer<QWidget> printWizard;
    // Set by the preview's Print: the wizard prints again, with the choices of its lists, once active.
    bool doPrint = false;
    // The ZeruDezeri graph the run draws at the page's zoom; a print turns it onto the portrait page.
    std::shared_ptr<Picture> factorGraph;
    // The page the run draws on; none when the print dialog was cancelled or no preview could be made.
    std::unique_ptr<PrintPage> g;
    // Character widths (PrintModuleWidths.cpp): render tables measured on the page at the zoom, wrap tables
    // on an off-screen picture unzoomed, so a preview's zoom never moves a line break. The metrics beside
    // them are the zoomed page's, the line height the unzoomed one.
    WidthTables renderWidths;
    WidthTables wrapWidths;
    int lineHeight = 0;
    int ascent = 0;
    int bracketWidth = 0;
    int spaceWidth = 0;
    // The body's capitals for the lookups of a screenplay's capital elements.
    CapitalsCopy printCapitals;
};
