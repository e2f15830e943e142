/*
 * Builds RTF documents from styled texts and compares them with exact strings, with what the
 * test's reader gets back and, where it is installed, with LibreOffice's layout. The fixture
 * installs a fake main window whose fields supply page size, margins and title page, and fills an
 * export job with plain defaults. A test adjusts the job, window or preferences, calls gather to
 * load the body, then build to write and check the document. Expected lengths are in twips, twenty
 * to a point, and font sizes in half points, so 72 points appear as 1440 and size 12 as fs24.
 */
#include "output/RTFModule.h"

#include "../app/FakeMainWindow.h"
#include "RtfTestReader.h"
#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>
#include <random>

#include <gtest/gtest.h>

namespace {

const QChar CR(13);
constexpr ColorValue red = 0xFF0000;
constexpr ColorValue blue = 0x0000FF;

// A style record: position, "|", 27 flags, "¬".
QString record(int position, const QString& flags)
{
    return QString::number(position) + u'|' + flags + QChar(0xAC);
}

// The flags of a paragraph record: element, space before, line spacing, alignment and margins.
QString paragraph(int element, int spaceBefore, int lineSpacing = 0, int alignment = 0,
                  const QString& lm = QStringLiteral("0.00"), const QString& rm = QStringLiteral("0.00"))
{
    // The fields have fixed places, so each number passed must be a single digit and each margin
    // four characters long; a longer value would push every later field out of place. The literal
    // 100 sets the break flag and leaves hasStyle and strikeout off.
    return QStringLiteral("000000000000") + QString::number(alignment) + QString::number(element) +
           QStringLiteral("100") + QString::number(spaceBefore) + QString::number(lineSpacing) + lm + rm;
}

QString run(bool bold, ColorValue colour = 0)
{
    // Each colour channel is padded to three digits, so red becomes 255000000 and blue 000000255;
    // without the padding a small channel would shift the fields behind it.
    return QString(bold ? u'1' : u'0') +
           QStringLiteral("00%1%2%3")
               .arg((colour >> 16) & 0xFF, 3, 10, QChar(u'0'))
               .arg((colour >> 8) & 0xFF, 3, 10, QChar(u'0'))
               .arg(colour & 0xFF, 3, 10, QChar(u'0')) +
           QStringLiteral("000100000.000.00");
}

// Every character the document holds as itself comes back from the code page as itself; ASCII is RTF's
// own syntax, which readers take as ASCII whatever the code page (Shift-JIS decoders show 5C as a yen).
void expectWritable(const QString& document, const TextEncoding& encoding)
{
    for (qsizetype i = 0; i < document.size(); ++i) {
        // The text is taken one UTF-16 unit at a time, so the index printed on failure is an
        // offset in the document and not a count of whole characters.
        const QString character = document.mid(i, 1);
        if (character.front().unicode() < 0x80)
            continue;
        EXPECT_EQ(encoding.decode(encoding.encode(character)), character) << i;
    }
}

// Stands in for the main window and hands out pointers to its own fields. The pointers last only
// as long as the window, and tests change the fields directly between builds.
class RtfWindow : public FakeMainWindow
{
public:
    RtfWindow()
    {
        script.Event_Open();
        // The page is 612 by 792 points, which the head shows as paperw12240 and paperh15840. The
        // side margins differ from the top and bottom ones, so a mix-up of 1440 and 1080 would
        // show.
        script.PageWidth = 612;
        script.PageHeight = 792;
        script.LeftMargin = script.RightMargin = 72;
        script.TopMargin = script.BottomMargin = 54;
        script.TextSize = 12;
        const char* const margins[][3] = {{"General", "1.00", "1.00"},       {"Slug", "1.50", "1.00"},
                                          {"Action", "1.50", "1.00"},        {"Character", "3.50", "1.00"},
                                          {"Parenthetical", "3.00", "2.00"}, {"Dialogue", "2.50", "1.50"},
                                          {"Transition", "5.50", "1.00"},    {"Shot", "1.50", "1.00"}};
        // Each row gives two dictionary entries: Dialogue, for instance, becomes DialogueLM with
        // 2.50 and DialogueRM with 1.50. The values are inches kept as text.
        for (const auto& [element, left, right] : margins) {
            script.elementDict.setValue(QLatin1String(element) + QLatin1String("LM"), QLatin1String(left));
            script.elementDict.setValue(QLatin1String(element) + QLatin1String("RM"), QLatin1String(right));
        }
        // Differs from the script's 12 so that a Tasks header can be told apart: it is expected
        // with fs28, twice this size.
        taskTitle.TextSize = 14;
    }

