#include "platform/XmlDocument.h"

#include "platform/XmlStream.h"
#include "platform/XmlStreamHandler.h"

#include <QBuffer>

#include <algorithm>
#include <optional>

namespace {

// Beyond this many distinct names, layouts or values a document is no longer repeating itself.
constexpr qsizetype sharedLimit = 256;
// Attributes a block holds, unless one element has more. A document's first block is small and each next
// one twice the last, up to the most, so that the tree of one set-aside element costs little to make and
// to let go, even one of a few dozen attributes.
constexpr qsizetype firstAttributeBlock = 16;
constexpr qsizetype attributeBlock = 4096;

qsizetype attributeBlockSize(std::size_t blocksHeld)
{
    return std::min(attributeBlock, firstAttributeBlock << std::min<std::size_t>(blocksHeld, 8));
}

bool isBlank(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

// Takes every token and keeps none: the reading alone judges the document.
class NothingKept final : public XmlStreamHandler
{
public:
    bool startElement(const QString&, const Attributes&) override { return true; }
    bool endElement() override { return true; }
    bool characters(QStringView) override { return true; }
};

// Tells every token to a listener, then to the builder: both read the one stream, and either stops it.
class Told final : public XmlStreamHandler
{
public:
    Told(XmlStreamHandler& listener, XmlStreamHandler& builder) : listener(listener), builder(builder) {}

    bool startElement(const QString& name, const Attributes& attributes) override
    {
        return listener.startElement(name, attributes) && builder.startElement(name, attributes);
    }
    bool endElement() override { return listener.endElement() && builder.endElement(); }
    bool characters(QStringView text) override
    {
        return listener.characters(text) && builder.characters(text);
    }

private:
    XmlStreamHandler& listener;
    XmlStreamHandler& builder;
};

} // namespace

// Builds the tree from a reader's tokens. Character data gathers until the next tag, so that adjacent
// text, CDATA and entities make one text node, as a reader expects of the text between two tags.
class XmlDocument::Builder : public XmlStreamHandler
{
public:
    explicit Builder(XmlDocument& document, const SetAside* aside = nullptr)
        : document(document), aside(aside)
    {
        open.push_back({&document.mNodes.front(), nullptr});
    }

    bool startElement(const QString& name, const Attributes& attributes) override
    {
        if (passedOverDepth > 0) {
            ++passedOverDepth;
            return true;
        }
        if (piece) {
            ++pieceDepth;
            return piece->startElement(name, attributes);
        }
        endText(true);
        if (open.back().setsAside >= 0)
            return aside->take ? beginPiece(name, attributes) : passOver();
        XmlNode& element = append(XmlNode::Kind::Element, document.sharedText(name), nullptr);
        const int count = static_cast<int>(attributes.size());
        XmlNode::Attribute* into = document.attributeSpace(count);
        element.mAttributeCount = count;
        element.mAttributes = into;
        for (const auto& [key, value] : attributes)
            *into++ = {&document.sharedText(key), document.sharedValue(value)};
        const bool holdsSetAside = aside && open.size() == 2 && name == aside->parentName;
        open.push_back({&element, nullptr, holdsSetAside ? setAsideParents++ : -1});
        return true;
    }

    bool endElement() override
    {
        if (passedOverDepth > 0) {
            --passedOverDepth;
            return true;
        }
        if (piece)
            return endPieceElement();
        endText(false);
        open.pop_back();
        return true;
    }

    // Text outside the root element is layout, not content.
    bool characters(QStringView text) override
    {
        if (passedOverDepth > 0)
            return true;
        if (piece)
            return piece->characters(text);
        if (open.size() > 1)
            pending += text;
        return true;
    }

private:
    struct Open
    {
        XmlNode* node;
        XmlNode* last;
        // Which set-aside parent this element is, or -1 when it keeps its children.
        int setsAside = -1;
        bool elementLast = false;
    };

    XmlNode& append(XmlNode::Kind kind, const QString& name, const QString* value)
    {
        XmlNode& node = document.mNodes.emplace_back(kind, name, value);
        open.back().node->appendChild(node, open.back().last);
        open.back().last = &node;
        open.back().elementLast = kind == XmlNode::Kind::Element;
        return node;
    }

    // A set-aside child that no one takes counts among its parent's children and is read past unbuilt.
    bool passOver()
    {
        ++open.back().node->mChildCount;
        open.back().elementLast = true;
        passedOverDepth = 1;
        return true;
    }

    // A set-aside child counts among its parent's children and is built in a document of its own.
    bool beginPiece(const QString& name, const Attributes& attributes)
    {
        ++open.back().node->mChildCount;
        open.back().elementLast = true;
        if (!pieceBuilder) {
            pieceDocument = std::make_unique<XmlDocument>();
            pieceBuilder = std::make_unique<Builder>(*pieceDocument);
        }
        pieceDocument->clearTree();
        pieceBuilder->restart();
        piece = pieceBuilder.get();
        pieceDepth = 1;
        return piece->startElement(name, attributes);
    }

