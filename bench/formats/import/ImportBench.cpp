#include "ImportBenchWindow.h"
#include "ScriptFixture.h"
#include "output/PDFModule.h"
#include "output/ScriptPdfRun.h"

#include "app/CanvasFieldGlobals.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ScriptLineClassifier.h"
#include "editor/ScriptLineContext.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportParser.h"
#include "formats/import/ImportState.h"
#include "formats/import/ImportTarget.h"
#include "formats/import/PdfTextExtractor.h"
#include "formats/import/RtfTextReader.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/SpecialFolder.h"
#include "platform/TextLimit.h"
#include "platform/WindowTimer.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <hpdf.h>

#include <functional>
#include <optional>

#include <benchmark/benchmark.h>

namespace {

// The rows of an import kept in memory, with no window behind them.
class RowsTarget : public ImportTarget
{
public:
    int alignment(int) override { return 0; }
    int spaceBefore(int) override { return 1; }
    int lineSpacing(int) override { return 0; }
    QString newCharacterKey() override { return QStringLiteral("KEY%1").arg(++keys); }
    void addCharacterRow(const QString&, const QString&, const QString&) override {}
    int stepCount() override { return rows; }
    void addStepRow(const QString&) override { ++rows; }
    void setStepCell(int, int, const QString&) override {}
    void beginProgress(int maximum) override { pages = maximum; }
    void advanceProgress() override {}
    void endProgress() override {}

    int rows = 0;
    int keys = 0;
    // The units the last progress began with: a PDF's pages.
    int pages = 0;
};

struct LaidOut
{
    QString text;
    int indent;
    int width;
};

// The element of a paragraph of the shared fixture, which writes its scenes from a few fixed forms.
LaidOut layoutOf(const QString& paragraph, bool afterCue)
{
    if (paragraph.startsWith(QLatin1String("INT. ")))
        return {paragraph, 0, 60};
    if (paragraph == QLatin1String("ANNA") || paragraph == QLatin1String("MR. SMITH"))
        return {paragraph, 22, 38};
    if (paragraph.startsWith(u'('))
        return {paragraph, 16, 25};
    if (paragraph == QLatin1String("CUT TO:"))
        return {paragraph, 45, 15};
    return afterCue ? LaidOut{paragraph, 10, 35} : LaidOut{paragraph, 0, 60};
}

QStringList wrapped(const LaidOut& paragraph)
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.text.split(u' ')) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > paragraph.width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    for (QString& l : lines)
        l.prepend(QString(paragraph.indent, u' '));
    return lines;
}

// The 150-page fixture as a printed screenplay saved as text: indented elements, wrapped lines, blank
// lines between paragraphs (none between a cue and its speech) and a page number every 55 lines.
const QStringList& screenplayLines()
{
    static const QStringList lines = [] {
        QStringList result;
        bool afterCue = false;
        int page = 1;
        for (const QString& paragraph : ScriptFixture::longScript().text.split(QChar(13))) {
            const LaidOut laid = layoutOf(paragraph, afterCue);
            const bool speech = afterCue;
            afterCue = laid.indent == 22 || laid.indent == 16;
            if (!speech)
                result << QString();
            for (const QString& line : wrapped(laid)) {
                result << line;
                if (result.size() % 55 == 0)
                    result << QString(70, u' ') + QString::number(++page) + QLatin1Char('.') << QString();
            }
        }
        return result;
    }();
    return lines;
}

void prepareImport(bool outline, bool split)
{
    ImportModule::installClassifier();
    CanvasFieldGlobals::resetAC();
    ImportState& state = ImportState::shared();
    state.importOutline = outline;
    state.splitImportData = split;
    state.importCharacters = true;
}

void reportMedian(benchmark::State& state, std::vector<double>& samples)
{
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
}

