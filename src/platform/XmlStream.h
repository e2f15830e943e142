#pragma once

#include <QString>

class QIODevice;
class XmlStreamHandler;

// Reads an XML document from a device a piece at a time (libxml2), telling a handler its elements and
// character data as they come: memory holds a piece of the file and the token being read, never the file.
// Comments and processing instructions are checked and passed over unheld. Entities the document does
// not declare itself (external ones included) are refused, never fetched, and nothing is loaded from
// outside the document.
class XmlStream
{
public:
    XmlStream(QIODevice& device, XmlStreamHandler& handler);

    // Reads from where the device stands. True when the whole document was read and is well-formed;
    // false when it is not (errorString) or when the handler stopped the reading (stoppedByHandler).
    bool read();
    bool stoppedByHandler() const { return stopped; }
    // "Line 3, column 7: ..." for a document that is not well-formed.
    QString errorString() const { return error; }

private:
    QIODevice& device;
    XmlStreamHandler& handler;
    QString error;
    bool stopped = false;
};
