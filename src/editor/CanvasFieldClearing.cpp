#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsScript.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <QScopeGuard>

namespace {

constexpr int Parenthetical = 4;

} // namespace

QString CanvasField::deletionMenuText(const QString& action)
{
    static const QStringList names = {QStringLiteral("Clear"), QStringLiteral("Cut"),
                                      QStringLiteral("Delete"), QStringLiteral("Delete Scene"),
                                      QStringLiteral("Delete Scene Card")};
    for (const QString& name : names)
        if (action.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    return QStringLiteral("Delete");
}

namespace {

// The record of a space that undo keeps: the character fields without the paragraph spacing and indents.
charProps spaceCopy(const charProps& source)
{
    charProps copy;
    copy.setAlignment(source.alignment());
    copy.setElement(source.element());
    copy.bold = source.bold;
    copy.italic = source.italic;
    copy.underline = source.underline;
    copy.textcolor = source.textcolor;
    copy.strikeout = source.strikeout;
    copy.hasStyle = source.hasStyle;
    copy.isLineBreak = source.isLineBreak;
    copy.stepNumber = source.stepNumber;
    return copy;
}

bool retainFormat()
{
    return App::instance().prefs().GetBoolean(QStringLiteral("retainFormat"));
}

} // namespace

void CanvasField::selectRange(int start, int length)
{
    SelStart = start;
    SelLength = length;
    SelText = mText.mid(SelStart - 1, std::max(SelLength, 0));
}

void CanvasField::adjustForSmartSpaces(bool retain, int endElement, int startElement)
{
    const bool parentheticalEndOnly = endElement == Parenthetical && startElement != Parenthetical;
    const bool parentheticalStartOnly = startElement == Parenthetical && endElement != Parenthetical;
    int next = SelStart + SelLength;
    bool widenedRight = false;
    if (next <= textLength() && charAt(next) == QLatin1Char(' ') && SelStart >= 2 &&
        (isBreak(charAt(SelStart - 1)) || (parentheticalEndOnly && retain && ScriptFormat))) {
        selectRange(SelStart, SelLength + 1);
        widenedRight = true;
    }
    next = SelStart + SelLength;
    const bool inText = next <= textLength();
    const bool spaceBefore = SelStart >= 2 && charAt(SelStart - 1) == QLatin1Char(' ');
    const bool bracketClosed =
        endElement == Parenthetical && startline == endline && SelText.endsWith(QStringLiteral(")\r"));
    if (spaceBefore && (!widenedRight || parentheticalStartOnly) &&
        ((inText && isBreak(charAt(next))) || (inText && parentheticalStartOnly) || !inText || bracketClosed))
        selectRange(SelStart - 1, SelLength + 1);
}

void CanvasField::adjustForParentheticals(int endElement, int startElement)
{
    const QString closing = QStringLiteral(")\r");
    if (endElement == Parenthetical && startline == endline) {
        const int next = SelStart + SelLength;
        const bool opens = SelText.startsWith(QLatin1Char('('));
        if (opens && (charAt(next) == QLatin1Char(')') || SelText.endsWith(QLatin1Char(')')) ||
                      SelText.endsWith(closing))) {
            const int front = getLastBreak(SelStart == 1 ? SelStart : SelStart - 1);
            const int end = getNextBreak(front);
            selectRange(front, end - front);
            startline = getLine(SelStart);
            endline = getLine(SelStart + SelLength - 1);
            currentline = getLine(SelStart);
            setCharPos();
        } else if (opens) {
            selectRange(SelStart + 1, SelLength - 1);
            setCharPos();
        } else if (SelText.endsWith(closing)) {
            selectRange(SelStart, SelLength - 2);
        }
    } else if (endElement == Parenthetical && startElement == Parenthetical && startline != endline &&
               SelStart >= 2 && charAt(SelStart - 1) == paragraphBreak) {
        selectRange(SelStart - 1, SelLength + 1);
        setCharPos();
    }
}

void CanvasField::adjustForSteps()
{
    widenOverEmptySteps();
    const int next = SelStart + SelLength;
    if (charAt(next) == paragraphBreak && !isStepEnd(next - 1) && !selectsParentheticalWithBreakInFront())
        resizeSelectionEnd(1);
}

void CanvasField::Clear()
{
    withTrail("CanvasField.Clear", [&] { ClearSelection(QStringLiteral("Clear")); });
}

void CanvasField::ClearSelection(const QString& action)
{
    withTrail("CanvasField.ClearSelection", [&] {
        const auto forgetMarkers = qScopeGuard([this] { clearStepMarkers(); });
        if (TextSelected && !ReadOnly && SelLength > 0)
            clearSelected(action);
        setFocus();
    });
}

void CanvasField::clearSelected(const QString& action)
{
    const bool retain = retainFormat();
    const int endElement = getCurrentElement();
    const int startElement = getPreviousElement();
    if (SmartReplace)
        adjustForSmartSpaces(retain, endElement, startElement);
    adjustForParentheticals(endElement, startElement);
    if (retain && ScriptFormat && !deleteAllowed(QString(), action))
        return;
    if (FullContentMode)
        adjustForSteps();

    const FlagGuard updating(Methods::updatingScenes, true);
    // A typing or deleting entry still open would otherwise take the next keys after this entry.
    if (Undoable)
        mUndo.EndCurrentAction();
    std::shared_ptr<ChangeAction> record;
    if (Undoable) {
        record = std::make_shared<ChangeAction>(this, SelStart, SelText, QString());
        record->menuText = deletionMenuText(action);
        record->isSelected = true;
        for (int k = SelStart; k < SelStart + SelLength; ++k)
            record->oldStyle.append(mUndo.formatCopy(k));
    }
    {
        const FlagGuard cutting(Cutting, true);
        saveStepMarkers(nullptr);
        Delete();
        if (record && space) {
            const QString old = record->oldContents.toString();
            if (RemoveDirection == QLatin1String("before")) {
                record->oldContents = QString(QLatin1Char(' ') + old);
                record->oldStyle.prepend(spaceCopy(*space));
                --record->pos;
            } else {
                record->oldContents = QString(old + QLatin1Char(' '));
                record->oldStyle.append(spaceCopy(*space));
            }
        }
        if (AddSpace) {
            AddSpace = false;
            TextSelected = false;
            addText(QStringLiteral(" "));
            if (record) {
                record->newContents = QString(record->newContents.toString() + QLatin1Char(' '));
                record->newStyle.append(spaceCopy(props[SelStart - 1]));
            }
        }
        addStepMarkers(record, true, false, QString(), 0, 0, nullptr);
        DeselectText();
        if (UndoStack* stack = mUndo.undoStack(); stack && record)
            stack->Record(record, QString());
    }
    showACCharacters();
    if (FullContentMode && App::instance().hasMainWindowHost()) {
        const bool cards = action.compare(QLatin1String("Delete Scene Card"), Qt::CaseInsensitive) == 0;
        App::instance().mainWindowHost().runGlitchTimer(cards ? QStringLiteral("UpdateSceneListCards")
                                                              : QStringLiteral("updateSceneList"));
    }
}

void CanvasField::selectWordRange(bool backspace, bool paragraph)
{
    const int caret = SelStart;
    int end = 0;
    if (paragraph) {
        int start = 1;
        for (int j = std::min(SelStart - 2, textLength()); j >= 1; --j) {
            if (charAt(j) == paragraphBreak) {
                start = j;
                break;
            }
        }
        SelStart = start;
        int i = textLength() + 1;
        for (int k = std::max(caret, SelStart + 1); k <= textLength(); ++k) {
            if (charAt(k) == paragraphBreak) {
                i = k;
                break;
            }
        }
        end = i == textLength() ? i + 1 : i;
    } else if (backspace) {
        int j = 0;
        for (int k = std::min(SelStart, textLength()); k >= 1; --k) {
            if (isBreak(charAt(k)) && k < SelStart - 1 && (k == 1 || !isBreak(charAt(k + 1)))) {
                j = k;
                break;
            }
        }
        end = TextSelected ? SelStart + SelLength : caret;
        SelStart = j + 1;
    } else {
        int r = textLength();
        for (int k = SelStart + 1; k <= textLength(); ++k) {
            if (isBreak(charAt(k)) && (k == textLength() || !isBreak(charAt(k + 1)))) {
                r = k;
                break;
            }
        }
        end = r + 1;
    }
    selectRange(SelStart, end - SelStart);
    startline = getLine(SelStart);
    endline = getLine(end);
    originalselstart = SelStart;
    TextSelected = true;
}

bool CanvasField::ControlDelete(const QString& key)
{
    return withTrail("CanvasField.ControlDelete", [&] {
        const auto forgetMarkers = qScopeGuard([this] { clearStepMarkers(); });
        const KeyboardState& keyboard = KeyboardState::instance();
        const bool backspace = key == QString(QChar(8));
        if (keyboard.option() || (!backspace && key != QString(QChar(127))))
            return false;
        const bool retain = retainFormat();
        selectWordRange(backspace, keyboard.shift());
        const int end = SelStart + std::max(SelLength, 0);
        if (SelText.isEmpty()) {
            DeselectText();
            updateCharPos(backspace || keyboard.shift() ? SelStart : end, false);
        } else if (!ScriptFormat || !retain || deleteAllowed(QString(), QString())) {
            ClearSelection(QStringLiteral("Delete"));
        } else {
            DeselectText();
        }
        return true;
    });
}

bool CanvasField::_EditClear_Action()
{
    Clear();
    return false;
}

bool CanvasField::_EditSelectAll_Action()
{
    SelectAll();
    return false;
}

bool CanvasField::_EditCut_Action()
{
    Cut();
    return false;
}

bool CanvasField::_EditCopy_Action()
{
    Copy();
    return false;
}

bool CanvasField::_EditPaste_Action()
{
    pasteChoice();
    return false;
}