void BM_ParseDataScriptWithSplitting(benchmark::State& state)
{
    const QString text = screenplayLines().join(QChar(13));
    state.counters["lines"] = static_cast<double>(screenplayLines().size());
    std::vector<double> samples;
    for (auto _ : state) {
        prepareImport(false, true);
        Methods::charDict.Clear();
        Methods::newCharDict.Clear();
        RowsTarget target;
        QElapsedTimer clock;
        clock.start();
        ImportParser(ImportState::shared(), ScriptLineContext::shared(), target).parseData(text);
        samples.push_back(ScriptFixture::elapsedMs(clock));
        benchmark::DoNotOptimize(target.rows);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_ParseDataScriptWithSplitting)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GetElementOnAHundredThousandLines(benchmark::State& state)
{
    prepareImport(false, true);
    QStringList lines;
    for (const QString& line : screenplayLines())
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    const ScriptLineClassifier& classifier = ScriptLineClassifier::current();
    ScriptLineContext& context = ScriptLineContext::shared();
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        int sum = 0;
        for (int i = 0; i < 100000; ++i) {
            context.lastElement = classifier.getElement(lines.at(i % lines.size()), context);
            sum += context.lastElement;
        }
        samples.push_back(ScriptFixture::elapsedMs(clock));
        benchmark::DoNotOptimize(sum);
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_GetElementOnAHundredThousandLines)->Unit(benchmark::kMillisecond)->Iterations(10);

QByteArray twoMegabyteRtf()
{
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Courier;}}\n");
    while (rtf.size() < 2 * 1024 * 1024) {
        for (const QString& paragraph : ScriptFixture::longScript().text.split(QChar(13))) {
            rtf += "\\pard\\plain\\f0\\fs24 ";
            if (paragraph.startsWith(QLatin1String("INT. ")))
                rtf += "{\\caps ";
            rtf += paragraph.toLatin1();
            rtf += paragraph.startsWith(QLatin1String("INT. ")) ? "}\\par\n" : " caf\\'e9 \\u321?\\par\n";
        }
    }
    return rtf + "}";
}

void BM_GetRTFTextOfTwoMegabytes(benchmark::State& state)
{
    const QByteArray rtf = twoMegabyteRtf();
    RowsTarget progress;
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(RtfTextReader::GetRTFText(rtf, progress));
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_GetRTFTextOfTwoMegabytes)->Unit(benchmark::kMillisecond)->Iterations(10);

// 120 pages of the laid-out screenplay in Courier 12, 12 units a line.
QString writeLongPdf()
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + QStringLiteral("/Long.pdf");
    HPDF_Doc document = HPDF_New(nullptr, nullptr);
    HPDF_Font courier = HPDF_GetFont(document, "Courier", nullptr);
    const QStringList& lines = screenplayLines();
    for (int page = 0; page < 120; ++page) {
        HPDF_Page sheet = HPDF_AddPage(document);
        HPDF_Page_SetWidth(sheet, 612);
        HPDF_Page_SetHeight(sheet, 792);
        HPDF_Page_BeginText(sheet);
        HPDF_Page_SetFontAndSize(sheet, courier, 12);
        for (int row = 0; row < 55; ++row) {
            const QString line = lines.at((page * 55 + row) % lines.size());
            const qsizetype indent = line.size() - QStringView(line).trimmed().size();
            HPDF_Page_TextOut(sheet, static_cast<HPDF_REAL>(108 + 7.2 * static_cast<double>(indent)),
                              static_cast<HPDF_REAL>(720 - 12 * row), line.trimmed().toLatin1().constData());
        }
        HPDF_Page_EndText(sheet);
    }
    HPDF_SaveToFile(document, QFile::encodeName(path).constData());
    HPDF_Free(document);
    return path;
}

void BM_GetPDFTextOfAHundredAndTwentyPages(benchmark::State& state)
{
    const QString path = writeLongPdf();
    RowsTarget progress;
    QStringList stepTitles;
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(PdfTextExtractor::GetPDFText(path, false, progress, stepTitles));
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    reportMedian(state, samples);
}
BENCHMARK(BM_GetPDFTextOfAHundredAndTwentyPages)->Unit(benchmark::kMillisecond)->Iterations(5);

