#include "output/PrintModule.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/PreviewWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

namespace PrintModule {

namespace {

bool isAction(const char* kind)
{
    return printAction == QLatin1String(kind);
}

CanvasField& bodyField()
{
    if (isAction("Outline") || isAction("Profile") || isAction("Arc"))
        return OutputHost::titleField();
    if (isAction("Script") || isAction("Spotlight"))
        return OutputHost::scriptField();
    if (isAction("Notes"))
        return OutputHost::notesField();
    return OutputHost::storyTaskTitleField();
}

// The three report kinds whose header and footer sizes and margins are preferences of their own.
bool hasOwnBands()
{
    return isAction("Outline") || isAction("Script") || isAction("Notes");
}

void readBandSettings(const PrintRun& run)
{
    const PrefContainer& prefs = App::instance().prefs();
    const auto pref = [&](const char* name) { return prefs.GetInteger(printAction + QLatin1String(name)); };
    if (hasOwnBands()) {
        hSize = pref("HFontSize");
        hLM = pref("HLM");
        hRM = pref("HRM");
        fSize = pref("FFontSize");
        fLM = pref("FLM");
        fRM = pref("FRM");
    } else {
        hSize = bodyField().TextSize;
        hLM = run.leftMargin;
        hRM = run.rightMargin;
    }
}

void readSceneNumberSettings()
{
    const CanvasField& script = OutputHost::scriptField();
    const QVariant wanted = isAction("Script") && printDictionary.HasKey(QStringLiteral("scenenumbering"))
                                ? printDictionary.Value(QStringLiteral("scenenumbering"))
                                : QVariant(false);
    printSceneNumbers = wanted.toBool();
    const float threeQuarters = static_cast<float>(0.75 * CanvasFieldGlobals::screenDPI);
    printSceneNumberLM = printSceneNumberRM = threeQuarters;
    printSceneNumberLeft = printSceneNumberRight = printSceneNumbers;
    printSceneNumberBold = false;
    if (printSceneNumbers && (script.sceneNumberLeft || script.sceneNumberRight)) {
        printSceneNumberLeft = script.sceneNumberLeft;
        printSceneNumberRight = script.sceneNumberRight;
        printSceneNumberLM = script.sceneNumberLM;
        printSceneNumberRM = script.sceneNumberRM;
        printSceneNumberBold = script.sceneNumberBold;
    }
}

// The height of a band: its gap plus one line of the band's size at the zoom, measured off the page so
// the page's drawing state is left alone.
int bandHeight(double gap, int size)
{
    Picture measure(1, 1);
    Graphics& graphics = measure.graphics();
    graphics.TextFont = printFont;
    graphics.TextSize = size * zoomRatio;
    return NumberText::toInt32(gap * zoomRatio + graphics.TextHeight());
}

// A larger margin can leave the preview past its new last page. The graph has one page, which its own
// render draws again.
void renderPreviewAgain(PrintRun& run)
{
    PreviewWindow& preview = PreviewWindow::instance();
    const FlagGuard forcing(preview.forcePreview, true);
    if (!isAction("ZeruDezeri")) {
        updatePreview(run);
        if (preview.pageCount < preview.currentPage)
            preview.currentPage = preview.pageCount;
    }
    preview.Update();
}

} // namespace

void updateSettings(PrintRun& run, bool refresh)
{
    withTrail("PrintModule.updateSettings", [&] {
        // The graph has no body text: its font and bands stay as they are.
        const bool graph = isAction("ZeruDezeri");
        if (!graph) {
            const CanvasField& body = bodyField();
            printFont = body.TextFont;
            printSize = body.TextSize;
        }
        const CanvasField& titlePage = OutputHost::titlePageField();
        titlePageFont = titlePage.TextFont;
        titlePageSize = titlePage.TextSize;
        const CanvasField& script = OutputHost::scriptField();
        run.leftMargin = script.LeftMargin;
        run.rightMargin = script.RightMargin;
        run.topMargin = script.TopMargin;
        run.bottomMargin = script.BottomMargin;
        run.pageWidth = script.PageWidth;
        run.pageHeight = script.PageHeight;
        if (!graph)
            readBandSettings(run);
        if (refresh)
            renderPreviewAgain(run);
    });
}

void resetPrint(PrintRun& run)
{
    withTrail("PrintModule.resetPrint", [&] {
        gathered.clear();
        titlePageCount = keyPageCount = 0;
        zoomRatio = widthZoomRatio = 1.0;
        Methods::ProcessingData = true;
        Methods::ShowStatusBar(false);
        updateSettings(run, false);
        const auto chosen = [](const char* key) { return gathered.option(key); };
        const bool titles = chosen("title") || chosen("titlecontent") || isAction("Arc");
        const bool keyRows = chosen("key") && OutputHost::powerViewList().ListCount() > 0;
        addKey = keyRows && (chosen("powerview") || chosen("powerviewblock")) && titles;
        const CanvasField& script = OutputHost::scriptField();
        scriptMode = isAction("Script") && script.ScriptFormat;
        showPVBlock = chosen("powerviewblock") && titles;
        firstPage =
            isAction("Script") ? App::instance().prefs().GetInteger(QStringLiteral("ScriptHFirstPage")) : 1;
        smartBreaks = scriptMode && script.SmartBreaks;
        useCustomFont = !App::instance().prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont"));
        readSceneNumberSettings();
    });
}

void resetHF()
{
    withTrail("PrintModule.resetHF", [] {
        showHeader = (gathered.option("header") || isAction("Spotlight")) && !printHText.isEmpty();
        showFooter = gathered.option("footer") && !printFText.isEmpty();
        hOffset = showHeader ? bandHeight(20, hSize) : 0;
        fOffset = showFooter ? bandHeight(25, fSize) : 0;
    });
}

} // namespace PrintModule
