// Opening a project file the way File > Open does, into the real main window: any bytes are opened or
// refused with a message, never with the failure report, and the window stays usable for the next file.
#include "FuzzProgram.h"

#include "platform/FolderItem.h"
#include "project/MethodsReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = FuzzProgram::writeFile(QStringLiteral("Fuzzed.slp"), fuzzInput(data, size));
    try {
        Methods::OpenOutline(FolderItem(path), QStringLiteral("Menu"));
        FuzzProgram::settle();
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
