#include "StepSession.h"

#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/cards/StepCardsPanel.h"

// The scene cards read the full script's first paragraph, emptied or not, as they read every other: an
// emptied cue at the top runs on into the speech below it as an empty cue lower down does.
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
};

} // namespace

// The paragraph below the full script's first heading made speech, then the heading cut and made a cue.
WRITER_SCENARIO_OF(FirstParagraphCardsSession, FirstParagraphCards, anEmptiedFirstCueRunsOnIntoItsSpeech)
{
    openSample(OutlinePages::script);
    chooseView(true);
    toStartOfStep(1);
    press(Qt::Key_Down);
    chooseElement(Dialogue);
    toStartOfStep(1);
    cutToEndOfLine();
    chooseElement(Character);
    settle();
    const QList<Paragraph> script = paragraphs(scriptField());
    ASSERT_GE(script.size(), 2);
    ASSERT_EQ(script.first(), (Paragraph{Character, QString()}));
    ASSERT_EQ(script.at(1).element, Dialogue);
    const QString card = firstSceneCard();
    EXPECT_TRUE(card.startsWith(QStringLiteral(": ") + script.at(1).text)) << card.toStdString();
}
