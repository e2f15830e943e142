#include "platform/RotateEffect.h"

#include "platform/Picture.h"

#include <QPainter>
#include <QTransform>

std::shared_ptr<Picture> RotateEffect::Apply(Picture& source, double angle, const QColor& backColor,
                                             int method) const
{
    const Qt::TransformationMode mode = method == 1 ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage turned = source.image().transformed(QTransform().rotate(angle), mode);
    QImage result(turned.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(backColor);
    QPainter painter(&result);
    painter.drawImage(0, 0, turned);
    painter.end();
    return std::make_shared<Picture>(result);
}
