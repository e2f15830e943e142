#include "platform/InkLabel.h"

#include "platform/TextRows.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// Failure trails and messages end their lines with Chr(13), some texts from outside with CR LF or LF.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

InkLabel::InkLabel(const QString& text, QWidget* parent) : FailureGuarded(text, parent)
{
    // Shown as it stands, never read as markup, as the painting below draws it.
    setTextFormat(Qt::PlainText);
}

int InkLabel::layOut(QTextLayout& layout, const QRect& area) const
{
    const TextRows rows = TextRows::of(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int baseline = area.top() + rows.ascent;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(area.left(), baseline - line.ascent()));
        baseline += rows.height;
        ++lines;
    }
    layout.endLayout();
    return lines;
}

int InkLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    QTextLayout layout(withLineSeparators(text()), font(), this);
    const int lines = layOut(layout, QRect(0, 0, width - margins.left() - margins.right(), 1));
    return lines * TextRows::of(font()).height + margins.top() + margins.bottom();
}

QSize InkLabel::minimumSizeHint() const
{
    if (!wordWrap())
        return QLabel::minimumSizeHint();
    // Wrapped, the text fits any width a character fits in: a place narrower than its longest word (a
    // path) keeps the label within it, where a wider label would run out of sight.
    const QMargins margins = contentsMargins();
    return {fontMetrics().maxWidth() + margins.left() + margins.right(),
            TextRows::of(font()).height + margins.top() + margins.bottom()};
}

void InkLabel::paintEvent(QPaintEvent*)
{
    QTextLayout layout(withLineSeparators(text()), font(), this);
    layOut(layout, contentsRect());
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF());
}
