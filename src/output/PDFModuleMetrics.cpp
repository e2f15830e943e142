#include "output/PDFModule.h"

#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/OutputHost.h"
#include "output/OutputMetrics.h"
#include "platform/FailureTrail.h"

namespace PDFModule {

int getSceneNumber(int position)
{
    return withTrail("PDFModule.getSceneNumber",
                     [&] { return OutputMetrics::sceneNumber(sceneNumbers, position); });
}

int getlsValue(int position, bool titlePage)
{
    return withTrail("PDFModule.getlsValue", [&] {
        return titlePage
                   ? OutputMetrics::leading(PDFModule::titlePage.TPProps, PDFModule::titlePage.TPCount,
                                            position, lineheight)
                   : OutputMetrics::leading(ExportModule::gathered.props, propsCount, position, lineheight);
    });
}

namespace {

// A PDF of another kind than the script has a one-line band with its own room below or above it.
std::optional<int> pdfBand(const char* option, int size, int otherKindRoom)
{
    if (!ExportModule::gathered.option(option))
        return {};
    const int th = OutputMetrics::textHeight(fontName, size);
    return ExportModule::exportAction == QLatin1String("Script") ? 2 * th + 20 : th + otherKindRoom;
}

} // namespace

int getHeaderOffset()
{
    return withTrail("PDFModule.getHeaderOffset", [] {
        const bool script = ExportModule::exportAction == QLatin1String("Script");
        const bool continuation = scriptMode && OutputHost::scriptField().showSTop;
        return OutputMetrics::reach({pdfBand("header", hSize, 37), 25, 45, script, continuation, TopMargin});
    });
}

int getFooterOffset()
{
    return withTrail("PDFModule.getFooterOffset", [] {
        const bool script = ExportModule::exportAction == QLatin1String("Script");
        const bool continuation = scriptMode && OutputHost::scriptField().showSBottom;
        return OutputMetrics::reach(
            {pdfBand("footer", fSize, 30), 20, 50, script, continuation, BottomMargin});
    });
}

} // namespace PDFModule
