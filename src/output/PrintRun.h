#pragma once

#include "output/CapitalsCopy.h"
#include "output/GatheredText.h"
#include "output/PageSetup.h"
#include "output/PagedOutput.h"
#include "output/PrintPage.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class Picture;

// One print or preview run's state: the print wizard makes it and sets its choices, the kind's entry
// (PrintModule.h) hands it to every step, and the preview holds it while it renders the job again. Its
// page size and margins are the script's page layout as the run read it.
struct PrintRun : PrintModule::PageSetup, PagedOutput
{
    // The text the run gathered, with the print wizard's kind and options as its action and options; the
    // gathering fills its text, records, header and footer.
    GatheredText gathered;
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
    // The lines of the wizard's last spotlight collection, which the spotlight print writes.
    QStringList spotlightLines;
    // The print wizard that started the run, parent of its message boxes; hidden while the preview is open.
    QPointer<QWidget> printWizard;
    // Set by the preview's Print: the wizard prints again, with the choices of its lists, once active.
    bool doPrint = false;
    // The ZeruDezeri graph the run draws at the page's zoom; a print turns it onto the portrait page.
    std::shared_ptr<Picture> factorGraph;
    // True for a preview, false for a print.
    bool printPreview = false;
    // The zoom the run draws at (1 for a print) and the preview's horizontal scale, never below it.
    double zoomRatio = 1.0;
    double widthZoomRatio = 1.0;
    // The body font and size, and the title page's, of the run's kind.
    QString printFont;
    int printSize = 12;
    QString titlePageFont;
    int titlePageSize = 12;
    // The title and key pages of the run, and the preview pages drawn so far in this rendering pass.
    int titlePageCount = 0;
    int keyPageCount = 0;
    int pagesDisplayed = 0;
    // The gathered text as the page loop lays it out, positions as in the gathered records.
    QString printData;
    // The run's switches, derived from the options by resetPrint (PrintModuleReset.cpp): a structure key
    // page, coloured blocks behind step titles, the number of the first body page.
    bool addKey = false;
    bool showPVBlock = false;
    int firstPage = 1;
    // Where scene numbers stand, in pixels of the unzoomed page from the left and right edges.
    bool printSceneNumberLeft = false;
    bool printSceneNumberRight = false;
    float printSceneNumberLM = 0;
    float printSceneNumberRM = 0;
    bool printSceneNumberBold = false;
    // True for a "Script" run laid out as a screenplay; its smart breaks and scene numbers.
    bool scriptMode = false;
    bool smartBreaks = false;
    bool printSceneNumbers = false;
    // The PowerView band being drawn and its colour: started at a coloured step heading, it lasts until the
    // line holding the step's end.
    bool renderPowerView = false;
    QColor PVColor;
    // True when the print font is not the system font: a step number's period is then drawn in the system
    // font.
    bool useCustomFont = false;
    // The page the run draws on; none when the print dialog was cancelled or no preview could be made.
    std::unique_ptr<PrintPage> g;
    // A preview's page pictures, the view's first page and a two-page view's second; the preview window
    // lays itself out on the first.
    std::shared_ptr<Picture> previewPic;
    std::shared_ptr<Picture> previewPic2;
    // Beside the width tables (PrintModuleWidths.cpp: render tables measured on the page at the zoom, wrap
    // tables on an off-screen picture unzoomed, so a preview's zoom never moves a line break): the zoomed
    // page's metrics and the unzoomed line height.
    int lineHeight = 0;
    int ascent = 0;
    int bracketWidth = 0;
    int spaceWidth = 0;
    // The body's capitals for the lookups of a screenplay's capital elements.
    CapitalsCopy printCapitals;
    // The header and footer bands: shown or not, their height in pixels at the zoom, their margins in pixels
    // of the unzoomed page and their font sizes.
    bool showHeader = false;
    bool showFooter = false;
    int hOffset = 0;
    int fOffset = 0;
    int hLM = 0;
    int hRM = 0;
    int fLM = 0;
    int fRM = 0;
    int hSize = 12;
    int fSize = 12;
};
