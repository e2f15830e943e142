#include "HtmlPage.h"
#include "NumberedScenesSession.h"
#include "ProjectView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "output/RTFModuleScanner.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

// The full script's first heading emptied by a cut is printed and exported as the view shows it: an empty
// Scene Heading numbered 1, the paragraph below in its own element, the next heading numbered 2.
namespace {

using ProjectView::Paragraph;
using ProjectView::paragraphs;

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

class FirstParagraphOutputSession : public NumberedScenesSession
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

    QList<Scene> viewScenes() { return listedScenes().mid(0, 2); }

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
        EXPECT_EQ(fdxScenes(exportScript(QStringLiteral("fdx"), QStringLiteral("fdx"),
                                         {QStringLiteral("scenenumbering")})),
                  viewed)
            << "FDX";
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
    const QStringList viewed = viewedPageTop(2);
    ASSERT_GE(viewed.size(), 2) << "the view draws no numbered label on page 2";
    expectPageTopsAsViewed(2, viewed);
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
    ASSERT_EQ(viewedPageTop(2), QStringList());
    expectPageTopsAsViewed(2, {});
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
