#include "controls/SelectColorBevel.h"

#include "platform/FailureBoundary.h"

#include <QColorDialog>
#include <QPixmap>

namespace {

constexpr QSize swatchSize(42, 14);

} // namespace

SelectColorBevel::SelectColorBevel(QWidget* parent) : FailureGuarded(parent)
{
    setIconSize(swatchSize);
    drawSwatch();
    // The highlight button of the toolbar chooses its colour itself. The picker is modal, so it opens
    // from a queued call rather than inside the click's own event.
    connect(this, &QPushButton::clicked, this, [this] {
        setDown(false);
        if (objectName() == QLatin1String("HighlightTB"))
            return;
        QMetaObject::invokeMethod(this, FailureBoundary::slot(this, &SelectColorBevel::pickColor),
                                  Qt::QueuedConnection);
    });
}

void SelectColorBevel::SetColor(const QColor& colour)
{
    ButtonColor = colour;
    drawSwatch();
}

void SelectColorBevel::setPicker(Picker chooser)
{
    picker() = std::move(chooser);
}

SelectColorBevel::Picker& SelectColorBevel::picker()
{
    static Picker chooser;
    if (!chooser)
        chooser = [](QWidget* parent, const QColor& start) -> std::optional<QColor> {
            const QColor chosen = QColorDialog::getColor(start, parent);
            return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
        };
    return chooser;
}

void SelectColorBevel::pickColor()
{
    const std::optional<QColor> chosen = picker()(this, ButtonColor);
    if (!chosen || chosen->rgb() == ButtonColor.rgb())
        return;
    SetColor(*chosen);
    Q_EMIT ColorChanged();
}

void SelectColorBevel::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    Q_EMIT MouseEnter();
}

void SelectColorBevel::drawSwatch()
{
    QPixmap swatch(swatchSize);
    swatch.fill(ButtonColor);
    setIcon(swatch);
}