    CanvasField* scriptField() override { return &script; }
    CanvasField* storyTaskTitleField() override { return &taskTitle; }
    CanvasField* titlePageField() override { return &titlePage; }

    CanvasField script;
    CanvasField taskTitle;
    CanvasField titlePage;
};

// Gives each test a fresh window and job with known fonts, sizes and preferences. The App instance
// and its preferences outlive a test, so what a test needs from them is set again before it
// starts.
class RtfWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto host = std::make_unique<RtfWindow>();
        // The plain pointer has to be taken before the move, which leaves host empty. From then on
        // App holds the window and this pointer is only borrowed.
        window = host.get();
        App::instance().setMainWindowHost(std::move(host));
        job.gathered.clear();
        job.gathered.options = {};
        job.gathered.action = QStringLiteral("Profile");
        job.exportFont = QStringLiteral("Courier");
        job.titlePageFont = QStringLiteral("Times");
        // The body and title page sizes differ, so fs24 and fs48 in the output tell which of the
        // two was written.
        job.exportSize = 12;
        job.titlePageSize = 24;
        // The header and footer are emptied one by one because gathered.clear() leaves them alone:
        // several tests set them, then call gather, and still expect them in the document.
        job.gathered.headerText.clear();
        job.gathered.headerStyle.clear();
        job.gathered.footerText.clear();
        job.gathered.footerStyle.clear();
        prefs().PutInteger(QStringLiteral("ExportEncoding"), 10000);
        prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), 1);
    }

    void TearDown() override
    {
        // Puts Mac Roman back, since the preferences are shared through App and a test may have
        // changed or deleted the number.
        prefs().PutInteger(QStringLiteral("ExportEncoding"), 10000);
        App::instance().setMainWindowHost(nullptr);
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }

    // Replaces the body of the job with this text. It can be called again within a test, as the
    // loops over cases do, because the old body is cleared first.
    void gather(const QString& text, const QString& style = {})
    {
        job.gathered.clear();
        ExportModule::setProps(job, text, style);
    }

    // The document, checked whole and read back by the test's reader.
    QString build(bool header = false, bool footer = false, bool titlePage = false)
    {
        // Each build gets a new run, so the colour and font tables start over and numbers such as
        // cf2 don't depend on earlier builds in the same test. The run is kept afterwards for
        // tests that look at its tables or code page.
        rtf.emplace(job);
        const QString document = RTFModule::buildRTF(*rtf, header, footer, titlePage);
        expectWholeDocument(document, rtf->fonts, rtf->colors);
        return document;
    }

    // The body alone: what follows the head's page set-up.
    static QString body(const QString& document)
    {
        // The page set-up ends with margb and its number, and the first space after it closes that
        // word. From margb1080 followed by a space and par, this returns the text starting at par.
        const qsizetype at = document.indexOf(QLatin1String("\\margb"));
        return document.mid(document.indexOf(u' ', at) + 1);
    }

    RtfWindow* window = nullptr;
    ExportJob job;
    // The run of the last build, whose tables and code page the checks read.
    std::optional<RTFRun> rtf;
};

