// The header and footer readers of the writers: any stored header text and style records have their tags
// filled as the RTF, text and HTML writers fill them, are drawn as the PDF writer draws them on a body page
// and written as the FDX writer writes them, without fault; every filled line reads to one record a
// character, and the FDX header leaves the document's root innermost again.
// Input: the header text, a NUL byte, then its style records (both UTF-8).
#include "FuzzProgram.h"

#include "output/ExportModule.h"
#include "output/FinalDraftContext.h"
#include "output/FinalDraftModule.h"
#include "output/HeaderFooterRecords.h"
#include "output/PDFModule.h"

namespace {

constexpr qsizetype longestText = 1024;

void chooseFormat(ExportJob& job, const char* format)
{
    job.gathered.options = {};
    job.gathered.options.setValue(QLatin1String(format), true);
}

void fillAsTheTextWriters(ExportJob& job, const QString& text, const QString& style)
{
    for (const char* format : {"rtf", "text", "html"}) {
        chooseFormat(job, format);
        ExportModule::setHF(job, text, style, QStringLiteral("header"));
        ExportModule::setHF(job, text, style, QStringLiteral("footer"));
        for (const auto& [filled, records] : {std::pair{&job.gathered.headerText, &job.gathered.headerStyle},
                                              {&job.gathered.footerText, &job.gathered.footerStyle}})
            FUZZ_REQUIRE(HeaderFooterRecords::read(*filled, *records).size() == filled->size() + 1);
    }
}

// The PDF writer fills the tags page by page; without a document it lays the line out and draws nothing.
void drawAsThePdfWriter(ExportJob& job, const QString& text, const QString& style)
{
    chooseFormat(job, "pdf");
    job.gathered.action = QStringLiteral("Outline");
    job.gathered.headerText = job.gathered.footerText = text;
    job.gathered.headerStyle = job.gathered.footerStyle = style;
    PdfJob run{job};
    run.Pages = 12;
    for (const int page : {1, 12}) {
        PDFModule::createHeader(run, page);
        FUZZ_REQUIRE(run.band.HFProps.size() == run.band.HFText.size() + 1);
        PDFModule::createFooter(run, page);
        FUZZ_REQUIRE(run.band.HFProps.size() == run.band.HFText.size() + 1);
    }
}

void writeAsTheFdxWriter(ExportJob& job, const QString& text, const QString& style)
{
    chooseFormat(job, "fdx");
    job.gathered.headerText = job.gathered.footerText = text;
    FDXRun run(job);
    run.xs.Open(u"FinalDraft", true);
    FinalDraftModule::setHFProps(run, text, style);
    const FinalDraftContext context;
    for (const bool header : {true, false}) {
        FinalDraftModule::createHeaderFooter(run, header, context);
        FUZZ_REQUIRE(run.xs.openElements() == 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    const qsizetype separator = input.indexOf('\0');
    if (separator < 0)
        return 0;
    const QString text = QString::fromUtf8(input.left(separator)).left(longestText);
    const QString style = QString::fromUtf8(input.mid(separator + 1));
    // One export job an input, as each export of the program makes its own.
    ExportJob job;
    fillAsTheTextWriters(job, text, style);
    drawAsThePdfWriter(job, text, style);
    writeAsTheFdxWriter(job, text, style);
    return 0;
}
