#pragma once

#include "output/GatheredText.h"
#include "output/PrintModule.h"
#include "output/PrintPage.h"

#include "PrintGatherHost.h"
#include "platform/Picture.h"
#include "support/PdfText.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// One paragraph of a gathered text: its format on its carrier, its characters plain unless styled.
struct Para
{
    int element = 0;
    QString text;
    int alignment = 0;
    float linespacing = 0;
    int spacebefore = 0;
    bool styled = false;
};

// The text and one record per character, each paragraph's format on the return before it (the first
// paragraph's on position 1), as the gatherers leave them.
inline void gatherParagraphs(GatheredText& gathered, const QList<Para>& paragraphs)
{
    QStringList texts;
    for (const Para& p : paragraphs)
        texts << p.text;
    gathered.clear();
    gathered.text = texts.join(paragraphBreak);
    charProps plain;
    plain.setLM(QStringLiteral("0.00"));
    plain.setRM(QStringLiteral("0.00"));
    gathered.props = QList<charProps>(gathered.text.size() + 1, plain);
    gathered.props[0] = charProps{};
    int start = 1;
    for (const Para& p : paragraphs) {
        charProps& carrier = gathered.props[std::max(1, start - 1)];
        carrier.isLineBreak = true;
        carrier.setElement(p.element);
        carrier.setAlignment(p.alignment);
        carrier.setLinespacing(p.linespacing);
        carrier.setSpacebefore(p.spacebefore);
        for (int k = 0; k < p.text.size(); ++k)
            gathered.props[start + k].hasStyle = p.styled;
        start += static_cast<int>(p.text.size()) + 1;
    }
    gathered.propsCount = gathered.upperBound();
}

// A print run as the print entries leave it before the page loop: the main window's fields, a Letter
// page with inch margins in Courier 12, and the page drawn on: a PDF file read back, or a preview picture.
class PrintJobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window->script.TextFont = window->title.TextFont = QStringLiteral("Courier");
        window->script.TextSize = window->title.TextSize = 12;
        window->script.PageWidth = 612;
        window->script.PageHeight = 792;
        window->script.LeftMargin = window->script.RightMargin = 72;
        window->script.TopMargin = window->script.BottomMargin = 72;
        run.gathered.action = QStringLiteral("Outline");
        run.gathered.options = {};
        run.printPreview = false;
        PrintModule::resetPrint(run);
    }
    void TearDown() override
    {
        run.previewPic.reset();
        run.previewPic2.reset();
        run.gathered.headerText.clear();
        run.gathered.footerText.clear();
    }

    QString pdfPath() const { return folder.filePath(QStringLiteral("job.pdf")); }

    // The printer the print dialog opens on, printing to a file, so positions read back as drawn.
    void printToPdf(int fromPage = 0, int toPage = 0)
    {
        std::unique_ptr<QPrinter> printer = PrintModule::printerFor(PrintModule::PageSetup{});
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath());
        if (fromPage > 0)
            printer->setFromTo(fromPage, toPage);
        run.printPreview = false;
        run.g = std::make_unique<PrinterPage>(std::move(printer));
    }

    void previewPages()
    {
        run.printPreview = true;
        run.previewPic = std::make_shared<Picture>(612, 792);
        run.previewPic2 = std::make_shared<Picture>(612, 792);
        run.g = std::make_unique<PicturePage>(run.previewPic);
    }

    // Ends the printed job and reads the file back.
    PdfText printed()
    {
        run.g.reset();
        return PdfText(pdfPath());
    }

    InstalledPrintGatherWindow window;
    QTemporaryDir folder;
    // The run under test, shared as the print entries share it with the preview.
    std::shared_ptr<PrintRun> job = std::make_shared<PrintRun>();
    PrintRun& run = *job;
};
