// The XML reader: any bytes are read without fault as the stream the FDX import parses a file from. The
// check alone answers as the reading does; a document read has its root element alone outside it, and
// every node's children each name it as their parent, no more of them than its child count, which
// counts the white space the tree leaves out. Read again with the children of the root's first element
// child's name set aside, it reads as well, each child handed over is a whole tree, and every child of the
// root counts as many children as it did in the whole tree.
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

const XmlNode* firstElement(const XmlNode& parent)
{
    const XmlNode* child = parent.firstChild();
    while (child && !child->isElement())
        child = child->nextSibling();
    return child;
}

void readSettingAside(const QByteArray& bytes, const XmlNode& wholeRoot)
{
    const XmlNode* first = firstElement(wholeRoot);
    if (!first)
        return;
    const XmlDocument::SetAside aside{first->name(), [](const XmlNode& child, int parent) {
                                          FUZZ_REQUIRE(child.isElement() && !child.nextSibling() &&
                                                       parent >= 0);
                                          walk(child);
                                          return true;
                                      }};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlDocument document;
    FUZZ_REQUIRE(document.read(buffer, aside));
    const XmlNode& root = *document.documentElement();
    walk(root);
    FUZZ_REQUIRE(root.childCount() == wholeRoot.childCount());
    const XmlNode* whole = wholeRoot.firstChild();
    for (const XmlNode* child = root.firstChild(); child && whole; child = child->nextSibling()) {
        FUZZ_REQUIRE(child->childCount() == whole->childCount());
        whole = whole->nextSibling();
    }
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
        readSettingAside(bytes, *document.documentElement());
    }
    return 0;
}
