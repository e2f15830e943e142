/*
 * Builds the card canvas with its scroll bar and fills it from the outline list or, in scene mode,
 * from the scene list and the full script. createCardsPage has to run before install, which
 * connects to the canvas, and loadCards clears and refills the canvas at each call. Cards are
 * created in row order with the row number as their index, so a list's selected row also picks the
 * card to select.
 */
#include "mainwindow/cards/StepCardsPanel.h"

#include "app/MethodsScript.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/cards/StepCards.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"
#include "undo/UndoableListbox.h"

namespace {

// The step-card page among the window's control pages, counted from 1.
constexpr int controlPage = 9;

// Turns a cell's text into an int through NumberText, since the lists hold their numbers as text.
int wholeNumber(const QString& text)
{
    return NumberText::toInt32(NumberText::val(text));
}

} // namespace

StepCardsPanel::StepCardsPanel(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void StepCardsPanel::createCardsPage()
{
    OutlineControls& controls = mWindow.outlineControls();
    // The canvas is 535 wide and the scroll bar starts at x 535, so the two sit edge to edge with
    // the same top and height.
    CardCanvas = controls.make<DragCanvas>("CardCanvas", {0, 79, 535, 421},
                                           Lock::Left | Lock::Top | Lock::Right, controlPage, 71);
    CardCanvas->setFocusPolicy(Qt::ClickFocus);
    controls.recordBinding(CardCanvas, "cardClick");
    controls.recordBinding(CardCanvas, "dragInfo");
    controls.recordBinding(CardCanvas, "GotFocus");
    controls.recordBinding(CardCanvas, "setControls");
    controls.recordBinding(CardCanvas, "dropCard");
    cardScrollbar = controls.makeScrollbar<dragScrollbar>("cardScrollbar", {535, 79, 16, 421},
                                                          Lock::Top | Lock::Right, controlPage, 72, 1, 20);
}

void StepCardsPanel::install()
{
    // The lambda reads cardScrollbar when the signal arrives, not when it is connected.
    connect(CardCanvas, &DragCanvas::setControls, this, [this] { CardCanvas->myScrollbar = cardScrollbar; });
    installStepCards(mWindow);
}

void StepCardsPanel::loadCards(bool scrollToCard)
{
    // Runs before anything is read, because the scene cells and the script text below are taken as
    // they stand.
    mWindow.stepRecord().rebuildStaleFullScript();
    CardCanvas->reset(false);
    const auto createCard = [this](const QString& title, const QString& content, int colourStep, int index) {
        const QColor colour = Methods::getPVColor(*mWindow.PVListbox, colourStep);
        CardCanvas->createCard(150, 100, title, content, colour, 0, 0, index, false);
    };
    const Listbox& scenes = *mWindow.scriptPage().sceneListPanel().SceneList;
    const Listbox& steps = *mWindow.OutlineList;
    const CanvasField& script = *mWindow.scriptPage().ScriptField;
    const bool sceneMode = CardCanvas->SceneMode;
    if (sceneMode) {
        const bool numbered = script.sceneNumberLeft || script.sceneNumberRight;
        const int count = scenes.ListCount();
        for (int i = 0; i < count; ++i) {
            // A scene number of 0 leaves the heading bare, even when the script shows numbers on
            // either side.
            const int number = wholeNumber(scenes.Cell(i, 1));
            const QString heading = scenes.Cell(i, 2);
            const int start = wholeNumber(scenes.Cell(i, 4));
            // A scene ends just before the next one starts: with starts 0 and 120 the first covers
            // 0 to 119. The last scene has no successor and takes the length of the script.
            const int end =
                i + 1 < count ? wholeNumber(scenes.Cell(i + 1, 4)) - 1 : int(script.Text().size());
            const QString content = CardCanvas->getSceneContent(start, end);
            // The colour cell counts from 1 and getPVColor is given a row from 0, so "3" asks for
            // row 2. Step cards pass their own row instead.
            createCard(number != 0 && numbered ? QString::number(number) + QStringLiteral(". ") + heading
                                               : heading,
                       content, wholeNumber(scenes.Cell(i, 3)) - 1, i);
        }
    } else {
        const int count = steps.ListCount();
        for (int i = 0; i < count; ++i)
            createCard(QString::number(i + 1) + QStringLiteral(". ") + steps.Cell(i, StepRow::Title),
                       steps.Cell(i, StepRow::Content), i, i);
    }
    CardCanvas->setScrollMax();
    const CanvasField& fontField = sceneMode ? script : *mWindow.stepFields().TitleField;
    CardCanvas->setFont(fontField.TextFont, fontField.TextSize, false);
    // Comes after the cards exist. With nothing selected in the list the index passed is -1.
    CardCanvas->setIndex((sceneMode ? scenes : steps).ListIndex(), scrollToCard, true);
}
