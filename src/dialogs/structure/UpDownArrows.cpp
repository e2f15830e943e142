/*
 * Stacks two auto-raising tool buttons in one widget and passes their clicks on as its own Up and
 * Down signals.
 */
#include "dialogs/structure/UpDownArrows.h"

#include <QToolButton>

namespace {

QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : FailureGuarded(parent), mUp(arrow(this, Qt::UpArrow)), mDown(arrow(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    connect(mUp, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(mDown, &QToolButton::clicked, this, &UpDownArrows::Down);
}

void UpDownArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lower arrow takes the odd pixel: a height of 25 gives 12 above and 13 below, without a
    // gap.
    const int upper = height() / 2;
    mUp->setGeometry(0, 0, width(), upper);
    mDown->setGeometry(0, upper, width(), height() - upper);
}
