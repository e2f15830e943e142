#include "ScriptFixture.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportState.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/SpecialFolder.h"
#include "platform/XmlDocument.h"
#include "project/ProjectLayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// The FDX paragraph type of a paragraph of the shared fixture, which writes its scenes from a few forms.
QString typeOf(const QString& paragraph, bool afterCue)
{
    if (paragraph.startsWith(QLatin1String("INT. ")))
        return QStringLiteral("Scene Heading");
    if (paragraph == QLatin1String("ANNA") || paragraph == QLatin1String("MR. SMITH"))
        return QStringLiteral("Character");
    if (paragraph.startsWith(u'('))
        return QStringLiteral("Parenthetical");
    if (paragraph == QLatin1String("CUT TO:"))
        return QStringLiteral("Transition");
    return afterCue ? QStringLiteral("Dialogue") : QStringLiteral("Action");
}

// The 150-page fixture as an FDX script laid out as screenwriting programs write it: one indented
// paragraph a line, numbered scenes, the first word of every action bold; times copies of its content.
QByteArray fixtureFdx(int times)
{
    QString body;
    int scene = 0;
    for (int copy = 0; copy < times; ++copy) {
        bool afterCue = false;
        for (const QString& paragraph : ScriptFixture::longScript().text.split(QChar(13))) {
            const QString type = typeOf(paragraph, afterCue);
            afterCue = type == QLatin1String("Character") || type == QLatin1String("Parenthetical");
            const QString escaped = paragraph.toHtmlEscaped();
            const QString number = type == QLatin1String("Scene Heading")
                                       ? QStringLiteral(" Number=\"%1\"").arg(++scene)
                                       : QString();
            const qsizetype space = escaped.indexOf(u' ');
            const QString runs = type == QLatin1String("Action") && space > 0
                                     ? QStringLiteral("<Text Style=\"Bold\">%1</Text><Text>%2</Text>")
                                           .arg(escaped.left(space), escaped.mid(space))
                                     : QStringLiteral("<Text>%1</Text>").arg(escaped);
            body += QStringLiteral("\n    <Paragraph Type=\"%1\"%2>\n      %3\n    </Paragraph>")
                        .arg(type, number, runs);
        }
    }
    return (QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"1\">\n  <Content>") +
            body + QStringLiteral("\n  </Content>\n</FinalDraft>\n"))
        .toUtf8();
}

QString writeFixture(const QString& name, int times)
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(fixtureFdx(times));
    return path;
}

void reportMedian(benchmark::State& state, std::vector<double>& samples)
{
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
}

void BM_FdxNodeTree(benchmark::State& state)
{
    const QByteArray bytes = fixtureFdx(static_cast<int>(state.range(0)));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::vector<double> samples;
    for (auto _ : state) {
        XmlDocument document;
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(document.setContent(bytes));
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_FdxNodeTree)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);

// The main window as main() builds it for an import, with messages answered at once.
OutlineWindow& importWindow()
{
    ProjectLayer::install();
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    CanvasFieldGlobals::screenDPI = 72;
    OutlineWindow& window = OutlineWindow::instance();
    ImportModule::install(window);
    MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1->click(); });
    return window;
}

void chooseFdx(const QString& path)
{
    ImportState& import = ImportState::shared();
    import.importFile = FolderItem(path);
    import.importFileType = QStringLiteral("FDX");
    import.importOutline = false;
    import.splitImportData = true;
    import.importCharacters = true;
}

void BM_GetFinalDraftText(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    chooseFdx(writeFixture(QStringLiteral("Pilot.fdx"), 1));
    WindowImportTarget target(window);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(ImportModule::GetFinalDraftText(window, target));
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    reportMedian(state, samples);
    MsgWindow::setModalRunner({});
    ImplicitInstance<OutlineWindow>::release();
}
BENCHMARK(BM_GetFinalDraftText)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WholeFdxImportWithTheWindow(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    const QString path = writeFixture(QStringLiteral("Pilot.fdx"), 1);
    std::vector<double> samples;
    for (auto _ : state) {
        chooseFdx(path);
        QElapsedTimer clock;
        clock.start();
        window.services.call<void>(QStringLiteral("ImportModule.Import"));
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    state.counters["steps"] = Methods::Steps;
    reportMedian(state, samples);
    MsgWindow::setModalRunner({});
    ImplicitInstance<OutlineWindow>::release();
}
BENCHMARK(BM_WholeFdxImportWithTheWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
