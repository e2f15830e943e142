#include "PrintDaySession.h"

#include "controls/KillerToolBar.h"
#include "controls/PreferencePane.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"
#include "output/PrintPage.h"
#include "support/PdfText.h"

#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

// A writer's print day: File > Print of the script with its title page, previewed, then printed from the
// preview to a PDF file that a reader opens: the pages the preview counted and, line for line, what it
// drew, on the sample project and on a 150-page script.

namespace {

struct PreviewedJob
{
    int pages = 0;
    int titlePages = 0;
    // The text lines of each body page as the preview's page loop draws them, page 1 of the body first.
    QList<QStringList> bodyLines;
};

// The line as a reader reads it: no control characters (a step's end marker), white space run together.
QString printable(const QString& line)
{
    QString kept;
    for (const QChar c : line)
        kept += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    return kept.simplified();
}

QList<QStringList> inCapitals(QList<QStringList> pages)
{
    for (QStringList& lines : pages)
        for (QString& line : lines)
            line = line.toUpper();
    return pages;
}

// The job's wrapped lines page by page, in the capitals the page loop draws a screenplay's elements in.
QList<QStringList> wrappedBodyLines()
{
    using namespace PrintModule;
    QList<QStringList> pages(Pages);
    for (int line = 1; line <= lines; ++line) {
        const int start = nLines.at(line);
        const int carrier = getLastBreak(start);
        QString text = printText.mid(start - 1, nLines.at(line + 1) - start);
        const int element = printProps.at(carrier).element;
        if (scriptMode && (element == 1 || element == 3 || element == 6 || element == 7))
            text = CanvasField::capitalsKeepingLength(text);
        const int page = PageAtLine.at(line) - 1;
        if (page >= 0 && page < pages.size() && !text.trimmed().isEmpty())
            pages[page] << printable(text);
    }
    return pages;
}

// What a printed page adds around the wrapped lines: the header's page number, and the marks of a break
// inside a speech or a scene (in print the scene-top label stands above the top mark row, so the scene
// numbers there read as one line with the repeated cue, or as a line of their own).
bool isPageMark(const QString& line)
{
    static const QRegularExpression mark(
        QStringLiteral("^\\d+\\.$|^(\\d+[A-Z]?\\s*)?(\\(MORE\\)|\\(CONTINUED\\)|CONTINUED:(\\s*\\(\\d+\\))?|"
                       ".+ \\(CONT'D\\))?(\\s*\\d+[A-Z]?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return !line.isEmpty() && mark.match(line).hasMatch();
}

// Each wrapped line in its order on a printed line of its own (that line may carry the scene's numbers
// or a "(CONT'D)" beside it); every printed line besides is a mark of the page. An empty text when the
// page matches, else where it parts.
QString compareBodyPage(const QStringList& drawn, const QStringList& printed)
{
    int next = 0;
    for (const QString& line : printed) {
        if (next < drawn.size() && line.contains(drawn.at(next))) {
            ++next;
            continue;
        }
        if (!isPageMark(line))
            return QStringLiteral("printed \"%1\" where the preview drew \"%2\"")
                .arg(line, drawn.value(next));
    }
    if (next < drawn.size())
        return QStringLiteral("the preview's line \"%1\" was not printed").arg(drawn.at(next));
    return {};
}

class PrintScriptSession : public PrintDaySession
{
protected:
    // File > Print, the script alone with the title page, the header and scene numbers, then Preview.
    PreviewedJob previewScript()
    {
        answerModal(QStringLiteral("the print wizard"), isPrintWizard, [this](QWidget& modal) {
            auto& wizard = static_cast<PrintWindow&>(modal);
            click(*wizard.ScriptRadioButton);
            for (int page = 0; page < 6 && wizard.NextButton->text() != QLatin1String("&Print"); ++page)
                click(*wizard.NextButton);
            // The options are the last page.
            ASSERT_TRUE(wizard.optionsCanvas->isVisible());
            for (const char* key : {"content", "titlepage", "header", "scenenumbering"})
                tickOption(*wizard.optionsCanvas, QLatin1String(key));
            click(*wizard.PreviewButton);
        });
        EXPECT_TRUE(choose(QStringLiteral("FilePrint")));
        EXPECT_TRUE(
            waitUntil([] { return PreviewWindow::exists() && PreviewWindow::instance().isVisible(); }));
        EXPECT_TRUE(modalsAnswered());
        EXPECT_TRUE(PrintModule::printDictionary.Value(QStringLiteral("titlepage")).toBool());
        EXPECT_TRUE(PrintModule::printSceneNumbers);
        return {PreviewWindow::instance().pageCount, PrintModule::titlePageCount, wrappedBodyLines()};
    }

    // The preview toolbar's Print, the print dialog answered with a PDF file.
    void printFromPreview(const QString& pdf)
    {
        PrintModule::runPrintDialog = [pdf]() -> std::unique_ptr<PrintPage> {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return std::make_unique<PrinterPage>(std::move(printer));
        };
        answerModal(QStringLiteral("the print wizard, back from the preview"), isPrintWizard,
                    [this, pdf](QWidget& modal) {
                        EXPECT_TRUE(waitUntil([&] { return !PrintModule::doPrint && QFile::exists(pdf); }));
                        click(*static_cast<PrintWindow&>(modal).ClosePushButton);
                    });
        clickButton(*PreviewWindow::instance().PreviewToolbar, QStringLiteral("Print"));
        EXPECT_TRUE(waitUntil([] { return !PrintWindow::exists(); }));
        settle();
        EXPECT_TRUE(modalsAnswered());
        PrintModule::runPrintDialog = nullptr;
    }

    // The full script's lines page by page, as the script view lays them out, in capitals (the view
    // draws some elements in capitals, the job others).
    QList<QStringList> scriptViewPages()
    {
        showPage(OutlinePages::script);
        EXPECT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
        settle();
        const CanvasField& script = *window().ScriptField;
        EXPECT_TRUE(script.FullContentMode);
        QList<QStringList> pages(script.Pages);
        const QString text = script.Text();
        for (int line = 1; line <= script.lines; ++line) {
            const int start = script.nLines.at(line);
            const QString shown = printable(text.mid(start - 1, script.nLines.at(line + 1) - start));
            const int page = script.PageAtLine.at(line) - 1;
            if (page >= 0 && page < pages.size() && !shown.isEmpty())
                pages[page] << shown.toUpper();
        }
        return pages;
    }

    void expectPrintedAsPreviewed(const PreviewedJob& job, const QString& pdf)
    {
        const PdfText printed(pdf);
        ASSERT_TRUE(printed.isValid());
        ASSERT_EQ(printed.pageCount(), job.pages);
        ASSERT_EQ(job.titlePages, 1);
        EXPECT_EQ(printed.pageText(1).simplified(), titlePageText());
        ASSERT_EQ(job.bodyLines.size(), job.pages - job.titlePages);
        for (int page = 0; page < job.bodyLines.size(); ++page) {
            SCOPED_TRACE(QStringLiteral("body page %1").arg(page + 1).toStdString());
            const QStringList lines =
                printed.pageLines(page + job.titlePages + 1)
                    .replaceInStrings(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
            EXPECT_EQ(compareBodyPage(job.bodyLines.at(page), lines), QString())
                << lines.join(u'\n').toStdString();
        }
    }

    QString titlePageText() const { return window().TPField->Text().simplified(); }

private:
    static bool isPrintWizard(QWidget& modal) { return qobject_cast<PrintWindow*>(&modal) != nullptr; }
};

// Whether any printed page shows the mark.
bool printsMarks(const PdfText& printed, const QString& mark)
{
    for (int page = 1; page <= printed.pageCount(); ++page)
        if (printed.pageText(page).contains(mark))
            return true;
    return false;
}

} // namespace

WRITER_SCENARIO_OF(PrintScriptSession, PrintDay, theSampleProjectPrintsAsItsPreviewShowsIt)
{
    openSample(OutlinePages::outline);
    ASSERT_FALSE(titlePageText().isEmpty()) << "the sample has a title page";
    const QList<QStringList> view = scriptViewPages();
    const PreviewedJob job = previewScript();
    EXPECT_EQ(job.pages, job.titlePages + view.size());
    EXPECT_EQ(inCapitals(job.bodyLines), view);
    const QString pdf = documents() + QStringLiteral("/Sample.pdf");
    printFromPreview(pdf);
    expectPrintedAsPreviewed(job, pdf);
}

WRITER_SCENARIO_OF(PrintScriptSession, PrintDay, aLongScriptPrintsAsItsPreviewShowsIt)
{
    openSample(OutlinePages::outline);
    fillLongScript();
    const QList<QStringList> view = scriptViewPages();
    EXPECT_GE(view.size(), 140);
    const PreviewedJob job = previewScript();
    EXPECT_EQ(job.pages, job.titlePages + view.size());
    EXPECT_EQ(inCapitals(job.bodyLines), view);
    const QString pdf = documents() + QStringLiteral("/Long.pdf");
    printFromPreview(pdf);
    expectPrintedAsPreviewed(job, pdf);
    // A long script cuts speeches and scenes at page breaks, so each mark is printed somewhere.
    const PdfText printed(pdf);
    for (const char* mark : {"(MORE)", "(cont'd)", "CONTINUED:"})
        EXPECT_TRUE(printsMarks(printed, QLatin1String(mark))) << mark;
}
