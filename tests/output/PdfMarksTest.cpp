/*
 * Runs gathered script paragraphs through the PDF module and reads the written file back with
 * poppler, to check the marks and headings a reader would find in the page text. The fixture fills
 * one job in which each paragraph carries an element number. Most tests then let buildPDF do the
 * whole run. The speech test calls the wrap and page drawing steps itself, because it needs a
 * different smart break setting for each. Settings a test changes must be in place before the run
 * starts.
 */
#include "PrintGatherHost.h"

#include "editor/CapitalsText.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int action = 2;
constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int dialogue = 5;

// The byte array carries no terminating null, so its size is passed along with the pointer.
QString fromPoppler(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A screenplay written to PDF in Courier on letter pages, its paragraphs given their elements.
class PdfMarks : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    // Constructed from job, so job has to be declared before it. Changes that a test makes to job
    // afterwards still reach the PDF steps through this object.
    PdfJob pdfRun{job};

    void SetUp() override
    {
        job.ExportFile = FolderItem(TestEnvironment::makeFolder(QStringLiteral("pdf-marks")) +
                                    QStringLiteral("/script.pdf"));
        job.gathered.action = QStringLiteral("Script");
        job.gathered.options = {};
        job.exportFont = QStringLiteral("Courier");
        job.exportSize = 12;
        // Margins and page sizes are in points, 72 to the inch: 108 is one and a half inches, and
        // 612 by 792 is a letter page.
        job.leftMargin = 108;
        job.rightMargin = job.TopMargin = job.BottomMargin = 72;
        job.gathered.headerText.clear();
        job.gathered.footerText.clear();
        job.exportSceneNumbers = job.exportSceneNumberLeft = false;
        job.pageWidth = pdfRun.pageWidth = 612;
        job.pageHeight = pdfRun.pageHeight = 792;
        window->script.ScriptFormat = true;
        window->script.SmartBreaks = true;
        job.gathered.clear();
        // Puts an action paragraph ahead of whatever a test adds, so the first scene heading is
        // never the first paragraph.
        paragraph(QStringLiteral("FADE IN:"), action);
    }

    void TearDown() override
    {
        // The script settings belong to the window rather than to the job, so they are put back
        // separately.
        window->script.ScriptFormat = false;
        job.exportSceneNumbers = job.exportSceneNumberLeft = false;
        job.gathered.clear();
        job.ExportFile = FolderItem();
    }

    // Appends one paragraph with its element. A carriage return separates it from the text before,
    // and the first paragraph goes without one so that no empty paragraph opens the script.
    void paragraph(const QString& text, int element)
    {
        const bool first = job.gathered.text.isEmpty();
        // Taken before setProps adds the record, so it is the index the new record will get.
        const int at = job.gathered.upperBound() + 1;
        job.gathered.setProps(first ? text : QChar(13) + text, {});
        job.gathered.props[at].setElement(element);
        // Holds the last index, not the number of records.
        job.gathered.propsCount = job.gathered.upperBound();
    }

    // Builds the PDF and returns the text of each page in order. The checks here are EXPECT
    // because ASSERT cannot be used in a function that returns a value. A file poppler cannot load
    // gives an empty list, so callers assert the page count before they index.
    QStringList pageTexts()
    {
        EXPECT_TRUE(PDFModule::buildPDF(pdfRun));
        QFile file(job.ExportFile.AbsolutePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Poppler reads from this buffer without copying it, so bytes must outlive the document.
        const std::unique_ptr<poppler::document> read(
            poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
        QStringList texts;
        for (int page = 0; read && page < read->pages(); ++page)
            texts << fromPoppler(std::unique_ptr<poppler::page>(read->create_page(page))->text());
        return texts;
    }

    InstalledPrintGatherWindow window;
};

// The top mark has a colon and the foot mark has brackets, so the two searches cannot match each
// other. The first continuation page has no count, the next shows (2) and the one after (3). The
// page where the scene ends has no foot mark.
TEST_F(PdfMarks, AContinuedSceneIsMarkedAndCountedOnEveryPageItRunsOn)
{
    paragraph(QStringLiteral("INT. HARBOUR - NIGHT"), sceneHeading);
    for (int k = 1; k <= 240; ++k)
        paragraph(QStringLiteral("The ferry waits %1.").arg(k), action);
    const QStringList pages = pageTexts();
    ASSERT_GE(pages.size(), 4);
    EXPECT_FALSE(pages.at(0).contains(QStringLiteral("CONTINUED:")));
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("(CONTINUED)")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("CONTINUED:")));
    EXPECT_FALSE(pages.at(1).contains(QStringLiteral("CONTINUED: (")));
    EXPECT_TRUE(pages.at(2).contains(QStringLiteral("CONTINUED: (2)")));
    EXPECT_TRUE(pages.at(3).contains(QStringLiteral("CONTINUED: (3)")));
    EXPECT_FALSE(pages.last().contains(QStringLiteral("(CONTINUED)")));
}

