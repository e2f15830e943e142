/*
 * Draws the ticked factors of a project, a reference or both as line graphs and exports the
 * picture as an image file. exportZeruDezeri calls createGraph, which has drawViews paint on a
 * picture of fixed size; drawViews chooses the view from the options and gets its graphs from
 * viewGraph. The image is encoded in memory and then committed through ExportRun. Unlike the text
 * exports, this path makes its own check for a chosen file and does its own finalising.
 */
#include "output/ExportModule.h"

#include "output/ExportRun.h"
#include "output/LSLineGraph.h"
#include "output/ZeruDezeri.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QBuffer>

namespace ExportModule {

namespace {

constexpr int pictureWidth = 700;
constexpr int pictureHeight = 525;

// The ticked factors in order, the last one, and the name their graphs carry.
struct Ticked
{
    std::vector<int> factors;
    QString name;
};

Ticked tickedFactors(const std::array<bool, 13>& factors)
{
    // Factors count from 1 and the array from 0, so a tick at index 4 is factor 5. A single tick
    // names the graph after that factor; none or several give the general name.
    Ticked ticked;
    for (int f = 1; f <= ZeruDezeri::factorCount; ++f)
        if (factors[size_t(f) - 1])
            ticked.factors.push_back(f);
    ticked.name = ticked.factors.size() == 1 ? ZeruDezeri::factorLabel(ticked.factors.front())
                                             : QStringLiteral("ZeruDezeri");
    return ticked;
}

std::shared_ptr<Picture> viewGraph(const Listbox& list, int column, const Ticked& ticked, int steps,
                                   const QString& titleSource, int width, int height)
{
    auto graph = ZeruDezeri::createGraph(QStringLiteral("Steps"), QStringLiteral("Factor Level"));
    ZeruDezeri::LineRule rule;
    rule.label = ticked.name;
    for (const int f : ticked.factors)
        rule.lines.emplace_back(f, f);
    const int rows = list.ListCount();
    const int last = ticked.factors.empty() ? 0 : ticked.factors.back();
    // Nodes are asked for only when the list has a single row, and then only on the last ticked
    // factor. With none ticked, last is 0, which matches no factor.
    rule.node = [rows, last](int factor, int) { return rows == 1 && factor == last; };
    ZeruDezeri::addLines(*graph, list, column, rule);
    graph->SetXRange(1, steps);
    graph->SetXMarks(steps);
    graph->setTitle(ZeruDezeri::graphTitle(ticked.name, titleSource));
    return graph->DrawGraph(width, height);
}

// The encoder's name for the extension: a JPEG or a bitmap.
const char* formatOf(const QString& extension)
{
    // Case is ignored, so ".BMP" is a bitmap too; every other extension is encoded as JPEG.
    return extension.compare(QLatin1String(".bmp"), Qt::CaseInsensitive) == 0 ? "BMP" : "JPG";
}

} // namespace

void drawViews(Picture& picture, const ZeruDezeriSources& sources, const std::array<bool, 13>& factors,
               const Dictionary<QVariant>& options)
{
    Graphics& g = picture.graphics();
    const int width = picture.Width();
    const int height = picture.Height();
    const Ticked ticked = tickedFactors(factors);
    const QString project = ZeruDezeri::projectTitle();
    const bool reference = sources.referenceAvailable && sources.reference.ListCount() > 0;
    const int userSteps = sources.user.ListCount();
    const int referenceSteps = sources.reference.ListCount();
    // A missing or empty reference falls back to the user view whatever the options ask. With a
    // reference but none of the three keys, no graph is drawn.
    if (options.HasKey(QStringLiteral("user")) || !reference) {
        g.DrawPicture(
            *viewGraph(sources.user, ZeruDezeri::userLevelsColumn, ticked, userSteps, project, width, height),
            0, 0);
    } else if (options.HasKey(QStringLiteral("ref"))) {
        g.DrawPicture(*viewGraph(sources.reference, ZeruDezeri::referenceLevelsColumn, ticked, referenceSteps,
                                 sources.referenceTitle, width, height),
                      0, 0);
    } else if (options.HasKey(QStringLiteral("split"))) {
        // At a height of 525 each half gets 262 and the second starts at 262, so one row at the
        // bottom stays free.
        const int half = height / 2;
        // Both halves share the longer axis: with 8 and 12 steps each runs to 12, so equal steps
        // line up.
        const int steps = std::max(userSteps, referenceSteps);
        g.DrawPicture(
            *viewGraph(sources.user, ZeruDezeri::userLevelsColumn, ticked, steps, project, width, half), 0,
            0);
        g.DrawPicture(*viewGraph(sources.reference, ZeruDezeri::referenceLevelsColumn, ticked, steps,
                                 sources.referenceTitle, width, half),
                      0, half);
    }
    g.flush();
}

std::shared_ptr<Picture> createGraph(const ExportJob& run, const ZeruDezeriSources& sources)
{
    return withTrail("ExportModule.createGraph", [&] {
        auto picture = std::make_shared<Picture>(pictureWidth, pictureHeight);
        drawViews(*picture, sources, run.exportFactors, run.gathered.options);
        return picture;
    });
}

void exportZeruDezeri(ExportJob& run, const ZeruDezeriSources& sources)
{
    withTrail("Export Failed: ExportModule.exportZeruDezeri", [&] {
        if (run.ExportFile.AbsolutePath().isEmpty()) {
            errorMessage(run);
            return;
        }
        const std::shared_ptr<Picture> picture = createGraph(run, sources);
        // Encoding into memory means that a picture that cannot be encoded throws before the
        // target file is touched.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture->image().save(&buffer, formatOf(run.exportExtension)))
            throw RuntimeException::io(QStringLiteral("The picture could not be encoded."));
        // A disk that is full or a folder that is locked is the user's to mend, not a fault of the program.
        if (!ExportRun::commit(run, bytes))
            errorMessage(run);
        // Reached after a failed commit too, but not after a blank path or an encoding failure.
        finalizeExport(run, QStringLiteral("ExportZeruDezeri"), run.exportExtension);
    });
}

} // namespace ExportModule
