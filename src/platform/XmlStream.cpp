#include "platform/XmlStream.h"

#include "platform/XmlStreamHandler.h"

#include <QIODevice>

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>

namespace {

// What the parser's callbacks share for the reading of one document, found through its private pointer.
struct Reading
{
    explicit Reading(XmlStreamHandler& handler) : handler(handler) {}

    XmlStreamHandler& handler;
    xmlParserCtxtPtr context = nullptr;
    // Reused from call to call, so that the names and pieces of a long document cost no allocation each.
    QString name;
    QString text;
    XmlStreamHandler::Attributes attributes;
    QString refusal;
    bool stopped = false;
};

Reading& readingOf(void* context)
{
    return *static_cast<Reading*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

QString fromUtf8(const xmlChar* bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes));
}

// Names and most texts are ASCII: those are widened into the string's own buffer.
void assignUtf8(QString& into, const xmlChar* bytes, qsizetype size)
{
    if (!std::all_of(bytes, bytes + size, [](xmlChar byte) { return byte < 0x80; })) {
        into = QString::fromUtf8(reinterpret_cast<const char*>(bytes), size);
        return;
    }
    into.resize(size);
    std::transform(bytes, bytes + size, into.data(), [](xmlChar byte) { return QChar(char16_t(byte)); });
}

void assignUtf8(QString& into, const xmlChar* bytes)
{
    assignUtf8(into, bytes, bytes ? xmlStrlen(bytes) : 0);
}

void stopFor(Reading& reading, const QString& refusal)
{
    reading.refusal = refusal;
    xmlStopParser(reading.context);
}

void answer(Reading& reading, bool goOn)
{
    if (goOn)
        return;
    reading.stopped = true;
    xmlStopParser(reading.context);
}

void startElement(void* context, const xmlChar* name, const xmlChar** attributes)
{
    Reading& reading = readingOf(context);
    assignUtf8(reading.name, name);
    qsizetype count = 0;
    while (attributes && attributes[2 * count])
        ++count;
    reading.attributes.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        assignUtf8(reading.attributes[i].first, attributes[2 * i]);
        assignUtf8(reading.attributes[i].second, attributes[2 * i + 1]);
    }
    answer(reading, reading.handler.startElement(reading.name, reading.attributes));
}

void endElement(void* context, const xmlChar*)
{
    Reading& reading = readingOf(context);
    answer(reading, reading.handler.endElement());
}

void characters(void* context, const xmlChar* bytes, int size)
{
    Reading& reading = readingOf(context);
    assignUtf8(reading.text, bytes, size);
    answer(reading, reading.handler.characters(reading.text));
}

// An external entity would be fetched from outside the document: one declared is refused, used or not.
void declareEntity(void* context, const xmlChar* name, int type, const xmlChar* publicId,
                   const xmlChar* systemId, xmlChar* content)
{
    if (publicId || systemId)
        stopFor(readingOf(context), QStringLiteral("The entity \"%1\" is external.").arg(fromUtf8(name)));
    else
        xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
}

void declareUnparsedEntity(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, const xmlChar*)
{
    stopFor(readingOf(context), QStringLiteral("The entity \"%1\" is external.").arg(fromUtf8(name)));
}

// An entity the document does not declare would drop its text silently.
xmlEntityPtr findEntity(void* context, const xmlChar* name)
{
    xmlEntityPtr entity = xmlSAX2GetEntity(context, name);
    if (!entity)
        stopFor(readingOf(context),
                QStringLiteral("The entity \"%1\" is not declared in the document.").arg(fromUtf8(name)));
    return entity;
}

xmlParserInputPtr resolveNothing(void*, const xmlChar*, const xmlChar*)
{
    return nullptr;
}

// The parser's own messages are read from its last error, not printed.
void quiet(void*, const char*, ...) {}

int readDevice(void* device, char* buffer, int size)
{
    return static_cast<int>(static_cast<QIODevice*>(device)->read(buffer, size));
}

// The parser's first-generation callbacks: names as written, no namespace processing. Its defaults build
// the document type's entity table alone; no node of the document is made.
xmlSAXHandler callbacks()
{
    xmlSAXHandler sax{};
    xmlSAXVersion(&sax, 1);
    sax.startElement = startElement;
    sax.endElement = endElement;
    sax.characters = characters;
    sax.ignorableWhitespace = characters;
    sax.cdataBlock = characters;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    sax.reference = nullptr;
    sax.entityDecl = declareEntity;
    sax.unparsedEntityDecl = declareUnparsedEntity;
    sax.getEntity = findEntity;
    sax.resolveEntity = resolveNothing;
    sax.externalSubset = nullptr;
    sax.warning = quiet;
    sax.error = quiet;
    sax.fatalError = quiet;
    return sax;
}

QString describedError(xmlParserCtxtPtr context, const QString& refusal)
{
    const xmlError* last = xmlCtxtGetLastError(context);
    const int line = last && last->line > 0 ? last->line : xmlSAX2GetLineNumber(context);
    const int column = last && last->int2 > 0 ? last->int2 : xmlSAX2GetColumnNumber(context);
    QString message = refusal;
    if (message.isEmpty())
        message = last && last->message ? fromUtf8(reinterpret_cast<const xmlChar*>(last->message)).trimmed()
                                        : QStringLiteral("The document is not well-formed.");
    return QStringLiteral("Line %1, column %2: %3").arg(line).arg(column).arg(message);
}

} // namespace

XmlStream::XmlStream(QIODevice& device, XmlStreamHandler& handler) : device(device), handler(handler) {}

bool XmlStream::read()
{
    error.clear();
    xmlSAXHandler sax = callbacks();
    Reading reading(handler);
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> context(
        xmlCreateIOParserCtxt(&sax, nullptr, readDevice, nullptr, &device, XML_CHAR_ENCODING_NONE),
        xmlFreeParserCtxt);
    if (!context) {
        error = QStringLiteral("The XML reader could not start.");
        return false;
    }
    context->_private = &reading;
    reading.context = context.get();
    // Entities are expanded in place; the network is never used.
    xmlCtxtUseOptions(context.get(), XML_PARSE_NOENT | XML_PARSE_NONET);
    xmlParseDocument(context.get());
    xmlFreeDoc(context->myDoc);
    context->myDoc = nullptr;
    stopped = reading.stopped;
    if (stopped)
        return false;
    if (reading.refusal.isEmpty() && context->wellFormed)
        return true;
    error = describedError(context.get(), reading.refusal);
    return false;
}
