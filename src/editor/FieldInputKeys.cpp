/*
 * Translates Qt key events into the editor's one-character key codes and takes an accepted key
 * through a chain of handlers until one consumes it. Event_KeyDown runs the chain: Ctrl keys or
 * Shift selection, completion, single-line rules, screenplay rules, and finally dispatchKey, which
 * edits the text or moves the caret. Its handled flag carries the outcome from stage to stage.
 * Undo is prepared just before dispatchKey, and an open completion list is closed afterwards
 * unless a handler has set ACActive. ownsShortcut decides beforehand which Ctrl keys the field
 * claims from the menu.
 */
#include "app/App.h"
#include "app/MethodsScript.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/KeyboardState.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/EditorKeyCodes.h"
#include "editor/FieldInput.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

#include <QKeyEvent>
#include <QScopeGuard>

#include <utility>

namespace {

using namespace EditorKeyCodes;

QString keyText(ushort code)
{
    return QString(QChar(code));
}

// An empty key gives 0, so a key that was cleared on the way can still be compared and switched
// on.
int asc(const QString& key)
{
    return key.isEmpty() ? 0 : key.at(0).unicode();
}

bool isKey(const QString& key, ushort code)
{
    return key.size() == 1 && key.at(0).unicode() == code;
}

bool isPopupKey(const QString& key)
{
    return isKey(key, UpKey) || isKey(key, DownKey) || isKey(key, PageUpKey) || isKey(key, PageDownKey);
}

} // namespace

// The control codes of the editing and moving keys, the key's own letter with Ctrl (never the control
// character text() gives), nothing with Alt, else the typed text.
QString FieldInput::editorKey(const QKeyEvent& event)
{
    static const QHash<int, ushort> codes = {
        {Qt::Key_Home, HomeKey},         {Qt::Key_Enter, EnterKey},   {Qt::Key_End, EndKey},
        {Qt::Key_Insert, HelpKey},       {Qt::Key_Help, HelpKey},     {Qt::Key_Backspace, BackspaceKey},
        {Qt::Key_Tab, TabKey},           {Qt::Key_Backtab, TabKey},   {Qt::Key_PageUp, PageUpKey},
        {Qt::Key_PageDown, PageDownKey}, {Qt::Key_Return, ReturnKey}, {Qt::Key_Left, LeftKey},
        {Qt::Key_Right, RightKey},       {Qt::Key_Up, UpKey},         {Qt::Key_Down, DownKey},
        {Qt::Key_Delete, DeleteKey},
    };
    // The table comes before the modifier checks, so Ctrl+Left still yields the code for Left.
    if (const auto code = codes.constFind(event.key()); code != codes.constEnd())
        return keyText(*code);
    // The twelve keys share one code. Which of them is down is found out later by
    // checkFunctionKeys in Event_KeyDown.
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F12)
        return keyText(FunctionKey);
    if (event.modifiers() & Qt::ControlModifier) {
        // Qt reports letters in upper case whatever the Shift state, so the case is rebuilt here:
        // Ctrl+B gives "b", Ctrl+Shift+B gives "B".
        if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde) {
            const QChar letter(event.key());
            return event.modifiers() & Qt::ShiftModifier ? QString(letter) : QString(letter.toLower());
        }
        return QString();
    }
    // Alt with a letter is a menu's access key or nothing; AltGr, which composes the text of its own
    // level, types it.
    if ((event.modifiers() & Qt::AltModifier) && !(event.modifiers() & Qt::GroupSwitchModifier))
        return QString();
    return event.text();
}

