#include "FakeImportTarget.h"
#include "PdfFixture.h"
#include "support/TestEnvironment.h"

#include "formats/import/PdfRunSource.h"
#include "formats/import/PdfTextExtractor.h"
#include "formats/import/PopplerComplaints.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

// A document of runs given page by page, which counts how often each page is read.
class FakeRunSource : public PdfRunSource
{
public:
    explicit FakeRunSource(QList<QList<PdfRun>> pages, Access access = Access::Open)
        : pages(std::move(pages)), given(access), reads(this->pages.size(), 0)
    {}
    Access access() const override { return given; }
    int pageCount() const override { return static_cast<int>(pages.size()); }
    PdfPage page(int number) const override
    {
        ++reads[number - 1];
        return {pages.at(number - 1), 612};
    }

    const QList<int>& readsOfEachPage() const { return reads; }

private:
    QList<QList<PdfRun>> pages;
    Access given;
    mutable QList<int> reads;
};

// Courier 12: 7.2 units a letter, a space width of 3.
PdfRun run(const char* text, double x, double y)
{
    const QString words = QString::fromUtf8(text);
    return {words, x, y, 7.2 * static_cast<double>(words.size()), 3};
}

QString extracted(QList<QList<PdfRun>> pages)
{
    FakeImportTarget progress;
    return PdfTextExtractor(false, progress).extract(FakeRunSource(std::move(pages)));
}

// A page of runs, what it shows, and the text the extraction writes of it.
struct PageCase
{
    const char* cause;
    QList<PdfRun> runs;
    const char* written;
};

void expectWritten(const QList<PageCase>& cases)
{
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.cause);
        EXPECT_EQ(extracted({c.runs}).toStdString(), c.written);
    }
}

TEST(PdfTextExtractor, joinsRunsOnABaselineWithAGapSpace)
{
    EXPECT_EQ(extracted({{run("Hello", 72, 700), run("there", 72 + 36 + 3, 700)}}),
              QStringLiteral("  Hello there\r"));
    EXPECT_EQ(extracted({{run("Hello", 72, 700), run("there", 72 + 36 + 2, 700)}}),
              QStringLiteral("  Hellothere\r"));
    EXPECT_EQ(extracted({{run("Hello", 72, 700), run(" there", 150, 700)}}),
              QStringLiteral("  Hello there\r"));
}

// The reader's word spaces hold where rounding brings a narrow space below the space width, but only on
// the run's own line.
TEST(PdfTextExtractor, keepsTheReadersWordSpacesOnTheLine)
{
    PdfRun narrow = run("there", 72 + 36 + 2, 700);
    narrow.spaceBefore = true;
    EXPECT_EQ(extracted({{run("Hello", 72, 700), narrow}}), QStringLiteral("  Hello there\r"));
    PdfRun below = run("there", 72, 688);
    below.spaceBefore = true;
    EXPECT_EQ(extracted({{run("Hello", 72, 700), below}}), QStringLiteral("  Hello\r  there\r"));
}

// Words within a fraction of their font's size of a baseline belong to it, whichever side they stand on:
// a scene number set a point above its heading does not close the line. Courier 12's boxes are 9.4 high,
// so the heading and the line two of them below stand a blank line apart.
TEST(PdfTextExtractor, keepsWordsNearABaselineOnItsLine)
{
    const auto sized = [](const char* text, double x, double y) {
        PdfRun word = run(text, x, y);
        word.height = 9.4;
        return word;
    };
    expectWritten({
        {"a unit above", {run("Hello", 72, 700), run("there", 150, 701)}, "  Hello there\r"},
        {"a unit below", {run("Hello", 72, 700), run("there", 150, 699)}, "  Hello there\r"},
        {"a left scene number a point above",
         {sized("2", 72, 701), sized("INT. HOUSE", 108, 700), sized("Birds.", 108, 676)},
         "  2   INT. HOUSE\r\r  Birds.\r"},
        {"a right scene number a point and more above",
         {sized("INT. HOUSE", 108, 699.4), sized("2", 540, 700.6), sized("Birds.", 108, 676)},
         "  INT. HOUSE   2\r\r  Birds.\r"},
        {"the next line", {sized("Hello", 72, 700), sized("there", 72, 688)}, "  Hello\r  there\r"},
    });
}

