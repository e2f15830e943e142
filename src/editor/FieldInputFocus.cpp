/*
 * Keeps the two shared pointers of CanvasFieldGlobals in step with keyboard focus and with the
 * mouse. Gaining focus claims both, while the mouse entering claims just ActiveCanvasField, so a
 * hovered field can be active while another one stays in WorkingCanvasField. Losing focus also
 * stops both timers' modes, repaints and closes the running undo action.
 */
#include "editor/FieldInput.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/typingTimer.h"
#include "platform/FailureTrail.h"

#include <QCursor>

void FieldInput::Event_GotFocus()
{
    withTrail("CanvasField.GotFocus", [&] {
        CanvasFieldGlobals::ActiveCanvasField = &mField;
        CanvasFieldGlobals::WorkingCanvasField = &mField;
        if (!mField.ReadOnly && mField.myTimer && mField.myTypingTimer) {
            mField.myTimer->setMode(2);
            mField.myTypingTimer->setMode(2);
            mField.renderer().SetPic();
        }
        Q_EMIT mField.SelChange();
        Q_EMIT mField.GotFocus();
    });
}

void FieldInput::Event_LostFocus()
{
    withTrail("CanvasField.LostFocus", [&] {
        if (mField.myTimer)
            mField.myTimer->setMode(0);
        if (mField.myTypingTimer)
            mField.myTypingTimer->setMode(0);
        // Without a text picture a plain update is all that can be asked for. With one, typing
        // still waiting to be drawn takes precedence over the selection, because it needs the
        // picture rebuilt.
        if (!mField.renderer().textpic)
            mField.update();
        else if (mField.editPass().updateTyping) {
            mField.spelling().markView(false);
            mField.renderer().updatePic(true);
        }
        else if (!mField.TextSelected)
            mField.renderer().drawTextPic();
        else
            mField.renderer().renderSelection();
        mField.OverType = false;
        // A digit typed elsewhere must not reach the keyboard timer's shortcut poll of this field.
        controlKey = false;
        if (mField.Undoable && !CanvasFieldGlobals::ACOpen)
            mField.undo().EndCurrentAction();
        // Another field may have claimed the pointer before this handler runs, and clearing it
        // without the comparison would drop that claim.
        if (CanvasFieldGlobals::ActiveCanvasField == &mField)
            CanvasFieldGlobals::ActiveCanvasField = nullptr;
        if (CanvasFieldGlobals::WorkingCanvasField == &mField)
            CanvasFieldGlobals::WorkingCanvasField = nullptr;
        Q_EMIT mField.LostFocus();
    });
}

void FieldInput::Event_MouseEnter()
{
    CanvasFieldGlobals::ActiveCanvasField = &mField;
    mField.setCursor(Qt::IBeamCursor);
    Q_EMIT mField.MouseEnter();
}

void FieldInput::Event_MouseExit()
{
    if (CanvasFieldGlobals::ActiveCanvasField == &mField)
        CanvasFieldGlobals::ActiveCanvasField = nullptr;
    Q_EMIT mField.MouseExit();
}
