/*
 * Times what follows the gathering of a script: layout and drawing on preview pictures or a PDF
 * printer, the export's page and plain wraps, and the structure key. ScriptJob gathers the script
 * into the shared printRun and keeps a copy in text. The print benchmarks put a drawing surface
 * into printRun->g before they call PrintModule, while the wrap benchmarks copy text into an
 * ExportJob of their own. As printRun is shared, settings such as zoom and preview mode are set by
 * the benchmark that relies on them.
 */
#include "../tests/support/ScriptedOutputDesktop.h"
#include "GatheredOutline.h"
#include "output/PreviewWindow.h"
#include "output/PrintPage.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace GatheredOutline;

// The script of that many pages (150 unless told) gathered as a Script report on a Letter page in Courier 12,
// with scene numbers and smart breaks, as the print entry leaves it before the page loop.
class ScriptJob
{
public:
    explicit ScriptJob(int pages = 150) : main(pages)
    {
        main.useLetterCourierScript();
        printRun->gathered.action = QStringLiteral("Script");
        PrintModule::resetPrint(*printRun);
        gather("Script", {QStringLiteral("content"), QStringLiteral("scenenumbering")}, 6);
        // Copied before any page run, so that a pass can begin again from the text as gathered.
        text = printRun->gathered;
    }
    ~ScriptJob()
    {
        // The surface and the preview window go here, in the body, while main still exists;
        // members are destroyed only afterwards.
        printRun->g.reset();
        ImplicitInstance<PreviewWindow>::release();
    }
    // A copy's destructor would clear the shared surface and preview while the first object still
    // needs them.
    ScriptJob(const ScriptJob&) = delete;
    ScriptJob& operator=(const ScriptJob&) = delete;

    // Gives printRun two fresh Letter pictures and a surface that draws on the first. At zoom 1.5
    // each is 918 by 1188 pixels; a fraction would be cut off. It has to run before a preview-mode
    // runPrint.
    void preview(double zoom)
    {
        printRun->printPreview = true;
        printRun->zoomRatio = printRun->widthZoomRatio = zoom;
        printRun->previewPic = std::make_shared<Picture>(int(612 * zoom), int(792 * zoom));
        printRun->previewPic2 = std::make_shared<Picture>(int(612 * zoom), int(792 * zoom));
        printRun->g = std::make_unique<PicturePage>(printRun->previewPic);
    }

    GatherMain main;
    GatheredText text;
};

// A preview refresh: conversion, tables, wrap and the drawing of the two pages in view.
void BM_PreviewRefreshOfPage60TwoPages(benchmark::State& state)
{
    ScriptJob job;
    timeEach(state, [&] {
        job.preview(1.5);
        PrintModule::runPrint(*printRun, 60, 2);
    });
    state.counters["pages"] = printRun->Pages;
}
BENCHMARK(BM_PreviewRefreshOfPage60TwoPages)->Unit(benchmark::kMillisecond)->Iterations(15);

// Drawing one page's lines alone, the layout made before.
void BM_DrawingOnePage(benchmark::State& state)
{
    ScriptJob job;
    job.preview(1.5);
    // Run once for its layout: the code below reads PageAtLine and nLines from it.
    PrintModule::runPrint(*printRun, 60, 1);
    // Lines count from 1. The search has no end check, so the script must reach page 60, which the
    // default of 150 pages is meant to provide.
    int first = 1;
    while (printRun->PageAtLine[first] < 60)
        ++first;
    timeEach(state, [&] {
        double y = 100;
        // value() gives 0 beyond the last line, so the loop would also end if page 60 were the
        // last one.
        for (int line = first; printRun->PageAtLine.value(line) == 60; ++line, y += 18) {
            const int s = printRun->nLines[line];
            // Line starts count from 1 and mid from 0. A line starting at 1201 with the next at
            // 1262 is read as mid(1200, 61).
            PrintModule::renderLine(*printRun,
                                    printRun->gathered.text.mid(s - 1, printRun->nLines[line + 1] - s), s, y,
                                    PrintModule::getLastBreak(*printRun, s), line);
        }
        printRun->g->end();
    });
}
BENCHMARK(BM_DrawingOnePage)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_PrintingTheScriptToPdf(benchmark::State& state)
{
    ScriptJob job(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    timeEach(state, [&] {
        // Puts the gathered text back, so that a pass does not start from what the page run before
        // it left there.
        printRun->gathered = job.text;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath(QStringLiteral("script.pdf")));
        // preview() may have left printRun in preview mode at another zoom, so both are set back
        // for the printer.
        printRun->printPreview = false;
        printRun->zoomRatio = printRun->widthZoomRatio = 1.0;
        printRun->g = std::make_unique<PrinterPage>(std::move(printer));
        PrintModule::runPrint(*printRun, 0, 0);
    });
    state.counters["pages"] = printRun->Pages;
}
BENCHMARK(BM_PrintingTheScriptToPdf)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(5);

