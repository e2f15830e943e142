/*
 * Builds real PDFs from small gathered texts and reads them back with poppler or PdfText, so
 * layout is judged by what a reader finds in the file. A test appends paragraphs, then alters the
 * style records, step colours or options in the shared job, and only then builds, since the build
 * works from what the job holds at that moment. The run object keeps line, page and height figures
 * afterwards, and several tests use them to work out the expected positions. The last two tests
 * cover builds that cannot write their target.
 */
#include "PrintGatherHost.h"

#include "app/MethodsState.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "support/FileSizeLimit.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFont>
#include <QMap>
#include <QRandomGenerator>
#include <QRawFont>
#include <QRegularExpression>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Separates paragraphs in the gathered text. It takes a position of its own there, so it also has
// its own style record.
const QChar CR(13);

QString fromPoppler(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Page text read back has the reader's own spacing and line ends, so text comparisons keep just
// the visible characters.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The advance of a character in a face of the export font at 12 points, read from the font file by
// itself, apart from the program's tables.
double fontAdvance(QChar c, bool bold, bool italic)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(bold);
    font.setItalic(italic);
    // Hinting would round advances to whole pixels; the tests compare to a tenth of a point.
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont face = QRawFont::fromFont(font);
    // Qt substitutes another family when the one asked for is not installed, and the advances
    // would then belong to the wrong face.
    EXPECT_EQ(face.familyName(), QStringLiteral("Liberation Serif"));
    face.setPixelSize(12);
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(c));
    return face.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).value(0).x();
}

