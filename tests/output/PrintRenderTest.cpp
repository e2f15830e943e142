/*
 * Prints small jobs to a PDF or to preview pictures and reads back what landed on the page. Tests
 * of single lines wrap a short text and draw chosen lines at fixed heights; the others send the
 * gathered text through PrintModule::runPrint with its wrap, key pages, headers and continuation
 * marks. Settings pass from the window's script, the preferences and the job's options into the
 * run through resetPrint, so they are changed before it is called. The output is chosen with
 * printToPdf or previewPages before anything is drawn, and positions are checked in points.
 */
#include "PrintJobFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "output/PreviewWindow.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// The x of the first word on the page whose text is the given one, in points; -1 when none is.
double xOf(const PdfText& pdf, int page, const QString& word)
{
    for (const PdfText::Word& w : pdf.words(page))
        if (w.text == word)
            return w.box.x();
    // No word can stand at -1, so a missing word fails the position checks instead of passing
    // unnoticed.
    return -1;
}

// The right edge of the first matching word, with the same -1 for a word that is not found.
double rightOf(const PdfText& pdf, int page, const QString& word)
{
    for (const PdfText::Word& w : pdf.words(page))
        if (w.text == word)
            return w.box.right();
    return -1;
}

// The style string of plain or bold runs starting at the positions given.
QString runs(const QList<std::pair<int, bool>>& starts)
{
    QString style;
    // Each run becomes its start, a bar, the bold digit, eighteen zeros, two decimals and a
    // closing mark; {7, true} begins "7|1". A run lasts until the start of the next one.
    for (const auto& [start, bold] : starts)
        style += QString::number(start) + u'|' + (bold ? u'1' : u'0') + QString(18, u'0') +
                 QStringLiteral("0.000.00") + QChar(0xAC);
    return style;
}

