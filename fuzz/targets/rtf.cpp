// Importing an RTF file into the real main window, as the import dialog starts it: any file is refused
// with a message when it does not begin as RTF or holds no text, and otherwise its text goes through the
// text-to-steps pass and the line classifier into the new project, without the failure report.
// Input: one option byte (bit 0 outline, bit 1 split into steps), then the file's bytes.
#include "FuzzImport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzImport::importInput("RTF", data, size);
}
