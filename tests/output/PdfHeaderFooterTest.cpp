/*
 * Checks how header and footer text is filled in, styled and placed on the page. The earlier tests
 * call createHeader or setHFProps directly on a run prepared by hand and look at the band they
 * leave in pdfRun: the text with its placeholders replaced and one style record per character. The
 * last test goes through a whole buildPDF and finds the lines by their position on each page.
 * Placeholder values come from static project fields and from the run's page numbers.
 */
#include "PrintGatherHost.h"

#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "support/StoredFormat.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Closes each record in a style string, so records can simply be joined one after another.
const QChar recordEnd(0x00AC);

QString fromPoppler(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A style record at a position, bold when asked: the flag layout of the stored style strings.
QString record(int position, bool bold, int alignment = 0)
{
    return QString::number(position) + QStringLiteral("|") + (bold ? u'1' : u'0') +
           QStringLiteral("00000000000") + QString::number(alignment) + QStringLiteral("0010000.000.00") +
           recordEnd;
}

class PdfHeaderFooter : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    PdfJob pdfRun{job};

    // Does by hand what the direct calls need in place: page size, band margins, page numbers and
    // an open document with its font set before the font arrays are made.
    void SetUp() override
    {
        folder = TestEnvironment::makeFolder(QStringLiteral("pdf-header-footer"));
        job.gathered.action = QStringLiteral("Outline");
        job.exportFont = QStringLiteral("Liberation Serif");
        job.exportSize = 12;
        pdfRun.fontName = job.exportFont;
        pdfRun.fontSize = 12;
        job.pageWidth = pdfRun.pageWidth = 612;
        job.pageHeight = pdfRun.pageHeight = 792;
        pdfRun.hLM = pdfRun.hRM = pdfRun.fLM = pdfRun.fRM = 54;
        pdfRun.firstPage = 1;
        pdfRun.Pages = 10;
        pdfRun.pdfDoc = std::make_unique<PdfDocument>();
        pdfRun.pdfDoc->SetFont(pdfRun.fontName, 0, 12, true, 39);
        PDFModule::createFontArrays(pdfRun);
        pdfRun.band.HFText.clear();
        // Static fields outlive the fixture, so a name set by one test would otherwise show up in
        // the next.
        Methods::ProjectTitle.clear();
        Methods::Author.clear();
    }

    void TearDown() override
    {
        pdfRun.pdfDoc.reset();
        job.gathered.headerText.clear();
        job.gathered.headerStyle.clear();
        job.gathered.footerText.clear();
        job.gathered.footerStyle.clear();
        job.gathered.clear();
        job.ExportFile = FolderItem();
        // Puts back the first-page switches that a test may have turned on.
        window->script.pageSettings().HOnFirstPage = window->script.pageSettings().FOnFirstPage = false;
    }

    void header(const QString& text, const QString& style = {})
    {
        job.gathered.headerText = text;
        job.gathered.headerStyle = style;
    }

    InstalledPrintGatherWindow window;
    QString folder;
};

