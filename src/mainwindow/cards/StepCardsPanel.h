#pragma once

#include <QObject>

class DragCanvas;
class OutlineWindow;
class dragScrollbar;

// The step-card page: one card per step (or per scene of the full script) on a canvas the cards are
// dragged about on, and its scroll bar. One panel per main window, a child of it, made before the
// window's controls so that it makes its own among them; the window reaches it through
// OutlineWindow::stepCardsPanel().
class StepCardsPanel : public QObject
{
    Q_OBJECT

public:
    explicit StepCardsPanel(OutlineWindow& window);

    // The page's controls, made in the window's creation order after the PowerView page's.
    void createCardsPage();
    // Connects the canvas's handlers and hands it its scroll bar as it opens.
    void install();

    DragCanvas* CardCanvas = nullptr;
    dragScrollbar* cardScrollbar = nullptr;

    // Fills the canvas with a card per step, or per scene in scene mode, and selects the current one.
    void loadCards(bool scrollToCard);

private:
    OutlineWindow& mWindow;
};
