// The plain-text import's reading alone, without the window's rebuild around it: any bytes decode in
// each of the four encodings the import dialog offers, and any text without a NUL goes through the
// text-to-steps pass with the installed line classifier into step rows, without fault. A text the import
// would refuse as holding no step gives no row with a title or a text, and any other text gives one.
// Input: one option byte (bit 0 outline, bit 1 split into steps, bit 4 import characters), then the
// file's bytes.
#include "FuzzImport.h"

#include "editor/ScriptLineContext.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportParser.h"
#include "formats/import/ImportReset.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlineWindow.h"
#include "project/MethodsProjectRecords.h"
#include "undo/UndoableListbox.h"

#include <cstdlib>

namespace {

// A title, a content or a script that is not empty.
bool holdsWrittenStep(const OutlineWindow& window)
{
    const UndoableListbox& steps = *window.OutlineList;
    for (int row = 0; row < steps.ListCount(); ++row)
        for (const int column : {1, 3, 6})
            if (!steps.Cell(row, column).isEmpty())
                return true;
    return false;
}

} // namespace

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
            ImportParser parser(state, ScriptLineContext::shared(), target);
            const bool holdsText = parser.holdsText(text);
            ImportReset::resetForImport(window);
            parser.parseData(text);
            if (holdsText != holdsWrittenStep(window))
                std::abort();
        }
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