// The words of a baseline come in from left to right, whatever order the reader gives them in, but for
// speeches set side by side, read column by column; a word drawn again over itself (a shadow a unit off,
// a bold overprint) is left out, the same word elsewhere on the line is not.
TEST(PdfTextExtractor, readsEachBaselineFromLeftToRight)
{
    expectWritten({
        {"the part right of a gap first",
         {run("ANNA", 252, 676), run("Can I use your phone?", 230.4, 664), run("Yeah.", 180, 664),
          run("No way.", 180, 628)},
         "  ANNA\r\r  Yeah. Can I use your phone?\r\r  No way.\r"},
        {"a word given after the line below",
         {run("FIELD - NIGHT", 144, 700), run("Birds.", 108, 676), run("EXT.", 108, 700)},
         "  EXT. FIELD - NIGHT\r  Birds.\r"},
        {"a shadow and an overprint",
         {run("Hello", 72, 700), run("Hello", 70, 700), run("again", 150, 700), run("again", 150, 700),
          run("Next", 72, 688)},
         "  Hello again\r  Next\r"},
        {"the same word twice", {run("the", 72, 700), run("the", 101, 700)}, "  the the\r"},
        // A line drawn after the lines under it starts where its own first word does.
        {"a cue drawn after its speech",
         {run("She waits.", 108, 700), run("Stop it. It is not funny.", 180, 664), run("ANNA", 252, 676),
          run("He goes.", 108, 640)},
         "  She waits.\r\r  ANNA\r\r  Stop it. It is not funny.\r\r  He goes.\r"},
        // Two cues on one baseline, one in each half of the page, over lines in both halves: two speeches
        // side by side, the left one read first.
        {"speeches side by side",
         {run("GIRL", 200, 676), run("GUY", 420, 676), run("Hey!", 150, 664), run("Hello!", 360, 664),
          run("Where?", 360, 652), run("They hug.", 108, 628)},
         "  GIRL\r\r  Hey!\r\r  GUY\r\r  Hello!\r  Where?\r\r  They hug.\r"},
        // A parenthetical stands right of its speech, under the cue: the speech's indent is its own.
        {"speeches side by side, a parenthetical of two lines on the left",
         {run("GIRL", 200, 676), run("GUY", 420, 676), run("(softly, to", 175, 664), run("Hello!", 360, 664),
          run("him)", 175, 652), run("Where?", 360, 652), run("Hey!", 150, 640), run("They hug.", 108, 616)},
         "  GIRL\r\r  (softly, to\r  him)\r\r  Hey!\r\r  GUY\r\r  Hello!\r  Where?\r\r  They hug.\r"},
        {"speeches side by side, a parenthetical on the right",
         {run("GIRL", 200, 676), run("GUY", 420, 676), run("Hey, you", 150, 664), run("(waving)", 385, 664),
          run("over there!", 150, 652), run("Hello!", 360, 652), run("They hug.", 108, 628)},
         "  GIRL\r\r  Hey, you\r  over there!\r\r  GUY\r\r  (waving)\r\r  Hello!\r\r  They hug.\r"},
        {"speeches side by side, a parenthetical on each side",
         {run("GIRL", 200, 676), run("GUY", 420, 676), run("(softly)", 175, 664), run("(waving)", 385, 664),
          run("Hey!", 150, 652), run("Hello!", 360, 652), run("They hug.", 108, 628)},
         "  GIRL\r\r  (softly)\r\r  Hey!\r\r  GUY\r\r  (waving)\r\r  Hello!\r\r  They hug.\r"},
        {"capitals in both halves over one",
         {run("ANNA", 200, 676), run("BOB", 420, 676), run("Hey!", 150, 664), run("He nods.", 108, 640)},
         "  ANNA BOB\r\r  Hey!\r\r  He nods.\r"},
    });
}

