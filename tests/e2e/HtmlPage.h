#pragma once

#include <QString>
#include <QStringList>

// A written HTML page as a browser's parser reads it (libxml2's HTML parser, its errors collected, the
// network never asked): the errors, the body's text and the targets of its links and anchors.
struct HtmlPage
{
    explicit HtmlPage(const QString& path);

    QStringList errors;
    QStringList text;
    QStringList links;
    QStringList anchors;
};

// Every page of an export's folder (the named page and the pages it was split into) read: what a reader
// found wrong, one line per fault (a page's parse error, a link to a page or anchor not written, a link
// leaving the folder), and the pages' text in their name order.
struct WrittenPages
{
    explicit WrittenPages(const QString& folder);

    QStringList pages;
    QStringList faults;
    QString text;
};
