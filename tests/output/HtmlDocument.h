#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <memory>

// A written page read back as a browser reads it: libxml2's HTML parser over its UTF-8 bytes, asked with
// XPath (element and attribute names in lower case, as the parser folds them).
class HtmlDocument
{
public:
    explicit HtmlDocument(const QString& page) : mBytes(page.toUtf8())
    {
        mDocument.reset(htmlReadMemory(mBytes.constData(), static_cast<int>(mBytes.size()), "page.html",
                                       "UTF-8",
                                       HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    }

    bool parsed() const { return mDocument != nullptr; }

    // The errors libxml2's HTML parser finds in the page, one a line.
    static QStringList parseErrors(const QString& page)
    {
        const QByteArray bytes = page.toUtf8();
        QStringList errors;
        // A generic lambda fits the handler's type in every libxml2 version (its error became const).
        const xmlStructuredErrorFunc collect = [](void* found, auto error) {
            if (error->level >= XML_ERR_ERROR)
                static_cast<QStringList*>(found)->append(QString::fromUtf8(error->message).trimmed());
        };
        xmlSetStructuredErrorFunc(&errors, collect);
        xmlDoc* document = htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "page.html",
                                          "UTF-8", HTML_PARSE_NONET);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        if (!document)
            errors << QStringLiteral("not read");
        xmlFreeDoc(document);
        return errors;
    }

    // The text value of every node the expression finds, in document order.
    QStringList values(const char* expression) const
    {
        QStringList found;
        if (!mDocument)
            return found;
        const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
            xmlXPathNewContext(mDocument.get()), xmlXPathFreeContext);
        const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context.get()),
            xmlXPathFreeObject);
        if (!result || !result->nodesetval)
            return found;
        for (int k = 0; k < result->nodesetval->nodeNr; ++k) {
            xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[k]);
            found << QString::fromUtf8(reinterpret_cast<const char*>(text));
            xmlFree(text);
        }
        return found;
    }

    qsizetype count(const char* expression) const { return values(expression).size(); }

private:
    struct Free
    {
        void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
    };

    QByteArray mBytes;
    std::unique_ptr<xmlDoc, Free> mDocument;
};