// Our own Script PDF of the long script, 190 pages with its scene numbers, marks and header, copied to
// the temporary folder; its path.
QString writeOurOwnPdf()
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + QStringLiteral("/Ours.pdf");
    const ScriptPdfRun run(111);
    PdfJob pdf{GatheredOutline::exportRun};
    QFile::remove(path);
    if (!PDFModule::buildPDF(pdf) || !QFile::copy(GatheredOutline::exportRun.ExportFile.AbsolutePath(), path))
        return {};
    return path;
}

// The time poppler's own text pass takes over the whole file, words with their boxes, in milliseconds;
// none when pdftotext is missing or fails.
std::optional<double> pdftotextMs(const QString& path)
{
    QProcess pdftotext;
    pdftotext.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0)
        return std::nullopt;
    return ScriptFixture::elapsedMs(clock);
}

// timedRun (a pass of ours over the file, its time in milliseconds) beside pdftotext -bbox-layout over the
// same file in the same run.
void runBesidePdftotext(benchmark::State& state, const QString& path, const std::function<double()>& timedRun)
{
    std::vector<double> ours;
    std::vector<double> poppler;
    for (auto _ : state) {
        ours.push_back(timedRun());
        state.PauseTiming();
        const std::optional<double> popplerMs = pdftotextMs(path);
        state.ResumeTiming();
        if (!popplerMs) {
            state.SkipWithError("pdftotext -bbox-layout failed");
            return;
        }
        poppler.push_back(*popplerMs);
    }
    reportMedian(state, ours);
    state.counters["pdftotext_ms"] = ScriptFixture::percentile(poppler, 0.5);
    state.counters["ratio"] = ScriptFixture::percentile(ours, 0.5) / ScriptFixture::percentile(poppler, 0.5);
}

// The PDF import's text pass over the file, beside pdftotext -bbox-layout over it in the same run; the
// length of the text the import gave.
qsizetype measureBesidePdftotext(benchmark::State& state, const QString& path, RowsTarget& progress)
{
    QStringList stepTitles;
    qsizetype characters = 0;
    runBesidePdftotext(state, path, [&] {
        QElapsedTimer clock;
        clock.start();
        characters = PdfTextExtractor::GetPDFText(path, false, progress, stepTitles).size();
        return ScriptFixture::elapsedMs(clock);
    });
    return characters;
}

// The PDF import's text pass over our own 190-page Script PDF, beside pdftotext -bbox-layout over the same
// file in the same run (target: within 1.1 times its time). Measured alone in a fresh process
// (--benchmark_filter=BM_GetPDFTextOfOurOwnScript), so that no earlier row has warmed poppler's caches.
void BM_GetPDFTextOfOurOwnScript(benchmark::State& state)
{
    const QString path = writeOurOwnPdf();
    if (path.isEmpty()) {
        state.SkipWithError("the PDF export failed");
        return;
    }
    RowsTarget progress;
    const qsizetype characters = measureBesidePdftotext(state, path, progress);
    state.counters["pages"] = progress.pages;
    state.counters["characters"] = static_cast<double>(characters);
    state.SetLabel("target ratio <= 1.1");
}
BENCHMARK(BM_GetPDFTextOfOurOwnScript)->Unit(benchmark::kMillisecond)->Iterations(5);

// Pages of lines of words in Courier at the size given, the lines a size and a half apart from the top;
// its path in the temporary folder.
QString writeWordsPdf(const QString& name, int pages, int lines, int wordsPerLine, double size)
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + u'/' + name;
    HPDF_Doc document = HPDF_New(nullptr, nullptr);
    HPDF_Font courier = HPDF_GetFont(document, "Courier", nullptr);
    QStringList words;
    for (int k = 0; k < wordsPerLine; ++k)
        words << QStringLiteral("go");
    const QByteArray line = words.join(u' ').toLatin1();
    for (int page = 0; page < pages; ++page) {
        HPDF_Page sheet = HPDF_AddPage(document);
        HPDF_Page_SetWidth(sheet, 612);
        HPDF_Page_SetHeight(sheet, 792);
        HPDF_Page_BeginText(sheet);
        HPDF_Page_SetFontAndSize(sheet, courier, static_cast<HPDF_REAL>(size));
        for (int row = 0; row < lines; ++row)
            HPDF_Page_TextOut(sheet, 36, static_cast<HPDF_REAL>(770 - 1.5 * size * row), line.constData());
        HPDF_Page_EndText(sheet);
    }
    HPDF_SaveToFile(document, QFile::encodeName(path).constData());
    HPDF_Free(document);
    return path;
}

