#include "StepSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "dialogs/elements/ElementWindow.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/structure/UpDownArrows.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/FieldViewport.h"
#include "editor/Ruler.h"
#include "editor/lineProps.h"
#include "editor/render/FieldPageBands.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

// A step's first paragraph, emptied or not, is a paragraph like every other: the element a writer gives
// it is its own, an edit in it changes no paragraph below it, and undo, redo and the other view keep what
// the writer left.
namespace {

using namespace ElementTable;
using ProjectView::Paragraph;
using ProjectView::paragraphs;

class FirstParagraphSession : public StepSession
{
protected:
    // Step by step, a third step of a cue and a line of its speech, the cue then cut: the step opens with
    // an emptied Character paragraph.
    void thirdStepOpeningWithAnEmptiedCue()
    {
        addThirdStepOpeningWithTheCue(QStringLiteral("ANNA"));
        press(Qt::Key_Return);
        type(QStringLiteral("Hello there."));
        settle();
        caretToTop();
        cutToEndOfLine();
        ASSERT_EQ(paragraphs(scriptField()), speechUnderEmptied(Character));
    }

    // Step by step, step 1's heading cut and words that begin with a space typed into the emptied line, which
    // is then made Action: the paragraphs the step opened with, the first as it is now.
    QList<Paragraph> firstHeadingRetypedAsActionWithALeadingSpace()
    {
        openSample(OutlinePages::outline);
        clickStep(0);
        QList<Paragraph> script = paragraphs(scriptField());
        caretToTop();
        cutToEndOfLine();
        type(QStringLiteral(" ZQC"));
        chooseElement(Action);
        script.first() = {Action, QStringLiteral(" ZQC")};
        EXPECT_EQ(paragraphs(scriptField()), script);
        return script;
    }

    // The full script's first heading cut: its paragraphs, the first emptied.
    QList<Paragraph> fullScriptsFirstHeadingCut()
    {
        openSample(OutlinePages::script);
        chooseView(true);
        toStartOfStep(1);
        cutToEndOfLine();
        const QList<Paragraph> emptied = paragraphs(scriptField());
        EXPECT_EQ(emptied.first(), (Paragraph{SceneHeading, QString()}));
        return emptied;
    }

    // Delete Scene from the keyboard, its question answered Yes.
    void deleteTheScene()
    {
        answerModal(
            QStringLiteral("the question of Delete Scene"),
            [](QWidget& modal) {
                const auto* box = qobject_cast<QMessageBox*>(&modal);
                return box && box->text() == QLatin1String("Delete Current Scene.");
            },
            [](QWidget& modal) {
                QTest::mouseClick(static_cast<QMessageBox&>(modal).defaultButton(), Qt::LeftButton);
            });
        hold(Qt::Key_L, Qt::ControlModifier);
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "Delete Scene asked nothing";
        settle();
    }

    // A scene moved by the scene list's row and button in the full script, first as the sample has it
    // and then with step 1's heading cut: the second move leaves what the first did, the heading's line
    // emptied, and undo, redo and a save keep it.
    void expectSceneMovedPastTheEmptiedFirstHeading(const QString& button, int row)
    {
        const auto moveTheScene = [&] {
            clickRow(*window().scriptPage().sceneListPanel().SceneList, row);
            clickButton(*window().bottomToolbar, button);
            settle();
        };
        openSample(OutlinePages::script);
        chooseView(true);
        const QList<Paragraph> original = paragraphs(scriptField());
        moveTheScene();
        QList<Paragraph> moved = paragraphs(scriptField());
        ASSERT_NE(moved, original);
        const qsizetype heading = moved.indexOf(original.first());
        ASSERT_GE(heading, 0);
        moved[heading].text.clear();
        undo();
        settle();
        ASSERT_EQ(paragraphs(scriptField()), original);

        toStartOfStep(1);
        cutToEndOfLine();
        const QList<Paragraph> emptied = paragraphs(scriptField());
        ASSERT_EQ(emptied.first(), (Paragraph{SceneHeading, QString()}));
        moveTheScene();
        EXPECT_EQ(paragraphs(scriptField()), moved);
        expectUndoneAndRedone(emptied, moved);
        expectSavedAndReopened(moved);
    }

    // The scenario step by step and then in the full script, the first step shown each time, given the
    // gesture that puts the caret at the start of the step's first line; each view's edits are undone.
    void inEitherView(const std::function<void(const std::function<void()>& toTheFirstLine)>& scenario)
    {
        openSample(OutlinePages::outline);
        for (const bool fullScript : {false, true}) {
            SCOPED_TRACE(fullScript ? "Full Script" : "Step By Step");
            chooseView(fullScript);
            clickStep(0);
            scenario([this, fullScript] { fullScript ? toStartOfStep(1) : caretToTop(); });
            undoAll();
        }
    }

    // The sample project on the script page, its scenes numbered on the left.
    void openSampleNumberedOnTheLeft()
    {
        openSample(OutlinePages::script);
        ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
        settle();
    }

    // What the script shows where a left scene number is drawn beside the line: the line's picture in the
    // field's line cache, cut to the strip left of its paragraph's indent.
    QImage numberStrip(int line)
    {
        const CanvasField& field = scriptField();
        const std::shared_ptr<lineProps> drawn = field.renderer().oldLineProps.value(line);
        if (!drawn || !drawn->linePic)
            return {};
        const QImage picture = drawn->linePic->image();
        const int indent = field.viewport().getLM(field.paragraphRecordAt(field.nLines.value(line)));
        return picture.copy(0, 0, indent, picture.height());
    }

    // The strips beside the first line and beside the line of the words given.
    QList<QImage> numbersBesideTheFirstLineAnd(const QString& words)
    {
        const int at = static_cast<int>(scriptField().Text().indexOf(words));
        EXPECT_GE(at, 0) << words.toStdString();
        return {numberStrip(1), numberStrip(scriptField().getLine(at + 1))};
    }

