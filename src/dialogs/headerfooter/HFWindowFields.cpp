#include "dialogs/headerfooter/HFWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/EditorKeyCodes.h"
#include "editor/Ruler.h"

#include <QCheckBox>
#include <QLabel>

using namespace EditorKeyCodes;

namespace {

bool isKey(const QString& key, ushort code)
{
    return key.size() == 1 && key.at(0).unicode() == code;
}

} // namespace

void HFWindow::rulerMoved(Ruler* ruler, bool left, float newPos, float oldPos)
{
    const Group* group = groupOf(ruler);
    CanvasField* field = ruler->myCanvas;
    if (!group || !field)
        return;
    const int position = int(newPos);
    // A refused move ends here with the marker already put back by checkTabs, so neither the field
    // nor the store sees the new position.
    if (!checkTabs(field, left, !left, position, int(oldPos))) {
        showMessage(QStringLiteral("Ruler"));
        return;
    }
    // Each margin is measured from its own edge: a right marker at 540 on a ruler 612 wide gives
    // 72, which is 1.0 inch if screenDPI is 72. The field is handed inches, while the store keeps
    // the whole number.
    const int margin = left ? position : ruler->rulerWidth - position;
    const float inches = float(margin) / float(CanvasFieldGlobals::screenDPI);
    if (left)
        group->field->setLM(inches);
    else
        group->field->setRM(inches);
    App::instance().prefs().PutInteger(group->prefix + (left ? QStringLiteral("LM") : QStringLiteral("RM")),
                                       margin);
}

void HFWindow::Ruler_MovedLeftTab(Ruler* ruler, float newPos, float oldPos)
{
    rulerMoved(ruler, true, newPos, oldPos);
}

void HFWindow::Ruler_MovedRightTab(Ruler* ruler, float newPos, float oldPos)
{
    rulerMoved(ruler, false, newPos, oldPos);
}

// The caret rests while a marker is dragged, the ruler's guide line standing in for it.
void HFWindow::Ruler_MouseDrag(Ruler* ruler)
{
    if (ruler->myCanvas && ruler->myCanvas->myTimer)
        ruler->myCanvas->myTimer->setMode(0);
}

// Ends the mode a drag has set; without it the caret would stay at rest after the marker is let
// go.
void HFWindow::Ruler_MouseUp(Ruler* ruler)
{
    if (ruler->myCanvas && ruler->myCanvas->myTimer)
        ruler->myCanvas->myTimer->setMode(2);
}

void HFWindow::Ruler_Open(Ruler* ruler)
{
    if (const Group* group = groupOf(ruler))
        ruler->myCanvas = group->field;
}

void HFWindow::Field_SetControls(CanvasField* field)
{
    if (const Group* group = groupOf(field))
        field->viewport().rulerLink().setRuler(group->ruler);
    field->contextMenu().CustomMenu.append(insertMenuEntry());
}

void HFWindow::Field_MouseEnter()
{
    HelpText->show();
}

void HFWindow::Field_MouseExit()
{
    HelpText->hide();
}

void HFWindow::Field_GotFocus(CanvasField* field)
{
    CurrentField = field;
    const Group* group = groupOf(field);
    // Keeps at most one selection in a header and footer pair, which tabTarget relies on when it
    // reads TextSelected to choose between the two.
    if (group && group->partner && group->partner->TextSelected) {
        group->partner->DeselectText();
        group->partner->drawTextPic();
    }
}

// Return turns between a tab's header and footer; Tab goes on through the window in its order, so the
// check boxes between and below them and the buttons stay in reach.
void HFWindow::Field_KeyDown(CanvasField* field, const QString& key)
{
    const KeyboardState& keyboard = KeyboardState::instance();
    if (isKey(key, TabKey)) {
        focusNextPrevChild(!keyboard.shift());
    } else if (isKey(key, ReturnKey)) {
        if (const Group* group = groupOf(field); group && group->partner)
            group->partner->setFocus();
    }
    // MenuCall applies no style for these; it only measures the text again and shrinks the font if
    // it no longer fits.
    if (keyboard.isKeyDown(Qt::Key_B))
        MenuCall(field, QStringLiteral("Bold"));
    else if (keyboard.isKeyDown(Qt::Key_I))
        MenuCall(field, QStringLiteral("Italic"));
    else if (keyboard.isKeyDown(Qt::Key_U))
        MenuCall(field, QStringLiteral("Underline"));
}

void HFWindow::Field_MenuAction(CanvasField* field, const QString& item)
{
    MenuCall(field, item);
}

void HFWindow::ScriptShowHCheckbox_Action()
{
    // Only the availability changes: the first-page box keeps its tick, and saveFields stores that
    // tick even while the box is disabled.
    ScriptHFirstPageCheckbox->setEnabled(ScriptShowHCheckbox->isChecked());
}

void HFWindow::ScriptShowFCheckbox_Action()
{
    ScriptFFirstPageCheckbox->setEnabled(ScriptShowFCheckbox->isChecked());
}

bool HFWindow::ScriptFirstPageField_KeyDown(const QString& key)
{
    // Anything but exactly one character is refused; after that "7" passes and "x" does not.
    if (key.size() != 1)
        return true;
    const ushort code = key.at(0).unicode();
    if (code >= '0' && code <= '9')
        return false;
    for (const ushort allowed :
         {TabKey, EnterKey, ReturnKey, BackspaceKey, LeftKey, RightKey, HomeKey, EndKey, DeleteKey})
        if (code == allowed)
            return false;
    return true;
}

void HFWindow::outlineMarginsCheckbox_Action()
{
    // A tick stands for the default margins, so the rulers work only without it. setFields also
    // calls this to bring the rulers into line after loading.
    const bool custom = !outlineMarginsCheckbox->isChecked();
    OutlineHRuler->setEnabled(custom);
    OutlineFRuler->setEnabled(custom);
}

void HFWindow::notesMarginsCheckbox_Action()
{
    const bool custom = !notesMarginsCheckbox->isChecked();
    NotesHRuler->setEnabled(custom);
    NotesFRuler->setEnabled(custom);
}