// Each page costs the import its own words alone, however long the document.
void BM_GetPDFTextOfTwentyThousandPagesOfOneWord(benchmark::State& state)
{
    RowsTarget progress;
    measureBesidePdftotext(state, writeWordsPdf(QStringLiteral("Pages.pdf"), 20'000, 1, 1, 12), progress);
    state.SetLabel("target ratio <= 2");
}
BENCHMARK(BM_GetPDFTextOfTwentyThousandPagesOfOneWord)->Unit(benchmark::kMillisecond)->Iterations(1);

// 250 lines of 80 words in Courier at 2 points: the words of one page are grouped in n log n.
void BM_GetPDFTextOfTwentyThousandWordsOnOnePage(benchmark::State& state)
{
    RowsTarget progress;
    measureBesidePdftotext(state, writeWordsPdf(QStringLiteral("Words.pdf"), 1, 250, 80, 2), progress);
    state.SetLabel("target < 2000 ms");
}
BENCHMARK(BM_GetPDFTextOfTwentyThousandWordsOnOnePage)->Unit(benchmark::kMillisecond)->Iterations(1);

// One page 200,000 units tall of 20,000 lines 10 units apart, each a word of capitals ("WORD17"), written
// by hand since libharu refuses a page that tall; its path in the temporary folder.
QString writeTallWordsPdf()
{
    QByteArray content = "BT /F1 12 Tf\n";
    for (int k = 0; k < 20'000; ++k)
        content += "1 0 0 1 36 " + QByteArray::number(199'990 - 10 * k) + " Tm (WORD" +
                   QByteArray::number(k) + ") Tj\n";
    content += "ET";
    const QByteArrayList objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [ 3 0 R ] /Count 1 >>",
        "<< /Type /Page /MediaBox [ 0 0 612 200000 ] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> "
        "/Parent 2 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /BaseFont /Courier /Subtype /Type1 /Encoding /WinAnsiEncoding >>"};
    QByteArray pdf = "%PDF-1.3\n";
    QByteArray table = "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype k = 0; k < objects.size(); ++k) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(k + 1) + " 0 obj\n" + objects.at(k) + "\nendobj\n";
    }
    const QByteArray tableAt = QByteArray::number(pdf.size());
    pdf += table + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + tableAt + "\n%%EOF\n";
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + QStringLiteral("/Tall.pdf");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    return path;
}

// File > Import of that page split into steps, with the window behind it: every word a cue, its name
// looked up by each line after it, beside pdftotext -bbox-layout, whose own grouping of the page's words
// takes more than linear time.
void BM_ImportOfOnePageOfTwentyThousandTallWords(benchmark::State& state)
{
    const QString path = writeTallWordsPdf();
    OutlineWindow& window = importWindow();
    runBesidePdftotext(state, path, [&] { return timedImport(window, path, QStringLiteral("PDF")); });
    state.counters["steps"] = window.OutlineList->ListCount();
    state.SetLabel("target ratio <= 2");
    closeWindow();
    QFile::remove(path);
}
BENCHMARK(BM_ImportOfOnePageOfTwentyThousandTallWords)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WholePlainTextImportWithTheWindow(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + QStringLiteral("/Pilot.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(screenplayLines().join(QLatin1Char('\n')).toUtf8());
    file.close();
    std::vector<double> samples;
    for (auto _ : state)
        samples.push_back(timedImport(window, path, QStringLiteral("TXT"), QStringLiteral("UTF-8")));
    state.counters["steps"] = Methods::Steps;
    reportMedian(state, samples);
    closeWindow();
}
BENCHMARK(BM_WholePlainTextImportWithTheWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr int fourMegabytes = 4 << 20;

// A plain-text file of that text in the temporary folder, its path.
QString writtenTextFile(const QString& name, const QByteArray& text)
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + u'/' + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// File > Import of a plain-text file of one 4 MB paragraph, laid out in the script field with smart breaks.
void BM_PlainTextImportOfOneLongParagraph(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    const QString path =
        writtenTextFile(QStringLiteral("Paragraph.txt"), ScriptFixture::oneParagraph(fourMegabytes).toUtf8());
    std::vector<double> samples;
    for (auto _ : state)
        samples.push_back(timedImport(window, path, QStringLiteral("TXT"), QStringLiteral("UTF-8")));
    reportMedian(state, samples);
    state.counters["pages"] = window.scriptPage().ScriptField->Pages;
    state.SetLabel("4 MB paragraph, target a few seconds");
    closeWindow();
    QFile::remove(path);
}
BENCHMARK(BM_PlainTextImportOfOneLongParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 4 MB paragraph pasted at the end of an imported script's field, through Edit > Paste.
void BM_PasteOfOneLongParagraph(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    const QString path =
        writtenTextFile(QStringLiteral("Short.txt"), QByteArrayLiteral("INT. BARN - NIGHT\n\nRain.\n"));
    CanvasField& script = *window.scriptPage().ScriptField;
    QApplication::clipboard()->setText(ScriptFixture::oneParagraph(fourMegabytes));
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        timedImport(window, path, QStringLiteral("TXT"), QStringLiteral("UTF-8"));
        script.updateCharPos(script.textLength(), false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        script.Paste();
        samples.push_back(ScriptFixture::elapsedMs(clock));
    }
    reportMedian(state, samples);
    state.counters["pages"] = script.Pages;
    state.SetLabel("4 MB paragraph, target a few seconds");
    closeWindow();
    QFile::remove(path);
}
BENCHMARK(BM_PasteOfOneLongParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

// Letters typed in the middle of an imported 4 MB paragraph, each key timed through its handling.
void BM_KeyInOneLongParagraph(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    const QString path =
        writtenTextFile(QStringLiteral("Paragraph.txt"), ScriptFixture::oneParagraph(fourMegabytes).toUtf8());
    timedImport(window, path, QStringLiteral("TXT"), QStringLiteral("UTF-8"));
    CanvasField& script = *window.scriptPage().ScriptField;
    script.updateCharPos(script.textLength() / 2, false);
    std::vector<double> samples;
    for (auto _ : state) {
        for (int k = 0; k < 20; ++k) {
            QElapsedTimer clock;
            clock.start();
            script.input().Event_KeyDown(k % 5 == 4 ? QStringLiteral(" ") : QStringLiteral("e"));
            samples.push_back(ScriptFixture::elapsedMs(clock));
        }
    }
    reportMedian(state, samples);
    state.counters["p99_ms"] = ScriptFixture::percentile(samples, 0.99);
    state.SetLabel("4 MB paragraph, target < 30 ms a key");
    closeWindow();
    QFile::remove(path);
}
BENCHMARK(BM_KeyInOneLongParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

// One of the kernel's memory figures of this process ("VmHWM", "VmRSS"), in megabytes.
double memoryMB(const char* figure)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QLatin1String(figure) + QStringLiteral(":\\s*(\\d+) kB"));
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024;
}

// Lets the process's peak start again from what it holds now.
void resetMemoryPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// The laid-out screenplay repeated up to the most text an import takes, many short paragraphs long.
QByteArray textAtTheLimit()
{
    const QByteArray screenplay = screenplayLines().join(QLatin1Char('\n')).toUtf8() + '\n';
    QByteArray text = screenplay.repeated(TextLimit::mostCharacters / screenplay.size() + 1);
    text.truncate(TextLimit::mostCharacters);
    return text;
}

// File > Import of the file at every iteration, with its median time and the memory the import took at
// its peak above what the process held before it.
void measureImports(benchmark::State& state, OutlineWindow& window, const QString& path, const QString& type)
{
    std::vector<double> samples;
    double peakMB = 0;
    for (auto _ : state) {
        resetMemoryPeak();
        const double before = memoryMB("VmRSS");
        samples.push_back(timedImport(window, path, type, QStringLiteral("UTF-8")));
        peakMB = std::max(peakMB, memoryMB("VmHWM") - before);
    }
    reportMedian(state, samples);
    state.counters["peak_MB"] = peakMB;
}

// File > Import of a plain-text script exactly at the limit, with the memory the import took at its peak
// above what the process held before it.
void BM_PlainTextImportAtTheLimit(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    QStringList told;
    MsgWindow::setModalRunner([&told](MsgWindow& box) {
        told << box.ExplanationText->text();
        box.Button1->click();
    });
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Temporary) + QStringLiteral("/Limit.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(textAtTheLimit());
    file.close();
    measureImports(state, window, path, QStringLiteral("TXT"));
    state.counters["steps"] = Methods::Steps;
    state.counters["refusals"] = static_cast<double>(told.size());
    state.SetLabel("20,000,000 characters, target peak < 1 GB");
    closeWindow();
    QFile::remove(path);
}
BENCHMARK(BM_PlainTextImportAtTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

// A file of some size for the import, made of a head, a body repeated and a tail.
struct HugeFile
{
    const char* type;
    const char* name;
    QByteArray head;
    QByteArray body;
    QByteArray tail;
};

// The file of about that many bytes in the temporary folder, its path; written a piece at a time, so that
// making it holds no more of it than one piece.
QString writtenHugeFile(const HugeFile& kind, qint64 size)
{
    const QString path =
        SpecialFolder::path(SpecialFolder::Kind::Temporary) + u'/' + QLatin1String(kind.name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(kind.head);
    const QByteArray piece = kind.body.repeated(fourMegabytes / kind.body.size());
    while (file.size() + piece.size() < size)
        file.write(piece);
    file.write(kind.tail);
    return path;
}

// File > Import of the file, each message it tells answered at once; with the memory the import took at
// its peak above what the process held before it, and the imported project kept under the file's name.
QStringList measureHugeImport(benchmark::State& state, const HugeFile& kind, qint64 size)
{
    OutlineWindow& window = importWindow();
    QStringList told;
    MsgWindow::setModalRunner([&told](MsgWindow& box) {
        told << box.ExplanationText->text();
        box.Button1->click();
    });
    const QString path = writtenHugeFile(kind, size);
    measureImports(state, window, path, QLatin1String(kind.type));
    state.counters["steps"] = Methods::Steps;
    keepProject(window, QLatin1String(kind.name) + QStringLiteral(".slp"));
    closeWindow();
    QFile::remove(path);
    return told;
}

// File > Import of a file of 300 MB, of each kind the import reads, refused for its length.
void BM_RefusalOfA300MBFile(benchmark::State& state)
{
    const HugeFile kinds[] = {
        {"TXT", "Huge.txt", {}, "John walks in and sits down at the table by the window.\n", {}},
        {"RTF", "Huge.rtf", "{\\rtf1\\ansi ", "\\pard John walks in and sits down.\\par\n", "}"},
        {"FDX", "Huge.fdx", "<FinalDraft DocumentType=\"Script\"><Content>\n",
         "<Paragraph Type=\"Action\"><Text>John walks in and sits down.</Text></Paragraph>\n",
         "</Content></FinalDraft>\n"},
    };
    const HugeFile& kind = kinds[state.range(0)];
    const QStringList told = measureHugeImport(state, kind, 300LL << 20);
    state.counters["refusals"] = static_cast<double>(
        told.filter(QStringLiteral("This file holds more text than Storyloom can open")).size());
    state.SetLabel(QStringLiteral("%1 of 300 MB refused, target peak < 200 MB")
                       .arg(QLatin1String(kind.type))
                       .toStdString());
}
BENCHMARK(BM_RefusalOfA300MBFile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// File > Import of a file of 100 MB and little text: an RTF whose bulk is one picture, embedded as word
// processors write it, comes in; an FDX of empty paragraphs is refused as holding nothing to import; and an
// RTF whose text is followed by groups opened and never closed comes in.
void BM_ImportOfA100MBFileOfLittleText(benchmark::State& state)
{
    const HugeFile kinds[] = {
        {"RTF", "Picture.rtf",
         "{\\rtf1\\ansi\\ansicpg1252 INT. HOUSE - DAY\\par John waits.\\par"
         "{\\*\\shppict{\\pict\\pngblip\\picw640\\pich480\n",
         "89504e470d0a1a0a0000000d4948445200000280000001e00806000000e8d2ab5c\n", "}}}"},
        {"FDX", "Empty.fdx", "<FinalDraft DocumentType=\"Script\"><Content>\n",
         "<Paragraph Type=\"Action\"><Text></Text></Paragraph>\n", "</Content></FinalDraft>\n"},
        {"RTF", "Nested.rtf", "{\\rtf1\\ansi\\ansicpg1252 INT. HOUSE - DAY\\par John waits.\\par",
         QByteArray(63, '{') + '\n', "}"},
    };
    const HugeFile& kind = kinds[state.range(0)];
    const QStringList told = measureHugeImport(state, kind, 100LL << 20);
    state.counters["refusals"] = static_cast<double>(told.size());
    state.SetLabel(
        QStringLiteral("%1 of 100 MB, %2, target peak < 200 MB")
            .arg(QLatin1String(kind.type), told.isEmpty() ? QStringLiteral("imported") : told.first())
            .toStdString());
}
BENCHMARK(BM_ImportOfA100MBFileOfLittleText)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// The start of a short FDX script: a scene heading and a line of action.
QByteArray fdxScriptHead()
{
    return "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"1\"><Content>\n"
           "<Paragraph Type=\"Scene Heading\"><Text>INT. HOUSE - DAY</Text></Paragraph>\n"
           "<Paragraph Type=\"Action\"><Text>John waits.</Text></Paragraph>\n";
}

// That script followed by empty paragraphs.
HugeFile emptyFdxParagraphs()
{
    return {"FDX", "Paragraphs.fdx", fdxScriptHead(), "<Paragraph Type=\"Action\"><Text></Text></Paragraph>\n",
            "</Content></FinalDraft>\n"};
}

// File > Import of an FDX whose bulk is what the import never keeps or keeps little of: 100 MB of empty
// paragraphs after one paragraph of text, a comment of 280 MB before a short script, and 100 MB of
// paragraphs of one word each. Each is measured alone in a fresh process
// (--benchmark_filter=BM_FdxImportOfAFileOfLittleText/0), since memory an earlier row freed still counts in
// the process's peak.
void BM_FdxImportOfAFileOfLittleText(benchmark::State& state)
{
    const QByteArray script = fdxScriptHead();
    const HugeFile kinds[] = {
        emptyFdxParagraphs(),
        {"FDX", "Comment.fdx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- ",
         "A note that no reader of the script ever sees.\n", " -->\n" + script + "</Content></FinalDraft>\n"},
        {"FDX", "Words.fdx", script, "<Paragraph Type=\"Action\"><Text>Waits.</Text></Paragraph>\n",
         "</Content></FinalDraft>\n"},
    };
    const qint64 sizes[] = {100LL << 20, 280LL << 20, 100LL << 20};
    const char* targets[] = {"250 MB and 8 s", "400 MB", "250 MB and 8 s"};
    const int row = static_cast<int>(state.range(0));
    const QStringList told = measureHugeImport(state, kinds[row], sizes[row]);
    state.counters["refusals"] = static_cast<double>(told.size());
    state.SetLabel(
        QStringLiteral("%1 MB, %2, target peak < %3")
            .arg(sizes[row] >> 20)
            .arg(told.isEmpty() ? QStringLiteral("imported") : told.first(), QLatin1String(targets[row]))
            .toStdString());
}
BENCHMARK(BM_FdxImportOfAFileOfLittleText)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// Notes the paints of a widget from its making on.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget& widget) : mWidget(widget) { widget.installEventFilter(this); }
    ~PaintWatch() override { mWidget.removeEventFilter(this); }

    bool painted() const { return mPainted; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPainted = mPainted || event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget& mWidget;
    bool mPainted = false;
};

// Runs the events until done() holds; false when it did not within a minute.
bool runEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60'000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// Runs what post posts (a menu command's or a dialog's deferred action), running the events until the
// action has run and the widget has been drawn since; false when that did not happen within a minute.
bool runPosted(OutlineWindow& window, QWidget& drawn, const std::function<void()>& post)
{
    const PaintWatch watch(drawn);
    post();
    const WindowTimer& timer = *window.deferredActions().GlitchTimer;
    return runEventsUntil([&] { return timer.mode() == WindowTimer::Mode::Off && watch.painted(); });
}

// Empty paragraphs with the script after them: a scene heading and a line of action.
HugeFile emptyFdxParagraphsBeforeAScene()
{
    const QByteArray script = fdxScriptHead();
    const qsizetype content = script.indexOf("<Paragraph");
    return {"FDX", "ParagraphsBeforeAScene.fdx", script.left(content),
            "<Paragraph Type=\"Action\"><Text></Text></Paragraph>\n",
            script.mid(content) + "</Content></FinalDraft>\n"};
}

// File > Import of the FDX of 100 MB of empty paragraphs into the main window as the menu runs it: the
// window shown at its size on the script page, the import dialog's choices handed over and its deferred
// action posted, and the events run until the import has ended and the script is drawn, then the outline
// page shown, which hands the script back to its step; with the memory the whole run took at its peak
// above what the process held before it. The empty paragraphs run to the file's end (0) or a scene
// follows them (1). Each is measured alone in a fresh process
// (--benchmark_filter=BM_FdxImportOfEmptyParagraphsThroughTheWindow/0).
void BM_FdxImportOfEmptyParagraphsThroughTheWindow(benchmark::State& state)
{
    OutlineWindow& window = importWindow();
    window.setGeometry(40, 40, 1200, 900);
    window.show();
    window.TabsPanel->setCurrentIndex(OutlinePages::script);
    QWidget& script = *window.scriptPage().ScriptField;
    if (const PaintWatch shown(script); !runEventsUntil([&] { return shown.painted(); }))
        state.SkipWithError("the script page was never drawn");
    const HugeFile kinds[] = {emptyFdxParagraphs(), emptyFdxParagraphsBeforeAScene()};
    const HugeFile& kind = kinds[state.range(0)];
    const QString path = writtenHugeFile(kind, 100LL << 20);
    double peakMB = 0;
    for (auto _ : state) {
        resetMemoryPeak();
        const double before = memoryMB("VmRSS");
        QElapsedTimer clock;
        clock.start();
        // What the import dialog hands over for a new script split into steps.
        ImportState& import = ImportState::shared();
        import.importFile = FolderItem(path);
        import.importFileType = QStringLiteral("FDX");
        import.importEncoding = QStringLiteral("UTF-8");
        import.importOutline = false;
        import.splitImportData = true;
        import.importCharacters = true;
        if (!runPosted(window, script, [&] { window.runGlitchTimer(QStringLiteral("Import")); }))
            state.SkipWithError("the script was not drawn after the import");
        state.counters["ms"] = ScriptFixture::elapsedMs(clock);
        window.TabsPanel->setCurrentIndex(OutlinePages::outline);
        peakMB = memoryMB("VmHWM") - before;
    }
    state.counters["peak_MB"] = peakMB;
    state.counters["steps"] = Methods::Steps;
    state.counters["characters"] = window.scriptPage().ScriptField->textLength();
    state.SetLabel("100 MB, target peak < 250 MB");
    keepProject(window, QLatin1String(kind.name) + QStringLiteral(".slp"));
    closeWindow();
    QFile::remove(path);
}
BENCHMARK(BM_FdxImportOfEmptyParagraphsThroughTheWindow)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
