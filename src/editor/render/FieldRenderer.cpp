#include "editor/render/FieldRenderer.h"

#include "editor/CanvasField.h"
#include "platform/Picture.h"

#include <QPainter>
#include <QRegion>

FieldRenderer::FieldRenderer(CanvasField& field, const CanvasFieldModel& model) : mField(field), mModel(model)
{}

void FieldRenderer::paint(QPainter& painter, const QRegion& exposed)
{
    if (mField.editPass().dataChange) {
        paintBackground(painter, exposed);
        return;
    }
    if (!backShown || !bgPic || bgPic->Width() != mField.width() || bgPic->Height() != mField.height())
        composeForPaint();
    QRegion unpainted = exposed;
    // The exposed rectangles alone: a key exposes a few rows, and the whole picture drawn through a clip
    // of a few rows still walks every row of it.
    if (backShown && bgPic) {
        const QImage& back = bgPic->image();
        // An opaque back buffer replaces what the control held: its rows are copied, not blended pixel
        // by pixel over the same rows.
        if (bgPic->opaque())
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : exposed)
            painter.drawImage(rect.topLeft(), back, rect);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        unpainted -= back.rect();
    }
    paintBackground(painter, unpainted);
    if (!mField.viewport().rulerLink().rulerDivider().isNull())
        painter.drawImage(mField.viewport().rulerLink().rulerDividerX(), 0,
                          mField.viewport().rulerLink().rulerDivider());
}

// The field paints every pixel it is shown in, so that the window never fills its area first: where it has
// nothing composed to show, and while its text is changed, its background.
void FieldRenderer::paintBackground(QPainter& painter, const QRegion& area) const
{
    for (const QRect& rect : area)
        painter.fillRect(rect, mField.palette().brush(mField.backgroundRole()));
}

int FieldRenderer::pictureTopInBack() const
{
    return mModel.PageView ? 0 : 1;
}
