#include "PrintJobFixture.h"

#include "editor/ElementTable.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "platform/Graphics.h"
#include "platform/PdfDocument.h"

#include <cmath>

namespace {

constexpr int sceneHeading = 1;
constexpr int action = 2;

// A scene running over three pages, printed and exported to PDF alike: Letter with inch margins, Courier 12,
// the scene headings between 1.50" and 1.00", scene numbers on both sides and a header band on every page.
class PrintMarksPlacement : public PrintJobFixture
{
protected:
    // The PDF job the steps under test work on.
    ExportJob exportJob;
    PdfJob pdfRun{exportJob};

    void SetUp() override
    {
        PrintJobFixture::SetUp();
        window->script.ScriptFormat = true;
        window->script.SmartBreaks = true;
        window->script.pageSettings().HOnFirstPage = true;
        window->script.elementDict.setValue(QStringLiteral("SlugLM"), QStringLiteral("1.50"));
        window->script.elementDict.setValue(QStringLiteral("SlugRM"), QStringLiteral("1.00"));
        window->script.elementDict.setValue(ElementTable::keyName(action) + QStringLiteral("LM"),
                                            QStringLiteral("1.25"));
        window->script.sceneNumberLeft = window->script.sceneNumberRight = true;
        window->script.pageSettings().sceneNumberLM = numberLM;
        window->script.pageSettings().sceneNumberRM = numberRM;
    }

    static QList<Para> scene()
    {
        QList<Para> text{{sceneHeading, QStringLiteral("INT. HARBOUR - NIGHT")}};
        return text << QList<Para>(120, Para{action, QStringLiteral("The ferry waits.")});
    }

    void TearDown() override
    {
        window->script.ScriptFormat = false;
        window->script.pageSettings().HOnFirstPage = false;
        exportJob.exportSceneNumbers = exportJob.exportSceneNumberLeft = false;
        exportJob.exportSceneNumberRight = false;
        exportJob.gathered.headerText.clear();
        exportJob.gathered.clear();
        exportJob.ExportFile = FolderItem();
        PrintJobFixture::TearDown();
    }

    PdfText print()
    {
        run.gathered.action = QStringLiteral("Script");
        for (const char* key : {"header", "scenenumbering"})
            run.gathered.options.setValue(QLatin1String(key), true);
        PrintModule::resetPrint(run);
        run.hSize = 12;
        run.hLM = run.hRM = 72;
        run.gathered.headerText = QStringLiteral("Page <Page>");
        printToPdf();
        gatherParagraphs(run.gathered, scene());
        PrintModule::runPrint(run, 0, 0);
        return printed();
    }

    PdfText exportPdf()
    {
        const QString path = folder.filePath(QStringLiteral("export.pdf"));
        exportJob.ExportFile = FolderItem(path);
        exportJob.gathered.action = QStringLiteral("Script");
        exportJob.gathered.options = {};
        exportJob.gathered.options.setValue(QStringLiteral("header"), true);
        exportJob.exportFont = QStringLiteral("Courier");
        exportJob.exportSize = exportJob.hSize = 12;
        exportJob.leftMargin = exportJob.rightMargin = 72;
        exportJob.TopMargin = exportJob.BottomMargin = 72;
        exportJob.hLM = exportJob.hRM = 72;
        exportJob.pageWidth = pdfRun.pageWidth = 612;
        exportJob.pageHeight = pdfRun.pageHeight = 792;
        exportJob.gathered.headerText = QStringLiteral("Page <Page>");
        exportJob.exportSceneNumbers = true;
        exportJob.exportSceneNumberLeft = exportJob.exportSceneNumberRight = true;
        exportJob.exportSceneNumberLM = numberLM;
        exportJob.exportSceneNumberRM = numberRM;
        gatherParagraphs(exportJob.gathered, scene());
        EXPECT_TRUE(PDFModule::buildPDF(pdfRun));
        return PdfText(path);
    }