// The wrap keeps a speech together where it can, so the speech is split here by a wrap without smart
// breaks and the marks drawn as smart breaks ask.
TEST_F(PdfMarks, ASpeechAcrossAPageIsMarkedOnlyWithSmartBreaks)
{
    paragraph(QStringLiteral("INT. HARBOUR - NIGHT"), sceneHeading);
    for (int k = 1; k <= 30; ++k)
        paragraph(QStringLiteral("The ferry waits %1.").arg(k), action);
    paragraph(QStringLiteral("John"), character);
    paragraph(QStringLiteral("wait ").repeated(180).trimmed(), dialogue);
    for (const bool smart : {true, false}) {
        SCOPED_TRACE(smart);
        // Both passes write to the same path, so each starts again from a reset job and a new
        // document.
        PDFModule::resetPDF(pdfRun);
        ASSERT_TRUE(PDFModule::createDocument(pdfRun));
        PDFModule::createFontArrays(pdfRun);
        // Wrapping without smart breaks lets the speech run over the page end. The flag takes the
        // tested value only after the line tables are filled.
        pdfRun.smartBreaks = false;
        PDFModule::pdfWrap(pdfRun);
        pdfRun.smartBreaks = smart;
        // Finds the first line that the wrap put after page 1. If everything fitted on one page,
        // split ends up past the last line and the assertion below stops the test.
        int split = 2;
        while (split <= pdfRun.lines && pdfRun.PageAtLine.at(split) == 1)
            ++split;
        ASSERT_LE(split, pdfRun.lines);
        PDFModule::renderPageBottom(pdfRun, 400, pdfRun.nLines.at(split), split);
        // Starts the second page, so the foot mark lands on page 1 and the head mark on page 2.
        pdfRun.pdfDoc->Append();
        PDFModule::renderPageTop(pdfRun, pdfRun.nLines.at(split), split, 200);
        ASSERT_TRUE(pdfRun.pdfDoc->CloseFile());
        pdfRun.pdfDoc.reset();
        QFile file(job.ExportFile.AbsolutePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::unique_ptr<poppler::document> read(
            poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
        ASSERT_EQ(read->pages(), 2);
        const QString foot = fromPoppler(std::unique_ptr<poppler::page>(read->create_page(0))->text());
        const QString head = fromPoppler(std::unique_ptr<poppler::page>(read->create_page(1))->text());
        // Only the speech marks depend on the flag; the scene marks checked below must appear in
        // both passes.
        EXPECT_EQ(foot.contains(QStringLiteral("(MORE)")), smart);
        EXPECT_EQ(head.contains(QStringLiteral("JOHN (cont'd)")), smart);
        EXPECT_TRUE(foot.contains(QStringLiteral("(CONTINUED)")));
        EXPECT_TRUE(head.contains(QStringLiteral("CONTINUED:")));
    }
}

// Numbers count scene headings, not paragraphs: the opening action line takes none, so the first
// heading is 1. Full capitals would turn ß into SS and lengthen the text, so the expected heading
// comes from keepingLength.
TEST_F(PdfMarks, SceneHeadingsAreInCapitalsWithTheirNumbersBesideThem)
{
    paragraph(QStringLiteral("int. straße - day"), sceneHeading);
    paragraph(QStringLiteral("The ferry waits."), action);
    paragraph(QStringLiteral("ext. pier - night"), sceneHeading);
    job.exportSceneNumbers = job.exportSceneNumberLeft = true;
    job.exportSceneNumberLM = 54;
    const QStringList pages = pageTexts();
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages.front().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList headings;
    // Only the headings contain a spaced hyphen. Simplifying the line reduces the gap between
    // number and heading to one space.
    for (const QString& line : lines)
        if (line.contains(QStringLiteral(" - ")))
            headings << line.simplified();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("1 ") +
                                         CapitalsText::keepingLength(QStringLiteral("int. straße - day")),
                                     QStringLiteral("2 EXT. PIER - NIGHT")}));
}

// The script format stays on here, so it is the Outline kind that keeps the marks away. At least
// two pages are required, since a single page would have nothing to continue.
TEST_F(PdfMarks, AnOutlineGetsNoMarks)
{
    job.gathered.action = QStringLiteral("Outline");
    paragraph(QStringLiteral("INT. HARBOUR - NIGHT"), sceneHeading);
    for (int k = 1; k <= 80; ++k)
        paragraph(QStringLiteral("The ferry waits %1.").arg(k), action);
    const QStringList pages = pageTexts();
    ASSERT_GE(pages.size(), 2);
    for (const QString& page : pages)
        EXPECT_FALSE(page.contains(QStringLiteral("CONTINUED")));
}

} // namespace
