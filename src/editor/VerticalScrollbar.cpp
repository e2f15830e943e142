#include "editor/VerticalScrollbar.h"

#include "editor/CanvasField.h"
#include "editor/FieldScrollBarFocus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// The screen the scroll settled on, whole and with its caret.
void showScreen(CanvasField& field)
{
    field.renderer().renderText(true);
    field.viewport().setYPos();
    if (field.viewport().caretInView()) {
        field.editPass().NoSelChange = true;
        field.caret().setCaret();
        field.viewport().keepACAtCaret();
    }
    field.SetPic();
    // Outside a key the screen is drawn whole. On a page a typed line is then drawn as a full redraw would
    // draw it, so the next key can take this screen as its own and draw its line, not the whole screen.
    if (!field.editPass().typing && field.PageView) {
        field.renderer().lastFirstLine = field.firstline;
        field.renderer().lastLineCount = field.lines;
    }
}

} // namespace

VerticalScrollbar::VerticalScrollbar(QWidget* parent) : FailureGuarded(Qt::Vertical, parent)
{
    connect(this, &QScrollBar::actionTriggered, this, &VerticalScrollbar::pageByScreen);
    connect(this, &QScrollBar::valueChanged, this, &VerticalScrollbar::Event_ValueChanged);
}

// The bar's own page move, a click in its track or a page key, is one screen of lines in page layout,
// whatever the page step is. The field's scrolls set the value itself and go where they aim, even when
// that happens to be one page step away.
void VerticalScrollbar::pageByScreen(int action)
{
    const CanvasField* field = myCanvas.data();
    if (!field || !field->PrintWrap)
        return;
    const int screen = field->viewport().linesperscreen;
    if (action == SliderPageStepAdd)
        setSliderPosition(value() + screen);
    else if (action == SliderPageStepSub)
        setSliderPosition(value() - screen);
}

void VerticalScrollbar::Event_ValueChanged()
{
    CanvasField* field = myCanvas.data();
    if (!field)
        return;
    field->viewport().validScroll(value());
    // A key that renders, places its caret and shows its picture once its edit is done draws this screen
    // then: drawn here as well, every line the scroll brings in would be drawn twice.
    if (!field->editPass().pictureAfterScroll)
        showScreen(*field);
    lastScrollValue = value();
    Q_EMIT ValueChanged();
}

bool VerticalScrollbar::Event_MouseDown(int, int)
{
    focusFieldForScrollBar(myCanvas.data());
    return false;
}

VerticalScrollbar::Look VerticalScrollbar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            option.rect,
            option.state,
            option.minimum == option.maximum,
            option.sliderPosition == option.minimum,
            option.sliderPosition == option.maximum};
}

// The painting engine hands a fill of more than about a hundred rows to the thread pool in pieces and
// waits for them: a bar as tall as the field, redrawn by a Return, would wait on other threads for what
// takes microseconds here, and far longer on a busy machine. Drawn and copied in bands of fewer rows, every
// fill stays on this thread. The style does not draw a row alike under every clip, so the bar is drawn whole
// and the rows asked for are copied from it: a handle's move, which redraws only the rows it moved over,
// shows there what the whole bar shows. The bar under the pointer or held by a button is drawn by the
// framework, which knows what the pointer is over.
void VerticalScrollbar::paintEvent(QPaintEvent* event)
{
    mDrawnLook = look();
    if (underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    const QImage bar = drawnWhole();
    const qreal ratio = bar.devicePixelRatio();
    QPainter painter(this);
    const QRect exposed = event->rect();
    for (int top = exposed.top(); top <= exposed.bottom(); top += bandRows) {
        const QRect band(exposed.left(), top, exposed.width(),
                         std::min(bandRows, exposed.bottom() + 1 - top));
        painter.drawImage(band, bar, QRectF(QPointF(band.topLeft()) * ratio, QSizeF(band.size()) * ratio));
    }
}

QImage VerticalScrollbar::drawnWhole() const
{
    const qreal ratio = devicePixelRatioF();
    QImage bar((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    bar.setDevicePixelRatio(ratio);
    bar.fill(Qt::transparent);
    QPainter painter(&bar);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    for (int top = 0; top < height(); top += bandRows) {
        painter.setClipRect(QRect(0, top, width(), bandRows));
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    return bar;
}

void VerticalScrollbar::sliderChange(SliderChange change)
{
    if (change == SliderOrientationChange || !mDrawnLook) {
        QScrollBar::sliderChange(change);
        return;
    }
    const Look now = look();
    if (*mDrawnLook == now)
        return;
    if (!mDrawnLook->sameButTheHandle(now)) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Only the handle moved or changed its length: the track beside it draws the same, so the rows from
    // the old handle's ends to the new one's are all that change (with the outline drawn around a handle).
    constexpr int outline = 3;
    const int top = std::min(mDrawnLook->handle.top(), now.handle.top()) - outline;
    const int bottom = std::max(mDrawnLook->handle.bottom(), now.handle.bottom()) + outline;
    update(QRect(0, top, width(), bottom - top + 1));
}

void VerticalScrollbar::mousePressEvent(QMouseEvent* event)
{
    if (!Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y()))
        QScrollBar::mousePressEvent(event);
}
