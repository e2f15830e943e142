/*
 * Writes small PDFs with PdfDocument and reads them back with poppler, with PdfText or from the
 * raw bytes. The fixture starts a document with one page and a font before each test. Tests then
 * draw and call closeAndRead, which finishes the file, keeps its content in bytes and gives
 * poppler that same buffer. Whatever reads bytes therefore has to come after that call.
 */
#include "platform/PdfDocument.h"

#include "support/FileSizeLimit.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString fromPoppler(const poppler::ustring& text)
{
    // The byte array has no closing zero, so its size is passed along.
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Where each bookmark of a written file points: its page (from 1) and its top in PDF space, read from the
// file's page tree and destination arrays, which the writer leaves uncompressed.
struct Destination
{
    int page = 0;
    double top = 0;
};

QList<Destination> destinations(const QByteArray& file)
{
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // search.
    const QString text = QString::fromLatin1(file);
    // Object numbers of the pages in reading order, taken from the page tree; a page's place in
    // this list gives its page number.
    QList<int> pages;
    const QRegularExpressionMatch kids =
        QRegularExpression(QStringLiteral("/Kids \\[([^\\]]*)\\]")).match(text);
    for (const QRegularExpressionMatch& ref :
         QRegularExpression(QStringLiteral("(\\d+) 0 R")).globalMatch(kids.captured(1)))
        pages << ref.captured(1).toInt();
    QList<Destination> found;
    for (const QRegularExpressionMatch& dest :
         QRegularExpression(QStringLiteral("/Dest (\\d+) 0 R")).globalMatch(text)) {
        // Finds the array that a bookmark refers to by object number and captures its page object
        // and its top. The word boundary keeps object 2 from matching inside "12 0 obj".
        const QRegularExpression object(
            QStringLiteral("\\b%1 0 obj\\s*\\[ (\\d+) 0 R /XYZ [-\\d.]+ ([-\\d.]+) [-\\d.]+ \\]")
                .arg(dest.captured(1)));
        const QRegularExpressionMatch entry = object.match(text);
        // With the pages held in objects 3, 7 and 9, a destination in object 9 has index 2 and so
        // page 3. A page object that is not in the list has index -1 and comes out as page 0.
        found << Destination{int(pages.indexOf(entry.captured(1).toInt())) + 1, entry.captured(2).toDouble()};
    }
    return found;
}

class PdfDocumentFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = TestEnvironment::makeFolder(QStringLiteral("pdf-document")) + QStringLiteral("/out.pdf");
        ASSERT_TRUE(doc.CreateNewPDF(path));
        // Size and coordinates are set before Append, so they are in force when the first page is
        // made. The 792 returns in the bookmark test, where heights are converted to PDF space.
        doc.SetPageWidth(612);
        doc.SetPageHeight(792);
        doc.SetPageCoords(1);
        ASSERT_TRUE(doc.Append());
        ASSERT_EQ(doc.SetFont(QStringLiteral("Times"), 0, 12, true, 39), 0);
    }

    // Finishes the document and loads it; the result is null if poppler cannot read it. It uses
    // EXPECT because gtest's ASSERT cannot leave a function that returns a value.
    std::unique_ptr<poppler::document> closeAndRead()
    {
        EXPECT_TRUE(doc.CloseFile());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        return std::unique_ptr<poppler::document>(
            poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    }

    QString path;
    // Has to outlive the document returned by closeAndRead, as poppler reads from this buffer and
    // makes no copy of it.
    QByteArray bytes;
    PdfDocument doc;
};

