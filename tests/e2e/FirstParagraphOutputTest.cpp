#include "HtmlPage.h"
#include "PrintDaySession.h"
#include "ProjectView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "dialogs/output/OutputWizard.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/FieldViewport.h"
#include "editor/render/FieldPageBands.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "output/PrintPage.h"
#include "output/PrintRun.h"
#include "output/RTFModuleScanner.h"
#include "platform/Listbox.h"
#include "platform/XmlDocument.h"
#include "support/PdfText.h"
#include "support/ScriptedOutputDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

// The full script's first heading emptied by a cut is printed and exported as the view shows it: an empty
// Scene Heading numbered 1, the paragraph below in its own element, the next heading numbered 2.
namespace {

using ProjectView::Paragraph;
using ProjectView::paragraphs;

// A scene as a page shows it: its number and its heading, empty for an emptied one.
using Scene = QStringList;

// The scenes of the lines in their order: a line led by a scene number, the heading after it, the number
// it repeats at its end left off; an emptied heading is its number alone.
QList<Scene> numberedLines(const QStringList& lines)
{
    QList<Scene> scenes;
    for (const QString& line : lines) {
        QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
        bool number = false;
        if (words.isEmpty() || (words.first().toInt(&number), !number))
            continue;
        const QString scene = words.takeFirst();
        if (!words.isEmpty() && words.last() == scene)
            words.removeLast();
        const QString heading = words.join(u' ');
        if (heading.isEmpty() || heading.startsWith(QLatin1String("INT")) ||
            heading.startsWith(QLatin1String("EXT")))
            scenes.append({scene, heading});
    }
    return scenes;
}

QStringList pdfLines(const QString& path)
{
    const PdfText pdf(path);
    EXPECT_TRUE(pdf.isValid()) << path.toStdString();
    QStringList lines;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        lines << pdf.pageLines(page);
    return lines;
}

// A Final Draft paragraph as its reader sees it, once xmllint has found the file well-formed: type, scene
// number ("" for none) and text.
QList<QStringList> fdxParagraphs(const QString& path)
{
    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}), 0)
        << path.toStdString();
    QFile file(path);
    XmlDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.read(file))
        return {{QStringLiteral("not read: ") + document.errorString()}};
    const XmlNode* content = nullptr;
    for (const XmlNode* node = document.documentElement()->firstChild(); node; node = node->nextSibling())
        if (node->isElement() && node->name() == QLatin1String("Content"))
            content = node;
    QList<QStringList> found;
    for (const XmlNode* p = content ? content->firstChild() : nullptr; p; p = p->nextSibling()) {
        if (!p->isElement() || p->name() != QLatin1String("Paragraph"))
            continue;
        QString text;
        for (const XmlNode* run = p->firstChild(); run; run = run->nextSibling())
            for (const XmlNode* t = run->firstChild(); t; t = t->nextSibling())
                text += t->isText() ? t->value() : QString();
        found.append({p->attribute(QStringLiteral("Type")), p->attribute(QStringLiteral("Number")), text});
    }
    return found;
}

// The paragraphs of an RTF file's last section as a word processor takes them from the writer's controls
// outside the groups: each paragraph's capitals and indents in force where it ends, as written, and its
// text.
QList<QStringList> rtfParagraphs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{QStringLiteral("not read")}};
    const QString document = QString::fromLatin1(file.readAll());
    QMap<QString, QString> format{
        {QStringLiteral("caps"), {}}, {QStringLiteral("li"), {}}, {QStringLiteral("ri"), {}}};
    QString text;
    QList<QStringList> found;
    qsizetype position = document.startsWith(u'{') ? 1 : 0;
    while (position < document.size()) {
        const qsizetype start = position;
        const QChar c = document[position++];
        if (c == u'{') {
            RTFModule::RtfIgnoreGroup(document, position);
        } else if (c == u'\\') {
            QStringView word;
            int number = 0;
            RTFModule::RtfParseCommand(document, position, word, number);
            if (word == u"par") {
                found.append({QStringList(format.values()).join(u' '), text});
                text.clear();
            } else if (word == u"sect") {
                found.clear();
            } else if (format.contains(word.toString())) {
                format[word.toString()] = document.mid(start, position - start).trimmed();
            }
        } else if (c != u'}' && c != u'\r' && c != u'\n') {
            text += c;
        }
    }
    return found;
}

