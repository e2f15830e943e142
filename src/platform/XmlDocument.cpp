#include "platform/XmlDocument.h"

#include "platform/RuntimeException.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

std::unique_ptr<XmlNode> emptyDocument()
{
    return std::make_unique<XmlNode>(XmlNode::Kind::Element, QStringLiteral("#document"), QString());
}

// The reader never fetches an external entity: it would drop its references silently, so a document
// that declares one is refused rather than read with text missing.
void refuseExternalEntities(QXmlStreamReader& reader)
{
    for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations()) {
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            reader.raiseError(QStringLiteral("The entity \"%1\" is external.").arg(entity.name().toString()));
    }
}

} // namespace

std::unique_ptr<XmlNode> XmlDocument::elementOf(const QXmlStreamReader& reader)
{
    auto element =
        std::make_unique<XmlNode>(XmlNode::Kind::Element, reader.qualifiedName().toString(), QString());
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element->addAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

// Adjacent character data (text, CDATA, expanded entities) makes one text node, as a reader expects
// of the text between two tags.
void XmlDocument::addText(XmlNode& parent, QStringView text)
{
    XmlNode* last = parent.lastChild();
    if (last && last->isText())
        last->mValue += text;
    else
        parent.appendChild(
            std::make_unique<XmlNode>(XmlNode::Kind::Text, QStringLiteral("#text"), text.toString()));
}

XmlDocument::XmlDocument() : mDocument(emptyDocument()) {}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::setContent(const QByteArray& bytes)
{
    mDocument = emptyDocument();
    mError.clear();
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    XmlNode* current = mDocument.get();
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            current = &current->appendChild(elementOf(reader));
            break;
        case QXmlStreamReader::EndElement:
            current = current->mParent;
            break;
        case QXmlStreamReader::Characters:
            // Text outside the root element is layout, not content.
            if (current != mDocument.get())
                addText(*current, reader.text());
            break;
        case QXmlStreamReader::Comment:
            current->appendChild(std::make_unique<XmlNode>(XmlNode::Kind::Comment, QStringLiteral("#comment"),
                                                           reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current->appendChild(std::make_unique<XmlNode>(XmlNode::Kind::ProcessingInstruction,
                                                           reader.processingInstructionTarget().toString(),
                                                           reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::DTD:
            refuseExternalEntities(reader);
            break;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QStringLiteral("The entity \"%1\" is not declared in the document.")
                                  .arg(reader.name().toString()));
            break;
        default:
            break;
        }
    }
    if (!reader.hasError())
        return true;
    mError = QStringLiteral("Line %1, column %2: %3")
                 .arg(reader.lineNumber())
                 .arg(reader.columnNumber())
                 .arg(reader.errorString());
    mDocument = emptyDocument();
    return false;
}

void XmlDocument::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        mDocument = emptyDocument();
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
