#include "StepSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/cards/StepCardsPanel.h"
#include "mainwindow/powerview/PowerViewPanel.h"
#include "platform/Mnemonics.h"

#include <QMenu>

#include <QScrollBar>

#include <algorithm>

// The cards and the PowerView list read a script's first paragraph, emptied or not, as they read every
// other: an emptied cue at the top runs on into the speech below it as an empty cue lower down does, on
// the full script's scene cards, in an enlarged step card's script and in the PowerView list's script.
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

    // The PowerView menu's item of that shown text, chosen as the writer chooses it once the menu opened.
    void choosePowerViewItem(const QString& shown)
    {
        QMenu* menu = App::instance().menuBar().findChild<QMenu*>(QStringLiteral("PowerViewMenu"));
        ASSERT_NE(menu, nullptr) << "no PowerView menu";
        Q_EMIT menu->aboutToShow();
        for (QAction* item : menu->actions())
            if (Mnemonics::shownText(item->text()) == shown) {
                item->trigger();
                settle();
                return;
            }
        ADD_FAILURE() << "no PowerView item " << shown.toStdString();
    }

    // The first step's script as the PowerView list shows it, its script view chosen and its items expanded.
    QString firstStepsPowerViewScript()
    {
        showPage(OutlinePages::powerView);
        settle();
        choosePowerViewItem(QStringLiteral("Script View"));
        choosePowerViewItem(QStringLiteral("Expand Outline"));
        const ListCanvas& list = *window().powerViewPanel().PVCanvas;
        EXPECT_EQ(list.viewIndex, 1) << "the list does not show the script";
        const int row = list.getRowIndex(0);
        if (row < 0 || size_t(row) >= list.rows.size() || !list.rows[size_t(row)].parsed) {
            ADD_FAILURE() << "the first step's script was never laid out";
            return {};
        }
        return list.rows[size_t(row)].cells.value(1);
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

// Made step by step: the PowerView list's script of the step.
WRITER_SCENARIO_OF(FirstParagraphCardsSession, FirstParagraphCards, thePowerViewScriptJoinsAnEmptiedFirstCue)
{
    openSample(OutlinePages::script);
    const QList<Paragraph> script = firstCueEmptiedAboveSpeech(false);
    ASSERT_GE(script.size(), 2);
    const QString shown = firstStepsPowerViewScript();
    const QString joined = QStringLiteral(": ") + script.at(1).text;
    EXPECT_EQ(shown.left(joined.size()), joined);
}