class FirstParagraphOutputSession : public PrintDaySession
{
protected:
    // The full script's first heading cut, leaving its empty line: the scene list's first two rows.
    QList<Scene> fullScriptsFirstHeadingCut()
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        openSample(OutlinePages::script);
        chooseView(true);
        click(scriptField(), QPoint(scriptField().width() / 2, 10));
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
        EXPECT_EQ(paragraphs(scriptField()).first(), (Paragraph{ElementTable::SceneHeading, QString()}));
        return viewScenes();
    }

    // The full script's scenes numbered, step's heading words cut, leaving its empty line: the headings that
    // the script draws a number beside.
    QList<Scene> laterStepsHeadingCut(int step)
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        openSample(OutlinePages::script);
        chooseView(true);
        EXPECT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
        CanvasField& field = scriptField();
        click(field, QPoint(field.width() / 2, 10));
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int line = 0; line < 200 && field.getStepNumber(field.SelStart) < step; ++line)
            press(Qt::Key_Down);
        press(Qt::Key_Home);
        press(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
        return drawnScenes();
    }

    // Each heading the script draws a scene number beside, with that number.
    QList<Scene> drawnScenes()
    {
        const CanvasField& field = scriptField();
        QList<Scene> scenes;
        for (int line = 1; line <= field.lines; ++line) {
            if (const int number = field.renderer().sceneNumberBeside(line); number > 0) {
                const QString words = field.Text().mid(field.nLines.value(line) - 1);
                scenes.append({QString::number(number), words.left(words.indexOf(u'\r'))});
            }
        }
        return scenes;
    }

    // Every row of the scene list.
    QList<Scene> listedScenes()
    {
        const Listbox& list = *window().scriptPage().sceneListPanel().SceneList;
        QList<Scene> scenes;
        for (int row = 0; row < list.ListCount(); ++row)
            scenes.append({list.Cell(row, 1), list.Cell(row, 2)});
        return scenes;
    }

    QList<Scene> viewScenes() { return listedScenes().mid(0, 2); }

    // File > Print of the script with its scene numbers, the print dialog answered with a PDF file.
    void printScript(const QString& pdf)
    {
        const ScopedOutputDesktop desktop;
        desktop->printerPage = [pdf] { return printerPageWriting(pdf); };
        answerModal(
            QStringLiteral("the print wizard"),
            [](QWidget& modal) { return qobject_cast<PrintWindow*>(&modal) != nullptr; },
            [this, pdf](QWidget& modal) {
                auto& wizard = static_cast<PrintWindow&>(modal);
                click(*wizard.ScriptRadioButton);
                for (int page = 0; page < 6 && wizard.NextButton->text() != QLatin1String("&Print"); ++page)
                    click(*wizard.NextButton);
                for (const char* key : {"content", "scenenumbering"})
                    tickOption(*wizard.optionsCanvas, QLatin1String(key));
                click(*wizard.NextButton);
                EXPECT_TRUE(waitUntil([&] { return !wizard.job->doPrint && QFile::exists(pdf); }));
                click(*wizard.ClosePushButton);
            });
        EXPECT_TRUE(choose(QStringLiteral("FilePrint")));
        EXPECT_TRUE(waitUntil([] { return !PrintWindow::exists(); }));
        settle();
        EXPECT_TRUE(modalsAnswered());
    }

    // The script printed to a PDF file of its own, its path.
    QString printedScript()
    {
        const QString printed = QDir(documents()).filePath(QStringLiteral("Printed%1.pdf").arg(++files));
        printScript(printed);
        return printed;
    }

    // The script exported in the format, the options ticked, into a folder of its own.
    QString exportScript(const QString& format, const QString& extension, const QStringList& ticks)
    {
        const QString folder = QDir(documents()).filePath(format + QString::number(++files));
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(QStringLiteral("Script.") + extension);
        const Told told = exportTicking(&OutputWizard::ScriptRadioButton, format, file, ticks);
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        return file;
    }

    struct NumberedOutput
    {
        const char* name;
        QList<Scene> scenes;
    };

    // The scenes of the printed script and of the PDF, text and HTML exports, as their readers read them.
    QList<NumberedOutput> numberedOutputs()
    {
        const QString printed = printedScript();
        const QStringList numbering{QStringLiteral("content"), QStringLiteral("scenenumbering")};
        const QStringList layout = numbering + QStringList{QStringLiteral("layout")};
        const QString text = exportScript(QStringLiteral("text"), QStringLiteral("txt"), layout);
        const QString html = exportScript(QStringLiteral("html"), QStringLiteral("html"), numbering);
        const QString pdf = exportScript(QStringLiteral("pdf"), QStringLiteral("pdf"), numbering);
        return {
            {"print", numberedLines(pdfLines(printed))},
            {"PDF", numberedLines(pdfLines(pdf))},
            {"text", numberedLines(QString::fromUtf8(bytesOf(text)).split(u'\n'))},
            {"HTML", numberedLines(WrittenPages(QFileInfo(html).path()).text.split(u'\n'))},
        };
    }

    // Each output's first two scenes against the view's.
    void expectScenesAsViewed(const QList<Scene>& viewed)
    {
        for (const NumberedOutput& output : numberedOutputs())
            EXPECT_EQ(output.scenes.mid(0, 2), viewed) << output.name;
    }

    // Every heading with words numbered in each output as the view numbers it, and every scene heading of
    // the Final Draft file, an empty one included.
    void expectHeadingsNumberedAsViewed(const QList<Scene>& viewed)
    {
        const auto withWords = [](QList<Scene> scenes) {
            scenes.removeIf([](const Scene& scene) { return scene.value(1).isEmpty(); });
            return scenes;
        };
        for (const NumberedOutput& output : numberedOutputs())
            EXPECT_EQ(withWords(output.scenes), withWords(viewed)) << output.name;
        const QString heading = UtilityModule::GetElementAsString(ElementTable::SceneHeading);
        QList<Scene> written;
        for (const QStringList& p : fdxParagraphs(exportScript(QStringLiteral("fdx"), QStringLiteral("fdx"),
                                                               {QStringLiteral("scenenumbering")})))
            if (p.value(0) == heading)
                written.append({p.value(1), p.value(2)});
        EXPECT_EQ(written, viewed) << "FDX";
    }

    // The Final Draft file's first paragraphs: the emptied heading, numbered, then the view's second
    // paragraph; and the next heading's number.
    void expectFinalDraftAsViewed(const QList<Scene>& viewed)
    {
        const QList<Paragraph> shown = paragraphs(scriptField());
        const QList<QStringList> written = fdxParagraphs(
            exportScript(QStringLiteral("fdx"), QStringLiteral("fdx"), {QStringLiteral("scenenumbering")}));
        ASSERT_GE(written.size(), 2);
        const QString heading = UtilityModule::GetElementAsString(ElementTable::SceneHeading);
        EXPECT_EQ(written[0], (QStringList{heading, viewed[0][0], QString()}));
        EXPECT_EQ(written[1], (QStringList{UtilityModule::GetElementAsString(shown[1].element), QString(),
                                           shown[1].text}));
        QStringList next;
        for (const QStringList& p : written.mid(1))
            if (next.isEmpty() && p[0] == heading)
                next = p;
        EXPECT_EQ(next.value(1), viewed[1][0]) << next.join(u'|').toStdString();
    }

    // The rich text file's emptied first paragraph in the capitals and indents of the next heading, the
    // paragraph below in its own.
    void expectRichTextAsViewed(const QList<Scene>& viewed)
    {
        const QString rtfFile =
            exportScript(QStringLiteral("rtf"), QStringLiteral("rtf"), {QStringLiteral("content")});
        const QList<QStringList> written = rtfParagraphs(rtfFile);
        ASSERT_GE(written.size(), 2);
        QStringList next;
        for (const QStringList& p : written.mid(1))
            if (next.isEmpty() && p[1].trimmed() == viewed[1][1])
                next = p;
        EXPECT_EQ(written[0], (QStringList{next.value(0), QString()}));
        EXPECT_NE(written[1][0], next.value(0)) << written[1][1].toStdString();
    }

    void expectOutputsAsViewed(const QList<Scene>& viewed)
    {
        expectScenesAsViewed(viewed);
        expectFinalDraftAsViewed(viewed);
        expectRichTextAsViewed(viewed);
    }

    // The words of the line that holds the scene's continued label, each once, in order.
    QStringList labelWords(const QStringList& lines) const
    {
        const QString label = scriptField().pageSettings().STopLabel;
        for (const QString& line : lines)
            if (line.contains(label))
                return distinctWords(line);
        return {};
    }

    // The labels the view draws at the top of page 2, as labelWords reads a page.
    QStringList viewedSecondPageTop()
    {
        CanvasField& field = scriptField();
        const int line = static_cast<int>(field.PageAtLine.indexOf(2));
        EXPECT_GT(line, 1) << "the script fills no second page";
        QString drawn;
        for (const FieldPageBands::PageLabel& label : field.renderer().pageBands().pageTopLabels(
                 field.viewport().getWidth(), 0, field.nLines.value(line), line))
            drawn += label.text + QLatin1Char(' ');
        return labelWords({drawn});
    }

    static QStringList distinctWords(const QString& line)
    {
        QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        words.sort();
        words.removeDuplicates();
        return words;
    }

    // Page 2's scene label and number, printed and exported, against the view's.
    void expectSecondPageTopsAsViewed(const QStringList& viewed)
    {
        const QString printed = printedScript();
        const QString exported = exportScript(QStringLiteral("pdf"), QStringLiteral("pdf"),
                                              {QStringLiteral("content"), QStringLiteral("scenenumbering")});
        for (const QString& path : {printed, exported}) {
            const PdfText pdf(path);
            // After the title page; the script's page 2 opens with its page number.
            int page = 1;
            while (page < pdf.pageCount() && pdf.pageLines(page).value(0) != QLatin1String("2."))
                ++page;
            const QStringList top = pdf.pageLines(page).mid(0, 3);
            ASSERT_EQ(top.value(0), QStringLiteral("2.")) << path.toStdString() << " has no page 2";
            EXPECT_EQ(labelWords(top), viewed) << path.toStdString() << "\n" << top.join(u'\n').toStdString();
        }
    }

    // Each file goes to a name of its own.
    int files = 0;
};

} // namespace

