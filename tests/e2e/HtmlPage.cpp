/*
 * Parses a page with libxml2, pulls its text, links and anchors out with XPath queries, and checks
 * a folder of such pages against one another. HtmlPage does all its work in its constructor and
 * keeps only Qt strings, the parsed tree being freed at the end. WrittenPages lists the folder
 * before reading any page, since links are judged against that list.
 */
#include "HtmlPage.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

namespace {

// One string per node the expression matches; no match or a failed evaluation gives an empty list.
QStringList values(xmlDocPtr document, const char* expression)
{
    QStringList found;
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context);
    for (int k = 0; result && result->nodesetval && k < result->nodesetval->nodeNr; ++k) {
        xmlChar* value = xmlNodeGetContent(result->nodesetval->nodeTab[k]);
        found << QString::fromUtf8(reinterpret_cast<const char*>(value));
        // xmlNodeGetContent allocates a new string that the caller must free.
        xmlFree(value);
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    return found;
}

} // namespace

HtmlPage::HtmlPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("not opened");
        return;
    }
    const QByteArray bytes = file.readAll();
    // A generic lambda fits the handler's type in every libxml2 version (its error became const).
    const xmlStructuredErrorFunc collect = [](void* errors, auto error) {
        // Warnings are dropped; recoverable errors count as well as fatal ones.
        if (error->level >= XML_ERR_ERROR)
            static_cast<QStringList*>(errors)->append(QString::fromUtf8(error->message).trimmed());
    };
    xmlSetStructuredErrorFunc(&errors, collect);
    xmlDocPtr document =
        htmlReadMemory(bytes.constData(), int(bytes.size()), "page.html", "UTF-8", HTML_PARSE_NONET);
    // The handler outlives this call and holds a pointer to this page's errors, so it is taken off
    // before the page can go away.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) {
        errors << QStringLiteral("not read");
        return;
    }
    text = values(document, "//body");
    links = values(document, "//a/@href");
    anchors = values(document, "//*/@id") + values(document, "//a/@name");
    xmlFreeDoc(document);
}

WrittenPages::WrittenPages(const QString& folder)
{
    const QDir dir(folder);
    pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    if (pages.isEmpty())
        faults << QStringLiteral("no page written in ") + folder;
    for (const QString& name : pages) {
        const HtmlPage page(dir.filePath(name));
        for (const QString& error : page.errors)
            faults << name + QStringLiteral(": ") + error;
        text += page.text.join(u' ') + u' ';
        for (const QString& link : page.links) {
            const QUrl url(link);
            // In a.html, "#s2" has an empty path and so targets a.html itself, while "b.html#s2"
            // targets b.html.
            const QString target = url.path().isEmpty() ? name : url.path();
            if (!url.isRelative() || !pages.contains(target)) {
                faults << name + QStringLiteral(" links to a page not written: ") + link;
                continue;
            }
            // The target is parsed afresh for its anchors, as it may come later in the name order.
            if (url.hasFragment() && !HtmlPage(dir.filePath(target)).anchors.contains(url.fragment()))
                faults << name + QStringLiteral(" links to an anchor not written: ") + link;
        }
    }
}
