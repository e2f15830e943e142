#pragma once

#include "platform/FailureGuarded.h"

#include <QColor>
#include <QImage>
#include <QPushButton>

#include <functional>
#include <optional>

// A button that shows a colour swatch and holds that colour. A press opens the colour picker on it; a
// different colour confirmed there is stored and announced by ColorChanged.
class SelectColorBevel : public FailureGuarded<QPushButton>
{
    Q_OBJECT

public:
    explicit SelectColorBevel(QWidget* parent = nullptr);

    // The button's opening: a toggling button showing its swatch. Runs by itself when the button is first
    // shown; an owner that sizes the button before may run it at once.
    void Event_Open();

    // Holds the colour and redraws the swatch; nothing is announced.
    void SetColor(const QColor& colour);
    QColor GetColor() const { return ButtonColor; }
    // "&h" and two upper-case hexadecimal digits each for red, green and blue.
    QString GetColorAsString() const;
    // The text form read back: the first two characters are skipped whatever they are, then two digits
    // each for red, green and blue; a field without a leading hexadecimal digit reads 0.
    void SetColorFromString(const QString& text);

    QColor ButtonColor = Qt::black;

    // The colour picker: the chosen colour, nothing when the user cancels. Tests put a fake in its place.
    using Picker = std::function<std::optional<QColor>(QWidget* parent, const QColor& start)>;
    static void setPicker(Picker picker);

    // What a press does: the picker on ButtonColor, ColorChanged on a new colour.
    void pickColor();

    // The working picture the swatch is painted in (none while the button is too small for one).
    const QImage& scrap() const { return Scrap; }

Q_SIGNALS:
    void Open();
    void Action();
    void ColorChanged();
    void MouseEnter();

protected:
    // Paints the swatch, a one-pixel ring at 80 and one at 90 per cent around the colour, as the icon.
    void DisplayColorRect();
    // The colour with each component multiplied by the factor, the fraction dropped.
    static void DarkenColorByPercent(double factor, QColor& colour);
    // The working picture at the button's size less 8 each way, cleared.
    void CheckScrap();

    void enterEvent(QEnterEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QImage Scrap;

private:
    static Picker& picker();
    bool mOpened = false;
};