TEST_F(PdfDocumentFile, WritesItsInformationViewerSettingsAndEmbeddedText)
{
    doc.SetDocInfo(PdfDocument::Author, QStringLiteral("Ann Author"));
    doc.SetDocInfo(PdfDocument::Creator, QStringLiteral("Storyloom 1.0"));
    doc.SetDocInfo(PdfDocument::Keywords, QStringLiteral("Storyloom, Screenplay, Script, Story"));
    // The euro sign and the Cyrillic letter lie outside Latin-1, so the title has to be stored as
    // Unicode to come back unchanged.
    doc.SetDocInfo(PdfDocument::Title, QStringLiteral("é € ж"));
    doc.SetPageLayout(1);
    doc.SetPageMode(1);
    doc.WriteText(72, 100, QStringLiteral("é € ж"));
    const auto read = closeAndRead();
    ASSERT_TRUE(read);
    EXPECT_EQ(fromPoppler(read->info_key("Author")), QStringLiteral("Ann Author"));
    EXPECT_EQ(fromPoppler(read->info_key("Creator")), QStringLiteral("Storyloom 1.0"));
    EXPECT_EQ(fromPoppler(read->info_key("Keywords")),
              QStringLiteral("Storyloom, Screenplay, Script, Story"));
    EXPECT_EQ(fromPoppler(read->info_key("Title")), QStringLiteral("é € ж"));
    EXPECT_EQ(read->page_layout(), poppler::document::one_column);
    EXPECT_EQ(read->page_mode(), poppler::document::use_outlines);
    const std::unique_ptr<poppler::page> page(read->create_page(0));
    QStringList words;
    for (const poppler::text_box& box : page->text_list())
        words << fromPoppler(box.text());
    EXPECT_EQ(words.join(u' '), QStringLiteral("é € ж"));
    const std::vector<poppler::font_info> fonts = read->fonts();
    // Without this check a file with no fonts would pass, since the loop below would have nothing
    // to look at.
    ASSERT_FALSE(fonts.empty());
    for (const poppler::font_info& font : fonts)
        EXPECT_TRUE(font.is_embedded()) << font.name();
}

// Copying, searching and screen readers take the text back through each embedded face's map from its
// glyph codes to Unicode, a character beyond the 16-bit range (the emoji) included.
TEST_F(PdfDocumentFile, EveryReaderTakesTheFileAndCopiesItsTextOutAsDrawn)
{
    const QStringList drawn = {QStringLiteral("Plain ASCII (1-2)"),
                               QStringLiteral("Café, 5 €, жук, Straße \U0001F600")};
    // Runs on across both families, so the four lines stand at 100, 120, 140 and 160 and none
    // covers another.
    double y = 100;
    for (const QString& family : {QStringLiteral("Courier"), QStringLiteral("Times")}) {
        ASSERT_EQ(doc.SetFont(family, 0, 12, true, 39), 0);
        for (const QString& line : drawn) {
            doc.WriteText(72, y, line);
            y += 20;
        }
    }
    ASSERT_TRUE(doc.CloseFile());
    const PdfText pdf(path);
    EXPECT_EQ(pdf.readerComplaints().join(u'\n').toStdString(), "");
    // The two lines come back once for each family, in the order drawn, and the form feed marks
    // the end of the page.
    EXPECT_EQ(pdf.copiedText().toStdString(), (drawn + drawn).join(u'\n').toStdString() + "\n\n\f");
}