// An Outline export of plain paragraphs on a letter page with inch margins, Times at 12 points.
class PdfBuild : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    // Built from job, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    PdfJob pdfRun{job};

    void SetUp() override
    {
        folder = TestEnvironment::makeFolder(QStringLiteral("pdf-build"));
        job.ExportFile = FolderItem(folder + QStringLiteral("/out.pdf"));
        job.gathered.action = QStringLiteral("Outline");
        job.gathered.options = {};
        job.exportFont = QStringLiteral("Liberation Serif");
        job.exportSize = 12;
        job.leftMargin = job.rightMargin = 72;
        job.TopMargin = job.BottomMargin = 72;
        job.gathered.headerText.clear();
        job.gathered.footerText.clear();
        job.pageWidth = pdfRun.pageWidth = 612;
        job.pageHeight = pdfRun.pageHeight = 792;
        job.gathered.clear();
    }

    void TearDown() override
    {
        job.gathered.clear();
        job.ExportFile = FolderItem();
    }

    // Appends a paragraph, its break before it (none before the first).
    void paragraph(const QString& text)
    {
        // Records count from 1 and a break belongs to the paragraph it opens. After "First" and a
        // second paragraph, "First" holds records 1 to 5, the break is record 6 and the second
        // text starts at 7. Tests that index props rely on this count.
        const bool first = job.gathered.text.isEmpty();
        job.gathered.setProps(first ? text : CR + text, {});
        job.gathered.propsCount = job.gathered.upperBound();
    }

    // Builds, checks that the run kept no failure and released its document, then loads the file.
    // The poppler document reads straight from the buffer it is given, which is why bytes is a
    // member: a result is usable until the next build replaces it.
    std::unique_ptr<poppler::document> build()
    {
        EXPECT_TRUE(PDFModule::buildPDF(pdfRun));
        EXPECT_EQ(pdfRun.writeFailure, QString());
        EXPECT_FALSE(pdfRun.pdfDoc);
        QFile file(job.ExportFile.AbsolutePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        return std::unique_ptr<poppler::document>(
            poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    }

    // Poppler counts pages from 0, unlike PdfText and the run's PageAtLine, which count from 1.
    static std::vector<poppler::text_box> boxesOf(const poppler::document& read, int page)
    {
        const std::unique_ptr<poppler::page> p(read.create_page(page));
        return p->text_list();
    }

    InstalledPrintGatherWindow window;
    QString folder;
    QByteArray bytes;
};

TEST_F(PdfBuild, EveryPageHoldsTheLinesTheWrapPlacedThere)
{
    // A fixed seed gives the same paragraphs on each run, so a failure can be repeated.
    QRandomGenerator random(4101);
    const QStringList words{QStringLiteral("night"),         QStringLiteral("ferry"), QStringLiteral("é"),
                            QStringLiteral("straße"),        QStringLiteral("€"),     QStringLiteral("жизнь"),
                            QStringLiteral("harbour-master")};
    for (int p = 0; p < 120; ++p) {
        QStringList chosen;
        // From 1 to 25 words, so some paragraphs stay on one line and others wrap.
        for (int w = 1 + random.bounded(25); w > 0; --w)
            chosen << words.at(random.bounded(words.size()));
        paragraph(chosen.join(u' '));
    }
    const auto read = build();
    ASSERT_TRUE(read);
    ASSERT_GT(pdfRun.Pages, 2);
    ASSERT_EQ(read->pages(), pdfRun.Pages);
    QStringList expected(pdfRun.Pages);
    // Rebuilds each page's text from the run's tables. Line i runs from nLines(i) up to the start
    // of line i + 1, so the table needs an entry past the last line. With starts at 1 and 24, the
    // first line is mid(0, 23). Pages count from 1 in PageAtLine and from 0 in expected, hence the
    // other subtraction.
    for (int i = 1; i <= pdfRun.lines; ++i) {
        const int s = pdfRun.nLines.at(i);
        expected[pdfRun.PageAtLine.at(i) - 1] += pdfRun.data.mid(s - 1, pdfRun.nLines.at(i + 1) - s);
    }
    for (int page = 0; page < read->pages(); ++page) {
        const std::unique_ptr<poppler::page> p(read->create_page(page));
        EXPECT_EQ(withoutSpaces(fromPoppler(p->text())), withoutSpaces(expected.at(page))) << page;
    }
}

TEST_F(PdfBuild, StepHeadingsGetBookmarksInTheirGatheredCase)
{
    // The null character comes out as a space in the bookmark, which together with the space after
    // it makes the two spaces in the expected title.
    paragraph(QStringLiteral("1") + QChar(0) + QStringLiteral(" Arrival"));
    paragraph(QStringLiteral("Ann lands."));
    // Keyed by the position of the heading's first character. The second paragraph has no entry
    // and so gets no bookmark.
    job.gathered.stepColorDict.insert(1, QColor(255, 255, 255));
    job.gathered.options.setValue(QStringLiteral("bookmarks"), true);
    const auto read = build();
    const std::unique_ptr<poppler::toc> toc(read->create_toc());
    ASSERT_TRUE(toc);
    QStringList titles;
    for (const poppler::toc_item* item : toc->root()->children())
        titles << fromPoppler(item->title());
    EXPECT_EQ(titles, QStringList{QStringLiteral("1  Arrival")});
}

TEST_F(PdfBuild, LinesStandWhereTheirAlignmentPutsThem)
{
    paragraph(QStringLiteral("Centred"));
    paragraph(QStringLiteral("Right"));
    paragraph(QStringLiteral("Tab") + QChar(9) + QStringLiteral("stop"));
    QList<charProps>& props = job.gathered.props;
    // Alignment is read from the record that opens a line: record 1 for "Centred", and for "Right"
    // the break at 8, after seven letters. The third paragraph keeps the default and starts at the
    // left margin.
    props[1].setAlignment(1);
    props[8].isLineBreak = true;
    props[8].setAlignment(2);
    for (int p = 1; p < props.size(); ++p)
        props[p].hasStyle = true;
    const auto read = build();
    QMap<QString, poppler::rectf> at;
    for (const poppler::text_box& box : boxesOf(*read, 0))
        at.insert(fromPoppler(box.text()), box.bbox());
    // The tab splits its paragraph into two boxes, so three paragraphs give four. A missing or
    // merged box would make the lookups below return empty rectangles.
    ASSERT_EQ(at.size(), 4);
    // The text area runs from 72 to 612 - 72 = 540, so its middle is 306.
    EXPECT_NEAR(at.value(QStringLiteral("Centred")).left() + at.value(QStringLiteral("Centred")).width() / 2,
                306, 1);
    EXPECT_NEAR(at.value(QStringLiteral("Right")).right(), 540, 1);
    EXPECT_NEAR(at.value(QStringLiteral("Tab")).left(), 72, 0.5);
    // The tab moves the text to 200 points; the tab character itself takes its width there.
    EXPECT_GE(at.value(QStringLiteral("stop")).left(), 199.5);
    EXPECT_LT(at.value(QStringLiteral("stop")).left(), 210);
}

// Plain, or drawn glyph by glyph for an italic word in it, in a fixed-pitch face.
TEST_F(PdfBuild, AJustifiedLineFillsTheTextWidth)
{
    job.exportFont = QStringLiteral("Courier");
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "styled" : "plain");
        // Both passes share the fixture's job; without this the second would append to the first
        // one's text.
        job.gathered.clear();
        QString words;
        for (int w = 0; w < 40; ++w)
            words += QStringLiteral("word ");
        paragraph(words.trimmed());
        job.gathered.props[1].setAlignment(3);
        // Records 1 to 4 are the first "word", which puts the style change inside the line being
        // measured.
        for (int k = 1; styled && k <= 4; ++k) {
            job.gathered.props[k].italic = true;
            job.gathered.props[k].hasStyle = true;
        }
        const auto read = build();
        // The paragraph has to wrap, so that the line measured is a full one and not the
        // paragraph's end.
        ASSERT_GT(pdfRun.lines, 1);
        double right = 0;
        // Boxes whose top lies less than one line height below the top margin belong to the first
        // line; the furthest right edge among them is where that line ends.
        for (const poppler::text_box& box : boxesOf(*read, 0))
            if (box.bbox().top() < 72 + pdfRun.lineheight)
                right = std::max(right, box.bbox().right());
        EXPECT_NEAR(right, 540, 1);
    }
}

