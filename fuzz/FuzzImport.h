#pragma once

// The import as the import dialog starts it, for the harnesses that import a file into the real main
// window: the file written into the harness's documents folder, the dialog's choices set in the import
// state, then the window's deferred "Import" action run.
#include "FuzzProgram.h"

#include "formats/import/ImportState.h"

namespace FuzzImport {

// The option byte that leads every import harness's input.
struct Options
{
    bool outline = false;
    bool split = false;
    // The encoding menu's choice, for plain text.
    QString encoding;

    // Bit 0 outline, bit 1 split; bits 2 and 3 choose one of the four encodings the plain-text import
    // reads.
    static Options of(std::uint8_t byte)
    {
        static const QString encodings[] = {QStringLiteral("UTF-8"), QStringLiteral("Windows Latin1"),
                                            QStringLiteral("Mac Roman"), QStringLiteral("ASCII")};
        return {(byte & 1) != 0, (byte & 2) != 0, encodings[(byte >> 2) & 3]};
    }
};

inline void run(const char* type, const Options& options, const QByteArray& file)
{
    ImportState& state = ImportState::shared();
    state.importFile = FolderItem(
        FuzzProgram::writeFile(QStringLiteral("Fuzzed.") + QString::fromLatin1(type).toLower(), file));
    state.importFileType = QLatin1String(type);
    state.importEncoding = options.encoding;
    state.importOutline = options.outline;
    state.splitImportData = options.split;
    try {
        FuzzProgram::runDeferred(QStringLiteral("Import"));
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
}

// A whole import harness: the option byte, then the file's bytes.
inline int importInput(const char* type, const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    run(type, Options::of(data[0]), fuzzInput(data + 1, size - 1));
    return 0;
}

} // namespace FuzzImport
