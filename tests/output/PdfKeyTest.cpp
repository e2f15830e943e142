/*
 * Checks the structure key, the pages placed before the body that list the structure's sections.
 * Each test builds an Outline export with a chosen number of sections and counts the pages or
 * reads their text, so the limit of 26 rows a page and the place of the body show in the file
 * itself.
 */
#include "PrintGatherHost.h"

#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString fromPoppler(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// An Outline export with the structure and its key asked for, a step heading opening the body.
class PdfKey : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    PdfJob pdfRun{job};

    void SetUp() override
    {
        job.ExportFile =
            FolderItem(TestEnvironment::makeFolder(QStringLiteral("pdf-key")) + QStringLiteral("/key.pdf"));
        job.gathered.action = QStringLiteral("Outline");
        job.gathered.options = {};
        // The key needs "powerview" as well as "key"; the last test removes the former. The other
        // two let the body's heading give its bookmark.
        for (const char* key : {"key", "powerview", "title", "bookmarks"})
            job.gathered.options.setValue(QLatin1String(key), true);
        job.exportFont = QStringLiteral("Liberation Serif");
        job.exportSize = 12;
        job.leftMargin = job.rightMargin = job.TopMargin = job.BottomMargin = 72;
        job.gathered.headerText.clear();
        job.gathered.footerText.clear();
        job.pageWidth = pdfRun.pageWidth = 612;
        job.pageHeight = pdfRun.pageHeight = 792;
        window->structure->AddRow(QStringLiteral("Act One"));
        job.gathered.clear();
        job.gathered.setProps(QStringLiteral("1. Arrival\rAnn lands."), {});
        job.gathered.propsCount = job.gathered.upperBound();
        // Marks position 1 as the start of a step heading, which is what gives "1. Arrival" its
        // bookmark.
        job.gathered.stepColorDict.insert(1, QColor(255, 255, 255));
    }

    void TearDown() override
    {
        job.gathered.clear();
        job.gathered.PVArray.clear();
        job.ExportFile = FolderItem();
    }

    // Takes the number of sections and replaces those of an earlier call, so a test may build more
    // than once. The loaded document reads from bytes, which therefore has to outlive it.
    std::unique_ptr<poppler::document> build(int entries)
    {
        job.gathered.PVArray.clear();
        for (int i = 1; i <= entries; ++i)
            job.gathered.PVArray << QStringLiteral("Section %1\t255000000").arg(i);
        EXPECT_TRUE(PDFModule::buildPDF(pdfRun));
        QFile file(job.ExportFile.AbsolutePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        return std::unique_ptr<poppler::document>(
            poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    }

    static QString textOf(const poppler::document& read, int page)
    {
        return fromPoppler(std::unique_ptr<poppler::page>(read.create_page(page))->text());
    }

    InstalledPrintGatherWindow window;
    QByteArray bytes;
};

TEST_F(PdfKey, TwentySixRowsFillAKeyPageAndTheTwentySeventhStartsAnother)
{
    // One section more than a page holds: 26 on the first key page, one on the second, then a
    // single body page, three in all.
    const auto read = build(27);
    ASSERT_EQ(read->pages(), 3);
    // Counts the key pages that stand before the body, so body page 1 is the file's third.
    EXPECT_EQ(pdfRun.pageOffset, 2);
    const QString first = textOf(*read, 0);
    EXPECT_TRUE(first.contains(QStringLiteral("Structure Key")));
    EXPECT_TRUE(first.contains(QStringLiteral("Section 26")));
    EXPECT_FALSE(first.contains(QStringLiteral("Section 27")));
    const QString second = textOf(*read, 1);
    EXPECT_TRUE(second.contains(QStringLiteral("Structure Key")));
    EXPECT_TRUE(second.contains(QStringLiteral("Section 27")));
    EXPECT_TRUE(textOf(*read, 2).contains(QStringLiteral("Arrival")));

    const std::unique_ptr<poppler::toc> toc(read->create_toc());
    ASSERT_TRUE(toc);
    QStringList titles;
    for (const poppler::toc_item* item : toc->root()->children())
        titles << fromPoppler(item->title());
    // The key gets one bookmark, though it runs over two pages, and stands ahead of the body's
    // heading.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Structure Key"), QStringLiteral("1. Arrival")}));
}

TEST_F(PdfKey, AnExactlyFilledKeyPageIsFollowedByTheBody)
{
    // A full page must not open an empty one after it: 26 rows give one key page and one body
    // page.
    const auto read = build(26);
    ASSERT_EQ(read->pages(), 2);
    EXPECT_TRUE(textOf(*read, 1).contains(QStringLiteral("Arrival")));
    // With no sections the key still takes a page of its own.
    EXPECT_EQ(build(0)->pages(), 2);
}

TEST_F(PdfKey, NoKeyWithoutTheStructureInTheOutput)
{
    // The "key" option stays on and three sections are supplied, yet just the body page comes out.
    job.gathered.options.Remove(QStringLiteral("powerview"));
    EXPECT_EQ(build(3)->pages(), 1);
}

} // namespace