    // The first column of a number strip that holds ink; -1 in a strip without any.
    static int firstInkedColumn(const QImage& strip)
    {
        for (int x = 0; x < strip.width(); ++x)
            for (int y = 0; y < strip.height(); ++y)
                if (qGray(strip.pixel(x, y)) < 128)
                    return x;
        return -1;
    }

    // The element's left margin taken down to a quarter inch by the arrows of the Elements dialog, and OK.
    void narrowTheLeftMarginOf(int element)
    {
        answerModal(
            QStringLiteral("Elements, a quarter inch left margin"),
            [](QWidget& modal) { return qobject_cast<ElementWindow*>(&modal) != nullptr; },
            [this, element](QWidget& modal) {
                auto& dialog = static_cast<ElementWindow&>(modal);
                clickRow(*dialog.ElementList, element);
                for (int step = 0; step < 8; ++step)
                    QTest::mouseClick(dialog.LMArrows->downButton(), Qt::LeftButton);
                EXPECT_EQ(dialog.LMField->Text(), QStringLiteral("0.25\""));
                QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
            });
        ASSERT_TRUE(choose(QStringLiteral("FormatElements")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !ElementWindow::isOpen(); }));
        settle();
    }

    // The labels drawn at the top of the page that begins at the line.
    QImage pageTop(int line)
    {
        CanvasField& field = scriptField();
        Picture pic(field.viewport().getWidth(), 8 * field.Lineheight);
        field.renderer().pageBands().drawPageTop(pic, 0, field.nLines.value(line), line);
        return pic.image();
    }

    // The labels at the top of page 2, which must begin in the scene that the heading opens (the first scene
    // for no heading) and show a label.
    QImage secondPageTopInTheSceneOf(const QString& heading)
    {
        const CanvasField& field = scriptField();
        const QString& text = field.Text();
        const int line = static_cast<int>(field.PageAtLine.indexOf(2));
        const auto lineOf = [&](qsizetype at) { return field.getLine(static_cast<int>(at) + 1); };
        EXPECT_GT(line, 1) << "the script fills no second page";
        const qsizetype at = heading.isEmpty() ? 0 : text.indexOf(heading);
        if (at > 0) {
            EXPECT_GT(line, lineOf(at)) << "page 2 begins before the scene";
        }
        EXPECT_LT(line, lineOf(text.indexOf(QLatin1Char('\r') + QStringLiteral("INT."), at + 1) + 1))
            << "page 2 begins after the scene";
        const QImage top = pageTop(line);
        EXPECT_NE(top, Picture(top.width(), top.height()).image()) << "no label on page 2";
        return top;
    }

    // The scene list's rows, each its scene number and heading.
    QList<QStringList> sceneListRows()
    {
        const Listbox& list = *window().scriptPage().sceneListPanel().SceneList;
        QList<QStringList> rows;
        for (int row = 0; row < list.ListCount(); ++row)
            rows.append({list.Cell(row, 1), list.Cell(row, 2)});
        return rows;
    }

    static QList<Paragraph> speechUnderEmptied(int element)
    {
        return {{element, QString()}, {Dialogue, QStringLiteral("Hello there.")}};
    }

    // The third step's paragraphs in the full script.
    QList<Paragraph> thirdStepInTheFullScript()
    {
        chooseView(true);
        QList<Paragraph> all = paragraphs(scriptField());
        chooseView(false);
        clickStep(2);
        const QList<Paragraph> own = paragraphs(scriptField());
        const qsizetype at = all.indexOf(own.value(1)) - 1;
        return at >= 0 ? all.mid(at, own.size()) : all;
    }
};

#define FIRST_PARAGRAPH_SCENARIO(name) WRITER_SCENARIO_OF(FirstParagraphSession, FirstParagraph, name)

// The writer keeps the completion lists in windows, as they come: a cue cut offers the names.
class FirstParagraphListsSession : public FirstParagraphSession
{
protected:
    bool keepsCompletionInline() const override { return false; }
    void expectFillingUndoneIntoItsElement(int element, const std::function<void()>& command,
                                           const QList<Paragraph>& filled);
};

#define FIRST_PARAGRAPH_LISTS_SCENARIO(name)                                                                 \
    WRITER_SCENARIO_OF(FirstParagraphListsSession, FirstParagraph, name)

// A gesture that gives the emptied paragraph the caret stands in another element.
struct ElementGesture
{
    const char* name;
    int element;
    bool byTab;
};

const ElementGesture elementGestures[] = {
    {"Tab", tabOnEmpty(Character), true},
    {"the element box", Action, false},
};

// A key that takes a first line's one letter, from the line's start.
struct KeyRemoval
{
    const char* name;
    Qt::Key caretKey;
    Qt::Key removingKey;
};

const KeyRemoval oneLetterRemovals[] = {
    {"Backspace", Qt::Key_End, Qt::Key_Backspace},
    {"Delete", Qt::Key_Home, Qt::Key_Delete},
};

} // namespace

// A command at the start of a step's emptied first paragraph, given the element, that fills it as
// expected; then the full script chosen, whose steps are shown anew from their stored form, which keeps no
// emptied paragraph any more. Undoing the switch and the command gives back the emptied paragraph in its
// element, and redo the command's text as it made it.
void FirstParagraphListsSession::expectFillingUndoneIntoItsElement(int element,
                                                                   const std::function<void()>& command,
                                                                   const QList<Paragraph>& filled)
{
    thirdStepOpeningWithAnEmptiedCue();
    if (element != Character) {
        chooseElement(element);
        caretToTop();
    }
    command();
    settle();
    ASSERT_EQ(paragraphs(scriptField()), filled);
    chooseView(true);
    undo();
    undo();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), speechUnderEmptied(element));
    redo();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), filled);
}

