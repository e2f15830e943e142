/*
 * Writes the pages in two passes, first all contents into writers held open together, then the
 * commits in page order, so an error while writing leaves nothing committed.
 */
#include "output/HtmlPageFiles.h"

#include "platform/AtomicFileWriter.h"

#include <QFile>

#include <memory>
#include <vector>

namespace HtmlPageFiles {

QString pagePath(const QString& chosen, int page)
{
    if (page <= 1)
        return chosen;
    // The 5 is the length of ".html", which the chosen name must end in: "report.html" gives
    // "report3.html" for page 3.
    return chosen.left(chosen.size() - 5) + QString::number(page) + QStringLiteral(".html");
}

bool write(const QString& chosen, const QStringList& pages, QString* failure)
{
    const auto fail = [failure](const AtomicFileWriter& writer) {
        if (failure)
            *failure = writer.errorString();
        return false;
    };
    std::vector<std::unique_ptr<AtomicFileWriter>> writers;
    for (qsizetype k = 0; k < pages.size(); ++k) {
        auto writer = std::make_unique<AtomicFileWriter>(pagePath(chosen, static_cast<int>(k) + 1));
        if (!writer->write(pages.at(k).toUtf8()))
            return fail(*writer);
        writers.push_back(std::move(writer));
    }
    QStringList committed;
    for (qsizetype k = 0; k < pages.size(); ++k) {
        if (!writers.at(k)->commit()) {
            // The page that failed is not in this list, only those committed before it.
            for (const QString& path : std::as_const(committed))
                QFile::remove(path);
            return fail(*writers.at(k));
        }
        committed.append(pagePath(chosen, static_cast<int>(k) + 1));
    }
    return true;
}

} // namespace HtmlPageFiles