namespace {

// The field's own Ctrl keys win over the menu's shortcuts: movement, deletion, digits (element
// shortcuts), zoom and the three style letters, which are handled here once. Every other letter and sign
// stays a menu command (Undo, Save, Spelling "Ctrl+:", Thesaurus "Ctrl+;", Preferences, Help, ...).
bool fieldOwnsCommandKey(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key == Qt::Key_B || key == Qt::Key_I || key == Qt::Key_U;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return true;
    if (key == Qt::Key_Plus || key == Qt::Key_Minus || key == Qt::Key_Equal)
        return true;
    // Qt numbers arrows, deletion and other non-printing keys far above the ASCII range, so
    // Ctrl+Left is claimed here while Ctrl+; is not.
    return key > Qt::Key_AsciiTilde;
}

} // namespace

bool FieldInput::ownsShortcut(const QEvent& event)
{
    // Select All, Copy, Cut and Paste stay with the Edit menu.
    if (event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.modifiers() & Qt::ControlModifier) && fieldOwnsCommandKey(key.key());
}

bool FieldInput::keyPressEvent(const QKeyEvent& event)
{
    const QString key = editorKey(event);
    return !key.isEmpty() && Event_KeyDown(key);
}

// Returns false when the key is refused, which leaves it unhandled for keyPressEvent. Once past
// the early checks it returns true, whether or not a handler found something to do.
bool FieldInput::Event_KeyDown(const QString& deliveredKey)
{
    return withTrail("CanvasField.KeyDown", [&] {
        CanvasField& f = mField;
        // A true result ends the key before any state has been touched.
        if (Q_EMIT f.KeyNotValid(deliveredKey))
            return false;
        QString key = UtilityModule::convertText(deliveredKey);
        if (App::instance().prefs().GetBoolean(QStringLiteral("autoCapitalize")))
            key = f.editing().autoCapitalize(key);
        const FlagGuard typingGuard(f.editPass().typing, true);
        // Runs on every return below, so the markers that dispatchKey saves do not outlast the
        // key.
        const auto forgetMarkers = qScopeGuard([&f] { f.scenes().steps().clearStepMarkers(); });
        controlKey = false;
        // The size test is needed because contains() would also accept an empty string or a run
        // such as "12".
        if (DigitOnly &&
            (key.size() != 1 || !QStringLiteral("0123456789\t\b\x1C\x1D\x01\x04\x7F\r").contains(key)))
            return false;
        // Navigation goes on as usual in a read-only field. Tab is merely reported through
        // KeyDown, and other keys are refused.
        if (f.ReadOnly && !f.editing().navigationKey(key)) {
            if (!isKey(key, TabKey))
                return false;
            Q_EMIT f.KeyDown(key);
            return true;
        }
        const KeyboardState& keyboard = KeyboardState::instance();
        // With Ctrl held the key starts out as handled, which keeps it away from setUndo and
        // dispatchKey and sends it to ControlKeys.
        bool handled = keyboard.command();
        if (const int functionKey = checkFunctionKeys(); functionKey > 0) {
            if (!keyboard.command() && f.ScriptFormat) {
                setShortCut(functionKey);
                controlKey = false;
            }
            handled = true;
        }

        // Lowered for each key. A handler that uses the key for the completion list raises it
        // again, and that keeps the list open at the end.
        CanvasFieldGlobals::ACActive = false;
        if (isKey(key, EnterKey))
            key = keyText(ReturnKey);
        if (f.options().upperOnly)
            key = key.toUpper();
        // The range test on SelStart stands before characterFields, so the properties are read for
        // positions from 1 to propsBound alone.
        f.mSpelling.updateSpell = isKey(key, ' ') || isKey(key, ReturnKey) ||
                                  (f.editing().navigationKey(key) && f.SelStart >= 1 &&
                                   f.SelStart <= f.propsBound() && !f.characterFields(f.SelStart).misSpelled);

        if (f.ScriptFormat && handled) {
            if (keyboard.shift()) {
                // The held digit's shortcut is applied here, once; ControlKeys must not apply it again.
                checkKeyCode();
                // isDigit() also accepts digits of other scripts, hence the limit to ASCII. Ctrl+3
                // stores 3 in SKKey, and ControlKeys then applies it and clears GotSKKey.
                GotSKKey = false;
            } else if (key.size() == 1 && key.at(0).isDigit() && key.at(0).unicode() < 128) {
                SKKey = key.at(0).digitValue();
                GotSKKey = true;
            }
        }
        if (handled)
            ControlKeys(key);
        else
            handled = shiftKeys(key);

        // The completion calls return the text still to be typed. An empty result means that
        // nothing is left to insert, so the key counts as handled.
        if (!handled && (f.ScriptFormat || (!f.Multiline && f.SlugFormat))) {
            if (f.ScriptFormat && key == QLatin1String("("))
                key = f.completion().checkExtension();
            else if (f.ScriptFormat && key == QLatin1String(")") && f.editing().stepOverClosingBracket())
                key.clear();
            else if (key == QLatin1String(" "))
                key = f.completion().checkSpace();
            handled = key.isEmpty();
        }
        // singleLineKeys is the left operand so that it runs even for a key already handled;
        // swapping the two would skip it for Ctrl combinations.
        handled = singleLineKeys(key) || handled;
        if (f.ScriptFormat && !handled)
            handled = screenplayKeys(key);
        else if (!handled && (isKey(key, BackspaceKey) || isKey(key, DeleteKey)) &&
                 !f.editing().checkDelete(key))
            handled = true;

        // Must come before dispatchKey, so that undo is prepared while the text is still
        // unchanged. Return in a single-line field inserts nothing and is left out.
        if (f.Undoable && !handled && (!isKey(key, ReturnKey) || f.Multiline))
            f.mUndo.setUndo(key);
        if (!handled)
            dispatchKey(key);

        if (!CanvasFieldGlobals::ACActive && asc(key) != HelpKey &&
            (CanvasFieldGlobals::ACOpen || CanvasFieldGlobals::autoCompleting))
            CanvasFieldGlobals::ACOff();
        if (!handled && asc(key) != HelpKey)
            f.updatePic(false);
        // A caret move that no whole redraw has reported: the owner hears of it once the key is done.
        if (std::exchange(f.editPass().selChangeUpdate, false))
            Q_EMIT f.SelChange();
        f.mUndo.AddedAction = false;
        f.mUndo.AddedKey = false;
        // The drag direction therefore counts for just the first key after a drag; later Shift
        // keys find the caret on the fixed end already.
        f.caret().dragSelected.clear();
        Q_EMIT f.KeyDown(key);
        return true;
    });
}