// A scene number's column, far wider than a word gap, comes in as three spaces, which the clean-up
// reads as that column; a word gap before or after a number, a sentence's two spaces among them, stays
// one space.
TEST(PdfTextExtractor, keepsTheColumnOfASceneNumber)
{
    struct ColumnCase
    {
        QList<std::pair<const char*, double>> words;
        const char* written;
    };
    const ColumnCase cases[] = {
        {{{"12", 54}, {"INT.", 108}, {"HOUSE", 144}, {"12", 558}}, "  12   INT. HOUSE   12\r"},
        {{{"INT.", 108}, {"HOUSE", 144}, {"12-A", 558}}, "  INT. HOUSE   12-A\r"},
        {{{"3", 108}, {"men", 122.4}, {"count", 151.2}, {"to", 194.4}, {"10", 216}}, "  3 men count to 10\r"},
        {{{"Wait.", 108}, {"12", 158.4}}, "  Wait. 12\r"},
        {{{"INT.", 108}, {"HOUSE", 144}, {"12A", 558}}, "  INT. HOUSE 12A\r"},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.written);
        QList<PdfRun> line;
        for (const auto& [text, x] : c.words) {
            line << run(text, x, 700);
            // Courier's own space, so that a sentence's two spaces measure as two.
            line.last().spaceWidth = 7.2;
        }
        EXPECT_EQ(extracted({line}).toStdString(), c.written);
    }
}

// A number of three digits stands closer to its heading than a column's gap: the column is known by its
// place instead, in the margin left of where the page's lines start, or as the number again at the line's
// end. A number at the start of a line of action stands where the lines start, and stays a word.
TEST(PdfTextExtractor, findsTheSceneNumberColumnByItsPlace)
{
    const auto courier = [](const char* text, double x, double y) {
        PdfRun word = run(text, x, y);
        word.spaceWidth = 7.2;
        return word;
    };
    expectWritten({
        {"both sides, a line of action under it",
         {courier("100", 72, 700), courier("INT.", 108, 700), courier("ROOM", 144, 700),
          courier("100", 540, 700), courier("Birds.", 108, 676)},
         "  100   INT. ROOM   100\r  Birds.\r"},
        {"both sides, alone on its page",
         {courier("100", 72, 700), courier("INT.", 108, 700), courier("ROOM", 144, 700),
          courier("100", 540, 700)},
         "  100   INT. ROOM   100\r"},
        {"the left side only",
         {courier("100", 72, 700), courier("INT.", 108, 700), courier("Birds.", 108, 676)},
         "  100   INT.\r  Birds.\r"},
        {"a number that opens action",
         {courier("3", 108, 700), courier("men", 122.4, 700), courier("Birds.", 108, 676)},
         "  3 men\r  Birds.\r"},
    });
}

TEST(PdfTextExtractor, givesTheRefusalsAsMarkers)
{
    FakeImportTarget progress;
    PdfTextExtractor extractor(false, progress);
    EXPECT_EQ(extractor.extract(FakeRunSource({}, PdfRunSource::Access::Unreadable)),
              QStringLiteral("<NOT A PDF>"));
    EXPECT_EQ(extractor.extract(FakeRunSource({}, PdfRunSource::Access::Locked)),
              QStringLiteral("<PASSWORD REQUIRED>"));
    EXPECT_EQ(extractor.extract(FakeRunSource({}, PdfRunSource::Access::CopyForbidden)),
              QStringLiteral("<EXTRACTION NOT ALLOWED>"));
    EXPECT_TRUE(progress.progress.isEmpty()) << "a refusal leaves the status bar alone";
}

// A title page's contact lines stand one under the other like a wrapped paragraph, but are set one by one,
// and the last ends its paragraph before the script overleaf.
TEST(PdfTextExtractor, setsEachLineOfATitlePageApart)
{
    // No line's first word would have fitted on the line above.
    const QList<PdfRun> contact = {run("Ann Writer", 72, 200), run("Elmstreet 12", 72, 188),
                                   run("ann@example.com", 72, 176)};
    const QList<PdfRun> script = {run("INT. PIER - DAY", 72, 700)};
    const QString apart = QStringLiteral("  Ann Writer\r\r  Elmstreet 12\r\r  ann@example.com\r");
    const QString joined = QStringLiteral("  Ann Writer\r  Elmstreet 12\r  ann@example.com\r");
    EXPECT_EQ(extracted({contact, script}), apart + QStringLiteral("\r  INT. PIER - DAY\r"));
    const QList<PdfRun> heading = {run("INT. HOUSE - DAY", 72, 212)};
    EXPECT_EQ(extracted({heading + contact, script}),
              QStringLiteral("  INT. HOUSE - DAY\r") + joined + QStringLiteral("  INT. PIER - DAY\r"))
        << "a first page with a scene heading is the script's";
    EXPECT_EQ(extracted({contact}), joined) << "a page alone is no title page";
}

