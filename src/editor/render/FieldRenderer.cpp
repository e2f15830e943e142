#include "editor/render/FieldRenderer.h"

#include "editor/CanvasField.h"
#include "platform/Picture.h"

#include <QPainter>

FieldRenderer::FieldRenderer(CanvasField& field, const CanvasFieldModel& model) : mField(field), mModel(model)
{}

void FieldRenderer::paint(QPainter& painter)
{
    if (mField.editPass().dataChange)
        return;
    if (!backShown || !bgPic || bgPic->Width() != mField.width() || bgPic->Height() != mField.height())
        composeForPaint();
    if (backShown && bgPic)
        painter.drawImage(0, 0, bgPic->image());
    if (!mField.viewport().rulerLink().rulerDivider().isNull())
        painter.drawImage(mField.viewport().rulerLink().rulerDividerX(), 0,
                          mField.viewport().rulerLink().rulerDivider());
}

int FieldRenderer::pictureTopInBack() const
{
    return mModel.PageView ? 0 : 1;
}