// Returns true when the key belongs to leaving the field or to the completion list. Return and Tab
// are consumed in a single-line field even if the field is not left.
bool FieldInput::singleLineKeys(const QString& key)
{
    CanvasField& f = mField;
    const bool returnOrTab = isKey(key, ReturnKey) || isKey(key, TabKey);
    if (!f.Multiline && f.options().AutoCompletable && !f.TextSelected) {
        // Cleared before completion runs, because the condition for leaving the field reads it
        // afterwards.
        f.editPass().noFieldChange = false;
        if (returnOrTab) {
            if (CanvasFieldGlobals::autoCompleting)
                f.tabAC();
            else if (isKey(key, TabKey) && f.SlugFormat)
                f.completion().setTimeAC();
            // Return leaves the field, and so does Tab outside SlugFormat. In a SlugFormat field
            // Tab leaves if ACBreak is 0 or more and noFieldChange is unset; otherwise the caret
            // stays for the next part.
            if ((CanvasFieldGlobals::ACBreak >= 0 && !f.editPass().noFieldChange) || isKey(key, ReturnKey) ||
                (isKey(key, TabKey) && !f.SlugFormat)) {
                CanvasFieldGlobals::ACOff();
                if (f.SlugFormat)
                    f.completion().addAC();
                Q_EMIT f.ChangeField();
            }
            return true;
        }
        if (CanvasFieldGlobals::ACOpen && isPopupKey(key)) {
            CanvasFieldGlobals::ACActive = true;
            if (CanvasFieldGlobals::AutoCompleteWin)
                CanvasFieldGlobals::AutoCompleteWin->setIndex(key);
            return true;
        }
        return false;
    }
    if (!f.Multiline && returnOrTab) {
        Q_EMIT f.ChangeField();
        return true;
    }
    return false;
}

