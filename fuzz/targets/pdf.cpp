// The PDF import's extraction alone, without the text-to-steps pass: any file is read through poppler
// into positioned runs and our line assembly into page text, or refused with one of the extraction's
// markers, without fault, whatever the page boxes and text positions hold.
// Input: one option byte (bit 0 outline), then the PDF file's bytes.
#include "FuzzProgram.h"

#include "formats/import/PdfTextExtractor.h"
#include "formats/import/WindowImportTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool outline = (data[0] & 1) != 0;
    const QString path = FuzzProgram::writeFile(QStringLiteral("Fuzzed.pdf"), fuzzInput(data + 1, size - 1));
    try {
        WindowImportTarget progress(FuzzProgram::window());
        QStringList stepTitles;
        PdfTextExtractor::GetPDFText(path, outline, progress, stepTitles);
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
