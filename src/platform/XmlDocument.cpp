#include "platform/XmlDocument.h"

#include "platform/XmlStream.h"
#include "platform/XmlStreamHandler.h"

#include <QBuffer>

#include <algorithm>

namespace {

// Beyond this many distinct names, layouts or values a document is no longer repeating itself.
constexpr qsizetype sharedLimit = 256;
// Attributes a block holds, unless one element has more.
constexpr qsizetype attributeBlock = 4096;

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

} // namespace

// Builds the tree from a reader's tokens. Character data gathers until the next tag, so that adjacent
// text, CDATA and entities make one text node, as a reader expects of the text between two tags.
class XmlDocument::Builder : public XmlStreamHandler
{
public:
    explicit Builder(XmlDocument& document) : document(document)
    {
        open.push_back({&document.mNodes.front(), nullptr});
    }

    bool startElement(const QString& name, const Attributes& attributes) override
    {
        endText(true);
        XmlNode& element = append(XmlNode::Kind::Element, document.sharedText(name), nullptr);
        const int count = static_cast<int>(attributes.size());
        XmlNode::Attribute* into = document.attributeSpace(count);
        element.mAttributeCount = count;
        element.mAttributes = into;
        for (const auto& [key, value] : attributes)
            *into++ = {&document.sharedText(key), document.sharedValue(value)};
        open.push_back({&element, nullptr});
        return true;
    }

    bool endElement() override
    {
        endText(false);
        open.pop_back();
        return true;
    }

    // Text outside the root element is layout, not content.
    bool characters(QStringView text) override
    {
        if (open.size() > 1)
            pending += text;
        return true;
    }

private:
    struct Open
    {
        XmlNode* node;
        XmlNode* last;
    };

    XmlNode& append(XmlNode::Kind kind, const QString& name, const QString* value)
    {
        XmlNode& node = document.mNodes.emplace_back(kind, name, value);
        open.back().node->appendChild(node, open.back().last);
        open.back().last = &node;
        return node;
    }

    // White space before or after a child element is the document's layout: counted, not kept.
    void endText(bool elementFollows)
    {
        if (pending.isEmpty())
            return;
        const bool blank = isBlank(pending);
        const XmlNode* last = open.back().last;
        if (blank && (elementFollows || (last && last->isElement()))) {
            ++open.back().node->mChildCount;
        } else {
            pending.squeeze();
            const QString& value = blank ? document.sharedText(pending) : document.hold(std::move(pending));
            append(XmlNode::Kind::Text, document.sharedText(QStringLiteral("#text")), &value);
        }
        pending = QString();
    }

    XmlDocument& document;
    std::vector<Open> open;
    QString pending;
};

XmlDocument::XmlDocument()
{
    clear();
}

XmlDocument::~XmlDocument() = default;

void XmlDocument::clear()
{
    mNodes.clear();
    mTexts.clear();
    mAttributeBlocks.clear();
    mBlockNext = nullptr;
    mBlockFree = 0;
    mSharedTexts.clear();
    mSharedValues.clear();
    mNodes.emplace_back(XmlNode::Kind::Element, hold(QStringLiteral("#document")), nullptr);
}

const QString& XmlDocument::hold(QString text)
{
    return mTexts.emplace_back(std::move(text));
}

const QString& XmlDocument::sharedText(const QString& text)
{
    if (const auto found = mSharedTexts.constFind(text); found != mSharedTexts.cend())
        return **found;
    const QString& held = hold(QString(text.constData(), text.size()));
    if (mSharedTexts.size() < sharedLimit)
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
        mBlockFree = std::max<qsizetype>(count, attributeBlock);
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
    clear();
    mError.clear();
    Builder builder(*this);
    XmlStream stream(device, builder);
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
