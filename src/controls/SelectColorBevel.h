#pragma once

#include "platform/FailureGuarded.h"

#include <QColor>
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

    // Holds the colour and redraws the swatch; nothing is announced.
    void SetColor(const QColor& colour);
    QColor GetColor() const { return ButtonColor; }

    QColor ButtonColor = Qt::black;

    // The colour picker: the chosen colour, nothing when the user cancels. Tests put a fake in its place.
    using Picker = std::function<std::optional<QColor>(QWidget* parent, const QColor& start)>;
    static void setPicker(Picker picker);

    // What a press does: the picker on ButtonColor, ColorChanged on a new colour.
    void pickColor();

Q_SIGNALS:
    void ColorChanged();
    void MouseEnter();

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void drawSwatch();
    static Picker& picker();
};
