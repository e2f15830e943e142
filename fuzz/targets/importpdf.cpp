// Importing a PDF file into the real main window, as the import dialog starts it: any file is refused
// with a message when poppler cannot read it, it is locked or forbids copying, and otherwise its page
// text goes through the line assembly, the text-to-steps pass and the line classifier into the new
// project, without the failure report. (The extraction alone, far faster, is the pdf target's.)
// Input: one option byte (bit 0 outline, bit 1 split into steps), then the file's bytes.
#include "FuzzImport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzImport::importInput("PDF", data, size);
}