// Tab, or the element box, in an emptied first paragraph: that paragraph takes the element and the speech
// below keeps its own, in both views; undo gives the cue's element back and redo repeats the change.
FIRST_PARAGRAPH_SCENARIO(anElementGivenToAnEmptiedFirstParagraphIsItsOwn)
{
    thirdStepOpeningWithAnEmptiedCue();
    for (const ElementGesture& gesture : elementGestures) {
        SCOPED_TRACE(gesture.name);
        caretToTop();
        if (gesture.byTab)
            press(Qt::Key_Tab);
        else
            chooseElement(gesture.element);
        settle();
        const QList<Paragraph> changed = speechUnderEmptied(gesture.element);
        EXPECT_EQ(paragraphs(scriptField()), changed);
        undo();
        settle();
        EXPECT_EQ(paragraphs(scriptField()), speechUnderEmptied(Character));
        redo();
        settle();
        EXPECT_EQ(paragraphs(scriptField()), changed);
        EXPECT_EQ(thirdStepInTheFullScript(), changed);
        caretToTop();
        chooseElement(Character);
        EXPECT_EQ(paragraphs(scriptField()), speechUnderEmptied(Character));
    }
}

// In the full script, a later step's emptied first line made an empty parenthetical, then Dialogue by Tab or
// the element box: the brackets go and the emptied line takes Dialogue, while the paragraph below, which the
// taken brackets leave just after the step's marker, keeps its own element.
FIRST_PARAGRAPH_SCENARIO(anEmptyParentheticalOpeningALaterStepOfTheFullScriptGoesBackToDialogueAlone)
{
    const ElementGesture toDialogue[] = {{"Tab", Dialogue, true}, {"the element box", Dialogue, false}};
    openSample(OutlinePages::script);
    for (const ElementGesture& gesture : toDialogue) {
        SCOPED_TRACE(gesture.name);
        chooseView(true);
        toStartOfStep(2);
        cutToEndOfLine();
        chooseElement(Parenthetical);
        const QList<Paragraph> bracketed = paragraphs(scriptField());
        const qsizetype at = bracketed.indexOf(Paragraph{Parenthetical, QStringLiteral("()")});
        ASSERT_GT(at, 0);
        toStartOfStep(2);
        if (gesture.byTab)
            press(Qt::Key_Tab);
        else
            chooseElement(gesture.element);
        settle();
        QList<Paragraph> changed = bracketed;
        changed[at] = {Dialogue, QString()};
        EXPECT_EQ(paragraphs(scriptField()), changed);
        expectUndoneAndRedone(bracketed, changed);
        undoAll();
    }
}

// The caret in a first paragraph just emptied by a cut, step by step in a step that opened with a cue, then
// in the full script's first heading: the element box and the ruler show the emptied paragraph as they
// showed it before the cut, not the paragraph below it.
FIRST_PARAGRAPH_SCENARIO(theElementBoxAndTheRulerShowTheEmptiedFirstParagraph)
{
    struct Opening
    {
        const char* name;
        int element;
        std::function<void()> caretToTheOpening;
    };
    const Opening openings[] = {
        {"a step's cue", Character,
         [this] {
             addThirdStepOpeningWithTheCue(QStringLiteral("ANNA"));
             press(Qt::Key_Return);
             type(QStringLiteral("Hello there."));
             settle();
             caretToTop();
         }},
        {"the full script's first heading", SceneHeading,
         [this] {
             chooseView(true);
             toStartOfStep(1);
         }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        opening.caretToTheOpening();
        settle();
        const Ruler& ruler = *window().scriptPage().ScriptRuler;
        const QImage before = ruler.shownImage().copy();
        ASSERT_EQ(window().ElementMenu->currentIndex(), opening.element);
        cutToEndOfLine();
        ASSERT_EQ(paragraphs(scriptField()).first(), (Paragraph{opening.element, QString()}));
        EXPECT_EQ(window().ElementMenu->currentIndex(), opening.element);
        EXPECT_EQ(ruler.shownImage(), before);
    }
}

// A "()" that opens the text, given another element: the brackets go and the emptied line takes the
// element, the heading below stays one, and undo all then redo all give back each state.
FIRST_PARAGRAPH_SCENARIO(bracketsThatOpenTheTextLeaveTheHeadingBelowAlone)
{
    openSample(OutlinePages::outline);
    clickStep(0);
    const QList<Paragraph> original = paragraphs(scriptField());
    caretToTop();
    press(Qt::Key_Return);
    press(Qt::Key_Up);
    chooseElement(Parenthetical);
    QList<Paragraph> bracketed = original;
    bracketed.prepend({Parenthetical, QStringLiteral("()")});
    ASSERT_EQ(paragraphs(scriptField()), bracketed);

    chooseElement(Dialogue);
    QList<Paragraph> emptied = original;
    emptied.prepend({Dialogue, QString()});
    EXPECT_EQ(paragraphs(scriptField()), emptied);
    undo();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), bracketed);
    undoAll();
    EXPECT_EQ(paragraphs(scriptField()), original);
    redoAll();
    EXPECT_EQ(paragraphs(scriptField()), emptied);
}

