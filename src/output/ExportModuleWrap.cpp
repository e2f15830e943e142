/*
 * Breaks the gathered text into lines and records where each one starts. pageWrap lays the text
 * out in pages by measured widths, margins and header and footer offsets, while plainWrap breaks
 * only at carriage returns. Both leave their result in run.nLines and run.lines, with positions
 * counted from 1 and entry 0 as a filler.
 */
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

void emptyLineTable(ExportJob& run)
{
    // Position 1 is already one past the end of an empty text, so the table describes 0 lines, yet
    // there is still one page.
    run.nLines = {0, 1};
    run.PageAtLine = {0, 1};
    run.Pages = 1;
    run.lines = 0;
    run.sceneNumbers = {0};
}

} // namespace

void pageWrap(ExportJob& run)
{
    withTrail("ExportModule.pageWrap", [&] {
        if (run.gathered.text.isEmpty()) {
            emptyLineTable(run);
            return;
        }
        const bool schedule = run.gathered.options.HasKey(QStringLiteral("sex"));
        const bool smartBreaks = schedule && OutputHost::scriptField().SmartBreaks;
        const int headerOffset = getHeaderOffset(run);
        const int footerOffset = getFooterOffset(run);
        // createFontArrays must have set the picture, whose surface still carries the export font.
        Graphics& measure = requireObject(run.exportPic.get(), "ExportModule.exportPic").graphics();
        const double hWidth = measure.StringWidth(QStringLiteral("H"));
        QList<int> styledLines;
        // The export always lays its paragraphs out by their element margins, as a screenplay page.
        OutputWrap wrap({run.gathered.text,
                         run.gathered.props,
                         run.exportWidths,
                         run.lineHeight,
                         static_cast<double>(run.bracketWidth),
                         hWidth,
                         {run.pageWidth, run.pageHeight, run.leftMargin, run.rightMargin, run.TopMargin,
                          run.BottomMargin, headerOffset, footerOffset},
                         true,
                         smartBreaks,
                         run.gathered.action == QLatin1String("Script") && run.exportSceneNumbers,
                         [&run](int position) { return getLastBreak(run, position); }},
                        {run.nLines, run.PageAtLine, run.lines, run.Pages, styledLines, run.sceneNumbers});
        wrap.run();
    });
}

void plainWrap(ExportJob& run)
{
    withTrail("ExportModule.plainWrap", [&] {
        const QString& text = run.gathered.text;
        run.nLines = {0, 1};
        // For "ab", a return and "cd", the return at k = 2 puts the next line at position 4 and
        // the end adds 6, giving {0, 1, 4, 6} and 4 - 2 = 2 lines. An empty text gives {0, 1, 1},
        // which is one empty line.
        for (qsizetype k = 0; k < text.size(); ++k)
            if (text.at(k).unicode() == carriageReturn)
                run.nLines.append(static_cast<int>(k) + 2);
        run.nLines.append(static_cast<int>(text.size()) + 1);
        run.lines = static_cast<int>(run.nLines.size()) - 2;
    });
}

} // namespace ExportModule
