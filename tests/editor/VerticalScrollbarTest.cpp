#include "editor/VerticalScrollbar.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>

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

QImage drawnWhole(QWidget& bar)
{
    return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage shownOnScreen(QWidget& window, const QWidget& bar)
{
    return window.screen()
        ->grabWindow(window.winId(), bar.x(), bar.y(), bar.width(), bar.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
        // What the window shows, the rows drawn again over the rest, is the bar drawn whole.
        EXPECT_EQ(shownOnScreen(window, *bar), drawnWhole(*bar));
        const QImage shown = bar->grab().toImage();
        bar->update();
        settle();
        EXPECT_EQ(shown, bar->grab().toImage());
    }
}

// The field's bar draws itself in bands of rows; each shows what the framework's own bar of the same range
// and place draws whole.
TEST(VerticalScrollbar, drawsWhatTheFrameworksBarDraws)
{
    const struct
    {
        const char* name;
        int maximum;
        int value;
        bool enabled;
    } bars[] = {
        {"at its start", 300, 1, true}, {"half way down", 300, 150, true},
        {"at its end", 300, 300, true}, {"a long script", 30000, 100, true},
        {"no range", 1, 1, true},       {"disabled", 300, 150, false},
    };
    QWidget ourWindow;
    QWidget frameworksWindow;
    auto* ours = new VerticalScrollbar(&ourWindow);
    auto* framework = new QScrollBar(Qt::Vertical, &frameworksWindow);
    for (QWidget* window : {&ourWindow, &frameworksWindow}) {
        window->resize(20, 600);
        window->findChild<QScrollBar*>()->setGeometry(0, 0, 20, 600);
        window->show();
    }
    settle();
    for (const auto& b : bars) {
        SCOPED_TRACE(b.name);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(ours), framework}) {
            bar->setRange(1, b.maximum);
            bar->setPageStep(40);
            bar->setValue(b.value);
            bar->setEnabled(b.enabled);
        }
        settle();
        EXPECT_EQ(ours->grab().toImage(), framework->grab().toImage());
    }
}

} // namespace
