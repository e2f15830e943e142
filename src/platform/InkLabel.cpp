#include "platform/InkLabel.h"

#include "platform/TextRows.h"

#include <QPainter>
#include <QTextLayout>

InkLabel::InkLabel(const QString& text, QWidget* parent) : FailureGuarded(text, parent)
{
    // Shown as it stands, never read as markup, as the painting below draws it.
    setTextFormat(Qt::PlainText);
}

void InkLabel::paintEvent(QPaintEvent*)
{
    const TextRows rows = TextRows::of(font());
    const QRect area = contentsRect();
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font(), this);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int baseline = area.top() + rows.ascent;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(area.left(), baseline - line.ascent()));
        baseline += rows.height;
    }
    layout.endLayout();
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF());
}
