#include "output/ExportModule.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace ExportModule {

namespace {

bool isAction(const char* kind)
{
    return exportAction == QLatin1String(kind);
}

CanvasField& bodyField()
{
    if (isAction("Script") || isAction("Spotlight"))
        return OutputHost::scriptField();
    if (isAction("Notes"))
        return OutputHost::notesField();
    if (isAction("Tasks"))
        return OutputHost::storyTaskTitleField();
    return OutputHost::titleField();
}

void readPage()
{
    const CanvasField& script = OutputHost::scriptField();
    pageWidth = script.PageWidth;
    pageHeight = script.PageHeight;
    if (isAction("Script")) {
        leftMargin = script.LeftMargin;
        rightMargin = script.RightMargin;
        TopMargin = script.TopMargin;
        BottomMargin = script.BottomMargin;
        return;
    }
    const int threeQuarters = NumberText::toInt32(0.75 * CanvasFieldGlobals::screenDPI);
    leftMargin = rightMargin = TopMargin = BottomMargin = threeQuarters;
}

void readBands()
{
    const PrefContainer& prefs = App::instance().prefs();
    if (isAction("Outline") || isAction("Script") || isAction("Notes")) {
        hSize = prefs.GetInteger(exportAction + QLatin1String("HFontSize"));
        fSize = prefs.GetInteger(exportAction + QLatin1String("FFontSize"));
    } else {
        hSize = fSize = exportSize;
    }
}

void readSceneNumbers()
{
    const CanvasField& script = OutputHost::scriptField();
    exportSceneNumbers = isAction("Script") && gathered.option("scenenumbering");
    exportSceneNumberLeft = exportSceneNumberRight = exportSceneNumbers;
    if (exportSceneNumbers && (script.sceneNumberLeft || script.sceneNumberRight)) {
        exportSceneNumberLeft = script.sceneNumberLeft;
        exportSceneNumberRight = script.sceneNumberRight;
    }
}

} // namespace

void resetExport()
{
    withTrail("ExportModule.resetExport", [] {
        gathered.clear();
        gathered.propsCount = 0;
        unicodeEncoding = App::instance().prefs().GetInteger(QStringLiteral("PlainTextEncoding")) != 0;
        Methods::ProcessingData = true;
        Methods::ShowStatusBar(false);
        const CanvasField& body = bodyField();
        exportFont = body.TextFont;
        exportSize = body.TextSize;
        readPage();
        readBands();
        readSceneNumbers();
    });
}

} // namespace ExportModule
