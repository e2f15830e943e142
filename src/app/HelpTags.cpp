#include "mainwindow/HelpTags.h"

#include <QPoint>
#include <QToolTip>

namespace HelpTags {

void ShowTag(int x, int y, const QString& text)
{
    if (!text.isEmpty())
        QToolTip::showText(QPoint(x, y), text);
}

void HideTag()
{
    QToolTip::hideText();
}

} // namespace HelpTags
