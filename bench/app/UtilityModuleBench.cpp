#include "app/Methods.h"
#include "app/UnicodeStuff.h"
#include "app/UtilityModule.h"

#include <benchmark/benchmark.h>

namespace {

// A cell of project data as opening a project meets it: a line of dialogue with a few accented letters.
const QString cell =
    QStringLiteral("Élodie looks up from the café table. \"You're late again, aren't you?\"");

void checkEncodingOfACell(benchmark::State& state)
{
    Methods::DefaultSystemEncoding = TextEncoding(TextEncoding::Id::MacRoman).name();
    for (auto _ : state)
        benchmark::DoNotOptimize(UtilityModule::checkEncoding(cell));
    Methods::DefaultSystemEncoding.clear();
}
BENCHMARK(checkEncodingOfACell);

// The editor's case commands map one character at a time over a whole text.
void upperOneCharacterAtATime(benchmark::State& state)
{
    for (auto _ : state)
        for (const QChar c : cell)
            benchmark::DoNotOptimize(UnicodeStuff::Upper(QString(c)));
}
BENCHMARK(upperOneCharacterAtATime);

void upperOfACell(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(UnicodeStuff::Upper(cell));
}
BENCHMARK(upperOfACell);

} // namespace