    static constexpr int numberLM = 100;
    static constexpr int numberRM = 36;
};

// A font as a page measures it: a line's height and ascent, and the width of the scene-bottom label.
struct Measures
{
    explicit Measures(const QString& font)
    {
        Picture scratch(1, 1);
        Graphics& graphics = scratch.graphics();
        graphics.TextFont = font;
        graphics.TextSize = 12;
        textHeight = int(graphics.TextHeight());
        ascent = int(graphics.TextAscent());
        labelWidth = graphics.StringWidth(QStringLiteral("(CONTINUED)"));
    }
    int textHeight = 0;
    int ascent = 0;
    double labelWidth = 0;
};

// How far the face reaches above its baseline in the export, which hangs a band's line from its y.
double exportedAscent(const QString& font, const QString& scratchFile)
{
    PdfDocument doc;
    EXPECT_TRUE(doc.CreateNewPDF(scratchFile));
    EXPECT_EQ(doc.SetFont(font, 0, 12, true, 39), 0);
    return doc.TextAscent();
}

enum class Output
{
    printed,
    exported
};

// A mark as it should stand: the words of its line from the one at x on, the line at y.
struct Mark
{
    Output output;
    const char* what;
    int page;
    QString text;
    double x;
    double y;
};

// How far below its line's y a word's box ends, read off the header band, whose y is known.
double liftOf(const PdfText& pdf, double headerY)
{
    for (const PdfText::Word& w : pdf.words(2))
        if (w.text == u"Page")
            return w.box.bottom() - headerY;
    return 0;
}

// The words standing on the mark's line from the one at its x to the line's end; empty when no word
// stands at x.
QString textAt(const PdfText& pdf, const Mark& mark, double lift)
{
    QList<PdfText::Word> line;
    for (const PdfText::Word& w : pdf.words(mark.page))
        if (std::abs(w.box.bottom() - lift - mark.y) < 0.5 && w.box.x() > mark.x - 0.5)
            line.append(w);
    std::sort(line.begin(), line.end(),
              [](const PdfText::Word& a, const PdfText::Word& b) { return a.box.x() < b.box.x(); });
    if (line.isEmpty() || std::abs(line.first().box.x() - mark.x) >= 0.5)
        return {};
    QStringList words;
    for (const PdfText::Word& w : line)
        words << w.text;
    return words.join(u' ');
}

} // namespace

// Every y here is a baseline. Printed, the header's is 37, the marks stand 20 below the header band (20
// and a line high), the first line one ascent below the top margin. Exported, the lines stand as printed,
// while the header and the scene marks hang from their y: the header from 27, the scene-top marks from
// 15 below its band, the scene-bottom label from 40 above the page's foot.
TEST_F(PrintMarksPlacement, marksStandWhereThePageGeometryPutsThem)
{
    const PdfText printed = print();
    const PdfText exported = exportPdf();
    ASSERT_TRUE(printed.isValid() && exported.isValid());
    ASSERT_GE(printed.pageCount(), 3);
    ASSERT_GE(exported.pageCount(), 3);
    const Measures p(run.printFont);
    const Measures e(pdfRun.fontName);
    const double hung = exportedAscent(pdfRun.fontName, folder.filePath(QStringLiteral("scratch.pdf")));
    const auto markRow = [](const Measures& m, int below) -> double { return 20 + m.textHeight + below; };
    // The header band reaches below the top margin when two of its lines, 20 and the 25 kept for the
    // scene-top label outgrow it.
    const auto firstLine = [](const Measures& m) -> double {
        return 72 + std::max(0, 2 * m.textHeight + 20 + 25 - 72) + m.ascent;
    };
    const double left = 108 - 15;
    const double right = 612 - numberRM;
    const QList<Mark> marks{
        {Output::printed, "header", 2, QStringLiteral("Page 2"), 72, 37},
        {Output::printed, "scene-top label and numbers", 2, QStringLiteral("1 CONTINUED: 1"), left,
         markRow(p, 20)},
        {Output::printed, "scene-top label", 2, QStringLiteral("CONTINUED: 1"), 108, markRow(p, 20)},
        {Output::printed, "right scene number", 2, QStringLiteral("1"), right, markRow(p, 20)},
        {Output::printed, "counted scene-top label", 3, QStringLiteral("1 CONTINUED: (2) 1"), left,
         markRow(p, 20)},
        {Output::printed, "first line", 2, QStringLiteral("The ferry waits."), 90, firstLine(p)},
        {Output::printed, "scene-bottom label", 1, QStringLiteral("(CONTINUED)"),
         std::trunc(540 - p.labelWidth), 792 - 30},
        {Output::exported, "header", 2, QStringLiteral("Page 2"), 72, 27 + hung},
        {Output::exported, "scene-top label and numbers", 2, QStringLiteral("1 CONTINUED: 1"), left,
         markRow(e, 15) + hung},
        {Output::exported, "scene-top label", 2, QStringLiteral("CONTINUED: 1"), 108, markRow(e, 15) + hung},
        {Output::exported, "right scene number", 2, QStringLiteral("1"), right, markRow(e, 15) + hung},
        {Output::exported, "counted scene-top label", 3, QStringLiteral("1 CONTINUED: (2) 1"), left,
         markRow(e, 15) + hung},
        {Output::exported, "first line", 2, QStringLiteral("The ferry waits."), 90, firstLine(e)},
        // The export takes the label's width in whole points.
        {Output::exported, "scene-bottom label", 1, QStringLiteral("(CONTINUED)"),
         540 - std::trunc(e.labelWidth), 792 - 40 + hung},
    };
    const double printedLift = liftOf(printed, 37);
    const double exportedLift = liftOf(exported, 27 + hung);
    for (const Mark& mark : marks) {
        const bool print = mark.output == Output::printed;
        SCOPED_TRACE(QStringLiteral("%1 %2 on page %3")
                         .arg(print ? u"printed" : u"exported", QLatin1String(mark.what))
                         .arg(mark.page)
                         .toStdString());
        EXPECT_EQ(textAt(print ? printed : exported, mark, print ? printedLift : exportedLift), mark.text);
    }
}
