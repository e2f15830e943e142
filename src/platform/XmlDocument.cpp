#include "platform/XmlDocument.h"

#include "platform/RuntimeException.h"
#include "platform/XmlStream.h"
#include "platform/XmlStreamHandler.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Beyond this many distinct names, layouts or values a document is no longer repeating itself.
constexpr qsizetype sharedLimit = 256;
// Attributes a block holds, unless one element has more.
constexpr qsizetype attributeBlock = 4096;

// The reader never fetches an external entity: it would drop its references silently, so a document
// that declares one is refused rather than read with text missing.
void refuseExternalEntities(QXmlStreamReader& reader)
{
    for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations()) {
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            reader.raiseError(QStringLiteral("The entity \"%1\" is external.").arg(entity.name().toString()));
    }
}

// A document that leans on an entity it does not declare (or declares outside itself) is refused.
void refuseUndeclaredEntities(QXmlStreamReader& reader, QXmlStreamReader::TokenType token)
{
    if (token == QXmlStreamReader::DTD)
        refuseExternalEntities(reader);
    else if (token == QXmlStreamReader::EntityReference)
        reader.raiseError(QStringLiteral("The entity \"%1\" is not declared in the document.")
                              .arg(reader.name().toString()));
}

bool isBlank(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

} // namespace

// Builds the tree from a reader's tokens. Character data gathers until the next tag, so that adjacent
// text, CDATA and entities make one text node, as a reader expects of the text between two tags.
class XmlDocument::Builder : public XmlStreamHandler
{
public:
    // `keepsLayout`: white space between elements stays a text node; otherwise it is only counted.
    Builder(XmlDocument& document, bool keepsLayout) : document(document), keepsLayout(keepsLayout)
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

    void appendOther(XmlNode::Kind kind, const QString& name, QString value)
    {
        endText(true);
        append(kind, document.sharedText(name), &document.hold(std::move(value)));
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

    // White space before or after a child element is the document's layout.
    void endText(bool elementFollows)
    {
        if (pending.isEmpty())
            return;
        const bool blank = isBlank(pending);
        const XmlNode* last = open.back().last;
        if (!keepsLayout && blank && (elementFollows || (last && last->isElement()))) {
            ++open.back().node->mChildCount;
        } else {
            pending.squeeze();
            const QString& value = blank ? document.sharedText(pending) : document.hold(std::move(pending));
            append(XmlNode::Kind::Text, document.sharedText(QStringLiteral("#text")), &value);
        }
        pending = QString();
    }

    XmlDocument& document;
    const bool keepsLayout;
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

bool XmlDocument::setContent(const QByteArray& bytes)
{
    clear();
    mError.clear();
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    Builder builder(*this, true);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            XmlStreamHandler::Attributes attributes;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            builder.startElement(reader.qualifiedName().toString(), attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            builder.endElement();
            break;
        case QXmlStreamReader::Characters:
            builder.characters(reader.text());
            break;
        case QXmlStreamReader::Comment:
            builder.appendOther(XmlNode::Kind::Comment, QStringLiteral("#comment"), reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            builder.appendOther(XmlNode::Kind::ProcessingInstruction,
                                reader.processingInstructionTarget().toString(),
                                reader.processingInstructionData().toString());
            break;
        default:
            refuseUndeclaredEntities(reader, token);
            break;
        }
    }
    if (!reader.hasError())
        return true;
    mError = QStringLiteral("Line %1, column %2: %3")
                 .arg(reader.lineNumber())
                 .arg(reader.columnNumber())
                 .arg(reader.errorString());
    clear();
    return false;
}

bool XmlDocument::read(QIODevice& device)
{
    clear();
    mError.clear();
    Builder builder(*this, false);
    XmlStream stream(device, builder);
    if (stream.read())
        return true;
    mError = stream.errorString();
    clear();
    return false;
}

bool XmlDocument::isWellFormed(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        refuseUndeclaredEntities(reader, reader.readNext());
    return !reader.hasError();
}

void XmlDocument::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        throw RuntimeException::io(QStringLiteral("%1 could not be read: %2").arg(path, file.errorString()));
    }
    if (!setContent(file.readAll()))
        throw RuntimeException::io(QStringLiteral("%1 is not well-formed XML. %2").arg(path, mError));
}

const XmlNode* XmlDocument::documentElement() const
{
    for (const XmlNode* node = firstChild(); node; node = node->nextSibling()) {
        if (node->isElement())
            return node;
    }
    return nullptr;
}