// A note at the left of a title page may run past the page's middle over its next line, yet short of where
// the page's widest line ends, with room there for the next line's first word: no wrap of the body set it.
TEST(PdfTextExtractor, setsANoteRunPastTheMiddleApartOnATitlePage)
{
    const QList<PdfRun> titlePage = {
        run("THE FERRY", 273.6, 600), run("based on a story by Ann Writer", 198, 540),
        run("includes every song and its reprise", 93.6, 200), run("and the epilogue", 93.6, 188)};
    EXPECT_EQ(
        extracted({titlePage, {run("INT. PIER - DAY", 72, 700)}}),
        QStringLiteral("  THE FERRY\r\r  based on a story by Ann Writer\r\r  includes every song and its "
                       "reprise\r\r  and the epilogue\r\r  INT. PIER - DAY\r"));
}

// The header band: a line at one height on the last pages, its text the same on each but for the page's
// number. The band's lines are left out; other lines at the top of their pages stay.
TEST(PdfTextExtractor, leavesOutTheHeaderBand)
{
    struct BandCase
    {
        const char* tops[3];
        double lastTopY;
        const char* written;
    };
    const BandCase cases[] = {
        {{nullptr, "Blue Draft 2.", "Blue Draft 3."}, 756, "  INT. ONE\r  a\r\r  Two\r  b\r  Three\r  c\r"},
        {{"Draft 12/3 page 1", "Draft 12/3 page 2", "Draft 12/3 page 3"},
         756,
         "  INT. ONE\r  a\r\r  Two\r  b\r  Three\r  c\r"},
        {{"Blue Draft 7.", "Blue Draft 2.", "Blue Draft 3."},
         756,
         "  Blue Draft 7.\r\r  INT. ONE\r  a\r\r  Two\r  b\r  Three\r  c\r"},
        {{nullptr, "Blue Draft 2.", "Blue Draft 2."},
         756,
         "  INT. ONE\r  a\r\r  Blue Draft 2.\r\r  Two\r  b\r\r  Blue Draft 2.\r\r  Three\r  c\r"},
        {{nullptr, "Blue Draft 2.", "Blue Draft 3."},
         744,
         "  INT. ONE\r  a\r\r  Blue Draft 2.\r\r  Two\r  b\r\r  Blue Draft 3.\r\r  Three\r  c\r"},
        {{nullptr, "INT. ROOM 2 - DAY", "INT. ROOM 3 - DAY"},
         756,
         "  INT. ONE\r  a\r\r  INT. ROOM 2 - DAY\r\r  Two\r  b\r\r  INT. ROOM 3 - DAY\r\r  Three\r  c\r"},
    };
    const char* bodies[][2] = {{"INT. ONE", "a"}, {"Two", "b"}, {"Three", "c"}};
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.written);
        QList<QList<PdfRun>> pages;
        for (int page = 0; page < 3; ++page) {
            pages.append(QList<PdfRun>());
            if (c.tops[page])
                pages.last() << run(c.tops[page], 400, page == 2 ? c.lastTopY : 756);
            pages.last() << run(bodies[page][0], 72, 700) << run(bodies[page][1], 72, 688);
        }
        EXPECT_EQ(extracted(pages).toStdString(), c.written);
    }
}

// An outline of one page has no second page to repeat its project line: the line stands apart over the
// line that opens the first step. A line at the body's spacing, over a line that opens no first step, or
// in a script, is the writer's.
TEST(PdfTextExtractor, leavesOutTheProjectLineOverAnOutlinesOnlyPage)
{
    struct ProjectLineCase
    {
        const char* cause;
        bool outline;
        double y;
        const char* first;
        bool kept;
    };
    const ProjectLineCase cases[] = {
        {"apart over the first step", true, 746, "1. OPENING", false},
        {"at the body's spacing", true, 732, "1. OPENING", true},
        {"over a line that opens no first step", true, 746, "2. OPENING", true},
        {"in a script", false, 746, "1. OPENING", true},
    };
    for (const ProjectLineCase& c : cases) {
        SCOPED_TRACE(c.cause);
        FakeImportTarget progress;
        const QList<PdfRun> page{run("PROJECT BY AUTHOR", 108, c.y), run(c.first, 108, 708),
                                 run("Anna waits.", 108, 684), run("2. THE CROSSING", 108, 660),
                                 run("Rain falls.", 108, 636)};
        const QString text = PdfTextExtractor(c.outline, progress).extract(FakeRunSource({page}));
        EXPECT_EQ(text.contains(QLatin1String("PROJECT BY AUTHOR")), c.kept) << text.toStdString();
    }
}

