#include "app/HelpTags.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace HelpTags {

namespace {

QPointer<QLabel>& tagWindow()
{
    static QPointer<QLabel> tag;
    return tag;
}

QLabel& tag()
{
    QPointer<QLabel>& tag = tagWindow();
    if (!tag) {
        tag = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        tag->setTextFormat(Qt::PlainText);
        tag->setForegroundRole(QPalette::ToolTipText);
        tag->setBackgroundRole(QPalette::ToolTipBase);
        tag->setAutoFillBackground(true);
        tag->setMargin(3);
        tag->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, tag,
                         [](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive)
                                 HideTag();
                         });
    }
    return *tag;
}

} // namespace

void ShowTag(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    QLabel& shown = tag();
    shown.setText(text);
    shown.adjustSize();
    shown.move(x + 15, y);
    shown.show();
}

void HideTag()
{
    if (QLabel* shown = tagWindow())
        shown->hide();
}

QWidget* shownTag()
{
    QLabel* shown = tagWindow();
    return shown && shown->isVisible() ? shown : nullptr;
}

} // namespace HelpTags
