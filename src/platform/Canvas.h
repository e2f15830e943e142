#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

#include <functional>

// The framework's plain drawing control: the owner draws it in Paint and may claim a press.
class Canvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    // The owner's answer to a press: true when it takes the press.
    std::function<bool(int x, int y)> MouseDownHandler;

    // Raises Open once; later calls do nothing.
    void Event_Open();

Q_SIGNALS:
    void Open();
    void Paint(QPainter& g);
    void MouseEnter();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    bool mOpened = false;
};