// Both side margins are 1080 here, while the same window gives 1440 for a Script. The closing
// space belongs to margb1080 and is not text.
const QString profileHead = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg10000{\\fonttbl{\\f1\\fmodern Courier;}{\\f2\\froman "
    "Times;}}{\\colortbl;\\red0\\green0"
    "\\blue0;}\\f1\\fs24\\paperw12240\\paperh15840\\margl1080\\margr1080\\margt1080\\margb1080 ");

TEST_F(RtfWriter, theHeadDeclaresTablesCodePageAndPage)
{
    gather(QStringLiteral("A"));
    EXPECT_EQ(build(), profileHead + QStringLiteral("\\par\\ql\\sl240\\sb0 A\\par}"));

    job.gathered.action = QStringLiteral("Script");
    EXPECT_TRUE(build().contains(QLatin1String("\\f1\\fs24\\pgnstarts1\\pgnrestart\\paperw12240\\paperh15840"
                                               "\\margl1440\\margr1440\\margt1080\\margb1080 ")));
    // With a title page the page number restart leaves the head, because it must apply to the
    // section after the title page; the head has to go straight on to the paper size.
    const QString withTitlePage = build(false, false, true);
    EXPECT_FALSE(withTitlePage.contains(QLatin1String("\\pgnrestart\\paperw")));
    EXPECT_TRUE(withTitlePage.contains(QLatin1String("\\margb1080 \\f2\\fs48 ")));

    job.titlePageFont = QStringLiteral("Courier");
    EXPECT_TRUE(build(false, false, true).contains(QLatin1String("\\margb1080 \\f1\\fs48 ")))
        << "the title page in the body font finds its first entry";
}

// A word processor lays out the title page alone, without the header and footer, and numbers the report's
// first page after it as the script view does: the script from its first page number, the others from 1.
TEST_F(RtfWriter, theReportsPagesAfterTheTitlePageAreNumberedAsTheScriptViewNumbersThem)
{
    struct Case
    {
        const char* kind;
        bool titlePage;
        QList<RtfPage> pages;
    };
    // The values of a page are section, number, header, footer and text. With the preference at 5
    // the script's body is numbered 5, with or without a title page, while Outline and Notes stay
    // at 1. The title page is section 0, which moves the body to section 1.
    const Case cases[] = {
        {"Script", true, {{0, 1, false, false, "Title"}, {1, 5, true, true, "Body"}}},
        {"Outline", true, {{0, 1, false, false, "Title"}, {1, 1, true, true, "Body"}}},
        {"Script", false, {{0, 5, true, true, "Body"}}},
        {"Notes", false, {{0, 1, true, true, "Body"}}},
    };
    prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), 5);
    job.gathered.headerText = QStringLiteral("Page <Page>");
    job.gathered.footerText = QStringLiteral("Draft");
    window->titlePage.setTextAndStyle(QStringLiteral("Title"), record(1, paragraph(0, 0)));
    gather(QStringLiteral("Body"), record(1, paragraph(0, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.titlePage ? " with a title page" : ""));
        job.gathered.action = QLatin1String(c.kind);
        const QList<RtfPage> pages = readRtfPages(build(true, true, c.titlePage));
        ASSERT_EQ(pages.size(), c.pages.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pages[i].section, c.pages[i].section);
            EXPECT_EQ(pages[i].number, c.pages[i].number);
            EXPECT_EQ(pages[i].header, c.pages[i].header);
            EXPECT_EQ(pages[i].footer, c.pages[i].footer);
            // The text is trimmed because the reader also returns the paragraph ends around the
            // words.
            EXPECT_EQ(pages[i].text.trimmed(), c.pages[i].text);
        }
    }
}

