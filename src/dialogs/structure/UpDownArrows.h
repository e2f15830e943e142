#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

class QToolButton;

// A small pair of arrows, one above the other: a click on the upper raises Up, on the lower Down. Neither
// takes the focus.
class UpDownArrows : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QToolButton* upButton() const { return mUp; }
    QToolButton* downButton() const { return mDown; }

Q_SIGNALS:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* mUp;
    QToolButton* mDown;
};
