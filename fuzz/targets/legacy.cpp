// Opening a project of the older layout the way File > Open does, into the real main window: any fields
// after the older header open or are refused with a message, never with the failure report, and the
// window stays usable for the next file. (A current project's body is the opening target's.)
// Input: the file's fields after its header, joined by the field separator (UTF-8 or Mac Roman bytes).
#include "FuzzProgram.h"

#include "project/ProjectCodec.h"

#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One pair of the file's length and its text, which an older header opens as plain fields.
    const QByteArray text = "[2][***]" + ProjectCodec::SEP.toLatin1() + fuzzInput(data, size);
    QByteArray length(4, '\0');
    qToBigEndian<qint32>(static_cast<qint32>(text.size()), length.data());
    FuzzProgram::openFromTheMenu(FuzzProgram::writeFile(QStringLiteral("Fuzzed.slp"), length + text));
    return 0;
}
