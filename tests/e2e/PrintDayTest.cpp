#include "PrintDaySession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/PreferencePane.h"
#include "dialogs/output/OutputWizard.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"
#include "output/PrintPage.h"
#include "support/PdfText.h"
#include "support/ScriptedOutputDesktop.h"
#include "support/StoredFormat.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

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

QString capitals(const QString& line)
{
    return CapitalsText::keepingLength(line);
}

QList<QStringList> inCapitals(QList<QStringList> pages)
{
    for (QStringList& lines : pages)
        for (QString& line : lines)
            line = capitals(line);
    return pages;
}

// The run's wrapped lines page by page, in the capitals the page loop draws a screenplay's elements in.
QList<QStringList> wrappedBodyLines(const PrintRun& run)
{
    using namespace PrintModule;
    QList<QStringList> pages(run.Pages);
    for (int line = 1; line <= run.lines; ++line) {
        const int start = run.nLines.at(line);
        const int carrier = getLastBreak(run, start);
        QString text = run.gathered.text.mid(start - 1, run.nLines.at(line + 1) - start);
        const int element = storedFormat(run.gathered.props.at(carrier)).element;
        if (run.scriptMode && (element == 1 || element == 3 || element == 6 || element == 7))
            text = CapitalsText::keepingLength(text);
        const int page = run.PageAtLine.at(line) - 1;
        if (page >= 0 && page < pages.size() && !text.trimmed().isEmpty())
            pages[page] << printable(text);
    }
    return pages;
}

