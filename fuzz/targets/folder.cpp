// Saved folder locations: any record is read without fault, and the record of the item it names finds
// that item again.
#include "FuzzSupport.h"

#include "platform/FolderItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FolderItem item = FolderItem::fromSaveInfo(QString::fromUtf8(fuzzInput(data, size)));
    if (!item.isNull())
        FUZZ_REQUIRE(FolderItem::fromSaveInfo(item.SaveInfo()) == item);
    return 0;
}