// A word typed into the first step's emptied heading and given the Dialogue element, then replaced by
// Spelling: the replacement is Dialogue.
FIRST_PARAGRAPH_SCENARIO(spellingsReplaceKeepsTheElementChosenForTheFirstParagraph)
{
    openSample(OutlinePages::outline);
    clickStep(0);
    const QList<Paragraph> original = paragraphs(scriptField());
    caretToTop();
    cutToEndOfLine();
    type(QStringLiteral("zqb"));
    chooseElement(Dialogue);
    const Paragraph typed = paragraphs(scriptField()).first();
    ASSERT_EQ(typed.element, Dialogue);

    caretToTop();
    SpellCheckWindow& spelling = openSpelling();
    pressInSpelling(*spelling.StartButton);
    ASSERT_EQ(spelling.misspelledStatic->text(), typed.text);
    typeOver(*spelling.suggestionField, QStringLiteral("Hello"));
    pressInSpelling(*spelling.ReplaceButton);
    spelling.close();
    settle();
    QList<Paragraph> replaced = original;
    replaced.first() = {Dialogue, QStringLiteral("Hello")};
    EXPECT_EQ(paragraphs(scriptField()), replaced);
}

// Words that begin with a space typed into the first step's emptied heading in the full script: they are
// a heading, as the same words without the space are, and undo gives back the emptied heading.
FIRST_PARAGRAPH_SCENARIO(wordsTypedWithALeadingSpaceIntoTheEmptiedFirstHeadingAreAHeading)
{
    const QList<Paragraph> emptied = fullScriptsFirstHeadingCut();
    type(QStringLiteral(" zqc"));
    settle();
    QList<Paragraph> typed = emptied;
    typed.first().text = QStringLiteral(" Zqc");
    EXPECT_EQ(paragraphs(scriptField()), typed);
    expectUndoneAndRedone(emptied, typed);
}

// The first step's heading cut in two, its first word and then the rest of the line, which begins with a
// full stop: the emptied line keeps the heading's element, so words typed after Return are a heading
// still, and an element chosen for it leaves the paragraph below alone.
FIRST_PARAGRAPH_SCENARIO(aFirstLineCutFromAFullStopKeepsItsElement)
{
    struct Retyping
    {
        const char* name;
        std::function<void()> gesture;
        int element;
    };
    const Retyping retypings[] = {
        {"Return, then words", [this] { press(Qt::Key_Return); }, SceneHeading},
        {"the element box, then words", [this] { chooseElement(Dialogue); }, Dialogue},
    };
    openSample(OutlinePages::outline);
    clickStep(0);
    const QList<Paragraph> original = paragraphs(scriptField());
    for (const Retyping& retyping : retypings) {
        SCOPED_TRACE(retyping.name);
        caretToTop();
        press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
        ASSERT_EQ(scriptField().SelText, QStringLiteral("EXT"));
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
        caretToTop();
        cutToEndOfLine();
        retyping.gesture();
        type(QStringLiteral("ZQB"));
        settle();
        QList<Paragraph> retyped = original;
        retyped.first() = {retyping.element, QStringLiteral("ZQB")};
        EXPECT_EQ(paragraphs(scriptField()), retyped);
        undoAll();
        ASSERT_EQ(paragraphs(scriptField()), original);
    }
}

// The first heading cut and its emptied line made a cue by two Tabs, a name typed there, then the heading
// pasted back at the line's start, in either view: the heading opens a line of its own above the cue and
// no letter of the name is repeated after it.
FIRST_PARAGRAPH_SCENARIO(aHeadingPastedBeforeAFirstCueRepeatsNoneOfIt)
{
    inEitherView([this](const std::function<void()>& toTheFirstLine) {
        const QList<Paragraph> original = paragraphs(scriptField());
        toTheFirstLine();
        cutToEndOfLine();
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        type(QStringLiteral("ZQH"));
        settle();
        ASSERT_EQ(paragraphs(scriptField()).first(), (Paragraph{Character, QStringLiteral("ZQH")}));
        toTheFirstLine();
        ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
        settle();
        QList<Paragraph> pasted = original;
        pasted.insert(1, {Character, QStringLiteral("ZQH")});
        EXPECT_EQ(paragraphs(scriptField()), pasted);
    });
}

// Step by step, step 1's heading given another element by the element box, then the full script chosen
// from the menu: the field's focus leaves it before the switch has loaded the steps, and the step is
// stored whole, its last character included.
FIRST_PARAGRAPH_SCENARIO(aStepGivenAnElementByTheBoxComesWholeIntoTheFullScript)
{
    openSample(OutlinePages::outline);
    clickStep(0);
    caretToTop();
    chooseElement(Parenthetical);
    settle();
    const QList<Paragraph> own = paragraphs(scriptField());
    chooseView(true);
    const QList<Paragraph> all = paragraphs(scriptField());
    ASSERT_GE(all.size(), own.size());
    EXPECT_EQ(all.mid(0, own.size()), own);
}

// Step 1's heading cut and pasted back where it was, in either view: the step is whole again, and undo
// and redo give back each state.
FIRST_PARAGRAPH_SCENARIO(aFirstHeadingCutAndPastedBackIsWhole)
{
    inEitherView([&](const std::function<void()>& toTheFirstLine) {
        const QList<Paragraph> original = paragraphs(scriptField());
        toTheFirstLine();
        cutToEndOfLine();
        const QList<Paragraph> emptied = paragraphs(scriptField());
        toTheFirstLine();
        ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
        settle();
        EXPECT_EQ(paragraphs(scriptField()), original);
        expectUndoneAndRedone(emptied, original);
    });
}

// The full script's first scene moved below the next by the scene list's Down: the move of the scene whose
// heading was cut leaves every paragraph as the move of the whole heading does, that heading's line
// emptied, and undo, redo and a save keep them.
FIRST_PARAGRAPH_SCENARIO(aFirstSceneWithAnEmptiedHeadingMovesDownWhole)
{
    expectSceneMovedPastTheEmptiedFirstHeading(QStringLiteral("down"), 0);
}

// The full script's second scene moved above the first by the scene list's Up: the first heading's line,
// emptied, stays a line of its own below the moved scene, as the heading with its words does.
FIRST_PARAGRAPH_SCENARIO(aSceneMovedAboveAnEmptiedFirstHeadingLeavesItWhole)
{
    expectSceneMovedPastTheEmptiedFirstHeading(QStringLiteral("up"), 1);
}

