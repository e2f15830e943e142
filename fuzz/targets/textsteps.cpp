// The plain-text import's reading alone, without the window's rebuild around it: any bytes decode in
// each of the four encodings the import dialog offers, and any text without a NUL goes through the
// text-to-steps pass with the installed line classifier into step rows, without fault.
// Input: one option byte (bit 0 outline, bit 1 split into steps, bit 4 import characters), then the
// file's bytes.
#include "FuzzImport.h"

#include "project/MethodsProjectRecords.h"
#include "editor/ScriptLineContext.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportParser.h"
#include "formats/import/ImportReset.h"
#include "formats/import/WindowImportTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    ImportState& state = ImportState::shared();
    state.importFileType = QStringLiteral("TXT");
    state.emptyCharData = Methods::getEmptyCharacterData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzzInput(data + 1, size - 1);
    ImportState& state = ImportState::shared();
    state.importOutline = (data[0] & 1) != 0;
    state.splitImportData = (data[0] & 2) != 0;
    state.importCharacters = (data[0] & 16) != 0;
    try {
        OutlineWindow& window = FuzzProgram::window();
        for (int encoding = 0; encoding < 4; ++encoding) {
            const QString text =
                ImportModule::decodePlainText(bytes, FuzzImport::Options::of(encoding << 2).encoding);
            if (text.isEmpty() || text.contains(QChar(0)))
                continue;
            WindowImportTarget target(window);
            ImportReset::resetForImport(window);
            ImportParser(state, ScriptLineContext::shared(), target).parseData(text);
        }
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