// The header band is found on the last two pages, and they are read for it alone once, as every page is.
TEST(PdfTextExtractor, readsEachPageOnce)
{
    for (const int pages : {1, 2, 3}) {
        SCOPED_TRACE(pages);
        QList<QList<PdfRun>> document;
        for (int page = 1; page <= pages; ++page)
            document.append({run(qPrintable(QStringLiteral("Blue Draft %1.").arg(page)), 400, 756),
                             run("INT. ONE", 72, 700), run("a", 72, 688)});
        const FakeRunSource source(document);
        FakeImportTarget progress;
        PdfTextExtractor(false, progress).extract(source);
        EXPECT_EQ(source.readsOfEachPage(), QList<int>(pages, 1));
    }
}

// A line that counts up with the pages is the header band only where it stands above the body, further
// above the page's first line than the body's lines are apart, on each page: in the body's flow, or over
// a body of a single line that shows no spacing, it is the writer's. A blank line stands where a line's
// first word would have fitted on the line above with a character to spare: "b" fills the room after "Two"
// exactly.
TEST(PdfTextExtractor, keepsTopLinesThatStandInTheBody)
{
    struct TopCase
    {
        const char* cause;
        // Each page's top line and the baselines of its body under it.
        QList<std::pair<double, QList<double>>> pages;
        const char* written;
    };
    const QList<double> twoLines{700, 688};
    const TopCase cases[] = {
        {"in the flow",
         {{712, twoLines}, {712, twoLines}, {712, twoLines}},
         "  Day 1\r  INT. ONE\r  a\r\r  Day 2\r  Two\r  b\r  Day 3\r  Three\r  c\r"},
        {"above the body",
         {{724, twoLines}, {724, twoLines}, {724, twoLines}},
         "  INT. ONE\r  a\r\r  Two\r  b\r  Three\r  c\r"},
        {"over a single line",
         {{724, {700}}, {724, {700}}, {724, {700}}},
         "  Day 1\r  INT. ONE\r  Day 2\r  Two\r  Day 3\r  Three\r"},
        {"in the flow of the first page",
         {{724, {712, 700}}, {724, twoLines}, {724, twoLines}},
         "  Day 1\r  INT. ONE\r  a\r\r  Two\r  b\r  Three\r  c\r"},
    };
    const char* bodies[][2] = {{"INT. ONE", "a"}, {"Two", "b"}, {"Three", "c"}};
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.cause);
        QList<QList<PdfRun>> pages;
        for (qsizetype page = 0; page < c.pages.size(); ++page) {
            const auto& [top, body] = c.pages.at(page);
            pages.append({run(QStringLiteral("Day %1").arg(page + 1).toUtf8().constData(), 72, top)});
            for (qsizetype k = 0; k < body.size(); ++k)
                pages.last() << run(bodies[page][k], 72, body.at(k));
        }
        EXPECT_EQ(extracted(pages).toStdString(), c.written);
    }
}

// poppler gives "CONTINUED: (2)" as two words; the count stays in the mark's line, not a line of its own.
// The page number above it is left out.
TEST(PdfTextExtractor, keepsTheCountOfAContinuedMarkWithTheMark)
{
    PdfRun count = run("(2)", 72 + 72 + 7, 720);
    count.spaceBefore = true;
    EXPECT_EQ(extracted({{run("INT. ONE", 72, 700), run("He waits and", 72, 676)},
                         {run("2.", 500, 760), run("CONTINUED:", 72, 720), count, run("sits.", 72, 696)}}),
              QStringLiteral("  INT. ONE\r\r  He waits and\r  CONTINUED: (2)\r  sits.\r"));
}

TEST(PdfTextExtractor, keepsEachPagesLastLineOnItsPage)
{
    FakeImportTarget progress;
    const QString text = PdfTextExtractor(false, progress)
                             .extract(FakeRunSource(
                                 {{run("INT. ONE", 72, 700), run("Two", 72, 688)}, {run("Three", 72, 700)}}));
    EXPECT_EQ(text, QStringLiteral("  INT. ONE\r  Two\r  Three\r"));
    EXPECT_EQ(progress.progress, (QStringList{QStringLiteral("begin 2"), QStringLiteral("end")}));
    EXPECT_EQ(progress.advances, 2);
}