// Whole-point widths crowd a proportional face: "I" runs into "N", "rr" touch. Each glyph stands the face's
// advance of the character before it (and of a space between) beyond that character, in every face.
TEST_F(PdfBuild, AProportionalLineSetsEachGlyphAtItsFacesAdvances)
{
    const QString text = QStringLiteral("INT. ÉCLAIR - NINA errs, bold and italic");
    paragraph(text);
    const qsizetype bold = text.indexOf(u"bold");
    const qsizetype italic = text.indexOf(u"italic");
    const auto inBold = [&](qsizetype k) { return k >= bold && k < bold + 4; };
    const auto inItalic = [&](qsizetype k) { return k >= italic; };
    for (qsizetype k = 0; k < text.size(); ++k) {
        // Character k has record k + 1, since record 0 stands for no character.
        charProps& record = job.gathered.props[int(k) + 1];
        record.bold = inBold(k);
        record.italic = inItalic(k);
        record.hasStyle = record.bold || record.italic;
    }
    build();
    const PdfText pdf(job.ExportFile.AbsolutePath());
    EXPECT_EQ(pdf.readerComplaints(), QStringList());
    QString drawn;
    QList<double> lefts;
    for (const PdfText::Word& word : pdf.words(1)) {
        drawn += word.text;
        for (const QRectF& box : word.characters)
            lefts.append(box.left());
    }
    // The walk below pairs the drawn glyphs with the text's non-space characters by index, which
    // holds only if none is missing, added or out of order.
    ASSERT_EQ(drawn, QString(text).remove(u' '));
    ASSERT_EQ(lefts.size(), drawn.size());
    EXPECT_NEAR(lefts.first(), 72, 0.1);
    qsizetype glyph = 0;
    double expected = lefts.first();
    // Each glyph is measured from the one before it, so small deviations don't add up along the
    // line. A space has no box and just adds its advance: the "É" after "INT." is expected at the
    // left of the full stop plus the advances of the full stop and the space.
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k) != u' ') {
            EXPECT_NEAR(lefts.at(glyph), expected, 0.1) << QString(text.at(k)).toStdString() << " at " << k;
            expected = lefts.at(glyph++);
        }
        expected += fontAdvance(text.at(k), inBold(k), inItalic(k));
    }
}

// A fixed-pitch face has one pitch in every style: a line that holds an italic word stands glyph for glyph
// where the same line in roman does, a pitch of the face's own advance apart.
TEST_F(PdfBuild, AFixedPitchLineKeepsTheFacesPitchThroughAStyleChange)
{
    job.exportFont = QStringLiteral("Courier");
    const QString text = QStringLiteral("She reads it twice, then once more.");
    paragraph(text);
    paragraph(text);
    // "twice" starts at index 13, so records 14 to 18 of the first paragraph turn italic and the
    // second stays roman throughout.
    const qsizetype italic = text.indexOf(u"twice");
    for (qsizetype k = italic; k < italic + 5; ++k) {
        charProps& record = job.gathered.props[int(k) + 1];
        record.italic = true;
        record.hasStyle = true;
    }
    build();
    const PdfText pdf(job.ExportFile.AbsolutePath());
    EXPECT_EQ(pdf.readerComplaints(), QStringList());
    // Glyphs are grouped into lines by their word's rounded top. The map sorts its keys, so the
    // styled paragraph, which stands higher, comes first.
    QMap<int, QList<double>> leftsByLine;
    for (const PdfText::Word& word : pdf.words(1)) {
        for (const QRectF& box : word.characters)
            leftsByLine[qRound(word.box.top())].append(box.left());
    }
    ASSERT_EQ(leftsByLine.size(), 2);
    const QList<double> styled = leftsByLine.first();
    const QList<double> plain = leftsByLine.last();
    ASSERT_EQ(styled.size(), QString(text).remove(u' ').size());
    ASSERT_EQ(plain.size(), styled.size());
    for (qsizetype k = 0; k < styled.size(); ++k)
        EXPECT_NEAR(styled.at(k), plain.at(k), 0.05) << k;
    // Courier advances 0.6 of its size, 7.2 points at 12. From the first of 35 characters to the
    // last is 34 pitches, or 244.8 points.
    EXPECT_NEAR(plain.last() - plain.first(), 7.2 * double(text.size() - 1), 0.05);
}

