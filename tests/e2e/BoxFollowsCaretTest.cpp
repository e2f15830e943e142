#include "StepSession.h"

#include "app/CanvasFieldGlobals.h"
#include "dialogs/elements/ElementWindow.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/structure/UpDownArrows.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/NumberText.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>

// Wherever a gesture leaves the caret, the element box and the ruler above the script show the paragraph
// it stands in: its element by name, and that element's margins as the Elements table holds them.
namespace {

using namespace ElementTable;

// What the window shows of a paragraph: the element box's text and the ruler's two markers.
struct ShownParagraph
{
    QString element;
    int left = 0;
    int right = 0;
    bool operator==(const ShownParagraph&) const = default;
};

void PrintTo(const ShownParagraph& shown, std::ostream* out)
{
    *out << '"' << shown.element.toStdString() << "\" ruler " << shown.left << ".." << shown.right;
}

class BoxFollowsSession : public StepSession
{
protected:
    // The box and the ruler as the window shows them now.
    ShownParagraph shown() const
    {
        const Ruler& ruler = *window().scriptPage().ScriptRuler;
        return {window().ElementMenu->currentText(), ruler.LeftPos, ruler.RightPos};
    }

    // What they show for the paragraph the caret stands in.
    ShownParagraph caretsParagraph() const
    {
        const CanvasField& field = scriptField();
        const int element = field.paragraphElementAt(field.SelStart);
        const auto pixels = [](const QString& inches) {
            return static_cast<int>(std::lround(NumberText::val(inches) * CanvasFieldGlobals::screenDPI));
        };
        return {displayName(element), pixels(field.getElementLM(element)),
                field.PageWidth - pixels(field.getElementRM(element))};
    }

    bool caretOnScreen() const
    {
        const CanvasField& field = scriptField();
        return field.firstline <= field.currentline && field.currentline <= field.lastline;
    }

    // The caret put into the paragraph of the words, by a click just inside them.
    void clickInto(const QString& words)
    {
        const qsizetype at = scriptField().Text().indexOf(words);
        ASSERT_GE(at, 0) << words.toStdString();
        // A while after the last click, so that this one is no double click.
        pause(60);
        click(scriptField(), pointBefore(scriptField(), static_cast<int>(at) + 2));
        settle();
    }

    // The element's left margin taken in by a quarter inch with the arrows of the Elements dialog, and OK.
    void narrowTheLeftMarginOf(int element)
    {
        answerModal(
            QStringLiteral("Elements, a narrower left margin"),
            [](QWidget& modal) { return qobject_cast<ElementWindow*>(&modal) != nullptr; },
            [this, element](QWidget& modal) {
                auto& dialog = static_cast<ElementWindow&>(modal);
                clickRow(*dialog.ElementList, element);
                for (int step = 0; step < 2; ++step)
                    QTest::mouseClick(dialog.LMArrows->downButton(), Qt::LeftButton);
                QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
            });
        ASSERT_TRUE(choose(QStringLiteral("FormatElements")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !ElementWindow::isOpen(); }));
        settle();
    }

    // The scenario step by step in the sample's second step, then in the full script, each view's edits
    // undone after it.
    void inEitherViewAtTheSecondStep(const std::function<void()>& scenario)
    {
        openSample(OutlinePages::outline);
        for (const bool fullScript : {false, true}) {
            SCOPED_TRACE(fullScript ? "Full Script" : "Step By Step");
            chooseView(fullScript);
            clickStep(1);
            scenario();
            undoAll();
        }
    }

    void expectTheCaretsParagraphShown()
    {
        settle();
        EXPECT_EQ(shown(), caretsParagraph());
    }
};

#define BOX_FOLLOWS_SCENARIO(name) WRITER_SCENARIO_OF(BoxFollowsSession, BoxFollowsCaret, name)

} // namespace

// Format > Elements made with the caret in the second step's heading or its parenthetical, the caret then
// taken to the script's end: undo and redo put the caret back on the screen, in that paragraph, and the
// box and the ruler show it with the margins each brought back.
BOX_FOLLOWS_SCENARIO(undoAndRedoOfFormatElementsShowTheCaretsParagraph)
{
    struct Opening
    {
        const char* name;
        QString words;
        int element;
    };
    const Opening places[] = {
        {"the step's heading", QStringLiteral("INT. FERRY - CARGO HOLD"), SceneHeading},
        {"a parenthetical", QStringLiteral("(quickly)"), Parenthetical},
    };
    inEitherViewAtTheSecondStep([&] {
        for (const Opening& place : places) {
            SCOPED_TRACE(place.name);
            clickInto(place.words);
            const int caret = scriptField().SelStart;
            narrowTheLeftMarginOf(place.element);
            for (const bool undoing : {true, false}) {
                SCOPED_TRACE(undoing ? "undo" : "redo");
                press(Qt::Key_End, Qt::ControlModifier);
                undoing ? undo() : redo();
                settle();
                ASSERT_EQ(scriptField().SelStart, caret);
                EXPECT_TRUE(caretOnScreen());
                EXPECT_EQ(shown().element, displayName(place.element));
                EXPECT_EQ(shown(), caretsParagraph());
            }
            undo();
        }
    });
}

// A selection made from the second step's parenthetical, by Select All (a Replace All before it too) or by
// Shift+Down into the speech below, collapsed to its end by Right or Down: the box and the ruler show the
// paragraph the caret came to.
BOX_FOLLOWS_SCENARIO(aSelectionCollapsedToItsEndShowsTheCaretsParagraph)
{
    struct Selecting
    {
        const char* name;
        std::function<void()> select;
        bool edits = false;
    };
    const Selecting selections[] = {
        {"Select All", [this] { press(Qt::Key_A, Qt::ControlModifier); }},
        {"Select All after a Replace All",
         [this] {
             replaceAll(QStringLiteral("lighthouse"), QStringLiteral("lamphouse")).close();
             settle();
             clickInto(QStringLiteral("(quickly)"));
             press(Qt::Key_A, Qt::ControlModifier);
         },
         true},
        {"Shift+Down from the parenthetical to the speech below",
         [this] { press(Qt::Key_Down, Qt::ShiftModifier); }},
    };
    inEitherViewAtTheSecondStep([&] {
        for (const Selecting& selection : selections) {
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down}) {
                SCOPED_TRACE(std::string(selection.name) + (key == Qt::Key_Right ? ", Right" : ", Down"));
                clickInto(QStringLiteral("(quickly)"));
                selection.select();
                ASSERT_TRUE(scriptField().TextSelected);
                press(key);
                ASSERT_FALSE(scriptField().TextSelected);
                ASSERT_NE(caretsParagraph().element, displayName(Parenthetical));
                expectTheCaretsParagraphShown();
                if (selection.edits)
                    undo();
            }
        }
    });
}
