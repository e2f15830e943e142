// The RTF scanner and the import's RTF text reader alone, without the text-to-steps pass: a walk over
// any source with the scanner's three readers never stands still and never passes the source's end, a
// control word's name is a view into the source and a hexadecimal escape's value a byte; and the text
// reader reads any file into trimmed text without fault.
// Input: the RTF file's bytes (read one character per byte, as the import reads them).
#include "FuzzProgram.h"

#include "formats/import/RtfTextReader.h"
#include "formats/import/WindowImportTarget.h"
#include "output/RTFModuleScanner.h"

namespace {

void readCommand(QStringView source, qsizetype& position)
{
    QStringView word;
    int parameter = 0;
    RTFModule::RtfParseCommand(source, position, word, parameter);
    FUZZ_REQUIRE(word.isEmpty() || (word.data() >= source.data() && word.end() <= source.end()));
    if (word == u"'")
        FUZZ_REQUIRE(parameter >= 0 && parameter <= 0xFF);
}

// Each step starts at a character, as a reader of the scanner does.
void scan(QStringView source)
{
    qsizetype position = 0;
    while (position < source.size()) {
        const qsizetype before = position;
        const QChar c = source[position];
        if (c == u'\\') {
            ++position;
            readCommand(source, position);
        } else if (c == u'{') {
            ++position;
            RTFModule::RtfIgnoreGroup(source, position);
        } else if (c == u'}') {
            ++position;
        } else {
            RTFModule::RtfParseLabel(source, position);
        }
        FUZZ_REQUIRE(position > before && position <= source.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzInput(data, size);
    scan(QString::fromLatin1(bytes));
    try {
        WindowImportTarget progress(FuzzProgram::window());
        const QString text = RtfTextReader::GetRTFText(bytes, progress);
        FUZZ_REQUIRE(text == text.trimmed());
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
