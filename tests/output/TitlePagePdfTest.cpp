/*
 * Writes title pages into the window's field, builds PDFs from them and reads the files back as
 * lines, words and bookmarks. The fixture prepares an export job, a test fills the field with
 * setTitlePage, and build() runs the job and opens the result. One test narrows the system's fonts
 * to a single file while it builds. The last test skips the finished file and compares the line
 * tables that the print code and the PDF code make from the same random titles.
 */
#include "PrintJobFixture.h"

#include "editor/RecordEdits.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include <QRandomGenerator>

#include <fontconfig/fontconfig.h>

namespace {

const QChar CR(13);

// The title-page field's text with one plain record per character; the first record carries the first
// paragraph's alignment.
void setTitlePage(CanvasField& field, const QString& text, const QList<int>& alignments = {})
{
    field.setTextValue(text);
    // Record 0 goes in ahead of the text, so the character at index k has record k + 1.
    RecordEdits(field).assign({});
    RecordEdits(field).append(charProps{});
    int paragraph = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        charProps record;
        record.setLM(QStringLiteral("0.00"));
        record.setRM(QStringLiteral("0.00"));
        record.isLineBreak = text.at(k) == CR;
        // A return carries the format of the paragraph that follows it. With {3, 2} and "ab", a
        // return and "cd", record 1 gets 3 and the return's record 3 gets 2; paragraphs beyond the
        // list get 0.
        if (k == 0 || record.isLineBreak)
            record.setAlignment(alignments.value(k == 0 ? 0 : ++paragraph));
        RecordEdits(field).append(record);
    }
}

// An Outline PDF on a Letter page with inch margins, whose body is one step heading and its text.
class TitlePagePdf : public PrintJobFixture
{
protected:
    // The PDF job the steps under test work on.
    ExportJob exportJob;
    // Has to stay below exportJob: members are initialised in the order they are declared, and
    // this one is constructed from it.
    PdfJob pdfRun{exportJob};

    void SetUp() override
    {
        // Runs first, because the window and the folder used below belong to the base fixture.
        PrintJobFixture::SetUp();
        CanvasField& field = window->titlePage;
        field.TextFont = QStringLiteral("Courier");
        field.TextSize = 12;
        field.LeftMargin = field.RightMargin = 72;
        exportJob.ExportFile = FolderItem(folder.filePath(QStringLiteral("out.pdf")));
        exportJob.gathered.action = QStringLiteral("Outline");
        exportJob.gathered.options = {};
        for (const char* key : {"pdf", "titlepage", "bookmarks"})
            exportJob.gathered.options.setValue(QLatin1String(key), true);
        exportJob.exportFont = QStringLiteral("Courier");
        exportJob.exportSize = 12;
        exportJob.titlePageFont = QStringLiteral("Courier");
        exportJob.titlePageSize = 12;
        exportJob.leftMargin = exportJob.rightMargin = 72;
        exportJob.TopMargin = exportJob.BottomMargin = 72;
        // Letter in points: 8.5 by 11 inches at 72 to the inch. The 72 point margins leave 468
        // across and 648 down.
        exportJob.pageWidth = 612;
        exportJob.pageHeight = 792;
        exportJob.gathered.headerText.clear();
        exportJob.gathered.footerText.clear();
        exportJob.gathered.clear();
        exportJob.gathered.setProps(QStringLiteral("Arrival") + CR + QStringLiteral("Door opens."), {});
        // Has to follow setProps, since the count is read from the records just stored.
        exportJob.gathered.propsCount = exportJob.gathered.upperBound();
        exportJob.gathered.stepColorDict.insert(1, QColor(255, 255, 255));
    }

    // Lets go of the job's text, file and document before the base fixture is taken down. The
    // options on run are cleared too, because the wrapping test turns on the title page there.
    void TearDown() override
    {
        exportJob.gathered.clear();
        exportJob.ExportFile = FolderItem();
        pdfRun.pdfDoc.reset();
        run.gathered.options = {};
        PrintJobFixture::TearDown();
    }

