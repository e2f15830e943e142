// Importing a plain-text file into the real main window, as the import dialog starts it: any bytes, read
// in any of the four encodings the dialog offers, are refused with a message when they hold a NUL or
// nothing, and otherwise go through the text-to-steps pass and the line classifier into the new
// project, without the failure report.
// Input: one option byte (bit 0 outline, bit 1 split into steps, bits 2 and 3 the encoding: UTF-8,
// Windows Latin1, Mac Roman, ASCII), then the file's bytes.
#include "FuzzImport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzImport::importInput("TXT", data, size);
}