FIRST_PARAGRAPH_LISTS_SCENARIO(anAutoCompletedNameIsUndoneIntoTheEmptiedCue)
{
    expectFillingUndoneIntoItsElement(Character,
                                      [this] {
                                          ASSERT_TRUE(CanvasFieldGlobals::ACOpen)
                                              << "the cut offered no name";
                                          press(Qt::Key_Return);
                                      },
                                      {{Character, QStringLiteral("ANNA")},
                                       {Dialogue, QString()},
                                       {Dialogue, QStringLiteral("Hello there.")}});
}

// A key typed over a selection that runs from the emptied paragraph into the speech below, the guarded
// replacement that keeps the rest of the speech in its element: the key is the emptied paragraph's.
FIRST_PARAGRAPH_LISTS_SCENARIO(aKeyTypedOverASelectionIntoTheSpeechIsUndoneIntoTheEmptiedElement)
{
    expectFillingUndoneIntoItsElement(
        Action,
        [this] {
            for (int k = 0; k < 3; ++k)
                press(Qt::Key_Right, Qt::ShiftModifier);
            type(QStringLiteral("X"));
        },
        {{Action, QStringLiteral("X")}, {Dialogue, QStringLiteral("llo there.")}});
}

// Double line spacing chosen with the caret in a step's emptied first paragraph: that paragraph takes it
// and the speech below keeps its own, and undo and redo take it back and give it again.
FIRST_PARAGRAPH_SCENARIO(aLineSpacingGivenToAnEmptiedFirstParagraphIsItsOwn)
{
    thirdStepOpeningWithAnEmptiedCue();
    const CanvasField& field = scriptField();
    // The carets before and after the break that opens the step: in the emptied paragraph and the speech.
    const auto spacings = [&field] {
        return std::pair{field.paragraphFormatAt(1).linespacing, field.paragraphFormatAt(2).linespacing};
    };
    const auto [single, speech] = spacings();
    caretToTop();
    ASSERT_TRUE(choose(QStringLiteral("LineSpacing3")));
    settle();
    const std::pair doubled{2.0F, speech};
    EXPECT_EQ(spacings(), doubled);
    undo();
    settle();
    EXPECT_EQ(spacings(), std::pair(single, speech));
    redo();
    settle();
    EXPECT_EQ(spacings(), doubled);
}

// Step 1's heading cut and the emptied line made a Transition, double spaced with two lines before it:
// a letter typed into it keeps the spacing the writer gave the line, as it would on an empty line lower
// down, in either view.
FIRST_PARAGRAPH_SCENARIO(aLetterTypedIntoAnEmptiedFirstParagraphKeepsItsSpacing)
{
    inEitherView([this](const std::function<void()>& toTheFirstLine) {
        toTheFirstLine();
        cutToEndOfLine();
        chooseElement(Transition);
        toTheFirstLine();
        ASSERT_TRUE(choose(QStringLiteral("LineSpacing3")));
        ASSERT_TRUE(choose(QStringLiteral("SpaceBefore2")));
        type(QStringLiteral("X"));
        settle();
        const CanvasField& field = scriptField();
        const CharFormats::Entry& line = field.paragraphFormatAt(1);
        EXPECT_EQ(line.element, Transition);
        EXPECT_EQ(line.linespacing, 2.0F);
        EXPECT_EQ(line.spacebefore, 2);
    });
}

// Return at the start of a first line that begins with a space: the empty line it opens above takes the
// line's element, as Return at the start of any other line does.
FIRST_PARAGRAPH_SCENARIO(returnBeforeAFirstLineThatBeginsWithASpaceOpensALineOfItsElement)
{
    QList<Paragraph> script = firstHeadingRetypedAsActionWithALeadingSpace();
    caretToTop();
    press(Qt::Key_Return);
    settle();
    script.prepend({Action, QString()});
    EXPECT_EQ(paragraphs(scriptField()), script);
}

// A step's one-letter cue taken by Backspace after it or Delete before it: the emptied line keeps the
// cue's element and the speech below its own, and undo and redo give back each state.
FIRST_PARAGRAPH_SCENARIO(aFirstLineEmptiedByAKeyKeepsItsElement)
{
    addThirdStepOpeningWithTheCue(QStringLiteral("A"));
    press(Qt::Key_Return);
    type(QStringLiteral("Hello there."));
    settle();
    const QList<Paragraph> typed{{Character, QStringLiteral("A")}, {Dialogue, QStringLiteral("Hello there.")}};
    ASSERT_EQ(paragraphs(scriptField()), typed);
    for (const KeyRemoval& removal : oneLetterRemovals) {
        SCOPED_TRACE(removal.name);
        caretToTop();
        press(removal.caretKey);
        press(removal.removingKey);
        settle();
        EXPECT_EQ(paragraphs(scriptField()), speechUnderEmptied(Character));
        expectUndoneAndRedone(typed, speechUnderEmptied(Character));
        undo();
        settle();
    }
}

// Step 1's heading cut, a letter typed into the emptied line and that line made a cue, in either view; the
// letter then taken by a key: the emptied line keeps the cue's element, not the one the line had when it was
// emptied before, and undo and redo give back each state.
FIRST_PARAGRAPH_SCENARIO(aFirstLineRetypedAndEmptiedAgainKeepsItsLastElement)
{
    inEitherView([this](const std::function<void()>& toTheFirstLine) {
        for (const KeyRemoval& removal : oneLetterRemovals) {
            SCOPED_TRACE(removal.name);
            toTheFirstLine();
            cutToEndOfLine();
            type(QStringLiteral("Z"));
            chooseElement(Character);
            const QList<Paragraph> retyped = paragraphs(scriptField());
            ASSERT_EQ(retyped.first(), (Paragraph{Character, QStringLiteral("Z")}));
            toTheFirstLine();
            press(removal.caretKey);
            press(removal.removingKey);
            settle();
            QList<Paragraph> emptied = retyped;
            emptied.first().text.clear();
            EXPECT_EQ(paragraphs(scriptField()), emptied);
            expectUndoneAndRedone(retyped, emptied);
            undoAll();
        }
    });
}

