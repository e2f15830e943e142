/*
 * Carries out the scene commands of the script and cards pages on the script field. Adding,
 * deleting and moving refuse with a message unless the field's ScriptFormat is on; they turn a
 * scene list row into a character position through sceneStart and leave the edit itself to the
 * field. Deleting runs in phases: select the scene, on the cards page maximise the card and come
 * back through deleteSceneCard, then ask from a zero timer and clear the selection. GlitchAction
 * and sceneDeletePending carry the state between those phases. Dragging and the up and down
 * commands both end in moveScene.
 */
#include "mainwindow/script/ScriptPage.h"

#include "app/App.h"
#include "app/MethodsMessages.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

#include <QStackedWidget>
#include <QTimer>

// Adding, deleting and moving scenes of the script field, each one undoable entry of the field, found by
// the scene list's rows; the list is rebuilt from the script afterwards.

namespace {

// A refused command: its title as window title and message, one explanation, the Note icon.
void refuse(OutlineWindow& window, const QString& title, const QString& explanation)
{
    Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"), &window, false);
}

void refuseMove(OutlineWindow& window)
{
    refuse(window, QStringLiteral("Move Scene Disabled"),
           QStringLiteral("You cannot move a scene unless the script field is in Script Mode."));
}

// Cell 4 of a row holds the scene's first character position as text. Text that is no number
// converts to 0, which would pass for the start of the script, so callers check the row's range
// first.
int sceneStart(const Listbox& list, int row)
{
    return list.Cell(row, 4).toInt();
}

} // namespace

void ScriptPage::addScene()
{
    withTrail("OutlineWindow.addScene", [&] {
        const Listbox& scenes = *mSceneListPanel->SceneList;
        CanvasField& field = *ScriptField;
        if (!field.ScriptFormat) {
            refuse(w, QStringLiteral("Add Scene Disabled"),
                   QStringLiteral("You cannot add a scene unless the script field is in Script Mode."));
            return;
        }
        CanvasFieldGlobals::ACOff();
        const bool cards = w.TabsPanel->currentIndex() == OutlinePages::cards;
        // While a card is maximised the canvas knows which scene is meant; otherwise the list's
        // selection decides.
        const int chosen = cards && w.stepCardsPanel().CardCanvas->maximized
                               ? w.stepCardsPanel().CardCanvas->currentIndex
                               : scenes.ListIndex();
        // At the end of the chosen scene's last paragraph: before the following row's scene, or before the
        // script's last character when no row follows.
        const int next = chosen + 1;
        // With scenes starting at 0, 120 and 300 and row 0 chosen, next is 1 and the caret goes to
        // 119. With row 2 chosen, next is 3, which is past the last row, so the text length is
        // used. With nothing chosen (-1), next is 0 and the caret works out as -1.
        const int caret =
            next >= 0 && next < scenes.ListCount() ? sceneStart(scenes, next) - 1 : field.textLength();
        // The lower bound of 1 catches the -1 of a first scene starting at 0, and the 0 of an
        // empty script.
        field.updateCharPos(std::max(caret, 1), false);
        field.setShortCut(field.elementDict.Value(QStringLiteral("SlugSK")).toInt());
        // Switched last, because the chosen row had to be read from the cards page first.
        if (cards)
            w.TabsPanel->setCurrentIndex(OutlinePages::script);
    });
}

// With locateCard true this is a fresh request, which on the cards page first moves the caret to
// the card's scene. With false it is the second phase, which works on the scene where the caret
// already stands.
void ScriptPage::deleteScene(bool locateCard)
{
    withTrail("OutlineWindow.deleteScene", [&] {
        // Ctrl+L repeats while held: one question at a time.
        if (sceneDeletePending)
            return;
        // The runner leaves the name in GlitchAction when it calls back, so the second phase uses
        // it up here. A fresh request likewise drops one still waiting for its animation.
        if (w.deferredActions().GlitchAction == QLatin1String("DeleteSceneCard"))
            w.deferredActions().GlitchAction.clear();
        const int page = w.TabsPanel->currentIndex();
        if (page != OutlinePages::script && page != OutlinePages::cards)
            return;
        CanvasField& field = *ScriptField;
        if (!field.ScriptFormat) {
            refuse(w, QStringLiteral("Delete Scene Disabled"),
                   QStringLiteral("You cannot delete a scene unless the script field is in Script Mode."));
            return;
        }
        CanvasFieldGlobals::ACOff();
        if (page == OutlinePages::cards && locateCard) {
            const Listbox& scenes = *mSceneListPanel->SceneList;
            const int row = w.stepCardsPanel().CardCanvas->maximized
                                ? w.stepCardsPanel().CardCanvas->getMaximizedIndex()
                                : scenes.ListIndex();
            // A row outside the list leaves the caret where it is. currentScene counts from 1, so
            // row 0 is stored as 1.
            if (row >= 0 && row < scenes.ListCount()) {
                field.updateCharPos(sceneStart(scenes, row), false);
                mSceneListPanel->currentScene = row + 1;
            }
        }
        // Everything after this depends on the selection: TextSelected tells whether a scene was
        // found at the caret.
        field.selectScene(0, false);
        if (page == OutlinePages::cards && field.TextSelected && !w.stepCardsPanel().CardCanvas->maximized) {
            // The question waits for the card's maximise animation, which posts the second phase.
            w.deferredActions().GlitchAction = QStringLiteral("DeleteSceneCard");
            // Started only after the name is stored, so the name is there when the animation ends.
            // On the way back the card is maximised, and the code goes on to the question.
            w.stepCardsPanel().CardCanvas->maximizeCard();
            return;
        }
        if (!field.TextSelected) {
            refuse(w, QStringLiteral("Cannot Delete Scene"), QStringLiteral("This step has no scenes."));
            return;
        }
        // Asked once the key or timer handler has returned.
        sceneDeletePending = true;
        // The page is captured by value, so the answer is handled for the page the request came
        // from. Having this object as context drops the call if the page is destroyed first.
        QTimer::singleShot(0, this, FailureBoundary::slot([this, page] {
                               const bool yes = Methods::Confirm(QStringLiteral("DeleteScene"));
                               // Cleared as soon as the answer is in, for yes and no alike, so the
                               // next request can ask again.
                               sceneDeletePending = false;
                               CanvasField& script = *ScriptField;
                               if (!yes) {
                                   script.DeselectText();
                                   return;
                               }
                               // On the cards page the selection may be gone by the time the
                               // answer arrives; it is then made again from the caret.
                               if (page == OutlinePages::cards && !script.TextSelected)
                                   script.selectScene(0, false);
                               script.ClearSelection(QLatin1String(
                                   page == OutlinePages::cards ? "Delete Scene Card" : "Delete Scene"));
                           }));
    });
}