// Returns true when the key is used up. Return and Tab end here in any case and so never reach
// dispatchKey in ScriptFormat; other keys get through if no rule objects.
bool FieldInput::screenplayKeys(const QString& key)
{
    CanvasField& f = mField;
    const bool deletion = isKey(key, BackspaceKey) || isKey(key, DeleteKey);
    // Return and Tab read a selected "()" as its own paragraph; the parenthesis check would widen it to the
    // break in front, which belongs to the paragraph before.
    const bool elementKey = isKey(key, ReturnKey) || isKey(key, TabKey);
    bool parenthetical = false;
    if (deletion || (f.TextSelected && key.size() == 1 && !elementKey)) {
        // A deletion that the parenthesis rule accepts is finished here. A typed character goes
        // on, as it still has to replace the selection.
        parenthetical = f.editing().checkParenthetical(key);
        if (parenthetical && deletion)
            return true;
    }
    if (isKey(key, ReturnKey)) {
        if (CanvasFieldGlobals::autoCompleting)
            f.enterAC();
        else
            f.formatting().elements().changeElement(key);
        return true;
    }
    if (isKey(key, TabKey)) {
        if (CanvasFieldGlobals::autoCompleting)
            f.tabAC();
        else
            f.formatting().elements().tabElement();
        return true;
    }
    if (!parenthetical && deletion) {
        // deleteAllowed can change the text itself while answering no. This copy is how the code
        // below tells such a change from a plain refusal.
        const QString before = f.mText;
        if (!f.editing().deleteAllowed(key, QString())) {
            if (f.editing().callDeleteAllowed) {
                // The rule selected the breaks around an empty first paragraph of a step; this call
                // removes them as one guarded deletion.
                f.editing().deleteAllowed(keyText(DeleteKey), QString());
                f.editing().callDeleteAllowed = false;
                return true;
            }
            f.mUndo.EndCurrentAction();
            // The caret steps over a protected character; a deletion the rules made themselves has
            // already placed it.
            if (f.mText != before)
                return true;
            if (isKey(key, BackspaceKey))
                Left();
            else
                Right();
            f.updatePic(false);
            return true;
        }
    }
    if (f.OverType && !f.editing().overtypeAllowed(key))
        return true;
    std::shared_ptr<ChangeAction> unused;
    if (f.TextSelected && key.size() == 1 && !f.editing().typeAllowed(key, unused))
        return true;
    // With the list open, the popup keys move through it, and while it shows elements a key that
    // matches an element selects that one.
    if (CanvasFieldGlobals::ACOpen && (isPopupKey(key) || (CanvasFieldGlobals::ACElements &&
                                                           CanvasFieldGlobals::getElementIndex(key) >= 0))) {
        CanvasFieldGlobals::ACActive = true;
        if (CanvasFieldGlobals::AutoCompleteWin)
            CanvasFieldGlobals::AutoCompleteWin->setIndex(key);
        return true;
    }
    return false;
}

