#include "ScriptFixture.h"

#include "app/CharFormats.h"
#include "editor/CanvasField.h"

#include <benchmark/benchmark.h>

namespace {

// The memory of the 150-page script's character records and text, per character: the records as the
// field's store holds them, the text's UTF-16 units, and the shared paragraph fields the records
// point into.
void BM_RecordBytesPerCharacter(benchmark::State& state)
{
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    for (auto _ : state) {
        ScriptFixture::FieldWindow shown;
        shown.field->Styled = true;
        shown.window.show();
        shown.field->Event_Open();
        shown.field->setTextAndStyle(script.text, script.style);
        const auto characters = static_cast<double>(shown.field->textLength());
        const auto records =
            static_cast<double>((shown.field->propsBound() + 1) * qsizetype(sizeof(charProps)));
        const double text = characters * static_cast<double>(sizeof(QChar));
        const auto shared = static_cast<double>(CharFormats::bytes());
        state.counters["characters"] = characters;
        state.counters["record_bytes"] = static_cast<double>(sizeof(charProps));
        state.counters["shared_format_bytes"] = shared;
        state.counters["bytes_per_char"] = (records + text + shared) / characters;
    }
}
BENCHMARK(BM_RecordBytesPerCharacter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