    // A failed build is recorded but does not stop the test, as a fatal assertion cannot be used
    // in a function that returns a value. Callers that depend on the file therefore check
    // isValid() first.
    PdfText build()
    {
        EXPECT_TRUE(PDFModule::buildPDF(pdfRun));
        return PdfText(exportJob.ExportFile.AbsolutePath());
    }
};

TEST_F(TitlePagePdf, TitlePagesOpenTheDocumentAndTheBodyBookmarksCountThem)
{
    QStringList paragraphs;
    // The 648 points between the margins hold at most 54 lines of 12 points, so 80 lines need a
    // second title page.
    for (int k = 1; k <= 80; ++k)
        paragraphs << QStringLiteral("Title line %1").arg(k);
    setTitlePage(window->titlePage, paragraphs.join(CR));
    const PdfText pdf = build();
    ASSERT_TRUE(pdf.isValid());
    // The two title pages shift the body, so its first page is page 3 of the document, and the
    // bookmark for "Arrival" has to point there.
    EXPECT_EQ(pdfRun.pageOffset, 2);
    ASSERT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.pageLines(1).value(0), QStringLiteral("Title line 1"));
    EXPECT_TRUE(pdf.pageText(2).contains(QLatin1String("Title line 80")));
    EXPECT_EQ(pdf.pageLines(3).value(0), QStringLiteral("Arrival")) << "the body starts on a page of its own";
    QList<std::pair<QString, int>> outline;
    for (const PdfText::OutlineEntry& entry : pdf.outline())
        outline.append({entry.title, entry.page});
    EXPECT_EQ(outline, (QList<std::pair<QString, int>>{{"Title Page", 1}, {"Arrival", 3}}));
}

TEST_F(TitlePagePdf, WithoutBookmarksTheTitlePageHasNone)
{
    // Starts again from empty options, because SetUp has already turned bookmarks on.
    exportJob.gathered.options = {};
    for (const char* key : {"pdf", "titlepage"})
        exportJob.gathered.options.setValue(QLatin1String(key), true);
    setTitlePage(window->titlePage, QStringLiteral("A Title"));
    const PdfText pdf = build();
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_TRUE(pdf.outline().isEmpty());
}

// The right edge of the last word of the line that holds the word.
double rightEdgeOfLine(const QList<PdfText::Word>& words, const QString& wordOnLine)
{
    // A word that occurs more than once gives the top of its last occurrence, so callers pass
    // words that stand on the page once.
    double top = -1;
    for (const PdfText::Word& word : words)
        if (word.text == wordOnLine)
            top = word.box.top();
    // Tops less than a point apart count as the same line, which allows for small differences
    // between word boxes.
    double right = 0;
    for (const PdfText::Word& word : words)
        if (qAbs(word.box.top() - top) < 1)
            right = std::max(right, word.box.right());
    return right;
}

TEST_F(TitlePagePdf, JustifiedAndRightAlignedLinesEndAtTheRightMargin)
{
    // Courier takes the whole-line path with word spacing, a proportional face the character path with
    // scaled spaces; trailing blanks are never written, so "End" ends at the margin too.
    for (const char* font : {"Courier", "Liberation Serif"}) {
        SCOPED_TRACE(font);
        window->titlePage.TextFont = QLatin1String(font);
        exportJob.titlePageFont = QLatin1String(font);
        QStringList words;
        // "first" and "last" occur once each among the repeated "word", so each of them identifies
        // one line: the first, which is stretched, and the paragraph's last, which is not.
        for (int k = 0; k < 40; ++k)
            words << (k == 0 ? QStringLiteral("first") : QStringLiteral("word"));
        words.last() = QStringLiteral("last");
        setTitlePage(window->titlePage, words.join(u' ') + CR + QStringLiteral("The End   "), {3, 2});
        const PdfText pdf = build();
        const QList<PdfText::Word> found = pdf.words(1);
        ASSERT_FALSE(found.isEmpty());
        // The right margin stands at 612 - 72 = 540 points.
        EXPECT_NEAR(rightEdgeOfLine(found, QStringLiteral("first")), 612 - 72, 1.5);
        EXPECT_LT(rightEdgeOfLine(found, QStringLiteral("last")), 612 - 72 - 20)
            << "a paragraph's last line keeps its normal spaces";
        EXPECT_NEAR(rightEdgeOfLine(found, QStringLiteral("End")), 612 - 72, 1.5);
        EXPECT_NEAR(found.front().box.left(), 72, 1.5);
    }
}

