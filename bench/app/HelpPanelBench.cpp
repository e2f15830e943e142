#include "app/MainWindowLink.h"
#include "app/MethodsHelp.h"
#include "app/MethodsSounds.h"
#include "app/StatusBarSurface.h"
#include "platform/Picture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Fonts need a GUI application; one offscreen application serves every run of this program.
void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

class BenchStatusBar : public StatusBarSurface
{
public:
    explicit BenchStatusBar(int width) : mWidth(width) {}
    int Width() const override { return mWidth; }
    int Height() const override { return 22; }
    void setPic(std::shared_ptr<Picture> pic) override { benchmark::DoNotOptimize(pic.get()); }
    void drawPic() override {}

private:
    int mWidth;
};

class BenchLink : public MainWindowLink
{
public:
    explicit BenchLink(int barWidth) : mBar(barWidth) {}
    QWidget* window() override { return nullptr; }
    FolderItem Document() const override { return {}; }
    StatusBarSurface* StatusBar() override { return &mBar; }

private:
    BenchStatusBar mBar;
};

// One ZuzodIvud redraw, as every mouse move to a new spot asks for: range(0) is the bar's width.
void showHelpOnMouseMove(benchmark::State& state)
{
    ensureGuiApplication();
    Methods::setDisplayFont();
    MainWindowLink::install(std::make_unique<BenchLink>(static_cast<int>(state.range(0))));
    const QString text = QStringLiteral(
        "Status Bar - |Relevant information is displayed here about your outline and the current feature.");
    for (auto _ : state)
        Methods::showHelp(text);
    MainWindowLink::install(nullptr);
}
BENCHMARK(showHelpOnMouseMove)->Arg(1200)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
