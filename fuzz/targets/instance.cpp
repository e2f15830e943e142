// The single-instance message: any line a second copy could send is read without fault, and the message
// sent for the path it names names that path again.
#include "FuzzSupport.h"

#include "app/SingleInstance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray line = fuzzInput(data, size);
    // The socket hands over one line, up to and including its line end.
    if (const qsizetype end = line.indexOf('\n'); end >= 0)
        line.truncate(end + 1);
    const QString path = SingleInstance::pathInMessage(line);
    if (!path.isEmpty())
        FUZZ_REQUIRE(SingleInstance::pathInMessage(SingleInstance::message(path)) == path);
    return 0;
}
