/*
 * Reads one PDF in two ways. Pages, words, fonts and document information come from a poppler
 * document loaded once in the constructor, and these queries give empty results when it failed to
 * load or is locked. The outline, the complaints and the copied text come from command-line
 * readers, started anew on the stored path at each call, so they see the file as it is then and do
 * not depend on the loaded document.
 */
#include "support/PdfText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-font.h>
#include <poppler/cpp/poppler-page.h>

namespace {

QString fromUstring(const poppler::ustring& text)
{
    // The byte array has no closing zero, so its size is passed along.
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QRectF rectOf(const poppler::rectf& r)
{
    return QRectF(r.x(), r.y(), r.width(), r.height());
}

struct ReaderRun
{
    QByteArray output;
    QStringList complaints;
};

// Runs a command-line reader on the file; its complaints are its standard error and any failure to run
// or to finish with status 0.
ReaderRun runReader(const QString& program, const QStringList& arguments)
{
    QProcess reader;
    reader.start(program, arguments);
    ReaderRun run;
    // The wait also fails when the program cannot be started, so a missing reader shows as a
    // complaint and not as silence. It lasts at most 30 seconds.
    if (!reader.waitForFinished(30000) || reader.exitStatus() != QProcess::NormalExit) {
        run.complaints << program + QStringLiteral(": did not run to its end");
        return run;
    }
    run.output = reader.readAllStandardOutput();
    const QString errors = QString::fromUtf8(reader.readAllStandardError());
    for (const QString& line : errors.split(u'\n', Qt::SkipEmptyParts))
        run.complaints << program + QStringLiteral(": ") + line;
    // A nonzero status adds a complaint but keeps the output already read.
    if (reader.exitCode() != 0)
        run.complaints << program + QStringLiteral(": exit status %1").arg(reader.exitCode());
    return run;
}

// Walks the tree parent first, so entries come in reading order: a chapter at depth 0 is followed
// by its kids at depth 1, then by the next chapter. A destination that is not a number gives page
// 0.
void collectOutline(const QJsonArray& entries, int depth, QList<PdfText::OutlineEntry>& into)
{
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        into.append({entry.value(QLatin1String("title")).toString(),
                     entry.value(QLatin1String("destpageposfrom1")).toInt(), depth});
        collectOutline(entry.value(QLatin1String("kids")).toArray(), depth + 1, into);
    }
}

} // namespace

PdfText::PdfText(const QString& path)
    : mPath(path), mDocument(poppler::document::load_from_file(path.toStdString()))
{}

// Defined here because the header only declares poppler::document, and unique_ptr needs the
// complete type to delete it.
PdfText::~PdfText() = default;

bool PdfText::isValid() const
{
    return mDocument && !mDocument->is_locked();
}

int PdfText::pageCount() const
{
    return isValid() ? mDocument->pages() : 0;
}

QString PdfText::pageText(int page) const
{
    // pageCount() is 0 for an unreadable file, so this check also keeps mDocument from being used
    // when it is null.
    if (page < 1 || page > pageCount())
        return {};
    // Poppler counts pages from 0, so page 1 here is its page 0. The caller owns the page it
    // creates.
    const std::unique_ptr<poppler::page> p(mDocument->create_page(page - 1));
    return p ? fromUstring(p->text(p->page_rect(), poppler::page::physical_layout)) : QString();
}

QStringList PdfText::pageLines(int page) const
{
    QStringList lines;
    for (const QString& line : pageText(page).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines;
}

QList<PdfText::Word> PdfText::words(int page) const
{
    QList<Word> found;
    if (page < 1 || page > pageCount())
        return found;
    const std::unique_ptr<poppler::page> p(mDocument->create_page(page - 1));
    if (!p)
        return found;
    for (const poppler::text_box& box : p->text_list()) {
        Word word{fromUstring(box.text()), rectOf(box.bbox()), {}};
        for (qsizetype i = 0; i < word.text.size(); ++i)
            word.characters.append(rectOf(box.char_bbox(size_t(i))));
        found.append(word);
    }
    return found;
}

QStringList PdfText::fonts() const
{
    QStringList names;
    if (!isValid())
        return names;
    for (const poppler::font_info& font : mDocument->fonts())
        names.append(QString::fromStdString(font.name()));
    return names;
}

QStringList PdfText::unembeddedFonts() const
{
    QStringList names;
    if (!isValid())
        return names;
    for (const poppler::font_info& font : mDocument->fonts())
        if (!font.is_embedded())
            names.append(QString::fromStdString(font.name()));
    return names;
}

QString PdfText::info(const QString& key) const
{
    return isValid() ? fromUstring(mDocument->info_key(key.toStdString())) : QString();
}

QList<PdfText::OutlineEntry> PdfText::outline() const
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), mPath});
    QList<OutlineEntry> entries;
    if (!qpdf.waitForFinished(30000) || qpdf.exitStatus() != QProcess::NormalExit)
        return entries;
    // Output that is not JSON parses to an empty object, which leaves the outline empty.
    const QJsonObject root = QJsonDocument::fromJson(qpdf.readAllStandardOutput()).object();
    collectOutline(root.value(QLatin1String("outlines")).toArray(), 0, entries);
    return entries;
}

QStringList PdfText::readerComplaints() const
{
    QStringList complaints = runReader(QStringLiteral("qpdf"), {QStringLiteral("--check"), mPath}).complaints;
    for (const QString& reader : {QStringLiteral("pdfinfo"), QStringLiteral("pdffonts")})
        complaints << runReader(reader, {mPath}).complaints;
    // The text goes to /dev/null, since only the complaints matter here.
    complaints << runReader(QStringLiteral("pdftotext"), {mPath, QStringLiteral("/dev/null")}).complaints;
    return complaints;
}

QString PdfText::copiedText() const
{
    // The closing dash makes pdftotext write to standard output, where runReader collects it.
    const QStringList arguments = {QStringLiteral("-enc"), QStringLiteral("UTF-8"), mPath,
                                   QStringLiteral("-")};
    return QString::fromUtf8(runReader(QStringLiteral("pdftotext"), arguments).output);
}
