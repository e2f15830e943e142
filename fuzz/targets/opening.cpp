// Opening a project the way File > Open does, into the real main window: any body, written into a
// project file by the program's own writer, opens or is refused with a message, never with the failure
// report, and the window stays usable for the next file. (The file's container alone, whose cipher
// refuses any changed byte, is the project target's.)
// Input: the plain body, its sections joined by the section separator (UTF-8).
#include "FuzzProgram.h"

#include "project/ProjectCodec.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ProjectCodec;
    const QStringList sections = QString::fromUtf8(fuzzInput(data, size)).split(SEP);
    FuzzProgram::openFromTheMenu(FuzzProgram::writeFile(QStringLiteral("Fuzzed.slp"),
                                                        encode(sections, Version::running(), password())));
    return 0;
}
