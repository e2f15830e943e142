#include "LongFullScriptSession.h"

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QColor>
#include <QImage>
#include <QScreen>

namespace {

// The rows of the window at the bar's place, as the screen shows them.
QImage shownOnScreen(const QWidget& bar)
{
    const QWidget& window = *bar.window();
    const QPoint at = bar.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), bar.width(), bar.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage drawnWhole(QWidget& bar)
{
    return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The first pixel where the images differ, as "x, y: shown / drawn", or nothing when they are the same.
std::string firstDifference(const QImage& shown, const QImage& drawn)
{
    if (shown.size() != drawn.size())
        return "sizes differ";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != drawn.pixel(x, y))
                return QStringLiteral("%1, %2: %3 / %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(shown.pixel(x, y)).name(), QColor(drawn.pixel(x, y)).name())
                    .toStdString();
    return {};
}

} // namespace

// The script's bar at its place beside the field, its handle moved by the page keys and by the arrows of a
// long full script: after each move the window shows the bar as the bar draws itself whole.
WRITER_SCENARIO_OF(LongFullScriptSession, ScriptScrollBar, showsAfterEachHandleMoveTheBarDrawnWhole)
{
    CanvasField& script = showLongFullScript();
    VerticalScrollbar& bar = *window().scriptPage().ScriptvScrollbar;
    // The window as wide as a writer's desktop gives it, which puts the bar at x = 1157 of the window.
    constexpr int desktopBarX = 1157;
    window().resize(window().width() + desktopBarX - bar.mapTo(&window(), QPoint(0, 0)).x(),
                    window().height());
    settle();
    ASSERT_EQ(bar.mapTo(&window(), QPoint(0, 0)).x(), desktopBarX);
    click(script);
    press(Qt::Key_Home, Qt::ControlModifier);
    settle();
    const Qt::Key moves[] = {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_End};
    for (const Qt::Key key : moves) {
        const int before = bar.value();
        press(key, key == Qt::Key_End ? Qt::ControlModifier : Qt::KeyboardModifiers{});
        settle();
        SCOPED_TRACE(QStringLiteral("from %1 to %2").arg(before).arg(bar.value()).toStdString());
        EXPECT_EQ(firstDifference(shownOnScreen(bar), drawnWhole(bar)), "");
    }
}