// Top-down, WriteText sets its text on the baseline at y and WriteTextBelow hangs it from y: the line box
// starts there, a line of the 12-point face high.
TEST_F(PdfDocumentFile, PlacesTextTopDownOnItsBaselineOrBelowItsTop)
{
    const double ascent = doc.TextAscent();
    // With an ascent near 0, text on its baseline could not be told from text hung below y. With
    // an ascent of 10, "Baseline" would have its top at 90, while "Below" has its top at 200
    // itself.
    ASSERT_GT(ascent, 6);
    doc.WriteText(72, 100, QStringLiteral("Baseline"));
    doc.WriteTextBelow(72, 200, QStringLiteral("Below"));
    const auto read = closeAndRead();
    const std::unique_ptr<poppler::page> page(read->create_page(0));
    QMap<QString, poppler::rectf> at;
    for (const poppler::text_box& box : page->text_list())
        at.insert(fromPoppler(box.text()), box.bbox());
    ASSERT_EQ(at.size(), 2);
    const struct
    {
        QString text;
        double top;
    } cases[] = {{QStringLiteral("Baseline"), 100 - ascent}, {QStringLiteral("Below"), 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_NEAR(at.value(c.text).left(), 72, 0.5);
        EXPECT_NEAR(at.value(c.text).top(), c.top, 1);
        EXPECT_NEAR(at.value(c.text).height(), 12, 2);
    }
}

TEST_F(PdfDocumentFile, WordSpacingWidensEverySpaceOfAUtf8Face)
{
    doc.WriteText(72, 100, QStringLiteral("a b c"));
    doc.SetWordSpacing(20);
    doc.WriteText(72, 200, QStringLiteral("a b c"));
    const auto read = closeAndRead();
    const std::unique_ptr<poppler::page> page(read->create_page(0));
    QList<double> lefts, spread;
    // The lines were written at 100 and 200, so a top above or below 150 tells which line a word
    // belongs to.
    for (const poppler::text_box& box : page->text_list())
        (box.bbox().top() < 150 ? lefts : spread) << box.bbox().left();
    ASSERT_EQ(lefts.size(), 3);
    ASSERT_EQ(spread.size(), 3);
    EXPECT_NEAR(spread.at(1) - lefts.at(1), 20, 0.5);
    // The extra width adds up along the line: "b" has one space before it and moves by 20, "c" has
    // two and moves by 40.
    EXPECT_NEAR(spread.at(2) - lefts.at(2), 40, 0.5);
}

TEST_F(PdfDocumentFile, BookmarksOpenTheirPageAtTheGivenY)
{
    // Together with the page from SetUp this makes three, so page 4 below does not exist: its
    // bookmark is refused with -1 and must not appear among the titles.
    ASSERT_TRUE(doc.Append());
    ASSERT_TRUE(doc.Append());
    const int first = doc.AddBookmark(QStringLiteral("Title Page"), -1, 1, true);
    const int third = doc.AddBookmark(QStringLiteral("1. Arrival"), -1, 3, true);
    doc.SetBookmarkDest(third, 0, 0, 88, 0, 0);
    EXPECT_EQ(doc.AddBookmark(QStringLiteral("nowhere"), -1, 4, true), -1);
    EXPECT_EQ(first, 0);
    const auto read = closeAndRead();
    ASSERT_EQ(read->pages(), 3);
    const std::unique_ptr<poppler::toc> toc(read->create_toc());
    ASSERT_TRUE(toc);
    QStringList titles;
    for (const poppler::toc_item* item : toc->root()->children())
        titles << fromPoppler(item->title());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Title Page"), QStringLiteral("1. Arrival")}));
    const QList<Destination> found = destinations(bytes);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).page, 1);
    // PDF space measures up from the bottom edge. The first bookmark was given no destination of
    // its own and opens at the top, 792; the other, 88 down from the top, lands at 792 - 88 = 704.
    EXPECT_NEAR(found.at(0).top, 792, 0.01);
    EXPECT_EQ(found.at(1).page, 3);
    EXPECT_NEAR(found.at(1).top, 792 - 88, 0.01);
}

TEST_F(PdfDocumentFile, AFileThatCannotBeWrittenIsRefusedBeforeAnythingIsDrawn)
{
    // A second document, because the fixture's own is already open. The first path lies in a
    // folder that does not exist and the second is a folder itself; with nothing created,
    // CloseFile has to fail as well.
    PdfDocument other;
    EXPECT_FALSE(other.CreateNewPDF(path + QStringLiteral("/missing/folder.pdf")));
    EXPECT_FALSE(other.CreateNewPDF(QFileInfo(path).absolutePath()));
    EXPECT_FALSE(other.CloseFile());
}

TEST_F(PdfDocumentFile, AFailedSaveLeavesTheOlderFileWhole)
{
    {
        // Written after SetUp has already called CreateNewPDF for this path, so the older content
        // is what CloseFile finds there. The block closes the file before the document is saved.
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    doc.WriteText(72, 100, QStringLiteral("new"));
    {
        // The limit lives only in this block, so it covers CloseFile and is gone before the older
        // file is read back.
        const FileSizeLimit limit(16);
        EXPECT_FALSE(doc.CloseFile());
    }
    EXPECT_EQ(doc.errorString(), FileSizeLimit::reason());
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older"));
}

} // namespace
