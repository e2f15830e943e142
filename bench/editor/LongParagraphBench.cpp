#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// The script window's field, for one long paragraph.
struct ParagraphWindow : ScriptFixture::PageFieldWindow
{
    // The paragraph as an Action paragraph, laid out.
    void load(const QString& text)
    {
        field->setTextAndStyle(text, QString());
        RecordEdits(*field).paragraphRecord(1).setElement(ElementTable::Action);
        relayOut();
    }

    void relayOut()
    {
        field->Pages = 0;
        field->wrapText(QString(), false, field->textLength());
    }
};

// The paragraph loaded into the field with its style string: records, the layout and the first picture.
void longParagraphLoad(benchmark::State& state)
{
    ParagraphWindow shown;
    const QString text = ScriptFixture::oneParagraph(static_cast<int>(state.range(0)));
    shown.load(text);
    const QString style = shown.field->getStyle();
    for (auto _ : state)
        shown.field->setTextAndStyle(text, style);
    state.counters["pages"] = shown.field->Pages;
}
BENCHMARK(longParagraphLoad)->Arg(1 << 20)->Arg(4 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

// The loaded paragraph laid out again from its first line.
void longParagraphWrap(benchmark::State& state)
{
    ParagraphWindow shown;
    shown.load(ScriptFixture::oneParagraph(static_cast<int>(state.range(0))));
    for (auto _ : state)
        shown.relayOut();
    state.counters["pages"] = shown.field->Pages;
}
BENCHMARK(longParagraphWrap)->Arg(1 << 20)->Arg(4 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