TEST_F(PdfBuild, SpaceBeforeAndLineSpacingWidenTheGaps)
{
    paragraph(QStringLiteral("First"));
    QString words;
    for (int w = 0; w < 30; ++w)
        words += QStringLiteral("second ");
    paragraph(words.trimmed());
    // The break after the five letters of "First" carries the paragraph settings of the text that
    // follows it.
    charProps& second = job.gathered.props[6];
    ASSERT_TRUE(second.isLineBreak);
    second.setSpacebefore(2);
    second.setLinespacing(1.0F);
    const auto read = build();
    QList<double> tops;
    // Boxes on one line share a top, so a new entry is taken only when the top moves down by more
    // than a point.
    for (const poppler::text_box& box : boxesOf(*read, 0))
        if (tops.isEmpty() || box.bbox().top() > tops.last() + 1)
            tops << box.bbox().top();
    ASSERT_GE(tops.size(), 3);
    const double line = pdfRun.lineheight;
    EXPECT_NEAR(tops.at(1) - tops.at(0), 3.5 * line, 1);
    EXPECT_NEAR(tops.at(2) - tops.at(1), 1.5 * line, 1);
}

TEST_F(PdfBuild, AColouredHeadingHasItsBandBehindItAndAWhiteOneNone)
{
    paragraph(QStringLiteral("1. Arrival"));
    paragraph(QStringLiteral("Ann lands."));
    paragraph(QStringLiteral("2. Departure"));
    job.gathered.stepColorDict.insert(1, QColor(255, 0, 0));
    // "1. Arrival" fills positions 1 to 10, its break is 11 and "Ann lands." ends at 21. The next
    // break is 22, so the second heading starts at 23. The step end at 11 closes the first heading
    // at its break.
    job.gathered.stepColorDict.insert(23, QColor(255, 255, 255));
    job.gathered.addStepEnd(11);
    job.gathered.options.setValue(QStringLiteral("powerviewblock"), true);
    job.gathered.options.setValue(QStringLiteral("title"), true);
    const auto read = build();
    const std::unique_ptr<poppler::page> page(read->create_page(0));
    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_argb32);
    // Renders at poppler's default of 72 dots per inch, so a pixel is a point and text box
    // coordinates can be used as pixel positions.
    const poppler::image image = renderer.render_page(page.get());
    const auto pixel = [&image](int x, int y) {
        // Rows are found by the image's own stride, which need not equal the width times four
        // bytes.
        const auto* row = reinterpret_cast<const quint32*>(image.const_data() + y * image.bytes_per_row());
        return QColor::fromRgb(row[x]);
    };
    QMap<QString, poppler::rectf> at;
    for (const poppler::text_box& box : page->text_list())
        at.insert(fromPoppler(box.text()), box.bbox());
    // Just left of the heading's first letter, inside the band from its line's top to its foot; the same
    // beside the white heading.
    const poppler::rectf arrival = at.value(QStringLiteral("1."));
    for (const double y : {arrival.top() + 1, arrival.top() + arrival.height() / 2, arrival.bottom() - 1})
        EXPECT_EQ(pixel(int(arrival.left()) - 3, int(y)), QColor(255, 0, 0)) << y;
    const poppler::rectf departure = at.value(QStringLiteral("2."));
    EXPECT_EQ(pixel(int(departure.left()) - 3, int(departure.top() + departure.height() / 2)),
              QColor(255, 255, 255));
    // The line after the band's end is drawn without it.
    const poppler::rectf lands = at.value(QStringLiteral("Ann"));
    EXPECT_EQ(pixel(int(lands.left()) - 3, int(lands.top() + lands.height() / 2)), QColor(255, 255, 255));
}

TEST_F(PdfBuild, AnUnwritableTargetBuildsNothing)
{
    paragraph(QStringLiteral("Text"));
    // The folder "missing" is never created, so the file cannot be opened for writing.
    job.ExportFile = FolderItem(folder + QStringLiteral("/missing/out.pdf"));
    EXPECT_FALSE(PDFModule::buildPDF(pdfRun));
    EXPECT_FALSE(pdfRun.pdfDoc);
}

TEST_F(PdfBuild, ASaveThatFailsIsAFailedBuildAndKeepsTheOlderFile)
{
    paragraph(QStringLiteral("Text"));
    {
        // The block closes this file, and so flushes its content, before the build begins.
        QFile older(job.ExportFile.AbsolutePath());
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    // The limit lives only inside the lambda. It is lifted once buildPDF has returned, so the
    // checks and the test's own output run without it.
    const bool built = [this] {
        const FileSizeLimit limit(16);
        return PDFModule::buildPDF(pdfRun);
    }();
    EXPECT_FALSE(built);
    EXPECT_FALSE(pdfRun.writeFailure.isEmpty()) << "the system's reason is kept for the message";
    QFile older(job.ExportFile.AbsolutePath());
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older"));
}

} // namespace