// True as soon as one pixel is not pure white, which is enough to tell a drawn page from an empty
// one.
bool hasInk(Picture& picture)
{
    // Drawing that is still pending has to reach the image before its pixels are read.
    picture.graphics().flush();
    // In this format a pixel is always opaque, so white compares equal to qRgb(255, 255, 255)
    // whatever transparency the picture had.
    const QImage image = picture.image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// Offers two ways to print. lineJob followed by drawLine places single lines at heights the test
// picks, without the page loop; scriptJob prepares a screenplay that the test then sends through
// runPrint.
class PrintRender : public PrintJobFixture
{
protected:
    // A one-line job at the current settings, the body tables built on the page it draws on.
    void lineJob(const QList<Para>& paragraphs)
    {
        gatherParagraphs(run.gathered, paragraphs);
        run.printData = run.gathered.text;
        // As the page loop does at the start of every pass.
        run.renderPowerView = false;
        // The tables come from the current page, so a test calls printToPdf or previewPages before
        // lineJob. The wrap below measures with these tables and must follow them.
        PrintModule::createFontArrays(run, false);
        PrintModule::printWrap(run);
    }
    void drawLine(int line, double y)
    {
        // Line starts count from 1 while mid counts from 0, hence s - 1. The entry after the last
        // line marks the end of the text, so the same subtraction works for the last line too.
        const int s = run.nLines[line];
        const int t = run.nLines[line + 1];
        PrintModule::renderLine(run, run.gathered.text.mid(s - 1, t - s), s, y,
                                PrintModule::getLastBreak(run, s), line);
    }
    void scriptJob(bool smartBreaks)
    {
        // These flags are set ahead of resetPrint, which brings the script's settings into the
        // run. A test that changes an option after calling scriptJob has to reset again.
        window->script.ScriptFormat = true;
        window->script.SmartBreaks = smartBreaks;
        run.gathered.action = QStringLiteral("Script");
        PrintModule::resetPrint(run);
    }
    // A scene of action lines and one speech of many sentences.
    static QList<Para> longScene(int actionLines, int sentences)
    {
        QList<Para> text{{1, QStringLiteral("INT. HOUSE - NIGHT")}};
        for (int k = 0; k < actionLines; ++k)
            text << Para{2, QStringLiteral("Action line %1 goes on.").arg(k + 1)};
        // The cue is written in small letters, so the capitals expected at the head of a continued
        // speech must come from the printing.
        text << Para{3, QStringLiteral("john (V.O.)")};
        QStringList speech;
        for (int k = 0; k < sentences; ++k)
            speech << QStringLiteral("Word %1 of the speech.").arg(k + 1);
        // All the sentences form a single paragraph, so a page break inside the speech falls
        // within that paragraph and not between two.
        text << Para{5, speech.join(u' ')};
        return text;
    }
};

TEST_F(PrintRender, aLineStandsByItsAlignmentBetweenTheMargins)
{
    printToPdf();
    lineJob({{0, QStringLiteral("Centred  "), 1},
             {0, QStringLiteral("Righted"), 2},
             {0, QStringLiteral("Spread") + QStringLiteral(" out words").repeated(12), 3}});
    // The lines land at heights 120, 140 and 160.
    for (int line = 1; line <= 3; ++line)
        drawLine(line, 100 + 20 * line);
    const PdfText pdf = printed();
    // Trailing spaces count for nothing: the word's middle is the page's middle.
    EXPECT_NEAR((xOf(pdf, 1, QStringLiteral("Centred")) + rightOf(pdf, 1, QStringLiteral("Centred"))) / 2,
                306, 1);
    // The right margin of 72 on a page 612 wide ends the text at 540.
    EXPECT_NEAR(rightOf(pdf, 1, QStringLiteral("Righted")), 540, 1);
    // A justified line that is not its paragraph's last runs from margin to margin.
    double lineEnd = 0;
    // Picks out the words of the third line: it was drawn at 160 and the other two are at least 20
    // points away. The largest right edge among them is the end of the line.
    for (const PdfText::Word& w : pdf.words(1))
        if (std::abs(w.box.bottom() - 160) < 6)
            lineEnd = std::max(lineEnd, w.box.right());
    EXPECT_NEAR(xOf(pdf, 1, QStringLiteral("Spread")), 72, 0.5);
    EXPECT_NEAR(lineEnd, 540, 1);
}

TEST_F(PrintRender, sceneNumbersKeepClearOfTheHeading)
{
    // The margins are in inches, so the heading starts at 1.50 * 72 = 108 and has to end by 540.
    // The numbers are expected clear of both limits, at 54 and at 558.
    window->script.elementDict.setValue(QStringLiteral("SlugLM"), QStringLiteral("1.50"));
    window->script.elementDict.setValue(QStringLiteral("SlugRM"), QStringLiteral("1.00"));
    // Both flags are off, and a number is nevertheless expected on each side of the heading.
    window->script.sceneNumberLeft = window->script.sceneNumberRight = false;
    scriptJob(false);
    run.gathered.options.setValue(QStringLiteral("scenenumbering"), true);
    // scriptJob reset the run before the option was set, so a second reset is needed for the run
    // to take it in.
    PrintModule::resetPrint(run);
    // Set by hand because this test wraps and draws its lines without runPrint.
    run.printSceneNumbers = true;
    printToPdf();
    lineJob(
        {{1, QStringLiteral("INT. HOUSE")}, {2, QStringLiteral("Rain.")}, {1, QStringLiteral("EXT. YARD")}});
    drawLine(1, 100);
    drawLine(3, 140);
    const PdfText pdf = printed();
    EXPECT_NEAR(xOf(pdf, 1, QStringLiteral("1")), 54, 0.5);
    EXPECT_NEAR(xOf(pdf, 1, QStringLiteral("2")), 54, 0.5);
    const QList<PdfText::Word> words = pdf.words(1);
    int rightNumbers = 0;
    // Each match adds one, so the total of 2 means that both headings have their number on the
    // right as well.
    for (const PdfText::Word& w : words)
        rightNumbers += (w.text == u"1" || w.text == u"2") && std::abs(w.box.x() - 558) < 0.5;
    EXPECT_EQ(rightNumbers, 2);
}

TEST_F(PrintRender, aPowerViewBandIsFilledAndOutlined)
{
    previewPages();
    run.showPVBlock = true;
    lineJob({{0, QStringLiteral("Act One")}});
    run.gathered.stepColorDict.insert(1, QColor(0, 200, 0));
    // A fixed line height makes the edges of the band predictable to the pixel.
    run.lineHeight = 12;
    drawLine(1, 100);
    // Painting is ended before any pixel of the picture is read.
    run.g->end();
    Graphics& shown = run.previewPic->graphics();
    // The grey outline passes through (67, 86) and (539, 106). One pixel to the left of it the
    // page is still white, and one pixel inside the corner the band has the colour entered for it.
    EXPECT_EQ(shown.Pixel(67, 86), QColor(100, 100, 100));
    EXPECT_EQ(shown.Pixel(67 + 472, 86 + 20), QColor(100, 100, 100));
    EXPECT_EQ(shown.Pixel(66, 86), QColor(Qt::white));
    EXPECT_EQ(shown.Pixel(68, 87), QColor(0, 200, 0));
    // lineJob cleared this flag, so it can only be true because drawing the band set it.
    EXPECT_TRUE(run.renderPowerView);
}

TEST_F(PrintRender, styledCharactersKeepTheirPlaces)
{
    // The preference matters only while resetPrint reads it, so it is switched back immediately
    // and the job keeps the font it was given.
    App::instance().prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    PrintModule::resetPrint(run);
    App::instance().prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
    printToPdf();
    // Both lines have a null character after their digit. In the first, whose last field is true,
    // it must print as a full stop; in the second no full stop may appear.
    lineJob({{0, QStringLiteral("7") + QChar(0) + QStringLiteral(" Styled"), 0, 0, 0, true},
             {0, QStringLiteral("8") + QChar(0) + QStringLiteral(" Plain")}});
    for (int line = 1; line <= 2; ++line)
        drawLine(line, 100 + 20 * line);
    const PdfText pdf = printed();
    EXPECT_NEAR(xOf(pdf, 1, QStringLiteral("7.")), 72, 0.5);
    // The place is worked out from the table of style 0 although the line is styled: the text
    // before the word takes up two plain digit widths.
    EXPECT_NEAR(xOf(pdf, 1, QStringLiteral("Styled")), 72 + 2 * run.renderWidths.table(0)[u'7'], 0.5);
    EXPECT_TRUE(pdf.pageText(1).contains(QStringLiteral("Plain")));
    EXPECT_FALSE(pdf.pageText(1).contains(QStringLiteral("8.")));
    EXPECT_TRUE(pdf.fonts().join(u' ').contains(QStringLiteral("DejaVu")));
}

TEST_F(PrintRender, aSplitSceneAndSpeechCarryTheirMarks)
{
    scriptJob(true);
    printToPdf();
    // A hundred action lines and a hundred sentences spread one scene over at least three pages,
    // so there is a page in the middle that is continued both from the one before and onto the one
    // after.
    gatherParagraphs(run.gathered, longScene(100, 100));
    PrintModule::runPrint(run, 0, 0);
    const PdfText pdf(pdfPath());
    ASSERT_EQ(pdf.pageCount(), run.Pages);
    ASSERT_GE(pdf.pageCount(), 3);
    // The colon separates the two marks: "CONTINUED:" stands at the head of a page and
    // "(CONTINUED)" at its foot, and neither text contains the other.
    EXPECT_FALSE(pdf.pageText(1).contains(QStringLiteral("CONTINUED:")));
    EXPECT_TRUE(pdf.pageLines(1).last().contains(QStringLiteral("(CONTINUED)")));
    EXPECT_TRUE(pdf.pageLines(2).first().contains(QStringLiteral("CONTINUED:")));
    // The margin is stored as text in inches, so it is turned into a number and multiplied by 72
    // to give points.
    const double slugLeft =
        NumberText::val(window->script.elementDict.Value(QStringLiteral("SlugLM")).toString()) * 72;
    EXPECT_NEAR(xOf(pdf, 2, QStringLiteral("CONTINUED:")), slugLeft, 0.5);
    // The first continuation has no number; counting shows from the second one on, so page 3 reads
    // "CONTINUED: (2)".
    EXPECT_FALSE(pdf.pageLines(2).first().contains(QStringLiteral("(2)")));
    EXPECT_TRUE(pdf.pageLines(3).first().contains(QStringLiteral("CONTINUED: (2)")));
    // The scene ends on the last page, so nothing there may announce a continuation.
    EXPECT_FALSE(pdf.pageText(pdf.pageCount()).contains(QStringLiteral("(CONTINUED)")));
    // The speech crosses a page: "(MORE)" at the foot, the cue in capitals with its extension at the head.
    int speechBreaks = 0;
    for (int page = 2; page <= pdf.pageCount(); ++page) {
        const bool more = pdf.pageText(page - 1).contains(QStringLiteral("(MORE)"));
        const bool cue = pdf.pageText(page).contains(QStringLiteral("JOHN (V.O.) (cont'd)"));
        // The two marks must come in pairs, "(MORE)" at the end of one page and the repeated cue
        // on the next, so the page before is checked against the present one.
        EXPECT_EQ(more, cue) << "page " << page;
        speechBreaks += cue;
    }
    // The speech crosses a page boundary exactly once. Without this count the loop would also pass
    // if neither mark were ever printed.
    EXPECT_EQ(speechBreaks, 1);
}

TEST_F(PrintRender, dialogueMarksNeedSmartBreaks)
{
    scriptJob(false);
    printToPdf();
    // The scene is again longer than a page, but SmartBreaks is off, so a speech may cross a page
    // without either mark.
    gatherParagraphs(run.gathered, longScene(40, 40));
    PrintModule::runPrint(run, 0, 0);
    const PdfText pdf(pdfPath());
    for (int page = 1; page <= pdf.pageCount(); ++page) {
        EXPECT_FALSE(pdf.pageText(page).contains(QStringLiteral("(MORE)")));
        EXPECT_FALSE(pdf.pageText(page).contains(QStringLiteral("cont'd")));
    }
}

TEST_F(PrintRender, headersCountFromTheFirstPageNumberAndSkipTheFirstPage)
{
    scriptJob(false);
    window->script.pageSettings().HOnFirstPage = false;
    // The scene marks are switched off so that the first and last lines of a page are the header
    // and footer themselves.
    window->script.pageSettings().showSTop = window->script.pageSettings().showSBottom = false;
    window->script.pageSettings().FOnFirstPage = true;
    run.gathered.options.setValue(QStringLiteral("header"), true);
    run.gathered.options.setValue(QStringLiteral("footer"), true);
    PrintModule::resetPrint(run);
    // The start number, sizes and margins go straight onto the run after resetPrint has taken in
    // its settings.
    run.firstPage = 5;
    run.hSize = run.fSize = 10;
    run.hLM = run.fLM = 72;
    run.gathered.headerText = QStringLiteral("<page>.");
    // The tags are matched without regard to case. In the last one the page number counts on from
    // firstPage while the total is the number of printed pages, so the first page reads "5 of 2".
    run.gathered.footerText = QStringLiteral("<Title> by <author>, <Page X of Y>");
    // With the title and author empty the footer must fall back on "Untitled Project" and "Project
    // Author".
    Methods::ProjectTitle.clear();
    Methods::Author.clear();
    printToPdf();
    gatherParagraphs(run.gathered, longScene(60, 0));
    PrintModule::runPrint(run, 0, 0);
    const PdfText pdf(pdfPath());
    ASSERT_EQ(pdf.pageCount(), 2);
    // Page 1 would carry the number 5, but its header is turned off; the footer is on and is
    // checked for both pages.
    EXPECT_FALSE(pdf.pageLines(1).first().contains(QStringLiteral("5.")));
    EXPECT_EQ(pdf.pageLines(2).first(), QStringLiteral("6."));
    EXPECT_EQ(pdf.pageLines(1).last(), QStringLiteral("Untitled Project by Project Author, 5 of 2"));
    EXPECT_EQ(pdf.pageLines(2).last(), QStringLiteral("Untitled Project by Project Author, 6 of 2"));
    const QList<PdfText::Word> words = pdf.words(2);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_NEAR(words.first().box.x(), 72, 0.5);
}

TEST_F(PrintRender, aHeaderTagMovesTheStyleRunsAfterIt)
{
    run.gathered.headerText = QStringLiteral("Issue <Page> final");
    // The tag fills positions 7 to 12 and only it is bold. Replacing its six characters with the
    // single digit 3 shortens the text by five, so the plain run at 13 must move to 8; left in
    // place, it would make part of "final" bold.
    run.gathered.headerStyle = runs({{1, false}, {7, true}, {13, false}});
    previewPages();
    PrintModule::createFontArrays(run, false);
    PrintModule::createHeader(run, 3);
    ASSERT_EQ(run.band.HFText, QStringLiteral("Issue 3 final"));
    EXPECT_TRUE(run.band.HFProps[7].bold);
    EXPECT_FALSE(run.band.HFProps[8].bold);
    EXPECT_FALSE(run.band.HFProps[6].bold);
    // One bold run is enough to set the flag for the whole band.
    EXPECT_TRUE(run.band.HFBold);
}

TEST_F(PrintRender, aPageRangePrintsItsTextPagesAfterTheKey)
{
    run.gathered.action = QStringLiteral("Outline");
    run.gathered.options = {};
    for (const char* key : {"key", "powerview", "title", "header"})
        run.gathered.options.setValue(QLatin1String(key), true);
    // The key is added only when the structure has something to show, so a row is put in before
    // resetPrint decides.
    window->structure->AddRow(QStringLiteral("Act One"));
    PrintModule::resetPrint(run);
    ASSERT_TRUE(run.addKey);
    run.gathered.PVArray.clear();
    // One entry more than a key page holds: 32 fit on the first page and the 33rd needs a second.
    for (int k = 1; k <= 33; ++k)
        run.gathered.PVArray << QStringLiteral("Section %1\t200100050").arg(k);
    run.gathered.headerText = QStringLiteral("Page <Page>");
    // The range counts pages of text and not of the file: two key pages followed by text pages 2
    // and 3 make the four pages expected below.
    printToPdf(2, 3);
    gatherParagraphs(run.gathered, QList<Para>(150, Para{0, QStringLiteral("Body line.")}));
    PrintModule::runPrint(run, 0, 0);
    const PdfText pdf(pdfPath());
    ASSERT_EQ(pdf.pageCount(), 4);
    EXPECT_TRUE(pdf.pageText(1).contains(QStringLiteral("Structure Key")));
    EXPECT_TRUE(pdf.pageText(1).contains(QStringLiteral("Section 32")));
    EXPECT_FALSE(pdf.pageText(1).contains(QStringLiteral("Section 33")));
    EXPECT_TRUE(pdf.pageText(2).contains(QStringLiteral("Structure Key")));
    EXPECT_TRUE(pdf.pageText(2).contains(QStringLiteral("Section 33")));
    EXPECT_EQ(run.keyPageCount, 2);
    // The key pages do not shift the numbering, so the third page of the file still shows the
    // number of its text page, 2.
    EXPECT_EQ(pdf.pageLines(3).first(), QStringLiteral("Page 2"));
    EXPECT_EQ(pdf.pageLines(4).first(), QStringLiteral("Page 3"));
}

TEST_F(PrintRender, anEmptyKeyStillCountsItsPage)
{
    run.gathered.options = {};
    for (const char* key : {"key", "powerview", "title"})
        run.gathered.options.setValue(QLatin1String(key), true);
    window->structure->AddRow(QStringLiteral("Act One"));
    PrintModule::resetPrint(run);
    // No entries at all: the key still takes up one page, which comes out blank, and the body
    // starts on page 2 of the file.
    run.gathered.PVArray.clear();
    printToPdf();
    gatherParagraphs(run.gathered, {Para{0, QStringLiteral("Body.")}});
    PrintModule::runPrint(run, 0, 0);
    const PdfText pdf(pdfPath());
    EXPECT_EQ(run.keyPageCount, 1);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_TRUE(pdf.pageText(1).trimmed().isEmpty());
    EXPECT_TRUE(pdf.pageText(2).contains(QStringLiteral("Body.")));
}

TEST_F(PrintRender, aTwoPagePreviewDrawsItsSecondPageIntoTheSecondPicture)
{
    gatherParagraphs(run.gathered, QList<Para>(150, Para{0, QStringLiteral("Body line.")}));
    previewPages();
    // Starting at page 2 with two pages in view, the first picture takes page 2 and the second
    // takes page 3, so the text needs at least three pages.
    PrintModule::runPrint(run, 2, 2);
    ASSERT_GE(run.Pages, 3);
    EXPECT_TRUE(hasInk(*run.previewPic));
    EXPECT_TRUE(hasInk(*run.previewPic2));
}

TEST_F(PrintRender, doubleSpacingAndSpaceBeforeStopAtAPageTop)
{
    printToPdf();
    // The 55 single lines push the double-spaced paragraph far down the text. Where it lands
    // depends on the line height, so the test looks for its page instead of assuming one.
    QList<Para> text(55, Para{0, QStringLiteral("Single.")});
    // The fourth field is the line spacing and the fifth the number of lines left free before the
    // paragraph.
    text << Para{0, QStringLiteral("Double") + QStringLiteral(" spaced words").repeated(8), 0, 2.0f}
         << Para{0, QStringLiteral("After."), 0, 0, 2};
    gatherParagraphs(run.gathered, text);
    PrintModule::runPrint(run, 0, 0);
    const PdfText pdf(pdfPath());
    // Uses the bottom of the word's box as its baseline. The -1 for a missing word is what the
    // page search below tests for.
    const auto baselineOf = [&](int page, const QString& word) {
        for (const PdfText::Word& w : pdf.words(page))
            if (w.text == word)
                return w.box.bottom();
        return -1.0;
    };
    const double step = run.lineHeight;
    int page = 1;
    while (page <= pdf.pageCount() && baselineOf(page, QStringLiteral("Double")) < 0)
        ++page;
    ASSERT_LE(page, pdf.pageCount());
    const QList<PdfText::Word> words = pdf.words(page);
    double secondLine = -1;
    // "spaced" occurs several times. Those more than a point below "Double" are on later lines,
    // and the smallest of their bottoms belongs to the second line.
    for (const PdfText::Word& w : words)
        if (w.text == u"spaced" && w.box.bottom() > baselineOf(page, QStringLiteral("Double")) + 1)
            secondLine = secondLine < 0 ? w.box.bottom() : std::min(secondLine, w.box.bottom());
    EXPECT_NEAR(secondLine - baselineOf(page, QStringLiteral("Double")), 2 * step, 0.5);
    // A page's first line stands at the page top whatever its spacing; later ones keep their space before.
    const double top = pdf.words(1).first().box.bottom();
    // The paragraph may land on the following page, and each case has its own expected position.
    const int afterPage = baselineOf(page, QStringLiteral("After.")) > 0 ? page : page + 1;
    if (afterPage == page) {
        // Three steps: the paragraph's own line and the two free lines before it.
        EXPECT_NEAR(baselineOf(page, QStringLiteral("After.")) - secondLine, 3 * step, 0.5);
    } else {
        EXPECT_NEAR(baselineOf(afterPage, QStringLiteral("After.")), top, 0.5);
    }
}

TEST_F(PrintRender, printingAdvancesTheProgressByKind)
{
    struct Case
    {
        const char* action;
        int advance;
    };
    const QList<Para> text{{0, QStringLiteral("One line.")}, {0, QStringLiteral("Two.")}};
    // The same two-line text moves the bar by 14 for Outline, by 2 for Spotlight and not at all
    // for Arc.
    for (const Case& c : {Case{"Outline", 14}, Case{"Arc", 0}, Case{"Spotlight", 2}}) {
        SCOPED_TRACE(c.action);
        run.gathered.action = QLatin1String(c.action);
        PrintModule::resetPrint(run);
        // The bar goes back to zero in each round, so its final value is the advance of that job
        // alone.
        window->bar.setValue(0);
        printToPdf();
        gatherParagraphs(run.gathered, text);
        PrintModule::runPrint(run, 0, 0);
        EXPECT_EQ(window->bar.Value(), c.advance);
    }
    // The action is still Spotlight, which did advance the bar when printed, so a value of zero
    // here is due to the preview and not to the kind.
    previewPages();
    window->bar.setValue(0);
    PrintModule::runPrint(run, 1, 1);
    EXPECT_EQ(window->bar.Value(), 0);
}

TEST_F(PrintRender, aTwoPagePreviewOfTheKeyDrawsKeyPageTwoIntoTheSecondPicture)
{
    for (const char* key : {"key", "powerview", "title"})
        run.gathered.options.setValue(QLatin1String(key), true);
    window->structure->AddRow(QStringLiteral("Act One"));
    PrintModule::resetPrint(run);
    run.gathered.PVArray.clear();
    for (int k = 1; k <= 33; ++k)
        run.gathered.PVArray << QStringLiteral("Section %1\t200100050").arg(k);
    gatherParagraphs(run.gathered, {Para{0, QStringLiteral("Body.")}});
    previewPages();
    // Both pages in view belong to the key. With the single page of body text behind them the
    // window must count three pages.
    PrintModule::runPrint(run, 1, 2);
    EXPECT_EQ(run.keyPageCount, 2);
    EXPECT_TRUE(hasInk(*run.previewPic));
    EXPECT_TRUE(hasInk(*run.previewPic2));
    EXPECT_EQ(PreviewWindow::instance().pageCount, 3);
}

TEST_F(PrintRender, outlineBandsMayTakeThePageMargins)
{
    PrefContainer& prefs = App::instance().prefs();
    // The preference outlives the test, so its value is kept here and put back at the end.
    const bool stored = prefs.GetBoolean(QStringLiteral("OutlineHFDefaultMargins"));
    run.gathered.options.setValue(QStringLiteral("header"), true);
    for (const bool pageMargins : {true, false}) {
        SCOPED_TRACE(pageMargins);
        prefs.PutBoolean(QStringLiteral("OutlineHFDefaultMargins"), pageMargins);
        PrintModule::resetPrint(run);
        // A header margin of two inches, unlike the page's 72 points, so the position of "Banner"
        // tells which of the two was used.
        run.hLM = 144;
        run.gathered.headerText = QStringLiteral("Banner");
        printToPdf();
        gatherParagraphs(run.gathered, {Para{0, QStringLiteral("Body.")}});
        PrintModule::runPrint(run, 0, 0);
        EXPECT_NEAR(xOf(PdfText(pdfPath()), 1, QStringLiteral("Banner")), pageMargins ? 72 : 144, 0.5);
    }
    prefs.PutBoolean(QStringLiteral("OutlineHFDefaultMargins"), stored);
}

// Scenes across many pages: the left scene numbers read back in order, one per heading, each beside it.
TEST_F(PrintRender, printedSceneNumbersFollowTheHeadings)
{
    window->script.sceneNumberLeft = window->script.sceneNumberRight = false;
    // Without the scene marks the only words expected to start at 54 are the scene numbers.
    window->script.pageSettings().showSTop = window->script.pageSettings().showSBottom = false;
    scriptJob(true);
    run.gathered.options.setValue(QStringLiteral("scenenumbering"), true);
    PrintModule::resetPrint(run);
    QRandomGenerator random(9011);
    QList<Para> text;
    for (int scene = 1; scene <= 40; ++scene) {
        text << Para{1, QStringLiteral("INT. ROOM %1 - DAY").arg(scene)};
        // Between 1 and 11 action paragraphs, since the upper bound is not included. The uneven
        // lengths make the headings fall at different heights on the pages.
        for (int k = random.bounded(1, 12); k > 0; --k)
            text << Para{2, QStringLiteral("Something happens in the room again and again.")};
    }
    printToPdf();
    gatherParagraphs(run.gathered, text);
    PrintModule::runPrint(run, 0, 0);
    const PdfText pdf(pdfPath());
    ASSERT_EQ(pdf.pageCount(), run.Pages);
    QStringList numbers;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        for (const PdfText::Word& w : pdf.words(page))
            if (std::abs(w.box.x() - 54) < 0.5)
                numbers << w.text;
    QStringList expected;
    for (int scene = 1; scene <= 40; ++scene)
        expected << QString::number(scene);
    EXPECT_EQ(numbers, expected);
    // Entry 0 of the list is not a scene, so forty scenes give 41 entries.
    EXPECT_EQ(run.sceneNumbers.size(), 41);
}

// Random scripts without marks or headers, printed: each page holds exactly the words of the lines the
// wrap gave it, in order.
TEST_F(PrintRender, printedPagesHoldTheirLinesWords)
{
    scriptJob(true);
    // The marks for split scenes and speeches are words of their own and would not match the words
    // of the wrapped lines.
    window->script.pageSettings().showSTop = window->script.pageSettings().showSBottom = false;
    window->script.pageSettings().showDTop = window->script.pageSettings().showDBottom = false;
    // One generator serves all three attempts, so each gets a different text, yet every run of the
    // test repeats the same three.
    QRandomGenerator random(5701);
    const QStringList vocabulary{QStringLiteral("door"),  QStringLiteral("opens."),
                                 QStringLiteral("She"),   QStringLiteral("well-worn"),
                                 QStringLiteral("runs,"), QStringLiteral("quietly")};
    for (int attempt = 0; attempt < 3; ++attempt) {
        QList<Para> text;
        for (int p = 0; p < 60; ++p) {
            QStringList words;
            for (int w = 1 + random.bounded(40); w > 0; --w)
                words << vocabulary.at(random.bounded(vocabulary.size()));
            // Headings and cues are left out; the elements drawn from are action, 4 and the speech
            // element.
            const int element = QList<int>{2, 4, 5}.at(random.bounded(3));
            text << Para{element, words.join(u' '), 0, 0, random.bounded(2)};
        }
        printToPdf();
        gatherParagraphs(run.gathered, text);
        PrintModule::runPrint(run, 0, 0);
        const PdfText pdf(pdfPath());
        ASSERT_EQ(pdf.pageCount(), run.Pages);
        QList<QStringList> expected(run.Pages);
        for (int line = 1; line <= run.lines; ++line) {
            const int s = run.nLines[line];
            const QString lineText = run.gathered.text.mid(s - 1, run.nLines[line + 1] - s);
            // Pages count from 1 and the list from 0. Splitting at white space drops the carriage
            // returns and the blanks at the line ends, which do not come back as words from the
            // PDF.
            expected[run.PageAtLine[line] - 1]
                << lineText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        }
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            // Read line by line down the page: a reader's own order may run one line's words into the
            // next where the lines' boxes overlap, as a font's do at a line every 12 points.
            QList<PdfText::Word> words = pdf.words(page);
            std::stable_sort(words.begin(), words.end(), [](const PdfText::Word& a, const PdfText::Word& b) {
                // Rounding the bottoms to whole points makes words of one line compare equal
                // despite tiny differences, so within a line the left edge decides.
                return std::pair(std::lround(a.box.bottom()), a.box.x()) <
                       std::pair(std::lround(b.box.bottom()), b.box.x());
            });
            QStringList read;
            for (const PdfText::Word& w : words)
                read << w.text;
            EXPECT_EQ(read, expected[page - 1]) << "run " << attempt << " page " << page;
        }
    }
}

} // namespace