// An opening bracket typed into a step's emptied first cue: the paragraph is a cue, so the bracket opens an
// extension after a space, as it does in any empty cue, and the speech below keeps its element.
FIRST_PARAGRAPH_SCENARIO(aBracketTypedIntoAnEmptiedCueOpensAnExtension)
{
    thirdStepOpeningWithAnEmptiedCue();
    caretToTop();
    type(QStringLiteral("("));
    settle();
    EXPECT_EQ(paragraphs(scriptField()),
              (QList<Paragraph>{{Character, QStringLiteral(" (")}, {Dialogue, QStringLiteral("Hello there.")}}));
}

// Delete that empties a step's one-letter cue above a line that begins a name: the emptied cue holds no
// letters, so it offers every name, as an empty cue does, and Return takes the first of them whole.
FIRST_PARAGRAPH_LISTS_SCENARIO(aCueEmptiedByDeleteOffersEveryName)
{
    addThirdStepOpeningWithTheCue(QStringLiteral("ANNA"));
    press(Qt::Key_Return);
    chooseElement(Action);
    type(QStringLiteral("AN"));
    caretToTop();
    press(Qt::Key_End, Qt::ShiftModifier);
    type(QStringLiteral("B"));
    settle();
    const Paragraph below{Action, QStringLiteral("AN")};
    ASSERT_EQ(paragraphs(scriptField()), (QList<Paragraph>{{Character, QStringLiteral("B")}, below}));
    caretToTop();
    press(Qt::Key_Delete);
    settle();
    ASSERT_TRUE(CanvasFieldGlobals::ACOpen) << "the emptied cue offered no names";
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(paragraphs(scriptField()).first(), (Paragraph{Character, QStringLiteral("ANNA")}));
}

// Replace All in the full script that takes every word of its first line: the emptied line keeps the
// heading's element and the paragraph below its own, in the saved project too, and undo and redo give
// back each state.
FIRST_PARAGRAPH_SCENARIO(aFirstLineReplacedByNothingKeepsItsElement)
{
    const QList<Paragraph> emptied = fullScriptsFirstHeadingCut();
    type(QStringLiteral("ZQB"));
    settle();
    const QList<Paragraph> typed = paragraphs(scriptField());
    replaceAll(QStringLiteral("ZQB"), QString()).close();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), emptied);
    expectUndoneAndRedone(typed, emptied);
    expectSavedAndReopened(emptied);
}

// A step's first line emptied by a cut and made a Transition, in either view: the caret stands where the
// element aligns the line, at its right, and giving the paragraph below the same element moves it not.
FIRST_PARAGRAPH_SCENARIO(theCaretStandsWhereAnEmptiedFirstLinesElementAlignsIt)
{
    inEitherView([this](const std::function<void()>& toTheFirstLine) {
        const auto caretXOnTheFirstLine = [&] {
            toTheFirstLine();
            settle();
            return scriptField().viewport().XPos;
        };
        toTheFirstLine();
        cutToEndOfLine();
        chooseElement(Transition);
        const int own = caretXOnTheFirstLine();
        ASSERT_EQ(paragraphs(scriptField()).first(), (Paragraph{Transition, QString()}));
        press(Qt::Key_Down);
        chooseElement(Transition);
        ASSERT_EQ(paragraphs(scriptField()).value(1).element, Transition);
        EXPECT_EQ(caretXOnTheFirstLine(), own);
    });
}

// Overtype in step 1's emptied first line, given the element of the line below: the letter takes the
// line's break, as overtype takes the break of any empty line above a line of its element, so the two
// lines are one; undo gives back the emptied line.
FIRST_PARAGRAPH_SCENARIO(overtypeInAnEmptiedFirstLineTakesItsBreak)
{
    // As the preferences dialog leaves the fields on OK with overtype allowed.
    App::instance().prefs().PutBoolean(QStringLiteral("Overtype"), true);
    inEitherView([this](const std::function<void()>& toTheFirstLine) {
        window().setFieldPrefs();
        toTheFirstLine();
        cutToEndOfLine();
        QList<Paragraph> emptied = paragraphs(scriptField());
        ASSERT_GE(emptied.size(), 2);
        chooseElement(emptied.at(1).element);
        emptied.first().element = emptied.at(1).element;
        ASSERT_EQ(paragraphs(scriptField()), emptied);
        toTheFirstLine();
        press(Qt::Key_Insert);
        type(QStringLiteral("Z"));
        press(Qt::Key_Insert);
        settle();
        QList<Paragraph> overtyped = emptied.mid(1);
        overtyped.first().text.prepend(QLatin1Char('Z'));
        EXPECT_EQ(paragraphs(scriptField()), overtyped);
        expectUndoneAndRedone(emptied, overtyped);
    });
}

