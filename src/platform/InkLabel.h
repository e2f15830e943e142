#pragma once

#include "platform/FailureGuarded.h"

#include <QLabel>

// A label of plain text whose lines stand on the rows its font inks (TextRows): the first baseline that
// far below the top of its contents, each further line one line's height lower, so an accent over a
// capital is never cut by the label's edge or by a line above it. Lines run from the top and are placed
// across as the label's horizontal alignment asks; word wrap breaks them at spaces.
class InkLabel : public FailureGuarded<QLabel>
{
    Q_OBJECT

public:
    InkLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