// A wrapped justified line of one word has no space to widen: its word stands at the margin at its own
// width, its trailing spaces unwritten.
TEST_F(TitlePagePdf, AOneWordJustifiedLineKeepsItsWordAsItIs)
{
    const QString word = QStringLiteral("Supercalifragilistic");
    // The 60 x's take 432 points and fit a line of 468 by themselves, but word, blanks and x's
    // together are 83 characters, 597.6 points. The line therefore breaks after the blanks and
    // leaves the 20-letter word alone, 144 points wide.
    setTitlePage(window->titlePage, word + QStringLiteral("   ") + QString(60, u'x'), {3});
    const PdfText pdf = build();
    ASSERT_TRUE(pdf.isValid());
    EXPECT_EQ(pdf.pageLines(1).value(0), word);
    const QList<PdfText::Word> found = pdf.words(1);
    ASSERT_GE(found.size(), 2);
    EXPECT_EQ(found.at(0).text, word);
    EXPECT_NEAR(found.at(0).box.left(), 72, 1.5);
    // Courier is 0.6 em wide: 7.2 points a character at 12 points.
    EXPECT_NEAR(found.at(0).box.width(), word.size() * 7.2, 1.5);
    EXPECT_NEAR(found.at(1).box.left(), 72, 1.5) << "the long word on the next line";
}

// For its lifetime the system has only the one font file, as a system that lacks every other face would.
class OnlyFontFile
{
public:
    // Takes a reference to the current configuration, which keeps it alive while another one is
    // current and lets the destructor put it back.
    explicit OnlyFontFile(const QByteArray& path) : mPrevious(FcConfigReference(nullptr))
    {
        // A newly created configuration knows no fonts, so the file added next is the one face a
        // match can find.
        FcConfig* only = FcConfigCreate();
        FcConfigAppFontAddFile(only, reinterpret_cast<const FcChar8*>(path.constData()));
        FcConfigSetCurrent(only);
        // Gives up the reference from FcConfigCreate; the one that FcConfigSetCurrent took keeps
        // the configuration alive while it is current.
        FcConfigDestroy(only);
    }
    ~OnlyFontFile()
    {
        // The previous configuration is made current again before the reference to it is dropped.
        FcConfigSetCurrent(mPrevious);
        FcConfigDestroy(mPrevious);
    }
    // A copy would drop the same reference a second time, so copying is ruled out.
    OnlyFontFile(const OnlyFontFile&) = delete;
    OnlyFontFile& operator=(const OnlyFontFile&) = delete;

private:
    FcConfig* mPrevious;
};

// Gives the path of the file fontconfig picks for the family, or an empty path when it finds none.
// The match is the nearest face, which may be of another family, so the caller has to check what
// came back. Both substitutions complete the pattern and have to come before the match.
QByteArray fontFileOf(const char* family)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QByteArray path;
    FcChar8* file = nullptr;
    // The string belongs to the matched pattern, so it is copied into path before the pattern is
    // destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    return path;
}

// No face for the title page, not even a stand-in: no title page is written, and the body still has its
// own face and widths.
TEST_F(TitlePagePdf, WithoutATitleFaceTheBodyStillHasItsOwn)
{
    // Looked up while the system's own fonts are still current, since the path is needed to set up
    // the narrowed configuration.
    const QByteArray bodyFile = fontFileOf("Liberation Mono");
    if (!bodyFile.contains("LiberationMono"))
        GTEST_SKIP() << "needs the Liberation Mono font";
    exportJob.exportFont = QStringLiteral("Liberation Mono");
    exportJob.titlePageFont = QStringLiteral("Liberation Serif");
    exportJob.titlePageSize = 30;
    setTitlePage(window->titlePage, QStringLiteral("A Title"));
    {
        // The block ends the narrowed font set straight after the build, so the PDF is read with
        // the usual fonts back in place.
        const OnlyFontFile onlyTheBodysFace(bodyFile);
        EXPECT_TRUE(PDFModule::buildPDF(pdfRun));
        // The title's size is 30, so a value of 30 here would mean that the failed title page had
        // left its settings to the body.
        EXPECT_EQ(pdfRun.fontSize, 12) << "the body's size";
        EXPECT_EQ(pdfRun.pageOffset, 0);
    }
    const PdfText pdf(exportJob.ExportFile.AbsolutePath());
    ASSERT_TRUE(pdf.isValid());
    EXPECT_EQ(pdf.pageCount(), 1) << "no title page";
    EXPECT_EQ(pdf.pageLines(1).value(0), QStringLiteral("Arrival"));
    EXPECT_TRUE(pdf.pageText(1).contains(QStringLiteral("Door opens.")));
}