// As cut, and after a save and reopen that keeps the emptied paragraph in the stored form.
WRITER_SCENARIO_OF(FirstParagraphOutputSession, FirstParagraphOutput, anEmptiedFirstHeadingIsOutputAsViewed)
{
    const QList<Scene> viewed = fullScriptsFirstHeadingCut();
    ASSERT_EQ(viewed.size(), 2);
    ASSERT_EQ(viewed[0], (Scene{QStringLiteral("1"), QString()}));
    ASSERT_EQ(viewed[1][0], QStringLiteral("2"));
    expectOutputsAsViewed(viewed);

    saveAndReopenInTheFullScript(QStringLiteral("Emptied.slp"));
    SCOPED_TRACE("reopened");
    ASSERT_EQ(viewScenes(), viewed);
    expectOutputsAsViewed(viewed);
}

// The first scene run onto page 2 and its heading's words cut: the printed and exported page 2 continue
// scene 1 under its number, counted from the heading's page, as the view's page 2 does.
WRITER_SCENARIO_OF(FirstParagraphOutputSession, FirstParagraphOutput,
                   aPageOfTheEmptiedFirstHeadingsSceneTopsAsViewed)
{
    fullScriptsFirstHeadingCut();
    ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
    press(Qt::Key_Down);
    pasteALongAction();
    ASSERT_TRUE(scriptField().opensWithEmptiedParagraph());
    const QStringList viewed = viewedSecondPageTop();
    ASSERT_GE(viewed.size(), 2) << "the view draws no numbered label on page 2";
    expectSecondPageTopsAsViewed(viewed);
}