QStringList wordsOf(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// One page of the script view as the view lays it out: its text lines in capitals, the words it sets
// beside each line (a heading's scene numbers), and the words it draws around the lines: the header and
// footer, and the continuation marks at the page's top and foot, sorted.
struct ViewPage
{
    QStringList lines;
    QList<QStringList> beside;
    QStringList around;
};

QList<QStringList> linesOf(const QList<ViewPage>& pages)
{
    QList<QStringList> lines;
    for (const ViewPage& page : pages)
        lines << page.lines;
    return lines;
}

// The script view's page layout read from the field: its own page breaks (nLines, PageAtLine), its scene
// numbers (getSceneNumber), its test of a scene going on over a break (renderContinued), its label
// settings and its bands; which mark a break gets follows the view's drawPageTop and drawPageBottom.
class ViewLayout
{
public:
    explicit ViewLayout(const CanvasField& field) : s(field), text(field.Text()) {}

    QList<ViewPage> pages()
    {
        QList<ViewPage> pages(s.Pages);
        for (int line = 1; line <= s.lines; ++line) {
            const int page = s.PageAtLine.at(line);
            if (page < 1 || page > pages.size())
                continue;
            ViewPage& laid = pages[page - 1];
            if (line == 1 || s.PageAtLine.at(line - 1) < page) {
                laid.around << band(s.pageSettings().ShowHeader, s.pageSettings().HOnFirstPage,
                                    s.pageSettings().Header, page);
                laid.around << pageTop(line, page);
            }
            const int start = s.nLines.at(line);
            const QString shown = printable(text.mid(start - 1, s.nLines.at(line + 1) - start));
            const int carrier = s.getLastBreak(start);
            const bool opens = start == 1 || start == carrier + 1;
            const int element = storedFormat(s.wholeRecord(std::clamp(carrier, 0, s.propsBound()))).element;
            if (opens && element == 3)
                cue = shown;
            if (!shown.isEmpty()) {
                laid.lines << capitals(shown);
                laid.beside << (opens && element == 1 ? numbers(s.renderer().getSceneNumber(carrier))
                                                      : QStringList());
            }
            const bool lastOfPage = line == s.lines || s.PageAtLine.at(line + 1) > page;
            if (lastOfPage && line < s.lines)
                laid.around << pageBottom(line + 1);
            if (lastOfPage)
                laid.around << band(s.pageSettings().ShowFooter, s.pageSettings().FOnFirstPage,
                                    s.pageSettings().Footer, page);
        }
        for (ViewPage& page : pages)
            page.around.sort();
        return pages;
    }

private:
    QStringList band(bool shown, bool onFirstPage, QString band, int page) const
    {
        if (!shown || (page == 1 && !onFirstPage))
            return {};
        const QString number = QString::number(page + s.pageSettings().HFirstPage - 1);
        return wordsOf(band.replace(QStringLiteral("<Page>"), number, Qt::CaseInsensitive));
    }

    QStringList numbers(int number) const
    {
        if (number <= 0)
            return {};
        QStringList shown;
        for (const bool side : {s.sceneNumberLeft, s.sceneNumberRight})
            if (side)
                shown << QString::number(number);
        return shown;
    }

    int elementAt(int position) const
    {
        return storedFormat(s.wholeRecord(std::clamp(s.getLastBreak(position), 0, s.propsBound()))).element;
    }

    bool inSpeech(int position) const
    {
        const int element = elementAt(position);
        return s.SmartBreaks && (element == 4 || element == 5);
    }

    QStringList pageTop(int line, int page) const
    {
        if (!s.ScriptFormat || page < 2)
            return {};
        const int start = s.nLines.at(line);
        const int p = start == 1 ? 1 : start - 1;
        QStringList words;
        if (s.pageSettings().showSTop && s.renderer().pageBands().renderContinued(line)) {
            int heading = p;
            while (heading >= 1 && !(s.characterFields(heading).isLineBreak &&
                                     storedFormat(s.wholeRecord(heading)).element == 1))
                --heading;
            const int count =
                heading >= 1 ? page - s.PageAtLine.at(s.characterFields(heading).linenum) : page;
            words << wordsOf(s.pageSettings().STopLabel);
            if (s.pageSettings().numberContinueds && count >= 2)
                words << QStringLiteral("(%1)").arg(count);
            if (heading >= 1)
                words << numbers(s.renderer().getSceneNumber(heading));
        }
        if (s.pageSettings().showDTop && inSpeech(p))
            words << wordsOf(capitals(cue) + u' ' + s.pageSettings().DTopLabel);
        return words;
    }

    QStringList pageBottom(int nextLine) const
    {
        if (!s.ScriptFormat)
            return {};
        const int start = s.nLines.at(nextLine);
        QStringList words;
        if (s.pageSettings().showDBottom && inSpeech(start == 1 ? 1 : start - 1))
            words << wordsOf(s.pageSettings().DBottomLabel);
        if (s.pageSettings().showSBottom && s.renderer().pageBands().renderContinued(nextLine))
            words << wordsOf(s.pageSettings().SBottomLabel);
        return words;
    }

    const CanvasField& s;
    const QString text;
    // The cue of the speech laid out last.
    QString cue;
};

// Each line the view laid out on the page in its order on a printed line of its own, with the words the
// view sets beside it; every other printed word is one the view draws around the lines of that page. An
// empty text when the page matches, else where it parts.
QString comparePage(const ViewPage& view, const QStringList& printed)
{
    QStringList around;
    int next = 0;
    for (const QString& line : printed) {
        const qsizetype at = next < view.lines.size() ? capitals(line).indexOf(view.lines.at(next)) : -1;
        if (at < 0) {
            around << wordsOf(line);
            continue;
        }
        QStringList beside = wordsOf(QString(line).remove(at, view.lines.at(next).size()));
        const QStringList& expected = view.beside.at(next);
        if (!expected.isEmpty() && beside != expected)
            return QStringLiteral("printed \"%1\" where the view sets \"%2\" beside its line")
                .arg(line, expected.join(u' '));
        if (expected.isEmpty())
            around << beside;
        ++next;
    }
    if (next < view.lines.size())
        return QStringLiteral("the view's line \"%1\" was not printed").arg(view.lines.at(next));
    around.sort();
    if (around != view.around)
        return QStringLiteral("printed around the lines: \"%1\"; the view: \"%2\"")
            .arg(around.join(u' '), view.around.join(u' '));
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
        const PreviewWindow& preview = PreviewWindow::instance();
        EXPECT_TRUE(preview.run->gathered.options.Value(QStringLiteral("titlepage")).toBool());
        EXPECT_TRUE(preview.run->printSceneNumbers);
        return {preview.pageCount, preview.run->titlePageCount, wrappedBodyLines(*preview.run)};
    }

    // The preview toolbar's Print, the print dialog answered with printing to a PDF file.
    void printFromPreview(const QString& pdf)
    {
        const ScopedOutputDesktop desktop;
        desktop->printerPage = [pdf] { return printerPageWriting(pdf); };
        answerModal(QStringLiteral("the print wizard, back from the preview"), isPrintWizard,
                    [this, pdf](QWidget& modal) {
                        auto& wizard = static_cast<PrintWindow&>(modal);
                        EXPECT_TRUE(waitUntil([&] { return !wizard.job->doPrint && QFile::exists(pdf); }));
                        click(*wizard.ClosePushButton);
                    });
        clickButton(*PreviewWindow::instance().PreviewToolbar, QStringLiteral("Print"));
        EXPECT_TRUE(waitUntil([] { return !PrintWindow::exists(); }));
        settle();
        EXPECT_TRUE(modalsAnswered());
    }

    // The full script page by page as the script view lays it out, its scene numbers shown at both
    // edges as the writer turns them on (the print follows the view's sides).
    QList<ViewPage> scriptViewPages()
    {
        showPage(OutlinePages::script);
        EXPECT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
        settle();
        const CanvasField& script = *window().scriptPage().ScriptField;
        EXPECT_TRUE(script.FullContentMode);
        for (const bool left : {true, false}) {
            if (left ? script.sceneNumberLeft : script.sceneNumberRight)
                continue;
            EXPECT_TRUE(choose(QLatin1String(left ? "SceneNumberingLeft" : "SceneNumberingRight")));
            settle();
        }
        EXPECT_TRUE(script.sceneNumberLeft && script.sceneNumberRight);
        return ViewLayout(script).pages();
    }

    // The title page, then each script page with what the view lays out on it, in the preview's pages.
    void expectPrintedAsViewed(const PreviewedJob& job, const QList<ViewPage>& view, const QString& pdf)
    {
        const PdfText printed(pdf);
        ASSERT_TRUE(printed.isValid());
        ASSERT_EQ(printed.pageCount(), job.pages);
        ASSERT_EQ(job.titlePages, 1);
        EXPECT_EQ(printed.pageText(1).simplified(), titlePageText());
        ASSERT_EQ(view.size(), job.pages - job.titlePages);
        for (int page = 0; page < view.size(); ++page) {
            SCOPED_TRACE(QStringLiteral("body page %1").arg(page + 1).toStdString());
            const QStringList lines =
                printed.pageLines(page + job.titlePages + 1)
                    .replaceInStrings(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
            EXPECT_EQ(comparePage(view.at(page), lines), QString()) << lines.join(u'\n').toStdString();
        }
    }

    QString titlePageText() const { return window().titlePagePanel().TPField->Text().simplified(); }

    // The previewed script printed from the preview, then exported to PDF with the same choices; what the
    // export told.
    Told printAndExport(const QString& printedFile, const QString& exportedFile)
    {
        printFromPreview(printedFile);
        const QStringList ticks{QStringLiteral("content"), QStringLiteral("titlepage"),
                                QStringLiteral("header"), QStringLiteral("scenenumbering")};
        return exportTicking(&OutputWizard::ScriptRadioButton, QStringLiteral("pdf"), exportedFile, ticks);
    }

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

// How far across a printed word may stand from the exported one: the printer drops the fraction of a
// position, and the export measures a character in whole points, so a short right-aligned line (a
// transition, a header's page number) ends up to a couple of points apart.
constexpr double acrossTolerance = 3;

// A page's words a line at a time, top to bottom: the words on one baseline, left to right.
QList<QList<PdfText::Word>> linesOfWords(QList<PdfText::Word> words)
{
    std::sort(words.begin(), words.end(), [](const PdfText::Word& a, const PdfText::Word& b) {
        return std::pair(a.box.bottom(), a.box.x()) < std::pair(b.box.bottom(), b.box.x());
    });
    QList<QList<PdfText::Word>> lines;
    for (const PdfText::Word& word : words) {
        if (lines.isEmpty() || std::abs(lines.last().first().box.bottom() - word.box.bottom()) > 0.5)
            lines.append(QList<PdfText::Word>());
        lines.last().append(word);
    }
    return lines;
}

QString lineText(const QList<PdfText::Word>& line)
{
    QStringList words;
    for (const PdfText::Word& word : line)
        words << QStringLiteral("%1@%2").arg(word.text).arg(word.box.x(), 0, 'f', 1);
    return words.join(u' ');
}

// How far down a printed line may stand from the exported one: both set a baseline at a whole point.
constexpr double downTolerance = 1;

// The scene-top label's row, which the two outputs set apart under a header band: the print 20 below the
// band, the export 15.
bool isSceneTopRow(const QList<PdfText::Word>& line)
{
    return std::any_of(line.begin(), line.end(),
                       [](const PdfText::Word& word) { return word.text == u"CONTINUED:"; });
}

enum class Down
{
    compared,
    // The export keeps a title page clear of the body's header band; the print does not.
    ignored
};

// Where the printed page parts from the exported one: the same lines in the same order, each of the
// same words, each word where the export sets it across and, but for the scene-top row, its line where
// the export sets it down. Empty when they agree.
QString comparePages(const QList<PdfText::Word>& printed, const QList<PdfText::Word>& exported, Down down)
{
    const QList<QList<PdfText::Word>> printedLines = linesOfWords(printed);
    const QList<QList<PdfText::Word>> exportedLines = linesOfWords(exported);
    for (qsizetype n = 0; n < std::max(printedLines.size(), exportedLines.size()); ++n) {
        const QList<PdfText::Word> p = n < printedLines.size() ? printedLines.at(n) : QList<PdfText::Word>();
        const QList<PdfText::Word> e =
            n < exportedLines.size() ? exportedLines.at(n) : QList<PdfText::Word>();
        bool same = p.size() == e.size();
        for (qsizetype w = 0; same && w < p.size(); ++w)
            same = p.at(w).text == e.at(w).text &&
                   std::abs(p.at(w).box.x() - e.at(w).box.x()) <= acrossTolerance;
        if (!same)
            return QStringLiteral("line %1 printed \"%2\", exported \"%3\"")
                .arg(n + 1)
                .arg(lineText(p), lineText(e));
        const double apart = p.first().box.bottom() - e.first().box.bottom();
        if (down == Down::compared && !isSceneTopRow(p) && std::abs(apart) > downTolerance)
            return QStringLiteral("line %1 \"%2\" stands %3 pt lower printed than exported")
                .arg(n + 1)
                .arg(lineText(p))
                .arg(apart, 0, 'f', 1);
    }
    return {};
}

} // namespace

WRITER_SCENARIO_OF(PrintScriptSession, PrintDay, theSampleProjectPrintsAsItsPreviewShowsIt)
{
    openSample(OutlinePages::outline);
    ASSERT_FALSE(titlePageText().isEmpty()) << "the sample has a title page";
    const QList<ViewPage> view = scriptViewPages();
    const PreviewedJob job = previewScript();
    EXPECT_EQ(job.pages, job.titlePages + view.size());
    EXPECT_EQ(inCapitals(job.bodyLines), linesOf(view));
    const QString pdf = documents() + QStringLiteral("/Sample.pdf");
    printFromPreview(pdf);
    expectPrintedAsViewed(job, view, pdf);
}

WRITER_SCENARIO_OF(PrintScriptSession, PrintDay, aLongScriptPrintsAsItsPreviewShowsIt)
{
    openSample(OutlinePages::outline);
    fillLongScript();
    const QList<ViewPage> view = scriptViewPages();
    EXPECT_GE(view.size(), 140);
    const PreviewedJob job = previewScript();
    EXPECT_EQ(job.pages, job.titlePages + view.size());
    EXPECT_EQ(inCapitals(job.bodyLines), linesOf(view));
    const QString pdf = documents() + QStringLiteral("/Long.pdf");
    printFromPreview(pdf);
    expectPrintedAsViewed(job, view, pdf);
    // A long script cuts speeches and scenes at page breaks, so each mark is printed somewhere.
    const PdfText printed(pdf);
    for (const char* mark : {"(MORE)", "(cont'd)", "CONTINUED:"})
        EXPECT_TRUE(printsMarks(printed, QLatin1String(mark))) << mark;
}

// The script printed from the preview and exported to PDF with the same choices, on a long script whose
// speeches and scenes run across pages: each page holds the export's lines, every word where the export
// sets it across and every line where the export sets it down.
WRITER_SCENARIO_OF(PrintScriptSession, PrintDay, theScriptPrintsItsLinesWhereItsPdfExportSetsThem)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    openSample(OutlinePages::outline);
    fillLongScript();
    const PreviewedJob job = previewScript();
    const QString printedFile = documents() + QStringLiteral("/Printed.pdf");
    const QString exportedFile = documents() + QStringLiteral("/Exported.pdf");
    const Told told = printAndExport(printedFile, exportedFile);
    ASSERT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();

    const PdfText printed(printedFile);
    const PdfText exported(exportedFile);
    ASSERT_TRUE(printed.isValid() && exported.isValid());
    ASSERT_EQ(printed.pageCount(), exported.pageCount());
    for (const char* mark : {"(MORE)", "(cont'd)", "CONTINUED:"})
        EXPECT_TRUE(printsMarks(printed, QLatin1String(mark))) << mark;
    for (int page = 1; page <= printed.pageCount(); ++page)
        EXPECT_EQ(comparePages(printed.words(page), exported.words(page),
                               page <= job.titlePages ? Down::ignored : Down::compared),
                  QString())
            << "page " << page;
}

