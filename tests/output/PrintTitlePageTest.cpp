/*
 * Checks how a title page, kept in a canvas field of its own, comes out in print and in the
 * preview. SetUp fills the field with 120 lines and a record per character, turns the title page
 * option on and resets the run. A test then gathers the body, chooses PDF or preview output and
 * starts the job, in that order. The PDF tests read the written pages back as text and word boxes,
 * while the preview tests look at the run's page pictures.
 */
#include "PrintJobFixture.h"

#include "controls/StatusBarClass.h"
#include "editor/RecordEdits.h"
#include "output/PreviewWindow.h"
#include "platform/Graphics.h"
#include "platform/ImplicitInstance.h"

namespace {

constexpr int titleLines = 120;

// Flushing first makes sure that what was drawn has reached the image. The conversion to RGB32
// gives the pixels full alpha, so they can be compared with opaque white.
bool hasInk(Picture& picture)
{
    picture.graphics().flush();
    const QImage image = picture.image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// A title page of 120 one-line paragraphs in Courier 12 between inch margins: three pages.
class PrintTitlePage : public PrintJobFixture
{
protected:
    void SetUp() override
    {
        PrintJobFixture::SetUp();
        CanvasField& field = window->titlePage;
        field.TextFont = QStringLiteral("Courier");
        field.TextSize = 12;
        field.LeftMargin = field.RightMargin = 72;
        QStringList paragraphs;
        for (int k = 1; k <= titleLines; ++k)
            paragraphs << QStringLiteral("Title line %1").arg(k);
        const QString text = paragraphs.join(paragraphBreak);
        field.setTextValue(text);
        // Records are addressed from 1: a blank one fills index 0, and the record of text[k]
        // stands at k + 1. The 119 breaks that join the 120 lines are characters too and get
        // records of their own, marked isLineBreak.
        RecordEdits(field).assign({});
        RecordEdits(field).append(charProps{});
        for (const QChar c : text) {
            charProps record;
            record.setLM(QStringLiteral("0.00"));
            record.setRM(QStringLiteral("0.00"));
            record.isLineBreak = c == paragraphBreak;
            RecordEdits(field).append(record);
        }
        run.gathered.options.setValue(QStringLiteral("titlepage"), true);
        PrintModule::resetPrint(run);
    }

    // One justified paragraph of many words in place of the title lines.
    void justifyOneParagraph(const QString& text)
    {
        CanvasField& field = window->titlePage;
        // New text needs new records, one per character after the blank one at index 0. Here none
        // is marked as a break, so the whole text is paragraph 1, the one aligned below.
        field.setTextValue(text);
        RecordEdits(field).assign({});
        RecordEdits(field).append(charProps{});
        for (qsizetype k = 0; k < text.size(); ++k) {
            charProps record;
            record.setLM(QStringLiteral("0.00"));
            record.setRM(QStringLiteral("0.00"));
            RecordEdits(field).append(record);
        }
        RecordEdits(field).paragraphRecord(1).setAlignment(3);
    }

    void TearDown() override
    {
        // The preview is a shared instance that would outlive the test, so it is released if the
        // test opened it, before the base fixture takes down the rest.
        if (PreviewWindow::exists())
            ImplicitInstance<PreviewWindow>::release();
        PrintJobFixture::TearDown();
    }
};

} // namespace

TEST_F(PrintTitlePage, printedTitlePagesAreSheetsOfTheirOwnBeforeTheBody)
{
    gatherParagraphs(run.gathered, {Para{0, QStringLiteral("Body text.")}});
    printToPdf();
    PrintModule::runPrint(run, 0, 0);
    EXPECT_EQ(run.titlePageCount, 3);
    const PdfText pdf = printed();
    // Three title pages and one body page. Another count ends the test here, before pages 3 and 4
    // are read.
    ASSERT_EQ(pdf.pageCount(), 4);
    EXPECT_TRUE(pdf.pageLines(1).contains(QStringLiteral("Title line 1")));
    EXPECT_FALSE(pdf.pageText(3).contains(QStringLiteral("Body text.")));
    EXPECT_TRUE(pdf.pageText(4).contains(QStringLiteral("Body text.")));
    EXPECT_TRUE(pdf.pageLines(3).contains(QStringLiteral("Title line %1").arg(titleLines)));
}

TEST_F(PrintTitlePage, anEmptyBodyLeavesTheTitlePageLast)
{
    gatherParagraphs(run.gathered, {});
    // Clearing the text leaves the body empty whatever gathering no paragraphs put there, so the
    // three pages counted below are title pages alone.
    run.gathered.text.clear();
    printToPdf();
    PrintModule::runPrint(run, 0, 0);
    EXPECT_EQ(printed().pageCount(), 3);
}

TEST_F(PrintTitlePage, thePreviewOfATitlePageWithoutBodyCountsItsPages)
{
    gatherParagraphs(run.gathered, {});
    run.gathered.text.clear();
    previewPages();
    window->window().resize(PreviewWindow::designWidth, PreviewWindow::designHeight);
    PrintModule::showPreview(job);
    PreviewWindow& preview = PreviewWindow::instance();
    EXPECT_EQ(preview.statusBar->label(), QStringLiteral("  Page 1 of 3"));
    preview.PreviewToolbar_Action(QStringLiteral("Last"));
    EXPECT_EQ(preview.statusBar->label(), QStringLiteral("  Page 3 of 3"));
    EXPECT_TRUE(hasInk(*run.previewPic)) << "the last title page is drawn";
}

TEST_F(PrintTitlePage, thePreviewDrawsOnlyTheTitlePagesItShows)
{
    gatherParagraphs(run.gathered, {Para{0, QStringLiteral("Body text.")}});
    previewPages();
    // The arguments are the first page to show and how many to show. Starting at page 2 with one
    // page, all three title pages are still counted, but only the left picture gets ink.
    PrintModule::runPrint(run, 2, 1);
    EXPECT_EQ(run.titlePageCount, 3);
    EXPECT_EQ(run.pagesDisplayed, 1);
    EXPECT_TRUE(hasInk(*run.previewPic));
    EXPECT_FALSE(hasInk(*run.previewPic2));

    previewPages();
    PrintModule::runPrint(run, 1, 2);
    EXPECT_EQ(run.pagesDisplayed, 2);
    EXPECT_TRUE(hasInk(*run.previewPic));
    EXPECT_TRUE(hasInk(*run.previewPic2));
}

TEST_F(PrintTitlePage, thePreviewOfTheSecondTitlePageDrawsItsOwnLines)
{
    gatherParagraphs(run.gathered, {Para{0, QStringLiteral("Body text.")}});
    const auto drawn = [this](int page, int pages, bool rightHand) {
        previewPages();
        PrintModule::runPrint(run, page, pages);
        Picture& picture = rightHand ? *run.previewPic2 : *run.previewPic;
        picture.graphics().flush();
        // The image is returned by value, so a later call that draws another page leaves the
        // earlier result as it was for the comparison.
        return picture.image();
    };
    const QImage second = drawn(2, 1, false);
    EXPECT_NE(second, drawn(1, 1, false)) << "not the first page's lines";
    EXPECT_EQ(second, drawn(1, 2, true)) << "the lines the two-page view shows beside the first page";
}

// A justified line of one word that wraps keeps its trailing spaces at a space's width: struck through,
// they end where three spaces after the word end.
TEST_F(PrintTitlePage, aOneWordJustifiedLineAdvancesItsSpacesBySpaceWidth)
{
    const QString word = QStringLiteral("Supercalifragilistic");
    // The line has room for 65 characters: 6.5 inches at Courier 12's ten to the inch. The word
    // and its spaces take 23, so the 60 x's do not fit beside them and wrap to the next line.
    justifyOneParagraph(word + QStringLiteral("   ") + QString(60, u'x'));
    // Spaces leave no ink, so the strikeout makes their width visible. The word has 20 letters,
    // and its spaces are records 21 to 23.
    for (int pos = int(word.size()) + 1; pos <= int(word.size()) + 3; ++pos)
        RecordEdits(window->titlePage)[pos].strikeout = true;
    gatherParagraphs(run.gathered, {Para{0, QStringLiteral("Body text.")}});
    previewPages();
    PrintModule::runPrint(run, 1, 1);

    Picture& page = *run.previewPic;
    page.graphics().flush();
    const QImage image = page.image().convertToFormat(QImage::Format_RGB32);
    // Only the rows of the first line are scanned, to keep the x's below out of the result.
    // Starting at -1 makes a blank line fail the check.
    int rightmostInk = -1;
    for (int y = run.topMargin; y < run.topMargin + run.lineHeight; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                rightmostInk = std::max(rightmostInk, x);
    // Courier: every character, the space included, is spaceWidth wide.
    const int lineEnd = run.leftMargin + (int(word.size()) + 3) * run.spaceWidth;
    EXPECT_NEAR(rightmostInk, lineEnd, 2);
}

TEST_F(PrintTitlePage, justifiedLinesEndAtTheRightMarginButTheLast)
{
    // Thirteen words take 64 of the 65 columns, so the 40 words fall into three full lines and a
    // last line of one word.
    justifyOneParagraph(QStringList(40, QStringLiteral("word")).join(u' '));
    gatherParagraphs(run.gathered, {});
    run.gathered.text.clear();
    printToPdf();
    PrintModule::runPrint(run, 0, 0);
    const QList<PdfText::Word> words = printed().words(1);
    ASSERT_FALSE(words.isEmpty());
    const double firstTop = words.front().box.top();
    double firstLineRight = 0;
    double lastRight = 0;
    for (const PdfText::Word& word : words) {
        if (qAbs(word.box.top() - firstTop) < 1)
            firstLineRight = std::max(firstLineRight, word.box.right());
        // Overwritten by each word in turn, this ends up as the right edge of the last word.
        lastRight = word.box.right();
    }
    // Unstretched, the first line would end 7.2 points short of 540, one Courier character, which
    // the tolerance of 1.5 does not let pass.
    EXPECT_NEAR(firstLineRight, 612 - 72, 1.5);
    EXPECT_LT(lastRight, 500) << "the paragraph's last line keeps its normal spaces";
    EXPECT_NEAR(words.front().box.left(), 72, 1.5);
}
