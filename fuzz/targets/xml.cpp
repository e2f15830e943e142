// The XML reader: any bytes are read without fault as the stream the FDX import parses a file from. The
// check alone answers as the reading does; a document read has its root element alone outside it, and
// every node's children each name it as their parent, no more of them than its child count, which
// counts the white space the tree leaves out.
// Input: the document's bytes.
#include "FuzzSupport.h"

#include "platform/XmlDocument.h"

#include <QBuffer>

namespace {

void walk(const XmlNode& parent)
{
    int children = 0;
    for (const XmlNode* child = parent.firstChild(); child; child = child->nextSibling()) {
        FUZZ_REQUIRE(child->parent() == &parent);
        ++children;
        walk(*child);
    }
    FUZZ_REQUIRE(children <= parent.childCount());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzInput(data, size);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlDocument document;
    const bool read = document.read(buffer);
    FUZZ_REQUIRE(read == XmlDocument::isWellFormed(bytes));
    FUZZ_REQUIRE(read == document.errorString().isEmpty());
    FUZZ_REQUIRE(read == (document.documentElement() != nullptr));
    if (read) {
        FUZZ_REQUIRE(document.documentElement()->isElement() && !document.documentElement()->nextSibling());
        walk(*document.documentElement());
    }
    return 0;
}