namespace {

// Where the lines of a page's text area stand, in points from the page's top: the foot of each line's
// words, which lies as far below its baseline on every line. A line's foot lies within half a line of its
// room's foot, so the labels a line above the first line (a speech going on) and a line below the last (a
// scene going on) are left out, and so is the scene-top label's row, which the print and the export set
// off the grid below the header band.
QList<double> bodyBaselines(const PdfText& pdf, int page, double top, double bottom)
{
    QList<double> baselines;
    for (const QList<PdfText::Word>& line : linesOfWords(pdf.words(page))) {
        const double at = line.first().box.bottom();
        if (at > top + 6 && at <= bottom + 6 && !isSceneTopRow(line))
            baselines << at;
    }
    return baselines;
}

// Where the page's lines leave the grid of one line every 12 points, or the number of grid rows from its
// first line to its last.
QString gridRows(const QList<double>& baselines, int& rows)
{
    rows = 0;
    if (baselines.isEmpty())
        return {};
    for (qsizetype n = 1; n < baselines.size(); ++n) {
        const double steps = (baselines.at(n) - baselines.first()) / 12;
        if (std::abs(steps - std::round(steps)) > 0.01)
            return QStringLiteral("line %1 stands %2 pt below the first").arg(n + 1).arg(steps * 12);
    }
    rows = static_cast<int>(std::lround((baselines.last() - baselines.first()) / 12)) + 1;
    return {};
}

} // namespace

