/*
 * Opens the card canvas on a page of the window and checks that a wheel turn reaches its scrollbar
 * and that the current card counts as the enlarged one when no other is.
 */
#include "../ShellFixture.h"

#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"

#include <QScrollBar>

TEST_F(ShellFixture, theWheelOnTheCardsPageMovesTheCardsAPixelAUnit)
{
    CanvasFieldGlobals::ActiveCanvasField = nullptr;
    window->TabsPanel->setCurrentIndex(8);
    DragCanvas& canvas = *window->stepCardsPanel().CardCanvas;
    canvas.setGeometry(0, 0, 340, 400);
    canvas.Event_Open();
    ASSERT_TRUE(canvas.myScrollbar);
    canvas.reset(false);
    // Forty cards of 150 by 100 cannot fit into 340 by 400, so the scrollbar has room to move from
    // 10 to 13.
    for (int i = 0; i < 40; ++i)
        canvas.createCard(150, 100, QStringLiteral("Step"), {}, Qt::white, 0, 0, i, false);
    canvas.setScrollMax();
    canvas.myScrollbar->setValue(10);
    EXPECT_TRUE(window->Event_MouseWheel(0, 0, 0, 3));
    EXPECT_EQ(canvas.myScrollbar->value(), 13);

    canvas.setIndex(5, false, false);
    EXPECT_EQ(window->stepCardsPanel().CardCanvas->getMaximizedIndex(), 5)
        << "no card hit or enlarged: the current card";
}