// The Script job as the print wizard starts it: the dialog's printer, the reset, the gathering, every page
// and the options stored.
void BM_ScriptJobPrintedToPdf(benchmark::State& state)
{
    ScriptJob job(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const ScopedOutputDesktop desktop;
    // Supplies a PDF printer in place of the one a dialog would give. It holds folder by
    // reference, which is sound because desktop is declared after folder and so is destroyed
    // before it.
    desktop->printerPage = [&folder]() -> std::unique_ptr<PrintPage> {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath(QStringLiteral("job.pdf")));
        return std::make_unique<PrinterPage>(std::move(printer));
    };
    printRun->printPreview = false;
    timeEach(state, [] { PrintModule::printOutline(printRun); });
    state.counters["pages"] = printRun->Pages;
}
BENCHMARK(BM_ScriptJobPrintedToPdf)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExportPageWrapScheduling(benchmark::State& state)
{
    ScriptJob script;
    ExportJob job;
    job.gathered = script.text;
    job.gathered.action = QStringLiteral("Script");
    // Drops the options that came along with the gathered text, so that only the one set next
    // applies.
    job.gathered.options = {};
    job.gathered.options.setValue(QStringLiteral("sex"), true);
    job.exportSceneNumbers = true;
    job.pageWidth = 612;
    job.pageHeight = 792;
    // Margins of 72 leave 468 by 648 of the 612 by 792 page.
    job.leftMargin = job.rightMargin = job.TopMargin = job.BottomMargin = 72;
    ExportModule::createFontArrays(job, QStringLiteral("Courier"), 12);
    timeEach(state, [&job] { ExportModule::pageWrap(job); });
    state.counters["pages"] = job.Pages;
}
BENCHMARK(BM_ExportPageWrapScheduling)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ExportPlainWrap(benchmark::State& state)
{
    ScriptJob script;
    ExportJob job;
    job.gathered = script.text;
    // Only the text is filled in; page size, margins and fonts keep the values a new ExportJob
    // has.
    timeEach(state, [&job] { ExportModule::plainWrap(job); });
}
BENCHMARK(BM_ExportPlainWrap)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_StructureKeyOf500Rows(benchmark::State& state)
{
    ScriptJob job;
    printRun->gathered.PVArray.clear();
    for (int k = 0; k < 500; ++k)
        printRun->gathered.PVArray << QStringLiteral("Section %1\t100200050").arg(k + 1);
    QTemporaryDir folder;
    std::vector<double> samples;
    for (auto _ : state) {
        // Making the printer and dropping the surface lie outside the sample but inside the
        // library's own time, so median_ms can be lower than the time it prints.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath(QStringLiteral("key.pdf")));
        printRun->printPreview = false;
        printRun->g = std::make_unique<PrinterPage>(std::move(printer));
        QElapsedTimer timer;
        timer.start();
        PrintModule::createKey(*printRun, 0, 0);
        samples.push_back(timer.nsecsElapsed() / 1e6);
        // Lets go of the printer before the next pass opens the same path and before folder is
        // deleted.
        printRun->g.reset();
    }
    report(state, samples);
}
BENCHMARK(BM_StructureKeyOf500Rows)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