// Boxes and words billions of units out, in a file written by hand: the words within reach of any page
// come in, a blank line apart as they stand, those beyond it are left out.
TEST(PdfTextExtractor, leavesOutWhatLiesBeyondAnyPage)
{
    struct FarCase
    {
        const char* name;
        QByteArray mediaBox;
        QByteArray content;
        QString text;
    };
    const QByteArray heading = "BT /F1 12 Tf 1 0 0 1 72 700 Tm (INT. HOUSE - DAY) Tj ";
    const QByteArray action = "1 0 0 1 72 676 Tm (John enters.) Tj ET";
    const QString inReach = QStringLiteral("  INT. HOUSE - DAY\r\r  John enters.\r");
    const FarCase cases[] = {
        {"words far right, far left and far up", "0 0 612 792",
         heading +
             "1 0 0 1 3000000000 690 Tm (FAR RIGHT) Tj 1 0 0 1 -3000000000 688 Tm (FAR LEFT) Tj "
             "1 0 0 1 72 -3000000000 Tm (FAR DOWN) Tj " +
             action,
         inReach},
        {"a page three billion units wide", "0 0 3000000000 792", heading + action, inReach},
        {"the top of a page three billion units tall", "0 0 612 3000000000",
         "BT /F1 12 Tf 1 0 0 1 72 2999999300 Tm (INT. HOUSE - DAY) Tj 1 0 0 1 72 2999999276 Tm "
         "(John enters.) Tj ET",
         inReach},
        {"a page box starting three billion units left", "-3000000000 0 612 792", heading + action, {}},
    };
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("pdf-far"));
    for (const FarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QStringLiteral("/far.pdf");
        ASSERT_TRUE(PdfFixture::writeByHand(path, c.mediaBox, c.content));
        FakeImportTarget progress;
        QStringList stepTitles;
        EXPECT_EQ(PdfTextExtractor::GetPDFText(path, false, progress, stepTitles), c.text);
    }
}

// What the process writes to standard error while one lives, read back when it goes.
class StandardErrorCapture
{
public:
    explicit StandardErrorCapture(const QString& path) : mPath(path), mSaved(dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        mFile = std::fopen(QFile::encodeName(path).constData(), "w");
        dup2(fileno(mFile), STDERR_FILENO);
    }
    ~StandardErrorCapture() { release(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    QStringList lines()
    {
        release();
        QFile written(mPath);
        written.open(QIODevice::ReadOnly);
        return QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    void release()
    {
        if (!mFile)
            return;
        std::fflush(stderr);
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
        std::fclose(std::exchange(mFile, nullptr));
    }

    QString mPath;
    int mSaved;
    std::FILE* mFile = nullptr;
};

// Each code of a range whose target is no number is one complaint of poppler's: this map gives 131,072.
TEST(PdfTextExtractor, readsAFileOfMillionsOfFaultsWithoutWritingEachOut)
{
    const QByteArray badRange = "<0000> <FFFF> <ZZZZ>\n";
    const QByteArray toUnicode = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                                 "1 begincodespacerange <0000> <FFFF> endcodespacerange\n"
                                 "2 beginbfrange\n" +
                                 badRange + badRange + "endbfrange endcmap end end";
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("pdf-complaints"));
    const QString path = folder + QStringLiteral("/damaged.pdf");
    ASSERT_TRUE(PdfFixture::writeByHand(
        path, "0 0 612 792", "BT /F1 12 Tf 1 0 0 1 72 700 Tm (INT. HOUSE - DAY) Tj ET", toUnicode));
    FakeImportTarget progress;
    QStringList stepTitles;
    StandardErrorCapture standardError(folder + QStringLiteral("/stderr.txt"));
    const QString text = PdfTextExtractor::GetPDFText(path, false, progress, stepTitles);
    const QStringList told = standardError.lines();
    EXPECT_EQ(text, QStringLiteral("  INT. HOUSE - DAY\r"));
    ASSERT_EQ(told.size(), PopplerComplaints::kept + 1);
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("poppler/"))) << told.first().toStdString();
    // poppler reads the map once or more, as its version does.
    const QStringList summary = told.last().split(u' ');
    ASSERT_EQ(summary.size(), 9) << told.last().toStdString();
    EXPECT_EQ(summary.mid(2).join(u' '), QStringLiteral("more complaints about the file left out"));
    EXPECT_EQ(summary.at(1).toInt() % 131072, 131072 - PopplerComplaints::kept);
}

} // namespace
