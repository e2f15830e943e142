// The XML readers: any bytes are read without fault, whole or as the stream the FDX import parses a file
// from. Read whole, the check alone answers as the reading does, a document read has its root element
// among the document's children, and every node's child count is the number of children its walk meets,
// each naming it as its parent; read as a stream, the same holds but that the count may be higher, since
// it counts the white space the tree leaves out.
// Input: the document's bytes.
#include "FuzzSupport.h"

#include "platform/XmlDocument.h"

#include <QBuffer>

namespace {

// The nodes under the parent, each checked on the way.
int walk(const XmlNode& parent, bool keepsLayout)
{
    int nodes = 0;
    int children = 0;
    for (const XmlNode* child = parent.firstChild(); child; child = child->nextSibling()) {
        FUZZ_REQUIRE(child->parent() == &parent);
        ++children;
        nodes += 1 + walk(*child, keepsLayout);
    }
    FUZZ_REQUIRE(keepsLayout ? children == parent.childCount() : children <= parent.childCount());
    return nodes;
}

void readStream(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlDocument document;
    const bool read = document.read(buffer);
    FUZZ_REQUIRE(read == document.errorString().isEmpty());
    FUZZ_REQUIRE(read == (document.documentElement() != nullptr));
    if (read) {
        FUZZ_REQUIRE(document.childCount() == 1 && document.firstChild() == document.documentElement());
        walk(*document.documentElement(), false);
    }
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
    readStream(bytes);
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
        walk(*node, true);
    }
    FUZZ_REQUIRE(children == document.childCount());
    return 0;
}