    bool endPieceElement()
    {
        if (!piece->endElement())
            return false;
        if (--pieceDepth > 0)
            return true;
        piece = nullptr;
        return aside->take(*pieceDocument->documentElement(), open.back().setsAside);
    }

    void restart()
    {
        open.assign(1, {&document.mNodes.front(), nullptr});
        pending.clear();
    }

    // White space before or after a child element is the document's layout: counted, not kept.
    void endText(bool elementFollows)
    {
        if (pending.isEmpty())
            return;
        const bool blank = isBlank(pending);
        if (blank && (elementFollows || open.back().elementLast)) {
            ++open.back().node->mChildCount;
            // The room is kept for the layout between the next two elements, which is mostly as long.
            pending.resize(0);
            return;
        }
        pending.squeeze();
        const QString& value = blank ? document.sharedText(pending) : document.hold(std::move(pending));
        append(XmlNode::Kind::Text, document.sharedText(QStringLiteral("#text")), &value);
        pending = QString();
    }

    XmlDocument& document;
    const SetAside* aside;
    std::vector<Open> open;
    QString pending;
    int setAsideParents = 0;
    // The set-aside child being read (piece, while one is), and how deep in it the reading is. One document
    // and builder serve every child, so that the names they repeat are held once.
    std::unique_ptr<XmlDocument> pieceDocument;
    std::unique_ptr<Builder> pieceBuilder;
    Builder* piece = nullptr;
    int pieceDepth = 0;
    // How deep in a set-aside child passed over the reading is.
    int passedOverDepth = 0;
};

XmlDocument::XmlDocument()
{
    clear();
}

XmlDocument::~XmlDocument() = default;

void XmlDocument::clear()
{
    mSharedTexts.clear();
    mSharedValues.clear();
    mSharedHeld.clear();
    mAttributeBlocks.clear();
    clearTree();
}

void XmlDocument::clearTree()
{
    static const QString documentName = QStringLiteral("#document");
    mNodes.clear();
    mTexts.clear();
    mAttributeBlocks.resize(std::min<std::size_t>(mAttributeBlocks.size(), 1));
    mBlockNext = mAttributeBlocks.empty() ? nullptr : mAttributeBlocks.front().get();
    mBlockFree = mAttributeBlocks.empty() ? 0 : mFirstBlockSize;
    mNodes.emplace_back(XmlNode::Kind::Element, documentName, nullptr);
}

const QString& XmlDocument::hold(QString text)
{
    return mTexts.emplace_back(std::move(text));
}

const QString& XmlDocument::sharedText(const QString& text)
{
    if (const auto found = mSharedTexts.constFind(text); found != mSharedTexts.cend())
        return **found;
    if (mSharedTexts.size() >= sharedLimit)
        return hold(QString(text.constData(), text.size()));
    const QString& held = mSharedHeld.emplace_back(text.constData(), text.size());
    mSharedTexts.insert(held, &held);
    return held;
}

QString XmlDocument::sharedValue(const QString& value)
{
    if (const auto found = mSharedValues.constFind(value); found != mSharedValues.cend())
        return *found;
    QString copy(value.constData(), value.size());
    if (mSharedValues.size() < sharedLimit)
        mSharedValues.insert(copy);
    return copy;
}

XmlNode::Attribute* XmlDocument::attributeSpace(int count)
{
    if (count == 0)
        return nullptr;
    if (count > mBlockFree) {
        const bool first = mAttributeBlocks.empty();
        mBlockFree = std::max<qsizetype>(count, attributeBlockSize(mAttributeBlocks.size()));
        if (first)
            mFirstBlockSize = mBlockFree;
        mAttributeBlocks.push_back(std::make_unique<XmlNode::Attribute[]>(mBlockFree));
        mBlockNext = mAttributeBlocks.back().get();
    }
    XmlNode::Attribute* space = mBlockNext;
    mBlockNext += count;
    mBlockFree -= count;
    return space;
}

bool XmlDocument::read(QIODevice& device)
{
    return read(device, SetAside());
}

bool XmlDocument::read(QIODevice& device, const SetAside& aside)
{
    return read(device, aside, nullptr);
}

bool XmlDocument::read(QIODevice& device, const SetAside& aside, XmlStreamHandler& listener)
{
    return read(device, aside, &listener);
}

bool XmlDocument::read(QIODevice& device, const SetAside& aside, XmlStreamHandler* listener)
{
    clear();
    mError.clear();
    Builder builder(*this, aside.parentName.isEmpty() ? nullptr : &aside);
    std::optional<Told> told;
    if (listener)
        told.emplace(*listener, builder);
    XmlStream stream(device, told ? static_cast<XmlStreamHandler&>(*told) : builder);
    if (stream.read())
        return true;
    mError = stream.errorString();
    clear();
    return false;
}

bool XmlDocument::isWellFormed(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    NothingKept handler;
    return XmlStream(buffer, handler).read();
}
