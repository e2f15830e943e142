/*
 * Keeps one colour, paints it as a ringed swatch into a working image and shows a copy of that as
 * the button's icon. A click queues the picker, and a changed choice passes through SetColor,
 * which repaints, before ColorChanged goes out. The picker function is shared by all buttons.
 */
#include "controls/SelectColorBevel.h"

#include "platform/FailureBoundary.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>

namespace {

constexpr int swatchInset = 8;

// The leading hexadecimal digits of a field, 0 when it has none.
int hexField(QStringView field)
{
    // Reading stops at the first other character: "FF" gives 15 * 16 + 15 = 255, "1G" gives 1.
    int value = 0;
    for (const QChar c : field) {
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

SelectColorBevel::SelectColorBevel(QWidget* parent) : FailureGuarded(parent)
{
    DisplayColorRect();
    // The highlight button of the toolbar chooses its colour itself. The picker is modal, so it opens
    // from a queued call rather than inside the click's own event.
    connect(this, &QPushButton::clicked, this, [this] {
        Q_EMIT Action();
        if (objectName() == QLatin1String("HighlightTB")) {
            setChecked(false);
            setDown(false);
            return;
        }
        // The click itself may have toggled the button off; this keeps it pressed until the queued
        // picker runs.
        setChecked(true);
        QMetaObject::invokeMethod(this, FailureBoundary::slot(this, &SelectColorBevel::pickColor),
                                  Qt::QueuedConnection);
    });
}

void SelectColorBevel::Event_Open()
{
    // Set before Open is emitted, so a show caused by a listener doesn't run the opening a second
    // time.
    mOpened = true;
    Q_EMIT Open();
    setCheckable(true);
    DisplayColorRect();
}

void SelectColorBevel::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    if (!mOpened)
        Event_Open();
}

void SelectColorBevel::SetColor(const QColor& colour)
{
    ButtonColor = colour;
    DisplayColorRect();
}

// Upper-casing also turns the prefix into "&H", hence the final replace. Red 255, green 128, blue
// 0 gives "&hFF8000"; alpha is not written.
QString SelectColorBevel::GetColorAsString() const
{
    return QStringLiteral("&h%1%2%3")
        .arg(ButtonColor.red(), 2, 16, QLatin1Char('0'))
        .arg(ButtonColor.green(), 2, 16, QLatin1Char('0'))
        .arg(ButtonColor.blue(), 2, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QStringLiteral("&H"), QStringLiteral("&h"));
}

void SelectColorBevel::SetColorFromString(const QString& text)
{
    const QStringView view(text);
    // A field past the end is empty and reads 0, so "&hFF80" gives red 255, green 128, blue 0.
    const auto field = [&view](qsizetype start) {
        return start < view.size() ? view.mid(start, 2) : QStringView();
    };
    SetColor(QColor(hexField(field(2)), hexField(field(4)), hexField(field(6))));
}

// The factor is the share kept, not the share removed: 128 at 0.8 is 102.4 and becomes 102.
void SelectColorBevel::DarkenColorByPercent(double factor, QColor& colour)
{
    colour = QColor(int(colour.red() * factor), int(colour.green() * factor), int(colour.blue() * factor));
}

void SelectColorBevel::CheckScrap()
{
    const QSize wanted(width() - swatchInset, height() - swatchInset);
    // Empty when either side is 0 or less. The null image left here tells DisplayColorRect to drop
    // the icon.
    if (wanted.isEmpty()) {
        Scrap = QImage();
        return;
    }
    if (Scrap.size() != wanted)
        Scrap = QImage(wanted, QImage::Format_ARGB32);
    Scrap.fill(Qt::transparent);
}

void SelectColorBevel::DisplayColorRect()
{
    setText(QString());
    CheckScrap();
    if (Scrap.isNull()) {
        // No room for a swatch.
        setIcon(QIcon());
        return;
    }
    const int w = Scrap.width();
    const int h = Scrap.height();
    {
        // The inner scope ends the painter before the image is copied for the icon.
        QPainter g(&Scrap);
        QColor outer = ButtonColor;
        DarkenColorByPercent(0.8, outer);
        g.fillRect(0, 0, w, h, outer);
        QColor inner = ButtonColor;
        DarkenColorByPercent(0.9, inner);
        g.fillRect(1, 1, w - 2, h - 2, inner);
        g.fillRect(2, 2, w - 4, h - 4, ButtonColor);
    }
    // The icon is a copy: the working picture is cleared and painted again on the next redraw.
    setIconSize(Scrap.size());
    setIcon(QPixmap::fromImage(Scrap.copy()));
    update();
}

void SelectColorBevel::setPicker(Picker chooser)
{
    picker() = std::move(chooser);
}

SelectColorBevel::Picker& SelectColorBevel::picker()
{
    static Picker chooser;
    // Checked on each call, so setting an empty function brings the standard dialog back.
    if (!chooser)
        chooser = [](QWidget* parent, const QColor& start) -> std::optional<QColor> {
            const QColor chosen = QColorDialog::getColor(start, parent);
            return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
        };
    return chooser;
}

void SelectColorBevel::pickColor()
{
    setCheckable(true);
    setChecked(true);
    // Releases the button on every way out, also when the picker throws. It runs after
    // ColorChanged, so listeners still find the button checked.
    const auto released = qScopeGuard([this] { setChecked(false); });
    const std::optional<QColor> chosen = picker()(this, ButtonColor);
    // Only red, green and blue are compared; a choice differing in alpha alone is dropped.
    if (chosen && chosen->rgb() != ButtonColor.rgb()) {
        SetColor(*chosen);
        Q_EMIT ColorChanged();
    }
}

void SelectColorBevel::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    Q_EMIT MouseEnter();
}
