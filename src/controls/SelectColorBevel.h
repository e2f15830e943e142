#pragma once

#include "platform/FailureGuarded.h"

#include <QColor>
#include <QPushButton>

// A button that shows a colour swatch and holds that colour.
class SelectColorBevel : public FailureGuarded<QPushButton>
{
    Q_OBJECT

public:
    explicit SelectColorBevel(QWidget* parent = nullptr);

    // Holds the colour and redraws the swatch; choosing a colour is the user's business, so nothing is
    // announced.
    void SetColor(const QColor& colour);
    QColor GetColor() const { return ButtonColor; }

    QColor ButtonColor = Qt::black;

private:
    void drawSwatch();
};
