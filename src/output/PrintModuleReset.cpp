/*
 * Brings a PrintRun into the state a job starts from. resetPrint clears the gathered text, has
 * updateSettings copy fonts, margins and page size from the output fields, and then derives the
 * flags that depend on the action and the options. With refresh set, updateSettings also redraws
 * the preview under the new settings. resetHF runs at the start of each runPrint pass, because the
 * header and footer heights depend on the zoom and the texts of that pass.
 */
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

bool isAction(const PrintRun& run, const char* kind)
{
    return run.gathered.action == QLatin1String(kind);
}

CanvasField& bodyField(const PrintRun& run)
{
    if (isAction(run, "Outline") || isAction(run, "Profile") || isAction(run, "Arc"))
        return OutputHost::titleField();
    if (isAction(run, "Script") || isAction(run, "Spotlight"))
        return OutputHost::scriptField();
    if (isAction(run, "Notes"))
        return OutputHost::notesField();
    // Every action not named above takes its font and size from this field.
    return OutputHost::storyTaskTitleField();
}

// The three report kinds whose header and footer sizes and margins are preferences of their own.
bool hasOwnBands(const PrintRun& run)
{
    return isAction(run, "Outline") || isAction(run, "Script") || isAction(run, "Notes");
}

void readBandSettings(PrintRun& run)
{
    const PrefContainer& prefs = App::instance().prefs();
    const auto pref = [&](const char* name) {
        // The action is the first part of the key: "Script" with "HLM" reads "ScriptHLM". Renaming
        // an action would therefore lose its stored values.
        return prefs.GetInteger(run.gathered.action + QLatin1String(name));
    };
    if (hasOwnBands(run)) {
        run.hSize = pref("HFontSize");
        run.hLM = pref("HLM");
        run.hRM = pref("HRM");
        run.fSize = pref("FFontSize");
        run.fLM = pref("FLM");
        run.fRM = pref("FRM");
    } else {
        run.hSize = bodyField(run).TextSize;
        run.hLM = run.leftMargin;
        run.hRM = run.rightMargin;
    }
}

void readSceneNumberSettings(PrintRun& run)
{
    const CanvasField& script = OutputHost::scriptField();
    // Numbers need both the Script action and the option; any other run gets false.
    const QVariant wanted =
        isAction(run, "Script") && run.gathered.options.HasKey(QStringLiteral("scenenumbering"))
            ? run.gathered.options.Value(QStringLiteral("scenenumbering"))
            : QVariant(false);
    run.printSceneNumbers = wanted.toBool();
    // Three quarters of an inch in screen pixels, 54 at 72 dots per inch.
    const float threeQuarters = static_cast<float>(0.75 * CanvasFieldGlobals::screenDPI);
    run.printSceneNumberLM = run.printSceneNumberRM = threeQuarters;
    run.printSceneNumberLeft = run.printSceneNumberRight = run.printSceneNumbers;
    run.printSceneNumberBold = false;
    // The script's own sides, margins and weight count only if it has at least one side switched
    // on; otherwise numbers stand on both sides at the default margins.
    if (run.printSceneNumbers && (script.sceneNumberLeft || script.sceneNumberRight)) {
        run.printSceneNumberLeft = script.sceneNumberLeft;
        run.printSceneNumberRight = script.sceneNumberRight;
        const FieldPageSettings& page = script.pageSettings();
        run.printSceneNumberLM = page.sceneNumberLM;
        run.printSceneNumberRM = page.sceneNumberRM;
        run.printSceneNumberBold = page.sceneNumberBold;
    }
}

// The height of a band: its gap plus one line of the band's size at the zoom, measured off the page so
// the page's drawing state is left alone.
int bandHeight(const PrintRun& run, double gap, int size)
{
    Picture measure(1, 1);
    Graphics& graphics = measure.graphics();
    graphics.TextFont = run.printFont;
    graphics.TextSize = size * run.zoomRatio;
    // The text height already includes the zoom through TextSize, so only the gap is multiplied:
    // gap 20 at zoom 1.5 with a text height of 18 gives 48.
    return NumberText::toInt32(gap * run.zoomRatio + graphics.TextHeight());
}

