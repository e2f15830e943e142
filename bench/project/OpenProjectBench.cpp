#include "OutlineFixture.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/ImplicitInstance.h"
#include "platform/SpecialFolder.h"
#include "program/ProgramLayers.h"
#include "project/MethodsReader.h"
#include "project/ProjectCodec.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The one main window, as the program has it, bound to the project layer.
class MainWindow
{
public:
    MainWindow()
    {
        ProgramLayers::install();
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        OutlineWindow::instance();
    }
    ~MainWindow() { ImplicitInstance<OutlineWindow>::release(); }
};

QString cells(const QStringList& values)
{
    return values.join(QLatin1Char('\t')) + QLatin1Char('\t');
}

QString someProse()
{
    return QString(500, QLatin1Char('w'));
}

// The style string of a text in one plain format.
QString plainStyle()
{
    return QStringLiteral("1|00000000000000100000.000.00\u00AC");
}

// A project holding the given step rows (twelve cells each), 100 story tasks and 50 characters, saved on
// the script page, in the full script where asked.
QStringList projectSections(const QList<QStringList>& stepRows, bool fullScript)
{
    const QString prose = someProse();
    const QString plain = plainStyle();
    QString stepSection;
    for (const QStringList& row : stepRows)
        stepSection += cells(row);
    QString tasks;
    for (int i = 0; i < 100; ++i)
        tasks += cells(
            {QStringLiteral("FALSE"), QStringLiteral("Task %1").arg(i), plain, prose, plain, QString()});
    QString characters;
    const QString profile = QString(300, QLatin1Char('p'));
    for (int i = 0; i < 50; ++i)
        characters += cells({QStringLiteral("CHARACTER %1").arg(i), profile, QStringLiteral("KEY%1").arg(i)});
    QStringList sections(19);
    sections[0] = cells(
        {QStringLiteral("Bench"), QStringLiteral("Author"), QStringLiteral("1/1/2026"), {}, {}, {}, {}});
    sections[1] = QString::number(stepRows.size());
    sections[2] = QStringLiteral("0");
    sections[3] = QStringLiteral("0");
    sections[4] = QStringLiteral("3");
    sections[5] = QStringLiteral("1\t1\t1\t1\t1\t1");
    sections[7] = stepSection;
    sections[8] = tasks;
    sections[10] = characters;
    sections[17] = QStringLiteral("100%\t1\t1\t253227192\t3\t0\t1\t0\t%1\t0\t0\t0\t0.75\t0.75\t")
                       .arg(fullScript ? 1 : 0);
    return sections;
}

// The given number of steps whose scripts are the 150-page script cut at its scene headings (taken again
// from the start once the scenes run out), each step with 500 characters of content and notes.
QList<QStringList> sceneSteps(int steps)
{
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    const QString prose = someProse();
    const QString plain = plainStyle();
    QList<QStringList> rows;
    for (int i = 0; i < steps; ++i) {
        const qsizetype scene = i % script.stepTexts.size();
        rows.append({QString::number(i + 1) + QLatin1Char('.'), QStringLiteral("Step %1").arg(i + 1), plain,
                     prose, plain, QString(), script.stepTexts[scene], script.stepStyles[scene], prose, plain,
                     QString(), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0")});
    }
    return rows;
}

FolderItem writeProject(const QString& name, const QByteArray& bytes)
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Documents) + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return FolderItem(path);
}

QByteArray encoded(const QStringList& sections)
{
    return ProjectCodec::encode(sections, ProjectCodec::Version::running(), ProjectCodec::password());
}

QByteArray encoded(int steps)
{
    return encoded(projectSections(sceneSteps(steps), false));
}

void reportPercentiles(benchmark::State& state, std::vector<double>& samples)
{
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p95_ms"] = samples[samples.size() * 95 / 100];
}

// Opening a project in step mode, through the closing steps, with the window not shown (no painting).
void BM_OpenProject(benchmark::State& state)
{
    const MainWindow main;
    const FolderItem file =
        writeProject(QStringLiteral("Bench.slp"), encoded(static_cast<int>(state.range(0))));
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Methods::OpenOutline(file, QStringLiteral("Menu"));
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportPercentiles(state, samples);
}
BENCHMARK(BM_OpenProject)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(30);

// Refusing a damaged copy of that project: its body fails to decipher.
void BM_RefuseDamagedProject(benchmark::State& state)
{
    const MainWindow main;
    QByteArray bytes = encoded(300);
    bytes[bytes.size() - 10] = bytes.at(bytes.size() - 10) == 'A' ? 'B' : 'A';
    const FolderItem file = writeProject(QStringLiteral("Damaged.slp"), bytes);
    MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1->click(); });
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Methods::OpenOutline(file, QStringLiteral("Menu"));
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    MsgWindow::setModalRunner({});
    reportPercentiles(state, samples);
}
BENCHMARK(BM_RefuseDamagedProject)->Unit(benchmark::kMillisecond)->Iterations(30);

// Notes the first paint of a widget.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget& widget) : mWidget(widget) { widget.installEventFilter(this); }
    ~FirstPaint() override { mWidget.removeEventFilter(this); }

    bool painted() const { return mPainted; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (receiver == &mWidget && event->type() == QEvent::Paint)
            mPainted = true;
        return false;
    }

private:
    QWidget& mWidget;
    bool mPainted = false;
};

// Out of line so that callgrind can count the opening alone: the project read into the window before it
// is shown, as a project handed to the program at its start is, then the window given its bounds and
// shown, and the script's first page drawn.
[[gnu::noinline]] double timedOpenToTheFirstPage(OutlineWindow& window, const FolderItem& file)
{
    QElapsedTimer clock;
    clock.start();
    Methods::OpenOutline(file, QStringLiteral("ClickedFile"));
    FirstPaint scriptPainted(*window.scriptPage().ScriptField);
    window.setGeometry(40, 40, 1200, 900);
    window.show();
    while (!scriptPainted.painted())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.nsecsElapsed() / 1e6;
}

// A project of the outline fixture's pages saved in the full script, opened into the main window and
// shown to the script's first page drawn. For instruction counts, run the row under callgrind with
// --collect-atstart=no --toggle-collect='*timedOpenToTheFirstPage*'.
void openInTheFullScriptToTheFirstPageDrawn(benchmark::State& state)
{
    const MainWindow main;
    OutlineWindow& window = OutlineWindow::instance();
    const OutlineFixture::Outline& outline = OutlineFixture::outline(static_cast<int>(state.range(0)));
    const FolderItem file =
        writeProject(QStringLiteral("FullScript.slp"), encoded(projectSections(outline.rows, true)));
    for (auto _ : state)
        state.counters["first_page_ms"] = timedOpenToTheFirstPage(window, file);
    state.counters["characters"] = window.scriptPage().ScriptField->textLength();
    state.SetLabel("target at 600 pages: under 450 M instructions");
}
BENCHMARK(openInTheFullScriptToTheFirstPageDrawn)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
