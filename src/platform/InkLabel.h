#pragma once

#include "platform/FailureGuarded.h"

#include <QLabel>

class QTextLayout;

// A label of plain text whose lines stand on the rows its font inks (TextRows): the first baseline that
// far below the top of its contents, each further line one line's height lower, so an accent over a
// capital is never cut by the label's edge or by a line above it. Lines run from the top and are placed
// across as the label's horizontal alignment asks; word wrap breaks them at spaces (a word wider than the
// label, a long path say, wherever it must), and every line end the text holds (Chr(13), a line feed or
// both) starts a line. Its height for a width is that of its lines, so a scroll area around it reaches
// every one.
class InkLabel : public FailureGuarded<QLabel>
{
    Q_OBJECT

public:
    InkLabel(const QString& text, QWidget* parent);

    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The label's text, set in the layout, laid out on the rows in the contents area; its number of lines.
    int layOut(QTextLayout& layout, const QRect& area) const;
};
