#include "editor/ACListbox.h"

#include "app/UtilityModule.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/FieldInput.h"
#include "platform/Graphics.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The highlighted row: a gradient from light to deep blue under a brighter top line, text in white.
class HighlightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!(option.state & QStyle::State_Selected)) {
            QStyleOptionViewItem plain(option);
            plain.state &= ~QStyle::State_HasFocus;
            QStyledItemDelegate::paint(painter, plain, index);
            return;
        }
        QImage band(option.rect.size(), QImage::Format_RGB32);
        {
            Graphics g(band);
            UtilityModule::DrawGradient(g, 0, band.height() - 1, QColor(80, 171, 233), QColor(0, 117, 215),
                                        QColor(15, 145, 224), -1, 0);
        }
        painter->drawImage(option.rect.topLeft(), band);
        QStyleOptionViewItem text(option);
        text.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        text.palette.setColor(QPalette::Text, Qt::white);
        text.backgroundBrush = Qt::NoBrush;
        QStyledItemDelegate::paint(painter, text, index);
    }
};

AutoCompleteWindow* popupOf(QWidget* list)
{
    return qobject_cast<AutoCompleteWindow*>(list->window());
}

} // namespace

ACListbox::ACListbox(QWidget* parent) : FailureGuarded(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new HighlightDelegate(this));
    // Every row is one line of the list's font: measured once rather than shaped entry by entry, which
    // cost most of a key that refills a list of a thousand times.
    setUniformItemSizes(true);
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT Chosen(row(item)); });
    // A press on the scroll bar keeps the focus in the popup until the mouse is back over the rows.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        if (AutoCompleteWindow* popup = popupOf(this))
            popup->scrollAction = true;
    });
}

void ACListbox::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyTyped(FieldInput::editorKey(*event));
    event->accept();
}

void ACListbox::mouseMoveEvent(QMouseEvent* event)
{
    AutoCompleteWindow* popup = popupOf(this);
    if (popup && popup->scrollAction && verticalScrollBar()->isVisible()) {
        popup->scrollAction = false;
        popup->giveFocusBack();
    }
    QListWidget::mouseMoveEvent(event);
}

void ACListbox::enterEvent(QEnterEvent* event)
{
    if (AutoCompleteWindow* popup = popupOf(this))
        popup->noFocus = true;
    QListWidget::enterEvent(event);
}

void ACListbox::leaveEvent(QEvent* event)
{
    if (AutoCompleteWindow* popup = popupOf(this))
        popup->noFocus = false;
    QListWidget::leaveEvent(event);
}
