#pragma once

#include <QList>
#include <QString>

#include <utility>

// What an XmlStream tells as it reads a document. Each call answers whether the reading goes on: false
// stops it there. The texts given are the stream's own and change at its next call.
class XmlStreamHandler
{
public:
    using Attributes = QList<std::pair<QString, QString>>;

    virtual ~XmlStreamHandler() = default;

    // An element's start, its name and attributes as written (no namespace is resolved).
    virtual bool startElement(const QString& name, const Attributes& attributes) = 0;
    virtual bool endElement() = 0;
    // A piece of character data: text, CDATA and entities expanded. The text between two tags may come in
    // several pieces, and the text outside the root element comes too.
    virtual bool characters(QStringView text) = 0;
};