// Delete Scene, which the full script offers, with the caret in its first heading whose words were cut: the
// scene goes, leaving the paragraphs its deletion leaves with the heading's words still there, and undo and
// redo give back each state. The scene ends inside a speech, so the deletion repeats its cue after the line
// it began in, which stays the heading's, emptied, whether its words went with the scene or before it.
FIRST_PARAGRAPH_SCENARIO(deleteSceneTakesTheSceneOfAnEmptiedFirstHeading)
{
    openSample(OutlinePages::outline);
    toStepOnesFirstLine(true);
    const QList<Paragraph> original = paragraphs(scriptField());
    deleteTheScene();
    const QList<Paragraph> withoutScene = paragraphs(scriptField());
    ASSERT_FALSE(scriptField().Text().contains(QStringLiteral("Fog over grey water")));
    EXPECT_EQ(withoutScene.mid(0, 2),
              (QList<Paragraph>{{SceneHeading, QString()}, {Character, QStringLiteral("MARA")}}));
    undo();
    settle();
    ASSERT_EQ(paragraphs(scriptField()), original);

    toStepOnesFirstLine(true);
    cutToEndOfLine();
    const QList<Paragraph> emptied = paragraphs(scriptField());
    ASSERT_EQ(emptied.first(), (Paragraph{SceneHeading, QString()}));
    deleteTheScene();
    EXPECT_EQ(paragraphs(scriptField()), withoutScene);
    expectUndoneAndRedone(emptied, withoutScene);
}

// Delete in step 1's first line emptied by a cut, in either view, above a line of words or above another
// empty line of its own element: the emptied line goes and the line below keeps its element, as Delete in
// any empty line does, and undo and redo give back each state.
FIRST_PARAGRAPH_SCENARIO(deleteInAnEmptiedFirstLineKeepsTheLineBelow)
{
    struct Below
    {
        const char* name;
        std::function<void()> beforeTheCut;
    };
    const Below belows[] = {
        {"a line of words", [] {}},
        {"an empty line",
         [this] {
             press(Qt::Key_End);
             press(Qt::Key_Return);
             press(Qt::Key_Up);
             press(Qt::Key_Home);
         }},
    };
    openSample(OutlinePages::outline);
    for (const bool fullScript : {false, true}) {
        for (const Below& below : belows) {
            SCOPED_TRACE(std::string(fullScript ? "Full Script, " : "Step By Step, ") + below.name);
            toStepOnesFirstLine(fullScript);
            below.beforeTheCut();
            cutToEndOfLine();
            const QList<Paragraph> emptied = paragraphs(scriptField());
            ASSERT_EQ(emptied.first(), (Paragraph{SceneHeading, QString()}));
            ASSERT_GE(emptied.size(), 2);
            press(Qt::Key_Delete);
            settle();
            EXPECT_EQ(paragraphs(scriptField()), emptied.mid(1));
            expectUndoneAndRedone(emptied, emptied.mid(1));
            undoAll();
        }
    }
}

// The full script's second heading cut and words typed in its place, made General; the heading pasted
// back at the step's start, on a line of its own, and that line cut again: the emptied line stays a
// heading above the General words, which keep their element.
FIRST_PARAGRAPH_SCENARIO(aPastedFirstLineCutAgainKeepsItsBreak)
{
    openSample(OutlinePages::script);
    chooseView(true);
    toStartOfStep(2);
    cutToEndOfLine();
    type(QStringLiteral("ZQAAA"));
    chooseElement(General);
    toStartOfStep(2);
    ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
    settle();
    QList<Paragraph> expected = paragraphs(scriptField());
    const qsizetype typed = expected.indexOf(Paragraph{General, QStringLiteral("ZQAAA")});
    ASSERT_GT(typed, 0);
    ASSERT_EQ(expected.at(typed - 1).element, SceneHeading);
    toStartOfStep(2);
    cutToEndOfLine();
    expected[typed - 1].text.clear();
    EXPECT_EQ(paragraphs(scriptField()), expected);
}

// Add Step with the full script shown, undone from the script page, and step 1 clicked on the outline
// page, so that the script page rebuilds the full script as it is shown; then the second heading cut,
// the emptied line made Action by the element box and a word typed there: both land in that line.
FIRST_PARAGRAPH_SCENARIO(anEmptiedHeadingTakesTheElementBoxAfterAnUndoneAddStep)
{
    openSample(OutlinePages::outline);
    chooseView(true);
    const QList<Paragraph> original = paragraphs(scriptField());
    showPage(OutlinePages::outline);
    answerTipOfTheDay();
    clickButton(*window().bottomToolbar, QStringLiteral("add"));
    settle();
    showPage(OutlinePages::script);
    undo();
    settle();
    clickStep(0);
    toStartOfStep(2);
    cutToEndOfLine();
    chooseElement(Action);
    // On a desktop the window stays in front when the list closes; the offscreen platform hands the
    // activation to the closed list once its own events run.
    QCoreApplication::processEvents();
    activate(window());
    type(QStringLiteral("ZQAAA"));
    settle();
    QList<Paragraph> expected = original;
    const qsizetype heading =
        expected.indexOf(Paragraph{SceneHeading, QStringLiteral("INT. FERRY - CARGO HOLD - DAY")});
    ASSERT_GT(heading, 0);
    expected[heading] = {Action, QStringLiteral("ZQAAA")};
    EXPECT_EQ(paragraphs(scriptField()), expected);
}

