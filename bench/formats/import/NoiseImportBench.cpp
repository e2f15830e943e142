/*
 * Writes the same random bytes to a temporary file, imports it as each type in turn, and reports
 * the median time and how many messages came up. The benchmark puts its own message runner in
 * place of the one importWindow sets, so it must do so after that call.
 */
#include "ImportBenchWindow.h"
#include "ScriptFixture.h"

#include "app/MsgWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/SpecialFolder.h"

#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// 50 MB of random bytes, the same on every run, given to each import as a file of its type.
const QByteArray& noise()
{
    // Built on the first call and then shared, so the rows that follow do not pay for generating
    // it again.
    static const QByteArray bytes = [] {
        // The C++ standard fixes mt19937's output for a given seed, so the bytes do not depend on
        // the library used.
        std::mt19937 generator(20261218);
        // The array can start uninitialized because the loop below writes every byte.
        QByteArray made(50 * 1024 * 1024, Qt::Uninitialized);
        for (char& byte : made)
            byte = static_cast<char>(generator() & 0xFF);
        return made;
    }();
    return bytes;
}

struct NoiseCase
{
    const char* type;
    const char* encoding;
    const char* name;
};

const NoiseCase noiseCases[] = {
    {"TXT", "Mac Roman", "Noise.txt"}, {"TXT", "UTF-8", "Noise.txt"}, {"RTF", "", "Noise.rtf"},
    {"PDF", "", "Noise.pdf"},          {"FDX", "", "Noise.fdx"},
};

// File > Import of the noise with the main window behind it, up to the refusal the user reads.
void BM_NoiseImportWithTheWindow(benchmark::State& state)
{
    const NoiseCase& c = noiseCases[state.range(0)];
    OutlineWindow& window = importWindow();
    QStringList told;
    // The runner holds a reference to told, so closeWindow must clear it before this function
    // returns.
    MsgWindow::setModalRunner([&told](MsgWindow& box) {
        told << box.windowTitle();
        box.Button1->click();
    });
    const QString path =
        SpecialFolder::path(SpecialFolder::Kind::Temporary) + QLatin1Char('/') + QLatin1String(c.name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(noise());
    file.close();
    std::vector<double> samples;
    for (auto _ : state)
        samples.push_back(timedImport(window, path, QLatin1String(c.type), QLatin1String(c.encoding)));
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    // Counts the messages of all iterations together: one message per import gives 3 here, not 1.
    state.counters["refusals"] = static_cast<double>(told.size());
    // The encoding is added only when it is not empty: "TXT" with "UTF-8" gives "TXT UTF-8", while
    // "RTF" with "" stays "RTF".
    const QString kind =
        QLatin1String(c.type) + (*c.encoding ? QLatin1Char(' ') + QLatin1String(c.encoding) : QString());
    state.SetLabel(QString(kind + QStringLiteral(", target < 5 s")).toStdString());
    closeWindow();
    QFile::remove(path);
}
// The range runs over the indexes of noiseCases, 0 to 4, so its upper end must change whenever a
// case is added or removed.
BENCHMARK(BM_NoiseImportWithTheWindow)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