QString randomTitle(QRandomGenerator& random)
{
    static const QStringList pieces = {"a", "word", "Title",          " ",
                                       " ", "  ",   "longerwordhere", "\u00e9t\u00e9"};
    QString text;
    // Gives 1 to 119 pieces, as the upper bound is excluded; about one in twelve becomes a return.
    const int count = random.bounded(1, 120);
    for (int k = 0; k < count; ++k)
        text += random.bounded(12) == 0 ? QString(CR) : pieces.at(random.bounded(int(pieces.size())));
    return text;
}

// Styles and paragraph formats at random on the field's records.
void shuffleFormats(CanvasField& field, QRandomGenerator& random)
{
    // Starts at 1, leaving record 0 as it is, and includes the record at propsBound().
    for (qsizetype k = 1; k < field.propsBound() + 1; ++k) {
        charProps& record = RecordEdits(field).paragraphRecord(k);
        record.bold = random.bounded(5) == 0;
        record.italic = random.bounded(7) == 0;
        // Paragraph formats go on the first character's record and on the returns, the same
        // records that setTitlePage uses for alignment.
        if (k == 1 || record.isLineBreak) {
            record.setAlignment(random.bounded(4));
            record.setSpacebefore(random.bounded(3));
            record.setLinespacing(random.bounded(3));
            if (random.bounded(4) == 0)
                record.setLM(QStringLiteral("1.50"));
        }
    }
}

TEST_F(TitlePagePdf, PrintAndPdfWrapRandomTitlesAlike)
{
    QRandomGenerator random(20261218);
    run.gathered.options.setValue(QStringLiteral("titlepage"), true);
    PrintModule::resetPrint(run);
    previewPages();
    PrintModule::createFontArrays(run, true);
    pdfRun.pdfDoc = std::make_unique<PdfDocument>();
    ASSERT_TRUE(pdfRun.pdfDoc->CreateNewPDF(exportJob.ExportFile.AbsolutePath()));
    pdfRun.pdfDoc->Append();
    // The page size and margins come from the print run once its preview has been made, so both
    // sides wrap into the same area. They have to be in the job before setMargins.
    exportJob.pageWidth = run.pageWidth;
    exportJob.pageHeight = run.pageHeight;
    exportJob.TopMargin = run.topMargin;
    exportJob.BottomMargin = run.bottomMargin;
    PDFModule::setMargins(pdfRun);
    ASSERT_TRUE(PDFModule::setFonts(pdfRun, true));
    PDFModule::createFontArrays(pdfRun);
    for (int round = 0; round < 60; ++round) {
        const QString text = randomTitle(random);
        SCOPED_TRACE(text.toStdString());
        setTitlePage(window->titlePage, text);
        shuffleFormats(window->titlePage, random);
        // The field changes in each round, so both sides take its text and records anew before
        // they wrap.
        run.titlePage.setTPProps();
        PrintModule::wrapTitlePage(run);
        pdfRun.titlePage.setTPProps();
        PDFModule::wrapTitlePage(pdfRun);
        // Line starts, page of each line, styled lines and line count must all match, so a
        // difference in measuring shows even where the number of lines is the same.
        EXPECT_EQ(pdfRun.nLines, run.nLines);
        EXPECT_EQ(pdfRun.PageAtLine, run.PageAtLine);
        EXPECT_EQ(pdfRun.styledLines, run.styledLines);
        EXPECT_EQ(pdfRun.lines, run.lines);
    }
}

} // namespace