// Scene numbers on the left, the words of the first heading cut: its empty line is still scene 1, drawn as
// before, the next heading still scene 2, and the scene list numbers them alike, step by step and in the
// full script; undo, redo and a save and reopen keep the numbers.
FIRST_PARAGRAPH_SCENARIO(anEmptiedFirstHeadingKeepsItsSceneNumber)
{
    const QString secondHeading = QStringLiteral("INT. FERRY - CARGO HOLD - DAY");
    openSampleNumberedOnTheLeft();
    toStepOnesFirstLine(false);
    const QImage stepsOwn = numberStrip(1);
    ASSERT_NE(stepsOwn, numberStrip(2)) << "no number drawn beside the heading";
    cutToEndOfLine();
    ASSERT_EQ(paragraphs(scriptField()).first(), (Paragraph{SceneHeading, QString()}));
    EXPECT_EQ(numberStrip(1), stepsOwn) << "step by step";
    undoAll();

    toStepOnesFirstLine(true);
    const QList<QImage> numbers = numbersBesideTheFirstLineAnd(secondHeading);
    ASSERT_NE(numbers[0], numbers[1]);
    const QList<QStringList> rows = sceneListRows();
    ASSERT_GE(rows.size(), 2);
    ASSERT_EQ(rows[1], (QStringList{QStringLiteral("2"), secondHeading}));
    QList<QStringList> emptiedRows = rows;
    emptiedRows[0][1].clear();

    cutToEndOfLine();
    const QList<Paragraph> emptied = paragraphs(scriptField());
    ASSERT_EQ(emptied.first(), (Paragraph{SceneHeading, QString()}));
    const auto expectNumbered = [&](const char* after, const QList<QStringList>& listed) {
        SCOPED_TRACE(after);
        EXPECT_EQ(numbersBesideTheFirstLineAnd(secondHeading), numbers);
        EXPECT_EQ(sceneListRows(), listed);
    };
    expectNumbered("the cut", emptiedRows);
    undo();
    settle();
    expectNumbered("undo", rows);
    redo();
    settle();
    expectNumbered("redo", emptiedRows);
    expectSavedAndReopened(emptied);
    expectNumbered("reopened", emptiedRows);
}

// The paragraph below the first heading given a narrower margin than the heading's: the heading's words cut,
// its scene number stays where the heading's own margin puts it, as beside a heading lower down.
FIRST_PARAGRAPH_SCENARIO(anEmptiedFirstHeadingsNumberKeepsToTheHeadingsMargin)
{
    const QString secondHeading = QStringLiteral("INT. FERRY - CARGO HOLD - DAY");
    openSampleNumberedOnTheLeft();
    toStepOnesFirstLine(true);
    const int below = paragraphs(scriptField()).value(1).element;
    ASSERT_NE(below, SceneHeading);
    narrowTheLeftMarginOf(below);
    toStepOnesFirstLine(true);
    const QImage withWords = numberStrip(1);
    cutToEndOfLine();
    ASSERT_EQ(paragraphs(scriptField()).first(), (Paragraph{SceneHeading, QString()}));
    const QList<QImage> numbers = numbersBesideTheFirstLineAnd(secondHeading);
    ASSERT_NE(firstInkedColumn(numbers[1]), -1) << "no number drawn beside the heading lower down";
    EXPECT_NEAR(firstInkedColumn(numbers[0]), firstInkedColumn(numbers[1]), 3);
    EXPECT_EQ(numbers[0], withWords);
}

// The first scene run onto page 2, then its heading's words cut: the top of page 2 still continues scene 1,
// numbered 1 and counted from the heading's page, as it was with the words there.
FIRST_PARAGRAPH_SCENARIO(aPageOfTheEmptiedFirstHeadingsSceneKeepsItsLabel)
{
    openSampleNumberedOnTheLeft();
    toStepOnesFirstLine(true);
    press(Qt::Key_Down);
    pasteALongAction();
    const QImage withWords = secondPageTopInTheSceneOf(QString());

    toStepOnesFirstLine(true);
    cutToEndOfLine();
    ASSERT_EQ(paragraphs(scriptField()).first(), (Paragraph{SceneHeading, QString()}));
    EXPECT_EQ(secondPageTopInTheSceneOf(QString()), withWords);
}

// Step 1's script cut whole in the full script, which then opens with the empty step's break, the second
// scene run onto page 2: the heading keeps the number drawn beside it, and so does the top of page 2.
FIRST_PARAGRAPH_SCENARIO(aPageAfterAnEmptyFirstStepNumbersItsSceneAsItsHeading)
{
    const QString heading = QStringLiteral("INT. FERRY - CARGO HOLD - DAY");
    openSampleNumberedOnTheLeft();
    chooseView(true);
    toStartOfStep(2);
    press(Qt::Key_Down);
    pasteALongAction();
    CanvasField& field = scriptField();
    const auto headingsNumber = [&] { return numbersBesideTheFirstLineAnd(heading).at(1); };
    toStartOfStep(2);
    const QImage number = headingsNumber();
    ASSERT_FALSE(number.isNull()) << "the heading is not shown";
    const QImage label = secondPageTopInTheSceneOf(heading);

    toStartOfStep(1);
    for (int line = 0; line < 20 && field.getStepNumber(field.SelStart + field.SelLength) < 2; ++line)
        press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(choose(QStringLiteral("EditCut")));
    settle();
    ASSERT_TRUE(field.isEmptyStep(1));
    ASSERT_FALSE(field.opensWithEmptiedParagraph());
    EXPECT_EQ(headingsNumber(), number);
    EXPECT_EQ(secondPageTopInTheSceneOf(heading), label);
}

// Below the emptied first heading, a heading whose scene runs over a page without a full stop: the smart
// break takes the heading onto page 2 with its scene, and page 2, opening that scene, continues none.
FIRST_PARAGRAPH_SCENARIO(aHeadingBelowTheEmptiedFirstHeadingOpensItsPageUncontinued)
{
    openSampleNumberedOnTheLeft();
    toStepOnesFirstLine(true);
    cutToEndOfLine();
    press(Qt::Key_Down);
    chooseElement(SceneHeading);
    toStepOnesFirstLine(true);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_End);
    press(Qt::Key_Return);
    pasteALongAction(QStringLiteral("fog and rain and "));
    ASSERT_EQ(paragraphs(scriptField()).value(1).element, SceneHeading);
    ASSERT_EQ(scriptField().PageAtLine.indexOf(2), 2) << "the heading stays on page 1";
    const QImage top = pageTop(2);
    EXPECT_EQ(top, Picture(top.width(), top.height()).image()) << "page 2 opens a scene yet continues one";
}