// Courier 12 is set at six lines an inch: a full page of a long script holds as many lines as its height
// less its margins gives at 12 points a line, printed and exported, and the view, the preview, the print
// and the export count the same pages.
WRITER_SCENARIO_OF(PrintScriptSession, PrintDay, aScriptPageHoldsALineEveryTwelvePoints)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    openSample(OutlinePages::outline);
    fillLongScript();
    scriptViewPages();
    // Single spacing throughout, so that every line of a page stands on the grid of one line.
    EXPECT_TRUE(choose(QStringLiteral("EditSelectAll")));
    EXPECT_TRUE(choose(QStringLiteral("LineSpacing1")));
    settle();
    const QList<ViewPage> view = scriptViewPages();
    const CanvasField& script = *window().scriptPage().ScriptField;
    ASSERT_EQ(script.TextFont, QStringLiteral("Courier"));
    ASSERT_EQ(script.TextSize, 12);
    const int top = script.TopMargin + script.getHeaderOffset(false);
    const int bottom = script.PageHeight - script.BottomMargin - script.getFooterOffset(false);
    const int pageRows = (bottom - top) / 12;
    const PreviewedJob job = previewScript();
    const QString printedFile = documents() + QStringLiteral("/Printed.pdf");
    const QString exportedFile = documents() + QStringLiteral("/Exported.pdf");
    const Told told = printAndExport(printedFile, exportedFile);
    ASSERT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();

    const PdfText printed(printedFile);
    const PdfText exported(exportedFile);
    ASSERT_TRUE(printed.isValid() && exported.isValid());
    EXPECT_EQ(job.pages, job.titlePages + view.size());
    EXPECT_EQ(printed.pageCount(), job.pages);
    EXPECT_EQ(exported.pageCount(), job.pages);
    for (const PdfText* pdf : {&printed, &exported}) {
        SCOPED_TRACE(pdf == &printed ? "printed" : "exported");
        int fullest = 0;
        for (int page = job.titlePages + 1; page <= pdf->pageCount(); ++page) {
            int rows = 0;
            EXPECT_EQ(gridRows(bodyBaselines(*pdf, page, top, bottom), rows), QString()) << "page " << page;
            fullest = std::max(fullest, rows);
        }
        EXPECT_EQ(fullest, pageRows);
    }
}
