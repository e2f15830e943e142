#include "controls/SelectColorBevel.h"

#include <QPixmap>

namespace {

constexpr QSize swatchSize(42, 14);

} // namespace

SelectColorBevel::SelectColorBevel(QWidget* parent) : FailureGuarded(parent)
{
    setIconSize(swatchSize);
    drawSwatch();
}

void SelectColorBevel::SetColor(const QColor& colour)
{
    ButtonColor = colour;
    drawSwatch();
}

void SelectColorBevel::drawSwatch()
{
    QPixmap swatch(swatchSize);
    swatch.fill(ButtonColor);
    setIcon(swatch);
}
