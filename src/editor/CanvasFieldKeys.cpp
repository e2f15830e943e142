/*
 * Turns Qt key events into the editor's one-character key codes and takes each through a fixed
 * chain of handlers. Event_KeyDown first lets the owner, digit-only and read-only rules refuse a
 * key, then offers it to the command or selection keys, the single-line rules and the screenplay
 * rules. What none of them handles is recorded for undo and carried out by dispatchKey. Along the
 * chain a handler may rewrite the key or empty it, and "handled" means that it must not be typed.
 * Auto-complete state is shared through CanvasFieldGlobals.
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

// An empty key gives 0, so a key that a handler has emptied can still be tested.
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
QString CanvasField::editorKey(const QKeyEvent& event)
{
    // Looked up before the modifiers are tested, so Ctrl+Home is still the Home code; the handlers
    // ask KeyboardState about Ctrl and Shift. Insert and Help share one code, which switches
    // overtyping in dispatchKey.
    static const QHash<int, ushort> codes = {
        {Qt::Key_Home, HomeKey},         {Qt::Key_Enter, EnterKey},   {Qt::Key_End, EndKey},
        {Qt::Key_Insert, HelpKey},       {Qt::Key_Help, HelpKey},     {Qt::Key_Backspace, BackspaceKey},
        {Qt::Key_Tab, TabKey},           {Qt::Key_Backtab, TabKey},   {Qt::Key_PageUp, PageUpKey},
        {Qt::Key_PageDown, PageDownKey}, {Qt::Key_Return, ReturnKey}, {Qt::Key_Left, LeftKey},
        {Qt::Key_Right, RightKey},       {Qt::Key_Up, UpKey},         {Qt::Key_Down, DownKey},
        {Qt::Key_Delete, DeleteKey},
    };
    if (const auto code = codes.constFind(event.key()); code != codes.constEnd())
        return keyText(*code);
    // The function keys share one code; which of them it was comes from checkFunctionKeys.
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F12)
        return keyText(FunctionKey);
    if (event.modifiers() & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde) {
            // Qt reports letter keys as capitals, so Ctrl+B becomes "b" and only Ctrl+Shift+B
            // stays "B".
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
    // Qt numbers keys without a printable character far above the tilde, so arrows and Delete pass
    // here while signs such as ";" do not.
    return key > Qt::Key_AsciiTilde;
}

} // namespace

bool CanvasField::guardedEvent(QEvent* event)
{
    // Ctrl keys the field handles itself must reach it before a menu shortcut takes them; Select All,
    // Copy, Cut and Paste stay with the Edit menu.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool command = key->modifiers() & Qt::ControlModifier;
        if (command && fieldOwnsCommandKey(key->key())) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering the shortcut.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CanvasField::keyPressEvent(QKeyEvent* event)
{
    // An ignored event goes on to the parent widget, so keys the editor has no code for and keys
    // Event_KeyDown refuses are not swallowed.
    const QString key = editorKey(*event);
    if (key.isEmpty() || !Event_KeyDown(key))
        event->ignore();
}

bool CanvasField::focusNextPrevChild(bool next)
{
    // With AcceptTabs, Tab belongs to the field's own dispatch (elements, auto-complete, the owner's next
    // field).
    return AcceptTabs ? false : QWidget::focusNextPrevChild(next);
}

// Returns false only for a key refused at the start; past those tests it returns true even if
// nothing changed. The order of the steps matters, as later ones rely on "handled" and on the key
// as rewritten so far.
bool CanvasField::Event_KeyDown(const QString& deliveredKey)
{
    return withTrail("CanvasField.KeyDown", [&] {
        // The owner answers through the signal's return value and sees the key before any
        // conversion.
        if (Q_EMIT KeyNotValid(deliveredKey))
            return false;
        QString key = UtilityModule::convertText(deliveredKey);
        if (App::instance().prefs().GetBoolean(QStringLiteral("autoCapitalize")))
            key = autoCapitalize(key);
        // Both guards act on every way out: typing falls back and the step markers are cleared,
        // also after an early return.
        const FlagGuard typingGuard(typing, true);
        const auto forgetMarkers = qScopeGuard([this] { clearStepMarkers(); });
        controlKey = false;
        // The size is tested first because contains() is true for an empty string.
        if (DigitOnly &&
            (key.size() != 1 || !QStringLiteral("0123456789\t\b\x1C\x1D\x01\x04\x7F\r").contains(key)))
            return false;
        // A read-only field lets moving keys through and reports Tab to the owner; other keys are
        // refused.
        if (ReadOnly && !navigationKey(key)) {
            if (!isKey(key, TabKey))
                return false;
            Q_EMIT KeyDown(key);
            return true;
        }
        const KeyboardState& keyboard = KeyboardState::instance();
        // With the command key held, the key counts as handled from the start and so is never
        // typed.
        bool handled = keyboard.command();
        if (const int functionKey = checkFunctionKeys(); functionKey > 0) {
            if (!keyboard.command() && ScriptFormat) {
                setShortCut(functionKey);
                controlKey = false;
            }
            handled = true;
        }

        CanvasFieldGlobals::ACActive = false;
        // Made one with Return before the tests below, which look only for ReturnKey.
        if (isKey(key, EnterKey))
            key = keyText(ReturnKey);
        if (upperOnly)
            key = key.toUpper();
        // Moving off a misspelled character does not ask for a spelling update; moving off another
        // one does, as do space and Return.
        mSpelling.updateSpell =
            isKey(key, ' ') || isKey(key, ReturnKey) ||
            (navigationKey(key) && SelStart >= 1 && SelStart <= propsBound() && !props[SelStart].misSpelled);

        if (ScriptFormat && handled) {
            if (keyboard.shift()) {
                // The held digit's shortcut is applied here, once; ControlKeys must not apply it again.
                checkKeyCode();
                // Clearing the flag is what keeps ControlKeys from using the digit.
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

        // These checks return the key to go on with; an empty one means that they have dealt with
        // it themselves.
        if (!handled && (ScriptFormat || (!Multiline && SlugFormat))) {
            if (ScriptFormat && key == QLatin1String("("))
                key = checkExtension();
            else if (ScriptFormat && key == QLatin1String(")") && stepOverClosingBracket())
                key.clear();
            else if (key == QLatin1String(" "))
                key = checkSpace();
            handled = key.isEmpty();
        }
        // The call stands to the left of the "or" so that it runs even for a key already handled.
        handled = singleLineKeys(key) || handled;
        if (ScriptFormat && !handled)
            handled = screenplayKeys(key);
        else if (!handled && (isKey(key, BackspaceKey) || isKey(key, DeleteKey)) && !checkDelete(key))
            handled = true;

        // Must come before dispatchKey changes the text. Return in a single-line field changes no
        // text, so nothing is recorded.
        if (Undoable && !handled && (!isKey(key, ReturnKey) || Multiline))
            mUndo.setUndo(key);
        if (!handled)
            dispatchKey(key);

        // ACActive was cleared above and is set when the open list takes the key; a key it did not
        // take closes the list, except the Help code.
        if (!CanvasFieldGlobals::ACActive && asc(key) != HelpKey &&
            (CanvasFieldGlobals::ACOpen || CanvasFieldGlobals::autoCompleting))
            CanvasFieldGlobals::ACOff();
        if (!handled && asc(key) != HelpKey)
            updatePic(false);
        // A caret move that no whole redraw has reported: the owner hears of it once the key is done.
        if (std::exchange(selChangeUpdate, false))
            Q_EMIT SelChange();
        mUndo.AddedAction = false;
        mUndo.AddedKey = false;
        // The drag direction serves one key only; after that the anchor left by updateSelection is
        // used.
        dragSelected.clear();
        Q_EMIT KeyDown(key);
        return true;
    });
}

// Returns true when the key is used up. Return and Tab never reach the text of a single-line
// field; they complete an entry or leave the field.
bool CanvasField::singleLineKeys(const QString& key)
{
    const bool returnOrTab = isKey(key, ReturnKey) || isKey(key, TabKey);
    if (!Multiline && AutoCompletable && !TextSelected) {
        // Reset before tabAC and setTimeAC run, because the test after them reads it.
        noFieldChange = false;
        if (returnOrTab) {
            if (CanvasFieldGlobals::autoCompleting)
                tabAC();
            else if (isKey(key, TabKey) && SlugFormat)
                setTimeAC();
            // Return leaves the field, and so does Tab outside a slug field. In a slug field Tab
            // leaves only when ACBreak is 0 or more and noFieldChange is still false.
            if ((CanvasFieldGlobals::ACBreak >= 0 && !noFieldChange) || isKey(key, ReturnKey) ||
                (isKey(key, TabKey) && !SlugFormat)) {
                CanvasFieldGlobals::ACOff();
                if (SlugFormat)
                    addAC();
                Q_EMIT ChangeField();
            }
            return true;
        }
        if (CanvasFieldGlobals::ACOpen && isPopupKey(key)) {
            // Tells Event_KeyDown that the list took the key, so that it stays open.
            CanvasFieldGlobals::ACActive = true;
            if (CanvasFieldGlobals::AutoCompleteWin)
                CanvasFieldGlobals::AutoCompleteWin->setIndex(key);
            return true;
        }
        return false;
    }
    if (!Multiline && returnOrTab) {
        Q_EMIT ChangeField();
        return true;
    }
    return false;
}

// Returns true when the rules have used up or refused the key, and false when dispatchKey should
// carry it out.
bool CanvasField::screenplayKeys(const QString& key)
{
    const bool deletion = isKey(key, BackspaceKey) || isKey(key, DeleteKey);
    // Return and Tab read a selected "()" as its own paragraph; the parenthesis check would widen it to the
    // break in front, which belongs to the paragraph before.
    const bool elementKey = isKey(key, ReturnKey) || isKey(key, TabKey);
    bool parenthetical = false;
    if (deletion || (TextSelected && key.size() == 1 && !elementKey)) {
        parenthetical = checkParenthetical(key);
        if (parenthetical && deletion)
            return true;
    }
    if (isKey(key, ReturnKey)) {
        if (CanvasFieldGlobals::autoCompleting)
            enterAC();
        else
            changeElement(key);
        return true;
    }
    if (isKey(key, TabKey)) {
        if (CanvasFieldGlobals::autoCompleting)
            tabAC();
        else
            tabElement();
        return true;
    }
    if (!parenthetical && deletion) {
        // Kept to tell a plain refusal from one where the rules edited the text themselves.
        const QString before = mText;
        if (!deleteAllowed(key, QString())) {
            if (callDeleteAllowed) {
                // The rule selected the breaks around an empty first paragraph of a step; this call
                // removes them as one guarded deletion.
                deleteAllowed(keyText(DeleteKey), QString());
                callDeleteAllowed = false;
                return true;
            }
            mUndo.EndCurrentAction();
            // The caret steps over a protected character; a deletion the rules made themselves has
            // already placed it.
            if (mText != before)
                return true;
            // The caret steps the way the deletion would have gone, so repeated keys get past the
            // protected character.
            if (isKey(key, BackspaceKey))
                Left();
            else
                Right();
            updatePic(false);
            return true;
        }
    }
    if (OverType && !overtypeAllowed(key))
        return true;
    std::shared_ptr<ChangeAction> unused;
    if (TextSelected && key.size() == 1 && !typeAllowed(key, unused))
        return true;
    // While the list shows elements, a key that getElementIndex knows picks from it instead of
    // being typed.
    if (CanvasFieldGlobals::ACOpen && (isPopupKey(key) || (CanvasFieldGlobals::ACElements &&
                                                           CanvasFieldGlobals::getElementIndex(key) >= 0))) {
        CanvasFieldGlobals::ACActive = true;
        if (CanvasFieldGlobals::AutoCompleteWin)
            CanvasFieldGlobals::AutoCompleteWin->setIndex(key);
        return true;
    }
    return false;
}

void CanvasField::dispatchKey(const QString& key)
{
    const FlagGuard keyPressGuard(KeyPress, true);
    switch (asc(key)) {
    case BackspaceKey:
    case DeleteKey:
        // The markers are saved before the text changes and added to the undo action afterwards,
        // so both calls must stay around the deletion.
        saveStepMarkers(nullptr);
        if (isKey(key, BackspaceKey))
            Backspace();
        else
            Delete();
        addStepMarkers(mUndo.deletingAction, true, true, QString(), 0, 0, nullptr);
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
        return PageUp();
    case PageDownKey:
        return PageDown();
    case HelpKey:
        // Overtyping can be switched off at any time but on only where AllowOverType permits it.
        OverType = !OverType && AllowOverType;
        return;
    default:
        break;
    }
    if (!ValidInput(key))
        return;
    // Asked before addText, while SelStart is still the place where the key goes in.
    if (FullContentMode && isStepEnd(SelStart))
        Methods::noSceneChange = true;
    // Remembered now, because addText replaces the selection.
    const bool hadSelection = TextSelected;
    saveStepMarkers(nullptr);
    addText(key);
    addStepMarkers(mUndo.typingAction, true, true, QString(), 0, 0, nullptr);
    if (Undoable && FullContentMode && hadSelection) {
        mUndo.resaveUndo();
        // Cleared last, since addStepMarkers above still needs the action.
        mUndo.typingAction = nullptr;
    }
}

// Mostly goes by the keys held down rather than by the key's text. Function keys come here too,
// without the command key.
void CanvasField::ControlKeys(const QString& key)
{
    withTrail("CanvasField.ControlKeys", [&] {
        const KeyboardState& keyboard = KeyboardState::instance();
        // Left to the Edit menu; returning here keeps them from being read as moves or deletions.
        if ((keyboard.isKeyDown(Qt::Key_A) && !mText.isEmpty()) ||
            (keyboard.isKeyDown(Qt::Key_C) && TextSelected) ||
            (keyboard.isKeyDown(Qt::Key_X) && TextSelected) || keyboard.isKeyDown(Qt::Key_V))
            return;
        if (keyboard.isKeyDown(Qt::Key_B) || keyboard.isKeyDown(Qt::Key_I) || keyboard.isKeyDown(Qt::Key_U)) {
            if (keyboard.isKeyDown(Qt::Key_B))
                ToggleSelectionBold();
            else if (keyboard.isKeyDown(Qt::Key_I))
                ToggleSelectionItalic();
            else
                ToggleSelectionUnderline();
            Q_EMIT SelChange();
            return;
        }
        // Only the keypad's plus and minus are asked for. Each press changes the zoom by a
        // quarter, such as 1.0 to 1.25.
        const bool zoomIn = keyboard.isKeyDown(Qt::Key_Plus | Qt::KeypadModifier);
        const bool zoomOut = keyboard.isKeyDown(Qt::Key_Minus | Qt::KeypadModifier);
        if ((zoomIn || zoomOut) && PrintWrap) {
            setZoom(Zoom + (zoomIn ? 0.25F : -0.25F));
            Q_EMIT UpdateField(QStringLiteral("Zoom"));
            return;
        }
        // Uses the digit Event_KeyDown stored and clears the flag, so one press applies one
        // shortcut.
        if (ScriptFormat && GotSKKey) {
            setShortCut(SKKey);
            GotSKKey = false;
            return;
        }
        // The first to take the key wins: selecting with Shift comes before deleting, and plain
        // caret moves come last.
        if (!shiftKeys(key) && !ControlDelete(key))
            ControlArrows(key);
    });
}