// Below the emptied first heading, a heading whose scene runs over a page without a full stop, which takes
// the heading onto page 2: the printed and exported page 2, opening that scene, continue none, as the
// view's.
WRITER_SCENARIO_OF(FirstParagraphOutputSession, FirstParagraphOutput,
                   aHeadingBelowTheEmptiedFirstHeadingOpensItsPrintedPageUncontinued)
{
    fullScriptsFirstHeadingCut();
    press(Qt::Key_Down);
    chooseElement(ElementTable::SceneHeading);
    click(scriptField(), QPoint(scriptField().width() / 2, 10));
    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_End);
    press(Qt::Key_Return);
    pasteALongAction(QStringLiteral("fog and rain and "));
    ASSERT_EQ(paragraphs(scriptField()).value(1).element, ElementTable::SceneHeading);
    ASSERT_EQ(scriptField().PageAtLine.indexOf(2), 2) << "the heading stays on page 1";
    ASSERT_EQ(viewedSecondPageTop(), QStringList());
    expectSecondPageTopsAsViewed({});
}

// Step 2's heading cut in the full script leaves an empty heading that the script numbers as it numbers an
// empty heading inside a step: the scene list lists it under that number, and print and every export
// number each heading below it as the script does beside it, also once saved and reopened.
WRITER_SCENARIO_OF(FirstParagraphOutputSession, FirstParagraphOutput,
                   aLaterStepsEmptiedHeadingIsNumberedAsViewed)
{
    const QList<Scene> viewed = laterStepsHeadingCut(2);
    ASSERT_GE(viewed.size(), 3);
    ASSERT_EQ(viewed[1], (Scene{QStringLiteral("2"), QString()}));
    ASSERT_EQ(viewed[2][0], QStringLiteral("3"));
    EXPECT_EQ(listedScenes(), viewed);
    expectHeadingsNumberedAsViewed(viewed);

    saveAndReopenInTheFullScript(QStringLiteral("EmptiedLater.slp"));
    SCOPED_TRACE("reopened");
    ASSERT_EQ(drawnScenes(), viewed);
    EXPECT_EQ(listedScenes(), viewed);
    expectHeadingsNumberedAsViewed(viewed);
}
