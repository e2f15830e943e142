// The XML reader the FDX import parses a file with: any bytes are read without fault, the check alone
// answers as the reading does, a document read has its root element among the document's children, and
// every node's child count is the number of children its walk meets, each naming it as its parent.
// Input: the document's bytes.
#include "FuzzSupport.h"

#include "platform/XmlDocument.h"

namespace {

// The nodes under the parent, each checked on the way.
int walk(const XmlNode& parent)
{
    int nodes = 0;
    int children = 0;
    for (const XmlNode* child = parent.firstChild(); child; child = child->nextSibling()) {
        FUZZ_REQUIRE(child->parent() == &parent);
        ++children;
        nodes += 1 + walk(*child);
    }
    FUZZ_REQUIRE(children == parent.childCount());
    return nodes;
}

bool holdsRoot(const XmlDocument& document)
{
    for (const XmlNode* node = document.firstChild(); node; node = node->nextSibling()) {
        if (node == document.documentElement())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzInput(data, size);
    XmlDocument document;
    const bool read = document.setContent(bytes);
    FUZZ_REQUIRE(read == XmlDocument::isWellFormed(bytes));
    if (!read) {
        FUZZ_REQUIRE(document.documentElement() == nullptr && document.childCount() == 0);
        return 0;
    }
    FUZZ_REQUIRE(document.documentElement() != nullptr && document.documentElement()->isElement());
    FUZZ_REQUIRE(holdsRoot(document));
    int children = 0;
    for (const XmlNode* node = document.firstChild(); node; node = node->nextSibling()) {
        ++children;
        walk(*node);
    }
    FUZZ_REQUIRE(children == document.childCount());
    return 0;
}
