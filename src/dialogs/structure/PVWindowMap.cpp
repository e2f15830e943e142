#include "dialogs/structure/PVWindow.h"

#include "app/MethodsSounds.h"
#include "app/UtilityModule.h"
#include "controls/picCanvas.h"
#include "dialogs/structure/StructureColumns.h"
#include "dialogs/structure/StructureList.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MethodsPowerView.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

using namespace StructureColumns;

namespace {

const QColor frameColour(127, 157, 185);
constexpr int titleHeight = 20;
constexpr int bandTop = 23;

QColor colourOf(const QString& digits)
{
    return QColor(QRgb(CanvasFieldGlobals::getColor(digits)));
}

void useInterfaceFont(Graphics& g, bool bold)
{
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = Methods::DisplayTextSize;
    g.Bold = bold;
}

void drawBorder(Graphics& g)
{
    g.ForeColor = frameColour;
    g.DrawRect(0, 0, g.Width(), g.Height());
}

void fill(Graphics& g, int x, int y, int width, int height, const QColor& colour)
{
    if (width <= 0 || height <= 0)
        return;
    g.ForeColor = colour;
    g.FillRect(x, y, width, height);
}

// The strip across the top with "Structure Map" centred in it, white and bold.
void drawTitle(Graphics& g)
{
    fill(g, 0, 0, g.Width(), titleHeight, frameColour);
    useInterfaceFont(g, true);
    g.ForeColor = Qt::white;
    const QString title = QStringLiteral("Structure Map");
    const int x = static_cast<int>(g.Width() / 2.0 - g.StringWidth(title) / 2.0);
    const int baseline =
        (titleHeight - static_cast<int>(g.TextHeight())) / 2 + static_cast<int>(g.TextAscent());
    g.DrawString(title, x, baseline);
}

struct PointBand
{
    QString colour;
    int start = 0; // nominal, in pixels
    int width = 0;
};

// A section's points as bands: a free point inset two pixels on each side, two touching points parted
// by one column of the section's colour.
void drawPointBands(Graphics& g, const QString& pointsText, int x, int scale)
{
    QList<PointBand> bands;
    for (const QString& entry : pointsText.split(Methods::pointEnd)) {
        if (entry.isEmpty())
            continue;
        const QStringList fields = entry.split(QLatin1Char('\t'));
        bands << PointBand{fields.value(1), x + number(fields.value(2)) * scale,
                           number(fields.value(3)) * scale};
    }
    const int height = g.Height() - 26;
    bool joinedFromPrevious = false;
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const PointBand& band = bands[i];
        const bool joinedToNext = i + 1 < bands.size() && band.start + band.width == bands[i + 1].start;
        const int left = band.start + (joinedFromPrevious ? 1 : 2);
        const int right = band.start + band.width - (joinedToNext ? 0 : 2);
        fill(g, left, bandTop, right - left, height, colourOf(band.colour));
        joinedFromPrevious = joinedToNext;
    }
}

} // namespace

void PVWindow::updateCanvases()
{
    withTrail("PVWindow.updateCanvases", [&] {
        if (mStructureListbox->ListIndex() < 0 || !targetListbox || targetListbox->ListIndex() < 0)
            return;
        const int row = targetListbox->ListIndex();
        const int first = number(targetListbox->Cell(row, start));
        const int steps = number(targetListbox->Cell(row, isSectionTarget() ? length : pointLength));
        drawStepCanvas(mStartCanvas, first - 1, targetListbox->Cell(row, start));
        const int last = first + steps - 2;
        drawStepCanvas(mEndCanvas, last, QString::number(last + 1));
        drawMap();
    });
}

// One of the two step bars: the row's colour, and the step's label and title, or "Step n" for a step
// the outline does not have.
void PVWindow::drawStepCanvas(picCanvas* canvas, int step, const QString& pastOutline)
{
    auto picture = std::make_shared<Picture>(canvas->width(), canvas->height());
    Graphics& g = picture->graphics();
    const int row = targetListbox->ListIndex();
    fill(g, 0, 0, g.Width(), g.Height(), colourOf(targetListbox->Cell(row, colourColumn())));
    drawBorder(g);
    useInterfaceFont(g, false);
    g.ForeColor = Qt::black;
    const int baseline =
        (g.Height() - static_cast<int>(g.TextHeight())) / 2 + static_cast<int>(g.TextAscent());
    const UndoableListbox& outline = *OutlineWindow::instance().OutlineList;
    QString label = QStringLiteral("Step ") + pastOutline;
    if (step >= 0 && step <= outline.ListCount() - 1)
        label = UtilityModule::Truncate(outline.Cell(step, 0) + QLatin1Char(' ') + outline.Cell(step, 1), g,
                                        g.Width() - 23);
    g.DrawString(label, 7, baseline);
    canvas->setPic(picture);
    canvas->drawPic();
}

void PVWindow::drawMap()
{
    auto picture = std::make_shared<Picture>(mMapCanvas->width(), mMapCanvas->height());
    Graphics& g = picture->graphics();
    const int W = g.Width();
    const int H = g.Height();
    fill(g, 0, 0, W, H, Qt::white);
    const int sections = mStructureListbox->ListCount();
    if (sections > 0) {
        const int total = number(mStructureListbox->Cell(sections - 1, start)) +
                          number(mStructureListbox->Cell(sections - 1, length)) - 1;
        // A structure of no steps has no scale: nothing is drawn to one.
        const int scale = total > 0 ? W / total : 0;
        QList<int> widths;
        int sum = 0;
        for (int row = 0; row < sections; ++row) {
            widths << number(mStructureListbox->Cell(row, length)) * scale;
            sum += widths.last();
        }
        const bool centred = sum + 3 < W;
        int x = 0;
        if (centred) {
            x = (W - sum) / 2;
            fill(g, 0, 0, x, H, frameColour);
        }
        for (int row = 0; row < sections; ++row) {
            fill(g, x, 0, widths[row], H, colourOf(mStructureListbox->Cell(row, colour)));
            const QString pointsText = mStructureListbox->Cell(row, points);
            if (!pointsText.isEmpty())
                drawPointBands(g, pointsText, x, scale);
            x += widths[row];
        }
        if (centred)
            fill(g, x, 0, W - x, H, frameColour);
    }
    drawTitle(g);
    drawBorder(g);
    mMapCanvas->setPic(picture);
    mMapCanvas->drawPic();
}
