#include "platform/XmlDocument.h"

#include "platform/RuntimeException.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Beyond this many distinct names and layouts a document is no longer repeating itself.
constexpr qsizetype sharedLimit = 256;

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

} // namespace

XmlDocument::XmlDocument()
{
    clear();
}

void XmlDocument::clear()
{
    mNodes.clear();
    mShared.clear();
    mNodes.emplace_back(XmlNode::Kind::Element, QStringLiteral("#document"), QString());
}

XmlNode& XmlDocument::append(XmlNode& parent, XmlNode::Kind kind, QString name, QString value)
{
    XmlNode& node = mNodes.emplace_back(kind, std::move(name), std::move(value));
    parent.appendChild(node);
    return node;
}

QString XmlDocument::shared(QStringView text)
{
    for (const QString& held : mShared) {
        if (held == text)
            return held;
    }
    QString copy = text.toString();
    if (mShared.size() < sharedLimit)
        mShared.append(copy);
    return copy;
}

void XmlDocument::appendElement(XmlNode*& current, const QXmlStreamReader& reader)
{
    XmlNode& element = append(*current, XmlNode::Kind::Element, shared(reader.qualifiedName()), QString());
    const QXmlStreamAttributes attributes = reader.attributes();
    element.mAttributes.reserve(attributes.size());
    for (const QXmlStreamAttribute& attribute : attributes)
        element.mAttributes.append({shared(attribute.qualifiedName()), attribute.value().toString()});
    current = &element;
}

// Adjacent character data (text, CDATA, expanded entities) makes one text node, as a reader expects
// of the text between two tags.
void XmlDocument::appendText(XmlNode& parent, const QXmlStreamReader& reader)
{
    XmlNode* last = parent.mLastChild;
    if (last && last->isText())
        last->mValue += reader.text();
    else
        append(parent, XmlNode::Kind::Text, QStringLiteral("#text"),
               reader.isWhitespace() ? shared(reader.text()) : reader.text().toString());
}

bool XmlDocument::setContent(const QByteArray& bytes)
{
    clear();
    mError.clear();
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    XmlNode* current = &mNodes.front();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            appendElement(current, reader);
            break;
        case QXmlStreamReader::EndElement:
            current = current->mParent;
            break;
        case QXmlStreamReader::Characters:
            // Text outside the root element is layout, not content.
            if (current != &mNodes.front())
                appendText(*current, reader);
            break;
        case QXmlStreamReader::Comment:
            append(*current, XmlNode::Kind::Comment, QStringLiteral("#comment"), reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            append(*current, XmlNode::Kind::ProcessingInstruction,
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
