#include "NumberedScenesSession.h"
#include "ProjectView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>

#include <functional>

// Wherever the writer reads a scene number, beside the script, in the scene list, on the printed page, in
// the exported PDF and in the Final Draft file, the n-th Scene Heading paragraph of the script is scene n,
// an emptied heading included.
namespace {

using ProjectView::paragraphs;

class SceneNumberingSession : public NumberedScenesSession
{
protected:
    struct Gesture
    {
        const char* what;
        std::function<void()> make;
    };

    // The sample project with its scenes numbered in the left margin, shown in the view asked for.
    void openNumbered(bool fullScript)
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        openSample(OutlinePages::script);
        chooseView(fullScript);
        ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
        settle();
    }

    // The script's Scene Heading paragraphs counted in text order, each with its words.
    QList<Scene> countedScenes() const
    {
        QList<ProjectView::Paragraph> shown = paragraphs(scriptField());
        // The full script ends with the last step's end marker, a break that opens no paragraph of it.
        if (scriptField().FullContentMode)
            shown.removeLast();
        QList<Scene> scenes;
        for (const ProjectView::Paragraph& p : shown)
            if (p.element == ElementTable::SceneHeading)
                scenes.append({QString::number(scenes.size() + 1), p.text});
        return scenes;
    }

    // A page prints no number on the empty line of an emptied heading below the first: the scenes whose
    // headings have words, each under its number.
    static QList<Scene> withWords(QList<Scene> scenes)
    {
        scenes.removeIf([](const Scene& scene) { return scene.value(1).isEmpty(); });
        return scenes;
    }

    // The scene list's rows that carry a number.
    QList<Scene> numberedRows() const
    {
        QList<Scene> rows = listedScenes();
        rows.removeIf([](const Scene& row) { return row.value(0).isEmpty(); });
        return rows;
    }

    // The full script's headings numbered as counted beside it, in the scene list (which lists the full
    // script's scenes), printed, and exported as PDF and FDX.
    void expectEverywhereNumberedAsCounted()
    {
        const QList<Scene> counted = countedScenes();
        EXPECT_EQ(drawnScenes(), counted) << "beside the script";
        EXPECT_EQ(numberedRows(), counted) << "in the scene list";
        const QStringList numbering{QStringLiteral("content"), QStringLiteral("scenenumbering")};
        EXPECT_EQ(withWords(numberedLines(pdfLines(printedScript()))), withWords(counted)) << "printed";
        EXPECT_EQ(withWords(numberedLines(
                      pdfLines(exportScript(QStringLiteral("pdf"), QStringLiteral("pdf"), numbering)))),
                  withWords(counted))
            << "exported as PDF";
        EXPECT_EQ(fdxScenes(exportScript(QStringLiteral("fdx"), QStringLiteral("fdx"),
                                         {QStringLiteral("scenenumbering")})),
                  counted)
            << "exported as FDX";
    }

    // The caret at the end of its paragraph, by End and the arrow down.
    void toEndOfParagraph()
    {
        const CanvasField& field = scriptField();
        press(Qt::Key_End);
        const auto atParagraphEnd = [&field] {
            return field.SelStart > field.Text().size() || field.Text().at(field.SelStart - 1) == u'\r';
        };
        for (int line = 0; line < 50 && !atParagraphEnd(); ++line) {
            press(Qt::Key_Down);
            press(Qt::Key_End);
        }
    }

    // The caret's paragraph made a Scene Heading in the element box, the keyboard then back in the script.
    void chooseHeading()
    {
        chooseElement(ElementTable::SceneHeading);
        // The offscreen platform hands the activation to the closed list once its own events run.
        QCoreApplication::processEvents();
        activate(window());
    }

    // A new paragraph after the paragraph below the caret's line, made a Scene Heading and given the words.
    void headingBelow(const QString& words)
    {
        press(Qt::Key_Down);
        toEndOfParagraph();
        press(Qt::Key_Return);
        chooseHeading();
        type(words);
        settle();
    }

    // Typed into the emptied heading line: a heading, then another right below it.
    void twoHeadingsInARow()
    {
        type(QStringLiteral("EXT. YARD - DAY"));
        press(Qt::Key_Return);
        chooseHeading();
        type(QStringLiteral("INT. SHED - DAY"));
        settle();
    }

    void cutTheLine()
    {
        press(Qt::Key_Home);
        press(Qt::Key_End, Qt::ShiftModifier);
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
    }

