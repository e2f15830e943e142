#include "app/MethodsDisplay.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsState.h"
#include "app/StatusBarTarget.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QDialog>
#include <QMainWindow>

#include <cmath>

namespace Methods {
namespace {

std::function<void(QWidget&)>& modalShow()
{
    static std::function<void(QWidget&)> runner;
    return runner;
}

void runModal(QWidget& window)
{
    if (auto& runner = modalShow()) {
        runner(window);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->exec();
        return;
    }
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
}

} // namespace

void showWindow(QWidget& window, bool modal)
{
    withTrail("Methods.showWindow", [&] {
        const QRect main = App::instance().mainWindowHost().window().geometry();
        const int left =
            static_cast<int>(std::lround(main.left() + main.width() / 2.0 - window.width() / 2.0));
        const int top =
            static_cast<int>(std::lround(main.top() + main.height() / 2.0 - window.height() / 2.0));
        window.move(left, top);
        if (modal)
            runModal(window);
        else
            window.show();
    });
}

void setModalShow(std::function<void(QWidget&)> runner)
{
    modalShow() = std::move(runner);
}

void setDisplayFont()
{
    withTrail("Methods.setDisplayFont", [] {
        Picture probe(30, 10);
        Graphics& g = probe.graphics();
        g.ForeColor = Qt::white;
        g.FillRect(0, 0, 30, 10);
        g.ForeColor = Qt::black;
        g.Bold = true;
        g.TextFont = QStringLiteral("Arial");
        g.TextSize = 12;
        g.DrawString(QStringLiteral("HyTBQ"), 0, probe.Height() / 2.0 + g.TextAscent() / 2.0 - 2);
        const QImage& pixels = probe.image();
        bool drawn = false;
        for (int x = 1; x <= 29 && !drawn; ++x)
            drawn = pixels.pixelColor(x, 5) != QColor(Qt::white);
        DisplayTextFont = drawn ? QStringLiteral("Arial") : QStringLiteral("System");
        DisplayTextSize = drawn ? 12 : 11;
    });
}

void setStatusBar(const QString& text)
{
    withTrail("Methods.setStatusBar",
              [&] { App::instance().mainWindowHost().statusBar().setLabel(text, 0); });
}

int updateProgressBar(int step)
{
    return withTrail("Methods.updateProgressBar", [&] {
        StatusBarTarget& bar = App::instance().mainWindowHost().statusBar();
        bar.setValue(bar.Value() + step);
        return 0;
    });
}

} // namespace Methods
