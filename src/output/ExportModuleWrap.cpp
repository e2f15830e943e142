#include "output/ExportModule.h"

#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "output/OutputWrap.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace ExportModule {

namespace {

constexpr char16_t carriageReturn = 13;

void emptyLineTable()
{
    nLines = {0, 1};
    PageAtLine = {0, 1};
    Pages = 1;
    lines = 0;
    sceneNumbers = {0};
}

} // namespace

void pageWrap()
{
    withTrail("ExportModule.pageWrap", [] {
        if (gathered.text.isEmpty()) {
            emptyLineTable();
            return;
        }
        const bool schedule = exportDictionary.HasKey(QStringLiteral("sex"));
        const bool smartBreaks = schedule && OutputHost::scriptField().SmartBreaks;
        const int headerOffset = getHeaderOffset();
        const int footerOffset = getFooterOffset();
        Graphics& measure = requireObject(exportPic.get(), "ExportModule.exportPic").graphics();
        const double hWidth = measure.StringWidth(QStringLiteral("H"));
        QList<int> styledLines;
        // The export always lays its paragraphs out by their element margins, as a screenplay page.
        OutputWrap wrap({gathered.text,
                         gathered.props,
                         exportWidths,
                         lineHeight,
                         static_cast<double>(bracketWidth),
                         hWidth,
                         {pageWidth, pageHeight, leftMargin, rightMargin, TopMargin, BottomMargin,
                          headerOffset, footerOffset},
                         true,
                         smartBreaks,
                         exportAction == QLatin1String("Script") && exportSceneNumbers,
                         getLastBreak},
                        {nLines, PageAtLine, lines, Pages, styledLines, sceneNumbers});
        wrap.run();
    });
}

void plainWrap()
{
    withTrail("ExportModule.plainWrap", [] {
        const QString& text = gathered.text;
        nLines = {0, 1};
        for (qsizetype k = 0; k < text.size(); ++k)
            if (text.at(k).unicode() == carriageReturn)
                nLines.append(static_cast<int>(k) + 2);
        nLines.append(static_cast<int>(text.size()) + 1);
        lines = static_cast<int>(nLines.size()) - 2;
    });
}

} // namespace ExportModule
