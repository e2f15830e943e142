/*
 * Checks how a PDF document is opened and which font it gets, one step at a time instead of
 * through a full export. The first tests call createDocument and look at the file or at the
 * missing document; the last calls setFonts on a bare document. Input comes from the job, from the
 * application's preferences and from the shared project title and author, so the fixture sets or
 * clears these around each test.
 */
#include "output/PDFModule.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString fromPoppler(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Holds a job for an outline on a letter page, with the output in a folder made for these tests.
class PdfModuleDocument : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    PdfJob pdfRun{job};

    void SetUp() override
    {
        folder = TestEnvironment::makeFolder(QStringLiteral("pdf-module-document"));
        job.ExportFile = FolderItem(folder + QStringLiteral("/Pilot.pdf"));
        job.exportFont = QStringLiteral("Liberation Serif");
        job.exportSize = 12;
        job.gathered.action = QStringLiteral("Outline");
        pdfRun.pageWidth = 612;
        pdfRun.pageHeight = 792;
        pdfRun.scriptMode = false;
        // The font test stores other values in this preference, so each test starts by writing it
        // again.
        App::instance().prefs().PutString(QStringLiteral("ExportEncoding"), QStringLiteral("0"));
    }

    void TearDown() override
    {
        // Drops a document that a test left open before the job loses its target.
        pdfRun.pdfDoc.reset();
        job.ExportFile = FolderItem();
        // Title and author are shared by the whole program. A title left behind would defeat the
        // file name fallback that the first test expects.
        Methods::ProjectTitle.clear();
        Methods::Author.clear();
    }

    QString folder;
};

TEST_F(PdfModuleDocument, StartsTheDocumentWithItsInformationAndFirstPage)
{
    // Set before createDocument, which writes the document information.
    Methods::Author = QStringLiteral("Ann Author");
    ASSERT_TRUE(PDFModule::createDocument(pdfRun));
    // The file is complete only once closed, so this comes before reading it back.
    ASSERT_TRUE(pdfRun.pdfDoc->CloseFile());
    QFile file(job.ExportFile.AbsolutePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::unique_ptr<poppler::document> read(
        poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    ASSERT_TRUE(read);
    // Without a project title the file's name stands in.
    EXPECT_EQ(fromPoppler(read->info_key("Title")), QStringLiteral("Pilot.pdf"));
    EXPECT_EQ(fromPoppler(read->info_key("Author")), QStringLiteral("Ann Author"));
    EXPECT_TRUE(fromPoppler(read->info_key("Creator")).startsWith(QStringLiteral("Storyloom ")));
    EXPECT_EQ(fromPoppler(read->info_key("Keywords")),
              QStringLiteral("Storyloom, Screenplay, Script, Story"));
    EXPECT_EQ(read->page_layout(), poppler::document::one_column);
    EXPECT_EQ(read->page_mode(), poppler::document::use_outlines);
    // No page was appended here: createDocument itself begins the first one, in the size given by
    // pdfRun.
    ASSERT_EQ(read->pages(), 1);
    const std::unique_ptr<poppler::page> page(read->create_page(0));
    EXPECT_EQ(page->page_rect().width(), 612);
    EXPECT_EQ(page->page_rect().height(), 792);
}

// The folder named missing is not created, so the file cannot be opened. The failure is reported
// by the return value and leaves pdfDoc null.
TEST_F(PdfModuleDocument, AnUnwritableTargetStartsNoDocument)
{
    job.ExportFile = FolderItem(folder + QStringLiteral("/missing/Pilot.pdf"));
    EXPECT_FALSE(PDFModule::createDocument(pdfRun));
    EXPECT_FALSE(pdfRun.pdfDoc);
}

TEST_F(PdfModuleDocument, TheFontFallsBackToTheKindsStandardFace)
{
    // One font request with the settings that decide its outcome, followed by the face name and
    // code expected from it.
    struct Case
    {
        const char* font;
        int encoding;
        const char* action;
        bool screenplay;
        const char* name;
        int code;
    };
    // Courier Prime Sans has only PostScript outlines, which the library cannot embed.
    const Case cases[] = {
        {"Liberation Serif", 10000, "Outline", false, "Liberation Serif", 2},
        {"Liberation Serif", 1252, "Outline", false, "Liberation Serif", 2},
        {"Liberation Serif", 0, "Outline", false, "Liberation Serif", 39},
        {"Courier Prime Sans", 0, "Script", true, "Courier", 2},
        {"Courier Prime Sans", 0, "Script", false, "Times-Roman", 2},
        {"Courier Prime Sans", 0, "Tasks", false, "Helvetica", 2},
    };
    // The first three rows differ only in the encoding preference: 10000 and 1252 give code 2,
    // while 0 gives 39. A fallback face has code 2 even with 0. The two Script rows show that
    // scriptMode, not the action alone, chooses Courier over Times-Roman.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font + std::string(" ") + c.action);
        job.exportFont = QLatin1String(c.font);
        job.gathered.action = QLatin1String(c.action);
        pdfRun.scriptMode = c.screenplay;
        App::instance().prefs().PutString(QStringLiteral("ExportEncoding"), QString::number(c.encoding));
        // A new document for each case makes the chosen font its first, hence the active font
        // index 0 below.
        pdfRun.pdfDoc = std::make_unique<PdfDocument>();
        // Falling back to a standard face still counts as success.
        EXPECT_TRUE(PDFModule::setFonts(pdfRun, false));
        EXPECT_EQ(pdfRun.fontName, QLatin1String(c.name));
        EXPECT_EQ(pdfRun.fontCode, c.code);
        EXPECT_EQ(pdfRun.pdfDoc->GetActiveFont(), 0);
    }
}

} // namespace