    // The gestures in their order, each leaving the script the next one works on.
    void playAndCount(const std::vector<Gesture>& gestures, const std::function<void()>& expect)
    {
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(gesture.what);
            gesture.make();
            expect();
        }
    }
};

} // namespace

// Headings typed, emptied and run together in step 1 of the full script, then its first heading emptied.
WRITER_SCENARIO_OF(SceneNumberingSession, SceneNumbering, stepOnesHeadingsAreNumberedAlikeEverywhere)
{
    openNumbered(true);
    const std::vector<Gesture> gestures{
        {"as opened", [] {}},
        {"a heading below a later paragraph",
         [this] {
             caretToTop();
             headingBelow(QStringLiteral("INT. HALL - NIGHT"));
         }},
        {"that heading's words cut", [this] { cutTheLine(); }},
        {"a heading right below another", [this] { twoHeadingsInARow(); }},
        {"the first heading cut",
         [this] {
             caretToTop();
             cutTheLine();
         }},
    };
    playAndCount(gestures, [this] { expectEverywhereNumberedAsCounted(); });
}

// A heading typed inside step 2 of the full script and step 2's first heading emptied, then the numbers on
// both sides, and all of it saved and reopened.
WRITER_SCENARIO_OF(SceneNumberingSession, SceneNumbering, aLaterStepsHeadingsAreNumberedAlikeEverywhere)
{
    openNumbered(true);
    const std::vector<Gesture> gestures{
        {"a heading inside step 2",
         [this] {
             toStartOfStep(2);
             headingBelow(QStringLiteral("EXT. PIER - DAWN"));
         }},
        {"step 2's first heading cut",
         [this] {
             toStartOfStep(2);
             cutTheLine();
         }},
        {"numbered on the right as well",
         [this] { ASSERT_TRUE(choose(QStringLiteral("SceneNumberingRight"))); }},
    };
    playAndCount(gestures, [this] { expectEverywhereNumberedAsCounted(); });

    saveAndReopenInTheFullScript(QStringLiteral("Numbered.slp"));
    SCOPED_TRACE("reopened");
    expectEverywhereNumberedAsCounted();
}

// The same headings made step by step in step 2: the step's script numbers its own headings from 1 (the
// scene list lists the full script's scenes only), and the full script made from the steps numbers them
// everywhere as counted.
WRITER_SCENARIO_OF(SceneNumberingSession, SceneNumbering, aStepsHeadingsAreNumberedAlikeStepByStep)
{
    openNumbered(false);
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, 1);
    showPage(OutlinePages::script);
    settle();
    const std::vector<Gesture> gestures{
        {"as opened", [] {}},
        {"a heading below its first paragraph",
         [this] {
             caretToTop();
             headingBelow(QStringLiteral("INT. HALL - NIGHT"));
         }},
        {"that heading's words cut", [this] { cutTheLine(); }},
        {"a heading right below another", [this] { twoHeadingsInARow(); }},
        {"its first heading cut",
         [this] {
             caretToTop();
             cutTheLine();
         }},
    };
    playAndCount(gestures,
                 [this] { EXPECT_EQ(drawnScenes(), countedScenes()) << "beside the step's script"; });

    chooseView(true);
    SCOPED_TRACE("the full script");
    expectEverywhereNumberedAsCounted();
}

// A scene of step 2 run onto the next page by a long action: that page's continued label carries the
// scene's number, beside the script, printed and exported alike.
WRITER_SCENARIO_OF(SceneNumberingSession, SceneNumbering, aLaterScenesContinuedPageTopCarriesItsNumber)
{
    openNumbered(true);
    const QString stepsHeading = ProjectView::fullScriptSteps(scriptField()).value(1).section(u'\r', 0, 0);
    QString number;
    for (const Scene& scene : countedScenes())
        if (scene.value(1) == stepsHeading)
            number = scene.value(0);
    ASSERT_FALSE(number.isEmpty()) << "step 2 opens with no heading";

    toStartOfStep(2);
    press(Qt::Key_Down);
    toEndOfParagraph();
    pasteALongAction();
    CanvasField& field = scriptField();
    const int page = field.PageAtLine.value(field.getLine(field.SelStart));
    const QStringList viewed = viewedPageTop(page);
    EXPECT_TRUE(viewed.contains(number)) << "page " << page << ": " << viewed.join(u' ').toStdString();
    expectPageTopsAsViewed(page, viewed);
}