// A script's first page shows its header and its footer only where the script field asks, as print and
// the PDF do, with a title page before it or without; other kinds show both there whatever it holds.
TEST_F(RtfWriter, theFirstScriptPageShowsOnlyTheBandsTheScriptFieldAsksFor)
{
    struct Case
    {
        const char* kind;
        bool headerOnFirstPage;
        bool footerOnFirstPage;
    };
    // The Outline row turns both settings off and still expects both bands, which shows that the
    // script field's settings don't reach other kinds.
    const Case cases[] = {
        {"Script", false, false}, {"Script", true, false},   {"Script", false, true},
        {"Script", true, true},   {"Outline", false, false},
    };
    job.gathered.headerText = QStringLiteral("\\chpgn.");
    job.gathered.footerText = QStringLiteral("Draft");
    window->titlePage.setTextAndStyle(QStringLiteral("Title"), record(1, paragraph(0, 0)));
    gather(QStringLiteral("Body"), record(1, paragraph(0, 0)));
    for (const Case& c : cases) {
        for (const bool titlePage : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (c.headerOnFirstPage ? " header" : "") +
                         (c.footerOnFirstPage ? " footer" : "") + (titlePage ? " after a title page" : ""));
            job.gathered.action = QLatin1String(c.kind);
            window->script.pageSettings().HOnFirstPage = c.headerOnFirstPage;
            window->script.pageSettings().FOnFirstPage = c.footerOnFirstPage;
            const QList<RtfPage> pages = readRtfPages(build(true, true, titlePage));
            // The body fits on one page, so the last page is the report's first, whether or not a
            // title page comes before it.
            const RtfPage& first = pages.last();
            ASSERT_EQ(first.text.trimmed(), QStringLiteral("Body"));
            // The string_view makes this a comparison of characters; two plain char pointers would
            // be compared by address.
            const bool script = c.kind == std::string_view("Script");
            EXPECT_EQ(first.header, !script || c.headerOnFirstPage);
            EXPECT_EQ(first.footer, !script || c.footerOnFirstPage);
        }
    }
}

// The PDF LibreOffice makes of a document, in a folder of its own; empty without LibreOffice.
QString libreOfficePdf(const QString& document)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    // Source, profile and PDF all go into this folder, so one conversion can't pick up another's
    // output.
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("rtf-office"));
    const QString rtf = folder + QStringLiteral("/script.rtf");
    QFile file(rtf);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(UtilityModule::GetTextEncodingFromCodePage(QString(), 0).encode(document));
    // The file has to be closed before the converter starts, so that everything written is on disk
    // when it reads it.
    file.close();
    QProcess convert;
    // The conversion gets a user profile of its own, since LibreOffice locks its profile and a
    // copy already open on the desktop could otherwise take over the call or block it.
    convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                           QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                           folder, rtf});
    // Waits up to three minutes, because a first start also has to create the profile. A converter
    // that never started fails here too.
    EXPECT_TRUE(convert.waitForFinished(180000));
    // LibreOffice names the result after the source, so script.rtf becomes script.pdf in the
    // output folder.
    return folder + QStringLiteral("/script.pdf");
}

// LibreOffice lays out the script's bands as print and the PDF do: the header's number left off its first
// page, "2." on the next, the footer the script field keeps on the first page there too, after a title page
// or without one.
TEST_F(RtfWriter, libreOfficeLeavesTheNumberOffTheFirstScriptPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    job.gathered.action = QStringLiteral("Script");
    window->script.pageSettings().HOnFirstPage = false;
    window->script.pageSettings().FOnFirstPage = true;
    job.gathered.headerText = QStringLiteral("\\chpgn.");
    job.gathered.footerText = QStringLiteral("Draft");
    window->titlePage.setTextAndStyle(QStringLiteral("Title"), record(1, paragraph(0, 0)));
    QString body = QStringLiteral("Words of the script");
    // The text must run past one page. Lines take 12 points and 684 points lie between the top and
    // bottom margins, so about 57 fit on a page and the 121 lines need three.
    for (int line = 0; line < 120; ++line)
        body += CR + QStringLiteral("Words of the script");
    gather(body, record(1, paragraph(0, 0)));
    for (const bool titlePage : {false, true}) {
        SCOPED_TRACE(titlePage ? "after a title page" : "without a title page");
        const PdfText pdf(libreOfficePdf(build(true, true, titlePage)));
        // PDF pages are counted from 1 here, so a title page moves the script's first page to 2.
        const int first = titlePage ? 2 : 1;
        // Stops the test unless the page after the script's first exists, since its lines are read
        // below.
        ASSERT_GT(pdf.pageCount(), first);
        const QStringList firstPage = pdf.pageLines(first);
        // With the header left off, the top line of the page has to be body text; a number in any
        // form would come before it.
        EXPECT_EQ(firstPage.first(), QStringLiteral("Words of the script"));
        EXPECT_FALSE(firstPage.contains(QStringLiteral("1.")));
        EXPECT_EQ(firstPage.last(), QStringLiteral("Draft"));
        const QStringList secondPage = pdf.pageLines(first + 1);
        // The number counts script pages and not PDF pages: after a title page this is the third
        // page of the PDF and still shows 2.
        EXPECT_EQ(secondPage.first(), QStringLiteral("2."));
        EXPECT_EQ(secondPage.last(), QStringLiteral("Draft"));
    }
}