void FieldInput::dispatchKey(const QString& key)
{
    CanvasField& f = mField;
    const FlagGuard keyPressGuard(KeyPress, true);
    switch (asc(key)) {
    case BackspaceKey:
    case DeleteKey:
        // The markers have to be saved before the text changes and added after it, when the undo
        // action they are attached to exists. Typing below keeps the same order.
        f.scenes().steps().saveStepMarkers(nullptr);
        if (isKey(key, BackspaceKey))
            f.editing().Backspace();
        else
            f.editing().Delete();
        f.scenes().steps().addStepMarkers(f.mUndo.deletingAction, true, true, QString(), 0, 0, nullptr);
        return;
    case LeftKey:
        return Left();
    case RightKey:
        return Right();
    case UpKey:
        return Up();
    case DownKey:
        return Down();
    case HomeKey:
        return Home();
    case EndKey:
        return toEnd();
    case PageUpKey:
        return f.caret().PageUp();
    case PageDownKey:
        return f.caret().PageDown();
    case HelpKey:
        // Toggles overtyping, but where AllowOverType is false the result is false in either
        // state.
        f.OverType = !f.OverType && f.AllowOverType;
        return;
    default:
        break;
    }
    if (!f.editing().ValidInput(key))
        return;
    // The scene list leaves the caret alone until the rebuild the typed paragraph asks for.
    if (f.FullContentMode && f.isStepEnd(f.SelStart))
        Methods::noSceneChange = true;
    // Read before addText, because typing replaces the selection and the flag would be lost.
    const bool hadSelection = f.TextSelected;
    f.scenes().steps().saveStepMarkers(nullptr);
    f.addText(key);
    f.scenes().steps().addStepMarkers(f.mUndo.typingAction, true, true, QString(), 0, 0, nullptr);
    // Letting go of typingAction keeps the next typed character from being added to the action
    // that replaced the selection.
    if (f.Undoable && f.FullContentMode && hadSelection) {
        f.mUndo.resaveUndo();
        f.mUndo.typingAction = nullptr;
    }
}

void FieldInput::ControlKeys(const QString& key)
{
    withTrail("CanvasField.ControlKeys", [&] {
        CanvasField& f = mField;
        const KeyboardState& keyboard = KeyboardState::instance();
        // These commands are left to the Edit menu. Without a selection, Ctrl+C and Ctrl+X are not
        // caught here and go on through the checks below.
        if ((keyboard.isKeyDown(Qt::Key_A) && !f.mText.isEmpty()) ||
            (keyboard.isKeyDown(Qt::Key_C) && f.TextSelected) ||
            (keyboard.isKeyDown(Qt::Key_X) && f.TextSelected) || keyboard.isKeyDown(Qt::Key_V))
            return;
        if (keyboard.isKeyDown(Qt::Key_B) || keyboard.isKeyDown(Qt::Key_I) || keyboard.isKeyDown(Qt::Key_U)) {
            if (keyboard.isKeyDown(Qt::Key_B))
                f.formatting().ToggleSelectionBold();
            else if (keyboard.isKeyDown(Qt::Key_I))
                f.formatting().ToggleSelectionItalic();
            else
                f.formatting().ToggleSelectionUnderline();
            Q_EMIT f.SelChange();
            return;
        }
        const bool zoomIn = keyboard.isKeyDown(Qt::Key_Plus | Qt::KeypadModifier);
        const bool zoomOut = keyboard.isKeyDown(Qt::Key_Minus | Qt::KeypadModifier);
        // One press changes the zoom by a quarter, for example from 1.0 to 1.25, and only where
        // PrintWrap is set.
        if ((zoomIn || zoomOut) && f.PrintWrap) {
            f.setZoom(f.Zoom + (zoomIn ? 0.25F : -0.25F));
            Q_EMIT f.UpdateField(QStringLiteral("Zoom"));
            return;
        }
        // Clearing GotSKKey makes a stored digit count once; left set, it would be applied again
        // at the next Ctrl key.
        if (f.ScriptFormat && GotSKKey) {
            setShortCut(SKKey);
            GotSKKey = false;
            return;
        }
        // The order matters: Shift selection has the first claim, then Ctrl deletion, and a caret
        // jump is tried only if both decline. ControlArrows drops the selection, so it must not
        // run ahead of them.
        if (!shiftKeys(key) && !f.editing().ControlDelete(key))
            ControlArrows(key);
    });
}