TEST_F(PdfHeaderFooter, PlaceholdersAreFilledAndTheirStyleRecordsMoveWithThem)
{
    Methods::Author = QStringLiteral("Ann");
    struct Case
    {
        QString text;
        QString filled;
    };
    // Names match in either case, and an empty project title gives "Untitled Project". The total
    // is the run's Pages as it stands, so page 12 reads "12 of 10". For "<Rev" the closing bracket
    // is not part of what is replaced and stays in the text, while a ">" of its own is left alone.
    const Case cases[] = {
        {"<Title> by <author>", "Untitled Project by Ann"},
        {"<page> of it", "12 of it"},
        {"<Page X of Y>", "12 of 10"},
        {"Scene <Rev> 1", "Scene > 1"},
        {"Act 1 <rev", "Act 1 "},
        {"a > b", "a > b"},
        {"<Copyright>x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        header(c.text);
        PDFModule::createHeader(pdfRun, 12);
        EXPECT_EQ(pdfRun.band.HFText, c.filled);
        EXPECT_EQ(pdfRun.band.HFCount, c.filled.size());
    }
    // "<Page>" covers positions 6 to 11 and shrinks to the two characters "12", so the text after
    // it moves back by 4. The bold record at 12, on the space before "final", therefore has to
    // land on 8, leaving 7 roman.
    header(QStringLiteral("Page <Page> final"), record(1, false) + record(12, true));
    PDFModule::createHeader(pdfRun, 12);
    ASSERT_EQ(pdfRun.band.HFText, QStringLiteral("Page 12 final"));
    EXPECT_FALSE(pdfRun.band.HFProps.at(7).bold);
    EXPECT_TRUE(pdfRun.band.HFProps.at(8).bold);
    EXPECT_TRUE(pdfRun.band.HFProps.at(13).bold);
}

TEST_F(PdfHeaderFooter, AScriptShowsItsFirstPageOnlyWhenAskedAndNumbersFromItsFirstPage)
{
    job.gathered.action = QStringLiteral("Script");
    window->script.pageSettings().HOnFirstPage = false;
    // The number shown is firstPage + page - 1: page 2 gives 6 and page 1 gives 5. The total stays
    // at 10.
    pdfRun.firstPage = 5;
    header(QStringLiteral("<Page X of Y>"));
    PDFModule::createHeader(pdfRun, 1);
    EXPECT_TRUE(pdfRun.band.HFText.isEmpty());
    PDFModule::createHeader(pdfRun, 2);
    EXPECT_EQ(pdfRun.band.HFText, QStringLiteral("6 of 10"));
    window->script.pageSettings().HOnFirstPage = true;
    PDFModule::createHeader(pdfRun, 1);
    EXPECT_EQ(pdfRun.band.HFText, QStringLiteral("5 of 10"));
}

TEST_F(PdfHeaderFooter, StyleStringsBecomeOneRecordPerCharacter)
{
    pdfRun.band.setHFProps(QStringLiteral("Spotlight"), QStringLiteral("1|10100000000000110000.000.00¬"));
    // Nine letters need ten entries, because entry 0 stands for no character. The single record at
    // 1 applies up to the end of the text.
    ASSERT_EQ(pdfRun.band.HFProps.size(), 10);
    EXPECT_FALSE(pdfRun.band.HFProps.at(0).bold);
    for (int k = 1; k <= 9; ++k) {
        const charProps& r = pdfRun.band.HFProps.at(k);
        EXPECT_TRUE(r.bold && r.underline && r.hasStyle && !r.italic) << k;
        EXPECT_EQ(r.textcolor, 0u);
    }
    EXPECT_TRUE(pdfRun.band.HFProps.at(1).isLineBreak);
    EXPECT_EQ(storedFormat(pdfRun.band.HFProps.at(1)).alignment, 0);

    // A record holds until the next one, so only character 3 is bold. The second record's
    // alignment of 1 sits at position 4, inside the line.
    pdfRun.band.setHFProps(QStringLiteral("0123456789"), record(3, true) + record(4, false, 1));
    EXPECT_FALSE(pdfRun.band.HFProps.at(2).bold);
    EXPECT_TRUE(pdfRun.band.HFProps.at(3).bold);
    EXPECT_FALSE(pdfRun.band.HFProps.at(10).bold);
    // Only a record at the line's start sets its alignment.
    EXPECT_EQ(storedFormat(pdfRun.band.HFProps.at(1)).alignment, 0);
    EXPECT_EQ(storedFormat(pdfRun.band.HFProps.at(1)).LM, QStringLiteral("0.00"));
}

TEST_F(PdfHeaderFooter, EveryBodyPageCarriesItsHeaderAndFooterLines)
{
    // buildPDF is to run from the job alone here, so the document prepared in SetUp is dropped and
    // the band margins and sizes are set on the job.
    pdfRun.pdfDoc.reset();
    job.ExportFile = FolderItem(folder + QStringLiteral("/out.pdf"));
    job.leftMargin = job.rightMargin = job.TopMargin = job.BottomMargin = 72;
    job.hLM = job.hRM = job.fLM = job.fRM = 54;
    job.hSize = job.fSize = 12;
    job.gathered.options = {};
    job.gathered.options.setValue(QStringLiteral("header"), true);
    job.gathered.options.setValue(QStringLiteral("footer"), true);
    header(QStringLiteral("Top <Page>"), record(1, false, 2));
    job.gathered.footerText = QStringLiteral("Foot");
    // Eighty lines at 12 points need at least 960 points, more than the 648 between the margins,
    // so the body must go on to a second page.
    for (int p = 0; p < 80; ++p)
        job.gathered.setProps((p ? QStringLiteral("\r") : QString()) + QStringLiteral("line"), {});
    job.gathered.propsCount = job.gathered.upperBound();
    ASSERT_TRUE(PDFModule::buildPDF(pdfRun));
    QFile file(job.ExportFile.AbsolutePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::unique_ptr<poppler::document> read(
        poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    ASSERT_GE(read->pages(), 2);
    for (int page = 0; page < read->pages(); ++page) {
        SCOPED_TRACE(page);
        const std::unique_ptr<poppler::page> p(read->create_page(page));
        QStringList top, bottom;
        double right = 0;
        for (const poppler::text_box& box : p->text_list()) {
            // The body lies between 72 and 720, so text above 40 can only be the header and text
            // starting below 747 only the footer.
            if (box.bbox().top() < 40) {
                top << fromPoppler(box.text());
                right = std::max(right, box.bbox().right());
            } else if (box.bbox().top() > 792 - 45) {
                bottom << fromPoppler(box.text());
            }
        }
        // The space splits the header into two boxes, the second holding the page's number counted
        // from 1.
        EXPECT_EQ(top, (QStringList{QStringLiteral("Top"), QString::number(page + 1)}));
        // Alignment 2 sets the header against its own right margin of 54, not the body's 72.
        EXPECT_NEAR(right, 612 - 54, 1);
        EXPECT_EQ(bottom, QStringList{QStringLiteral("Foot")});
    }
}

} // namespace
