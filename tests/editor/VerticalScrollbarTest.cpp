#include "editor/VerticalScrollbar.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>

#include <gtest/gtest.h>

namespace {

struct PaintCount : QObject
{
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// A long script's bar grows by a line at a Return: the handle stays on its pixels and the bar is not drawn
// again, but a change the handle shows is, and the bar then shows what a bar drawn anew shows.
TEST(VerticalScrollbar, aRangeOrValueChangeDrawsTheBarOnlyWhereItsHandleShowsIt)
{
    const struct
    {
        const char* name;
        int maximum;
        int value;
        bool drawn;
    } changes[] = {
        {"a line more", 30001, 100, false},
        {"a line less", 30000, 100, false},
        {"a line further down", 30000, 101, false},
        {"half way down", 30000, 15000, true},
        {"a short script", 40, 1, true},
        {"at its end", 40, 40, true},
        {"no range", 1, 1, true},
    };
    QWidget window;
    window.resize(40, 600);
    auto* bar = new VerticalScrollbar(&window);
    bar->setGeometry(0, 0, 20, 600);
    bar->setRange(1, 30000);
    bar->setPageStep(40);
    bar->setValue(100);
    window.show();
    settle();
    PaintCount counted;
    bar->installEventFilter(&counted);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        counted.paints = 0;
        bar->setMaximum(c.maximum);
        bar->setValue(c.value);
        settle();
        EXPECT_EQ(counted.paints > 0, c.drawn);
        const QImage shown = bar->grab().toImage();
        bar->update();
        settle();
        EXPECT_EQ(shown, bar->grab().toImage());
    }
}

} // namespace
