/*
 * Paints the breadcrumb into an off-screen picture the size of the header canvas, then hands it
 * over and has it drawn. The names come from indexArray, from position 0 up to index, and x
 * carries the drawing place from one name or arrow to the next. Changes to index or indexArray
 * show only once setHeader runs again.
 */
#include "dialogs/output/OutputWizard.h"

#include "app/MethodsSounds.h"
#include "app/UtilityModule.h"
#include "controls/picCanvas.h"
#include "mainwindow/ResourcePicture.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

// The names the header shows at one position of the trail: the kind's title and the first page at 0.
QStringList itemsAt(const QStringList& trail, int position)
{
    // Later entries are single page names; entry 0 alone is split, so "A > B" gives "A" and "B".
    if (position > 0)
        return {trail.at(position)};
    QStringList parts = trail.at(0).split(QLatin1Char('>'));
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

} // namespace

void OutputWizard::setHeader()
{
    withTrail(trailOf("setHeader").constData(), [&] {
        auto header = std::make_shared<Picture>(headerCanvas->width(), headerCanvas->height());
        Graphics& g = header->graphics();
        const int height = header->Height();
        UtilityModule::DrawGradient(g, 0, height, QColor(80, 171, 233), QColor(0, 117, 215),
                                    QColor(15, 145, 224), -1, 0);
        g.ForeColor = Qt::black;
        g.DrawLine(0, height - 1, header->Width(), height - 1);
        g.TextFont = Methods::DisplayTextFont;
        g.TextSize = Methods::DisplayTextSize;
        g.Bold = true;
        // Half the ascent below the middle centres the text: height 40 and ascent 12 give 26.
        const int baseline = int(height / 2.0 + g.TextAscent() / 2);
        int x = 20;
        for (int position = 0; position <= index && position < indexArray.size(); ++position) {
            // A reference outline is exported without its step page, so the trail leaves it out too.
            if (position == 1 && skipsStepPage())
                continue;
            const QStringList items = itemsAt(indexArray, position);
            for (int item = 0; item < items.size(); ++item) {
                const QString& text = items.at(item);
                g.ForeColor = QColor(14, 48, 158);
                // Four dark copies, one pixel off diagonally, form an outline, so the white text
                // must be drawn after them.
                for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
                    g.DrawString(text, x + dx, baseline + dy);
                g.ForeColor = Qt::white;
                g.DrawString(text, x, baseline);
                x = int(x + g.StringWidth(text) + 5);
                // With "A > B" at index 0 the arrow follows A only; at index 1 it follows B too.
                if (position < index || item + 1 < items.size()) {
                    Picture& arrow = resourcePicture(QStringLiteral("arrow.gif"));
                    arrow.Transparent = true;
                    g.DrawPicture(arrow, x, int(height / 2.0 - arrow.Height() / 2.0 + 2));
                    x += arrow.Width() + 5;
                }
            }
        }
        headerCanvas->setPic(std::move(header));
        headerCanvas->drawPic();
    });
}