TEST_F(RtfWriter, theCodePageIsTheOneTheConverterReallyWrites)
{
    struct Case
    {
        const char* name;
        std::optional<int> preference;
        QString text;
        const char* declared;
        QString written;
    };
    // RTF's u word takes a signed 16-bit number, so units above 32767 are written less 65536:
    // 0x8868 is 34920 and becomes -30616. The question mark after it is what a reader without
    // Unicode shows instead. A character outside the first plane is two units and so gives two
    // such words.
    const Case cases[] = {
        {"Mac Roman keeps e acute, escapes L stroke", 10000, QStringLiteral("\u00e9\u0141"), "10000",
         QStringLiteral("\u00e9\\u321?")},
        {"a missing preference is Mac Roman", std::nullopt, QStringLiteral("\u00e9"), "10000",
         QStringLiteral("\u00e9")},
        {"an unknown number is Mac Roman", 4711, QStringLiteral("x"), "10000", QStringLiteral("x")},
        {"Mac Greek is written through Windows Greek", 10006, QStringLiteral("\u03b1\u00e9"), "1253",
         QStringLiteral("\u03b1\\u233?")},
        {"Mac Japanese is Shift-JIS: every non-ASCII escaped", 10001, QStringLiteral("\u8868a"), "932",
         QStringLiteral("\\u-30616?a")},
        {"astral characters as two escaped units", 10000, QStringLiteral("\U0001F600"), "10000",
         QStringLiteral("\\u-10179?\\u-8704?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An absent value means the preference is deleted and not merely left alone, since the
        // case before has stored a number that would still be read.
        if (c.preference)
            prefs().PutInteger(QStringLiteral("ExportEncoding"), *c.preference);
        else
            prefs().Delete(QStringLiteral("ExportEncoding"));
        gather(c.text);
        const QString document = build();
        EXPECT_TRUE(
            document.startsWith(QLatin1String("{\\rtf1\\ansi\\ansicpg") + QLatin1String(c.declared) + u'{'));
        // The check covers the end of the document, from the space that closes sb0 to the final
        // paragraph, so the written form must match in full, with nothing before or after it.
        EXPECT_TRUE(document.endsWith(QStringLiteral("\\sb0 ") + c.written + QStringLiteral("\\par}")))
            << document.toStdString();
        expectWritable(document, rtf->codePage.encoding());
    }
}

TEST_F(RtfWriter, fontNamesFollowTheCodePageToo)
{
    job.exportFont = QStringLiteral("Zap \u0141x");
    gather(QStringLiteral("A"));
    RTFRun fresh(job);
    const QString document = RTFModule::buildRTF(fresh, false, false, false);
    EXPECT_TRUE(
        document.contains(QLatin1String("{\\fonttbl{\\f1\\fnil Zap \\u321?x;}{\\f2\\froman Times;}}")));
    // The font group is read back with the program's own table. The u word splits the name, so Zap
    // is dropped and the question mark and x remain. The empty first name is the table's
    // placeholder, which puts the two fonts at 1 and 2.
    RtfFont fontsRead;
    EXPECT_TRUE(fontsRead.parse(rtfGroup(document, u"{\\fonttbl")));
    EXPECT_EQ(fontsRead.name, QStringList({"", "?x", "Times"})) << "an escaped name reads as its last piece";
}

TEST_F(RtfWriter, bodyParagraphWordsFollowTheScriptElements)
{
    job.gathered.action = QStringLiteral("Script");
    window->script.ScriptFormat = true;
    // The letters stand at the odd positions 1 to 9 and the breaks at 2, 4, 6 and 8. The first
    // paragraph takes its record at its first character, each later one at the break before it.
    const QString text = QStringLiteral("a") + CR + QStringLiteral("b") + CR + QStringLiteral("c") + CR +
                         QStringLiteral("d") + CR + QStringLiteral("e");
    gather(text, record(1, paragraph(1, 0)) + record(2, paragraph(2, 1)) +
                     record(4, paragraph(3, 2, 1, 1, QStringLiteral("1.20"))) +
                     record(6, paragraph(5, 0, 2, 7, QStringLiteral("0.50"))) +
                     record(8, paragraph(0, 0, 9, 3)));
    // Indents are the margin less the page's 1.00 inch, times 1440, cut to a whole number: 1.20
    // gives 287 because the binary product falls just short of 288. A margin of 0.00 gives way to
    // the element's own, so d takes its left indent, -720, from the record's 0.50 but its right
    // one, 720, from Dialogue's 1.50. Alignment 7 writes no word at all, and line spacing 9 writes
    // sl0.
    EXPECT_EQ(body(build()), QStringLiteral("\\par\\caps\\li720\\ri0\\ql\\sl240\\sb0 a"
                                            "\\par\\caps0\\li720\\ri0\\ql\\sl240\\sb240 b"
                                            "\\par\\caps\\li287\\ri0\\qc\\sl360\\sb360 c"
                                            "\\par\\caps0\\li-720\\ri720\\sl480\\sb0 d"
                                            "\\par\\caps0\\li0\\ri0\\qj\\sl0\\sb0 e\\par}"));

    // The gathered text stays the same and only the format flag changes, so the differences below
    // come from the flag alone.
    window->script.ScriptFormat = false;
    EXPECT_EQ(body(build()),
              QStringLiteral("\\par\\ql\\sl240\\sb0 a\\par\\ql\\sl240\\sb240 b"
                             "\\par\\qc\\sl360\\sb360 c\\par\\sl480\\sb0 d\\par\\qj\\sl0\\sb0 e\\par}"))
        << "plain formatting writes no capitals or indents";
}

TEST_F(RtfWriter, bodyCharactersAreEscapedAndRunsWrittenOnChange)
{
    struct Case
    {
        const char* name;
        QString text;
        QString style;
        QString body;
    };
    // A space after a control word ends it and is not text. That is why most bodies begin with
    // one, which closes sb0, while the colour case goes straight on to cf2. Positions count UTF-16
    // units: in the last case the astral character takes 2 and 3, so bold ends at 4.
    const Case cases[] = {
        {"braces and backslashes", QStringLiteral("{a}\\b"), {}, QStringLiteral(" \\{a\\}\\\\b")},
        {"a tab stays apart from the word after it",
         QStringLiteral("Name:\tTom"),
         {},
         QStringLiteral(" Name:\\tx3600\\tab Tom")},
        {"a NUL is one space",
         QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
         {},
         QStringLiteral(" a b")},
        {"a bullet's bold lasts to the paragraph end",
         QStringLiteral("\u2022x\u2022") + CR + QStringLiteral("y"),
         {},
         QStringLiteral(" \\b\\bullet x\\b\\bullet \\par\\b0\\ql\\sl240\\sb0 y")},
        {"bold on and off inside a word", QStringLiteral("abcd"),
         record(2, run(true)) + record(4, run(false)), QStringLiteral(" a\\b bc\\b0 d")},
        {"colours numbered on first use, black is 1", QStringLiteral("abc"),
         record(1, run(false, red)) + record(2, run(false)) + record(3, run(false, red)),
         QStringLiteral("\\cf2 a\\cf1 b\\cf2 c")},
        {"a lone surrogate is escaped alone", QString(QChar(0xD800)) + QStringLiteral("ab"),
         record(2, run(true)), QStringLiteral(" \\u-10240?\\b ab")},
        {"an astral character takes its first unit's runs", QStringLiteral("a\U0001F600b"),
         record(2, run(true)) + record(4, run(false)), QStringLiteral(" a\\b \\u-10179?\\u-8704?\\b0 b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gather(c.text, c.style);
        const QString document = build();
        // The paragraph words are the same in every case because none of the records sets
        // paragraph values; c.body holds only what follows them.
        EXPECT_EQ(body(document),
                  QStringLiteral("\\par\\ql\\sl240\\sb0") + c.body + QStringLiteral("\\par}"));
    }
}

TEST_F(RtfWriter, addTextWritesParagraphsRunsAndThePageNumberField)
{
    // All calls below share this run. Their texts carry no bold or colour, so no call leaves a
    // style behind for the next one to switch off.
    RTFRun fresh(job);
    RTFModule::buildRTF(fresh, false, false, false);
    const QString plain = record(1, paragraph(0, 0));
    // Position 3 is the carriage return in AB, CR, C, so this record formats the paragraph that C
    // begins.
    const QString breakRecord = record(3, paragraph(0, 0));
    const QString abc = QStringLiteral("AB") + CR + QStringLiteral("C");
    EXPECT_EQ(RTFModule::addText(fresh, abc, plain + breakRecord, false),
              QStringLiteral("\\li0\\ri0\\ql\\sl240\\sb0 AB\\par\\li0\\ri0\\ql\\sl240\\sb0 C"));
    // The page number word passes through as a control word while the braces around One are
    // escaped. The match is exact: the capital form and the shorter chpg further down come out as
    // escaped text.
    EXPECT_EQ(RTFModule::addText(fresh, QStringLiteral("Act {One} \\chpgn"), plain, false),
              QStringLiteral("\\li0\\ri0\\ql\\sl240\\sb0 Act \\{One\\} \\chpgn"));
    // The last argument drops the indents and also the par between the two paragraphs, leaving
    // only alignment and spacing.
    EXPECT_EQ(RTFModule::addText(fresh, abc, plain + breakRecord, true),
              QStringLiteral("\\ql\\sl240\\sb0 AB\\ql\\sl240\\sb0 C"));
    EXPECT_EQ(RTFModule::addText(fresh, QStringLiteral("\\CHPGN C:\\x \\chpg"), plain, false),
              QStringLiteral("\\li0\\ri0\\ql\\sl240\\sb0 \\\\CHPGN C:\\\\x \\\\chpg"));
    // The Profile page margin is 1080 twips, or 0.75 inch. A left margin of 1.50 is 2160 and
    // leaves 1080; a right margin of 0.50 is 720 and leaves -360. A record's 0.00 gives no indent,
    // whereas an empty margin counts as zero inches and gives -1080.
    EXPECT_EQ(RTFModule::addText(
                  fresh, QStringLiteral("x"),
                  record(1, paragraph(0, 0, 0, 0, QStringLiteral("1.50"), QStringLiteral("0.50"))), false),
              QStringLiteral("\\li1080\\ri-360\\ql\\sl240\\sb0 x"));
    EXPECT_EQ(RTFModule::addText(fresh, QStringLiteral("x"), {}, false),
              QStringLiteral("\\li-1080\\ri-1080\\ql\\sl240\\sb0 x"))
        << "without records the margins are empty, not 0.00";
    // An empty text writes nothing, not even the paragraph words its record would call for.
    EXPECT_EQ(RTFModule::addText(fresh, QString(), plain, false), QString());
}

TEST_F(RtfWriter, headerFooterBodyAndTitlePageShareTheColourTable)
{
    job.gathered.action = QStringLiteral("Notes");
    // The header's left indent is this margin less the page's: 72 points are 1440 twips, less 1080
    // leaves li360. The right margin of 54 points equals the page's and gives ri0, and size 10
    // gives fs20.
    prefs().PutInteger(QStringLiteral("NotesHLM"), 72);
    prefs().PutInteger(QStringLiteral("NotesHRM"), 54);
    prefs().PutInteger(QStringLiteral("NotesHFontSize"), 10);
    job.gathered.headerText = QStringLiteral("Head");
    job.gathered.headerStyle = record(1, run(false, red));
    job.gathered.footerText = QStringLiteral("Foot");
    job.gathered.footerStyle = record(1, run(false, blue));
    window->titlePage.setTextAndStyle(QStringLiteral("T"), record(1, run(false, 0x00FF00)));
    gather(QStringLiteral("b"), record(1, run(false, 0x123456)));
    const QString document = build(true, true, true);
    // Entry 0 is the implicit one and 1 is black. The rest shows the order in which the parts are
    // written: header, footer, body and then title page. The title page's green is therefore
    // number 5 although its text stands before the body in the document, and changing that order
    // would renumber the colours.
    EXPECT_EQ(rtf->colors.c, (QList<ColorValue>{0, 0, red, blue, 0x123456, 0x00FF00}));
    EXPECT_TRUE(
        document.contains(QLatin1String("{\\header\\pard\\li360\\ri0\\plain\\f1\\fs20 \\li0\\ri0\\ql\\sl240"
                                        "\\sb0\\cf2 Head\\par\\f1\\fs24\\cf1\\b0\\i0\\ulnone\\strike0\\ql"
                                        "\\li0\\ri0\\sb0\\sl240 \\par}")))
        << document.toStdString();
    EXPECT_TRUE(document.contains(QLatin1String("\\cf3 Foot")));
    EXPECT_TRUE(
        document.contains(QLatin1String("\\cf5 T\\par\\f1\\fs24\\cf1\\b0\\i0\\ulnone\\strike0\\ql\\li0\\ri0"
                                        "\\sb0\\sl240\\sect\\sectd\\pgnrestart\\pgnstarts1 {\\header")));

    job.gathered.headerText.clear();
    EXPECT_FALSE(build(true, false, false).contains(QLatin1String("{\\header")))
        << "no group for an empty text";

    job.gathered.action = QStringLiteral("Tasks");
    job.gathered.headerText = QStringLiteral("Tasks");
    EXPECT_TRUE(
        build(true, false, false).contains(QLatin1String("{\\header\\pard\\li0\\ri0\\plain\\f1\\fs28 ")));
}

// Random styled texts come back whole through the test's reader: runs, colours, braces, backslashes,
// tabs, NULs, bullets, non-Latin and astral characters.
TEST_F(RtfWriter, randomStyledTextsReadBackWhole)
{
    // The pieces mix plain letters with RTF's own characters and with ones the code pages treat
    // differently. The digit and the question mark can follow an escape directly, where a reader
    // could take them for part of its number or its fallback.
    const QStringList pieces = {
        "a",         "Z",      " ",      "{",      "}",      "\\",         "\t",     QString(QChar(0)),
        QString(CR), "\u00e9", "\u0141", "\u05d0", "\u8868", "\U0001F600", "\u2022", "9",
        "?"};
    // The fixed seed repeats the same texts when the test is run again, so a failure can be
    // followed up.
    std::mt19937 random(20261218);
    // Mac Roman keeps the e acute as it is, 10001 has every non-ASCII character escaped, and 10006
    // is written through code page 1253.
    for (const int codePage : {10000, 10001, 10006}) {
        prefs().PutInteger(QStringLiteral("ExportEncoding"), codePage);
        for (int round = 0; round < 40; ++round) {
            QString text;
            QString style;
            const int length = 1 + static_cast<int>(random() % 60);
            while (text.size() < length) {
                // A record points at the first unit of the piece added next, so its position
                // always lies within the text. Red comes up about half the time, so colours
                // already in the table are used again.
                if (random() % 4 == 0)
                    style += record(static_cast<int>(text.size()) + 1,
                                    run(random() % 2 == 0,
                                        random() % 2 ? red : static_cast<ColorValue>(random() % 0xFFFFFF)));
                text += pieces.at(static_cast<qsizetype>(random() % pieces.size()));
            }
            SCOPED_TRACE(text.toStdString());
            gather(text, style);
            const QString document = build();
            expectWritable(document, rtf->codePage.encoding());
            // The reader turns each par into a carriage return. The writer opens with one unless
            // the text starts with a break of its own, and closes with one, so ab reads back as
            // CR, ab, CR. A NUL is written as a space and can't come back as itself.
            QString expected = QString(text).replace(QChar(0), u' ');
            if (!text.startsWith(CR))
                expected.prepend(CR);
            EXPECT_EQ(readRtfText(document), expected + CR);
        }
    }
}

} // namespace