// A larger margin can leave the preview past its new last page. The graph has one page, which its own
// render draws again.
void renderPreviewAgain(PrintRun& run)
{
    PreviewWindow& preview = PreviewWindow::instance();
    // Changed margins alter neither page, zoom nor page count, so without this flag viewChanged
    // could find nothing to draw.
    const FlagGuard forcing(preview.forcePreview, true);
    if (!isAction(run, "ZeruDezeri")) {
        updatePreview(run);
        // The page count is renewed by the drawing just done, so the test must follow it. If page
        // 5 was shown and 4 remain, currentPage becomes 4, which differs from the recorded 5 and
        // makes the next updatePreview draw again.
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
        const bool graph = isAction(run, "ZeruDezeri");
        if (!graph) {
            const CanvasField& body = bodyField(run);
            run.printFont = body.TextFont;
            run.printSize = body.TextSize;
        }
        const CanvasField& titlePage = OutputHost::titlePageField();
        run.titlePageFont = titlePage.TextFont;
        run.titlePageSize = titlePage.TextSize;
        const CanvasField& script = OutputHost::scriptField();
        // Margins and page size come from the script field for every action, also where the font
        // comes from another field.
        run.leftMargin = script.LeftMargin;
        run.rightMargin = script.RightMargin;
        run.topMargin = script.TopMargin;
        run.bottomMargin = script.BottomMargin;
        run.pageWidth = script.PageWidth;
        run.pageHeight = script.PageHeight;
        // Has to follow the margins, which serve as header margins for actions without band
        // preferences of their own.
        if (!graph)
            readBandSettings(run);
        if (refresh)
            renderPreviewAgain(run);
    });
}

void resetPrint(PrintRun& run)
{
    withTrail("PrintModule.resetPrint", [&] {
        run.gathered.clear();
        run.titlePageCount = run.keyPageCount = 0;
        // Printing works at zoom 1; a preview puts its own values here in updatePreview before it
        // draws.
        run.zoomRatio = run.widthZoomRatio = 1.0;
        Methods::ProcessingData = true;
        Methods::ShowStatusBar(false);
        updateSettings(run, false);
        const auto chosen = [&run](const char* key) { return run.gathered.option(key); };
        const bool titles = chosen("title") || chosen("titlecontent") || isAction(run, "Arc");
        const bool keyRows = chosen("key") && OutputHost::powerViewList().ListCount() > 0;
        // A key page needs four things together: the key option, at least one row in the power
        // view list, one of the two power view options, and titles in the output.
        run.addKey = keyRows && (chosen("powerview") || chosen("powerviewblock")) && titles;
        const CanvasField& script = OutputHost::scriptField();
        run.scriptMode = isAction(run, "Script") && script.ScriptFormat;
        run.showPVBlock = chosen("powerviewblock") && titles;
        run.firstPage = isAction(run, "Script")
                            ? App::instance().prefs().GetInteger(QStringLiteral("ScriptHFirstPage"))
                            : 1;
        // Relies on scriptMode being set above, so smart breaks stay off for anything but a
        // formatted script.
        run.smartBreaks = run.scriptMode && script.SmartBreaks;
        run.useCustomFont = !App::instance().prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont"));
        readSceneNumberSettings(run);
    });
}

void resetHF(PrintRun& run)
{
    withTrail("PrintModule.resetHF", [&] {
        // Spotlight shows its header without the option, but an empty text suppresses the header
        // in every case.
        run.showHeader = (run.gathered.option("header") || isAction(run, "Spotlight")) &&
                         !run.gathered.headerText.isEmpty();
        run.showFooter = run.gathered.option("footer") && !run.gathered.footerText.isEmpty();
        // A band that is not shown takes no height. The font, band sizes and zoom must be set by
        // now, as bandHeight measures with them.
        run.hOffset = run.showHeader ? bandHeight(run, 20, run.hSize) : 0;
        run.fOffset = run.showFooter ? bandHeight(run, 25, run.fSize) : 0;
    });
}

} // namespace PrintModule