// Returns true on every path, whether or not a scene moved. The rows are not reordered here; only
// the script changes.
bool ScriptPage::SceneList_DragReorderRows(int targetRow)
{
    return withTrail("OutlineWindow.SceneList.DragReorderRows", [&] {
        const Listbox& scenes = *mSceneListPanel->SceneList;
        const int page = w.TabsPanel->currentIndex();
        if (!Methods::Controls || (page != OutlinePages::script && page != OutlinePages::cards) ||
            targetRow < 0)
            return true;
        if (!ScriptField->ScriptFormat) {
            refuseMove(w);
            return true;
        }
        const int dragged = scenes.ListIndex();
        const int count = scenes.ListCount();
        if (dragged < 0 || dragged >= count || targetRow == dragged || targetRow >= count)
            return true;
        // Raised before moveScene and not lowered in this method; moveSelectedScene leaves it
        // alone.
        mSceneListPanel->dragReorderScenes = true;
        const int source = sceneStart(scenes, dragged);
        int destination = 0;
        // Positions are those before the move. With scenes at 0, 100, 250 and 400, dragging row 3
        // onto row 1 gives 100, the target's own start. Dragging row 0 onto row 2 gives 400, the
        // start of the row after the target, so the scene lands behind it. Onto row 3, the last,
        // it is the end of the text.
        if (targetRow < dragged)
            destination = sceneStart(scenes, targetRow);
        else if (targetRow == count - 1)
            destination = ScriptField->textLength();
        else
            destination = sceneStart(scenes, targetRow + 1);
        ScriptField->moveScene(source, destination, page);
        return true;
    });
}

// Run by the deferred action "DeleteSceneCard" once the card is maximised; the first phase has
// already put the caret in the scene.
void ScriptPage::deleteSceneCard()
{
    deleteScene(false);
}

void ScriptPage::moveSelectedScene(bool up)
{
    const int page = w.TabsPanel->currentIndex();
    if (page != OutlinePages::script && page != OutlinePages::cards)
        return;
    if (page == OutlinePages::script)
        CanvasFieldGlobals::ACOff();
    if (!ScriptField->ScriptFormat) {
        // A modal message must not run inside the click that asked for the move.
        QMetaObject::invokeMethod(
            this, [this] { refuseMove(w); }, Qt::QueuedConnection);
        return;
    }
    const Listbox& scenes = *mSceneListPanel->SceneList;
    const int i = scenes.ListIndex();
    const int count = scenes.ListCount();
    const auto start = [&](int row) { return sceneStart(scenes, row); };
    // The first row cannot go up nor the last one down; both requests end without sound or change,
    // as does one with no row selected.
    if (up && i > 0) {
        Methods::Play(QStringLiteral("rattle"));
        ScriptField->moveScene(start(i), start(i - 1), page);
    } else if (!up && i >= 0 && i < count - 1) {
        Methods::Play(QStringLiteral("rattle"));
        // Moving down means going in front of the row after the next one. With five scenes, row 1
        // goes to the start of row 3; row 3 has no row 5 to stand before, so it goes to the end of
        // the text.
        const int target = i == count - 2 ? int(ScriptField->Text().size()) : start(i + 2);
        ScriptField->moveScene(start(i), target, page);
    }
}

void ScriptPage::toggleSceneNumbersLeft()
{
    toggleSceneNumbers(true);
}

void ScriptPage::toggleSceneNumbersRight()
{
    toggleSceneNumbers(false);
}

// Scene numbers at one page edge on or off, for the script and the reference script alike.
void ScriptPage::toggleSceneNumbers(bool left)
{
    // Both edges are read from the script field and only the chosen one is flipped. The reference
    // field then receives the same pair, whatever it showed before.
    bool numberLeft = ScriptField->sceneNumberLeft;
    bool numberRight = ScriptField->sceneNumberRight;
    bool& toggled = left ? numberLeft : numberRight;
    toggled = !toggled;
    for (CanvasField* field : {ScriptField, w.referencePanel().RefSceneField})
        field->setSceneNumbering(numberLeft, numberRight);
    App::instance().prefs().PutBoolean(QLatin1String(left ? "sceneNumberLeft" : "sceneNumberRight"), toggled);
    // The list's number column stays as long as one edge still shows numbers.
    mSceneListPanel->showSceneNumberColumn(numberLeft || numberRight);
    if (w.TabsPanel->currentIndex() == OutlinePages::cards && ScriptField->FullContentMode)
        w.setFieldsData(true, false);
    Methods::ProjectModified = true;
}
