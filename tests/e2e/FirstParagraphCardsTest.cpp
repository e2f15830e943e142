#include "StepSession.h"

#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/cards/StepCardsPanel.h"

#include <QScrollBar>

#include <algorithm>

// The cards read a script's first paragraph, emptied or not, as they read every other: an emptied cue at
// the top runs on into the speech below it as an empty cue lower down does, on the full script's scene
// cards and in an enlarged step card's script.
namespace {

using namespace ElementTable;
using ProjectView::Paragraph;
using ProjectView::paragraphs;

class FirstParagraphCardsSession : public StepSession
{
protected:
    // The content of the card of the script's first scene, as the cards page shows it.
    QString firstSceneCard()
    {
        showPage(OutlinePages::cards);
        settle();
        const DragCanvas& canvas = *window().stepCardsPanel().CardCanvas;
        EXPECT_TRUE(canvas.SceneMode) << "the cards show steps, not the full script's scenes";
        for (const auto& card : canvas.cards())
            if (!card->hTag && card->index == 0)
                return card->content;
        ADD_FAILURE() << "no card for the first scene";
        return {};
    }

    // The first step's card enlarged by its zoom box and switched to its script by the header's icon:
    // the text the enlarged card shows.
    QString firstStepsEnlargedScript()
    {
        showPage(OutlinePages::cards);
        settle();
        DragCanvas& canvas = *window().stepCardsPanel().CardCanvas;
        EXPECT_FALSE(canvas.SceneMode) << "the cards show the full script's scenes, not steps";
        const auto& cards = canvas.cards();
        const auto first = std::find_if(cards.begin(), cards.end(),
                                        [](const auto& card) { return !card->hTag && card->index == 0; });
        if (first == cards.end()) {
            ADD_FAILURE() << "no card for the first step";
            return {};
        }
        const int scrolled = canvas.myScrollbar ? canvas.myScrollbar->value() : 0;
        click(canvas, QPoint((*first)->x + (*first)->width - 10, (*first)->y - scrolled + 10));
        if (!waitUntil([&] { return canvas.maximized && !canvas.animating; })) {
            ADD_FAILURE() << "the card never grew";
            return {};
        }
        EXPECT_TRUE(canvas.hasScriptIcon) << "the enlarged card offers no script";
        click(canvas, QPoint(canvas.scriptX + 5, 20));
        EXPECT_EQ(canvas.viewIndex, 1) << "the header's icon did not show the script";
        return canvas.text;
    }

    // The line below the step's first made speech, then the first line's words cut and the line made a cue.
    QList<Paragraph> firstCueEmptiedAboveSpeech(bool fullScript)
    {
        const auto toTheStepsStart = [&] { fullScript ? toStartOfStep(1) : caretToTop(); };
        toStepOnesFirstLine(fullScript);
        press(Qt::Key_Down);
        chooseElement(Dialogue);
        toTheStepsStart();
        cutToEndOfLine();
        chooseElement(Character);
        settle();
        const QList<Paragraph> script = paragraphs(scriptField());
        EXPECT_GE(script.size(), 2);
        if (script.size() >= 2) {
            EXPECT_EQ(script.first(), (Paragraph{Character, QString()}));
            EXPECT_EQ(script.at(1).element, Dialogue);
        }
        return script;
    }
};

} // namespace

// Made in the full script: the first scene's card.
WRITER_SCENARIO_OF(FirstParagraphCardsSession, FirstParagraphCards, anEmptiedFirstCueRunsOnIntoItsSpeech)
{
    openSample(OutlinePages::script);
    const QList<Paragraph> script = firstCueEmptiedAboveSpeech(true);
    ASSERT_GE(script.size(), 2);
    const QString card = firstSceneCard();
    EXPECT_TRUE(card.startsWith(QStringLiteral(": ") + script.at(1).text)) << card.toStdString();
}

// Made step by step: the step's saved script opens with the break below the emptied cue.
WRITER_SCENARIO_OF(FirstParagraphCardsSession, FirstParagraphCards,
                   anEnlargedStepsScriptJoinsAnEmptiedFirstCue)
{
    openSample(OutlinePages::script);
    const QList<Paragraph> script = firstCueEmptiedAboveSpeech(false);
    ASSERT_GE(script.size(), 2);
    const QString shown = firstStepsEnlargedScript();
    const QString joined = QStringLiteral(": ") + script.at(1).text;
    EXPECT_EQ(shown.left(joined.size()), joined);
}
