#pragma once

#include "platform/FailureGuarded.h"

#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <optional>

class CanvasField;

// The vertical bar an owner places beside a field: its value is the field's top wrapped line.
class VerticalScrollbar : public FailureGuarded<QScrollBar>
{
    Q_OBJECT

public:
    explicit VerticalScrollbar(QWidget* parent = nullptr);

    void Event_ValueChanged();
    bool Event_MouseDown(int x, int y);

    QPointer<CanvasField> myCanvas;
    int lastScrollValue = 0;

Q_SIGNALS:
    void ValueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The field sets the range at every render, and a Return or a joined paragraph moves it by a line: a
    // change that leaves the bar looking as it was drawn does not draw it again.
    void sliderChange(SliderChange change) override;

private:
    void pageByScreen(int action);
    // What the bar's drawing shows of its range and value.
    struct Look
    {
        QRect handle;
        QRect bar;
        QStyle::State state;
        bool noRange = false;
        bool atStart = false;
        bool atEnd = false;
        bool operator==(const Look&) const = default;
        bool sameButTheHandle(const Look& other) const
        {
            return bar == other.bar && state == other.state && noRange == other.noRange &&
                   atStart == other.atStart && atEnd == other.atEnd;
        }
    };
    Look look() const;
    // The rows of the bar drawn or copied at a time (see paintEvent).
    static constexpr int bandRows = 95;
    // The whole bar as the style draws it, over transparent rows.
    QImage drawnWhole() const;

    std::optional<Look> mDrawnLook;
};
