// Project files: any bytes are read or refused without fault, and a body that opens is written back
// into a file that opens with the same sections.
#include "FuzzSupport.h"

#include "project/ProjectCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ProjectCodec;
    const Version running{3, 1, 2};
    const Decoded decoded = decode(fuzzInput(data, size), running, defaultPassword);
    if (decoded.refusal != Refusal::None || decoded.legacy)
        return 0;
    const Decoded again = decode(encode(decoded.fields, running, defaultPassword), running, defaultPassword);
    FUZZ_REQUIRE(again.refusal == Refusal::None);
    FUZZ_REQUIRE(again.fields == decoded.fields);
    return 0;
}
