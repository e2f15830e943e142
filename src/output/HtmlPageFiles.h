#pragma once

#include <QString>
#include <QStringList>

// The page files of an HTML export: page 1 in the chosen file, page k from 2 on beside it as the chosen
// name less its ".html", k and ".html", the names the pages' "Previous" and "Next" links use. A set of
// pages is written whole or not at all: every page goes to its temporary file first and only then are
// they committed; a commit that fails removes the pages this run committed, so no page links to a page
// that is not there. Files of an earlier, longer export beyond the last page stay.
namespace HtmlPageFiles {

QString pagePath(const QString& chosen, int page);
// True when every page was committed in UTF-8; otherwise the failure, when asked for, receives the
// system's reason.
bool write(const QString& chosen, const QStringList& pages, QString* failure = nullptr);

} // namespace HtmlPageFiles
