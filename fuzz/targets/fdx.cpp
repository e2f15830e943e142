// Importing a Final Draft script (FDX) into the real main window, as the import dialog starts it: any
// file is read whole by the XML reader, refused with a message when its root is not an FDX script, and
// otherwise its paragraphs, runs and settings sections become the new project, without the failure
// report; the window stays usable for the next file.
// Input: one option byte (bit 0 outline, bit 1 split into steps), then the file's bytes.
#include "FuzzImport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzImport::importInput("FDX", data, size);
}
