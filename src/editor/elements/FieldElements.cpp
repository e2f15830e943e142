#include "editor/elements/FieldElements.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsScript.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/ACListbox.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/ParagraphTable.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"
#include "undo/ElementAction.h"
#include "undo/FormatAction.h"
#include "undo/UndoStack.h"

// Screenplay elements in the field: the element at the caret, setting a paragraph's element in place,
// Return and Tab between elements and the element chooser.

namespace {

using namespace ElementTable;

const QString returnText(paragraphBreak);
const QString tabText(QChar(9));
const QString noIndent = QStringLiteral("0.00");

bool isEmptyLine(const QString& line)
{
    return line.isEmpty() || line == returnText;
}

} // namespace

FieldElements::FieldElements(CanvasField& field) : mField(field) {}

int FieldElements::getCurrentElement() const
{
    const CanvasField& f = mField;
    return withTrail("CanvasField.getCurrentElement", [&] {
        int from = f.TextSelected ? f.SelStart + f.SelLength - 1 : f.SelStart - 1;
        if (f.TextSelected && from > 1)
            --from; // a break at the last selected position ends that paragraph; it does not open the next
        // Asked inside a key's walk scope, the break is the one the key's lay-out walked back to.
        return f.paragraphElementAt(std::max(from, 0) + 1);
    });
}

// The element of the paragraph the caret or the selection's start stands in.
int FieldElements::getPreviousElement() const
{
    return withTrail("CanvasField.getPreviousElement",
                     [&] { return mField.paragraphElementAt(std::max(mField.SelStart, 1)); });
}

void FieldElements::giveElementFormat(charProps& record, int element) const
{
    copyParagraphFormat(record, elementFormat(element));
}

charProps FieldElements::elementFormat(int element) const
{
    charProps format;
    format.setElement(element);
    format.setAlignment(mField.getAlignment(element));
    format.setSpacebefore(mField.getSpaceBefore(element));
    format.setLinespacing(static_cast<float>(mField.getLineSpacing(element)));
    format.setLM(noIndent);
    format.setRM(noIndent);
    return format;
}

void FieldElements::copyParagraphFormat(charProps& record, const charProps& format)
{
    copyParagraphFormat(record, format.sharedFormats());
}

void FieldElements::copyParagraphFormat(charProps& record, CharFormats::Index format)
{
    record.setSharedFormats(format);
}

// A break (or the text's edge) on both sides of the caret, or of a selection's start.
bool FieldElements::caretParagraphEmpty() const
{
    const CanvasField& f = mField;
    const bool before = f.SelStart <= 1 || f.charAt(f.SelStart - 1) == paragraphBreak;
    const bool after = f.SelStart > f.textLength() || f.charAt(f.SelStart) == paragraphBreak;
    return before && after;
}

void FieldElements::setElement(int element)
{
    CanvasField& f = mField;
    withTrail("CanvasField.setElement", [&] {
        element = std::max(element, 0);
        const int alignment = f.getAlignment(element);
        if (f.ReadOnly || !f.Multiline || !f.ScriptFormat) {
            f.completion().closeIdleAutoComplete();
            f.setFocus();
            return;
        }
        if (f.mText.isEmpty() && element == Parenthetical) {
            addParenthetical(1, 1);
            return;
        }
        const int first = elementBreakBefore();
        const int last = f.TextSelected ? f.SelStart + f.SelLength - 1 : first;
        if (!f.mText.isEmpty() && elementChangeHandled(element, last))
            return;
        writeElementFormats(element, first, last);
        if (!f.mText.isEmpty())
            showElementChange(element);
        else
            setEmptyFieldElement(element, alignment);
        f.completion().closeIdleAutoComplete();
        f.setFocus();
    });
}

// The record that formats the paragraph of the caret or of the selection's start; in the full script's
// empty first step, record 0, which stands for the format keepEmptyFirstStepsLine gives the line.
int FieldElements::elementBreakBefore() const
{
    return caretInEmptyFirstStep() ? 0 : mField.paragraphRecordAt(mField.SelStart);
}

// The breaks around the paragraph of the caret or the selection's start, as the brackets' edits take them:
// an emptied first paragraph ends at the break that opens the text, its characters none, and a selection
// from it runs on from that break to the break after the selection.
std::pair<int, int> FieldElements::caretParagraphBreaks() const
{
    const int record = mField.paragraphRecordAt(mField.SelStart);
    if (record == 0 && !mField.TextSelected)
        return {1, 1};
    const int startBreak = std::max(record, 1);
    return {startBreak, mField.getNextBreak(startBreak)};
}

// The full script's empty first step shows its line in the format of its marker, which formats the next
// step's first paragraph as well: an element given to the line goes on a record of its own.
bool FieldElements::caretInEmptyFirstStep() const
{
    return !mField.TextSelected && mField.inEmptyFirstStep(mField.SelStart);
}

// Whether setElement writes the element into the break record at j, the selection's last one aside.
bool FieldElements::writesElementAt(int j, int last) const
{
    return mField.isParagraphBreak(j) && (!mField.TextSelected || j < last);
}

// Whether every paragraph whose format setElement writes for the selection has the element already. The
// table names each paragraph's record, so a selection that opens in an emptied first paragraph counts record
// 0, which stands for it.
bool FieldElements::selectionHasElement(int element, int last) const
{
    const ParagraphTable& table = mField.paragraphs();
    for (qsizetype k = table.indexAt(mField.SelStart); k < table.size(); ++k) {
        const ParagraphTable::Paragraph paragraph = table[k];
        if (paragraph.formatRecord > last)
            break;
        if (writesElementAt(paragraph.formatRecord, last) && paragraph.element() != element)
            return false;
    }
    return true;
}

// True when the element is there already or the change is a Parenthetical's brackets, which
// addParenthetical and removeParenthetical make.
bool FieldElements::elementChangeHandled(int element, int last)
{
    CanvasField& f = mField;
    const int cur = getCurrentElement();
    if (element != Parenthetical && cur == element &&
        (!f.TextSelected || selectionHasElement(element, last))) {
        f.setFocus();
        return true;
    }
    const bool startsInParenthetical = f.TextSelected && getPreviousElement() == Parenthetical;
    if (cur != Parenthetical && element != Parenthetical && !startsInParenthetical)
        return false;
    const auto [startBreak, endBreak] = caretParagraphBreaks();
    const QString para = trimControls(f.mText.mid(startBreak - 1, endBreak - startBreak));
    const bool opens = para.startsWith(QLatin1Char('('));
    const bool closes = para.endsWith(QLatin1Char(')'));
    if (cur == Parenthetical && element == Parenthetical && opens && closes) {
        f.setFocus();
        return true;
    }
    if (cur == Parenthetical && element == Parenthetical && (opens || closes)) {
        addParenthetical(startBreak, endBreak);
        return true;
    }
    if ((cur == Parenthetical || startsInParenthetical) && (opens || closes)) {
        removeParenthetical(element, startBreak, endBreak);
        return true;
    }
    if (element == Parenthetical) {
        addParenthetical(startBreak, endBreak);
        return true;
    }
    return false;
}

// The element's paragraph format on every break from first through last, as one undo entry.
void FieldElements::writeElementFormats(int element, int first, int last)
{
    CanvasField& f = mField;
    std::shared_ptr<FormatAction> action;
    if (f.Undoable) {
        f.undo().EndCurrentAction();
        action = std::make_shared<FormatAction>(&mField, f.SelStart, f.SelLength);
        action->menuText = QStringLiteral("Element Change");
    }
    if (caretInEmptyFirstStep())
        f.keepEmptyFirstStepsLine();
    // The dictionary does not change within the call: the format is read once for every break.
    const charProps format = elementFormat(element);
    for (int j = first; j <= last; ++j) {
        if (!writesElementAt(j, last))
            continue;
        if (f.FullContentMode)
            f.saveParagraphChanges(j);
        if (action)
            action->oldStyle.append(f.undo().formatCopy(j));
        RecordEdits(f).changeParagraphRecord(
            j, [&format](charProps& record) { copyParagraphFormat(record, format); });
        if (action)
            action->newStyle.append(f.undo().formatCopy(j));
    }
    if (action) {
        action->firstBreak = first;
        if (UndoStack* stack = f.undo().undoStack())
            stack->Record(action, QString());
    }
}

void FieldElements::showElementChange(int element)
{
    CanvasField& f = mField;
    // A selection's paragraphs all change width, so the wrap runs at least to its end.
    f.wrapText(QString(), false, f.TextSelected ? f.SelStart + f.SelLength - 1 : 0);
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    if (f.TextSelected) {
        f.startline = f.currentline;
        f.endline = f.getLine(f.SelStart + f.SelLength - 1);
    }
    if (f.sceneNumberLeft || f.sceneNumberRight)
        f.editPass().updateSceneNumbers = true;
    const bool scrolled = f.viewport().scrollBeforePicture();
    if (CanvasFieldGlobals::ACGuessCharacter && element == Character &&
        trimControls(f.caret().caretLineText()).isEmpty() && !CanvasFieldGlobals::ACElements)
        f.completion().setCharacterAC();
    else
        CanvasFieldGlobals::ACOff();
    f.renderer().renderText(true);
    f.caret().setCaret();
    if (scrolled)
        f.viewport().keepACAtCaret();
    Q_EMIT f.FieldModified();
    f.SetPic();
}

// An empty field: the first character typed starts a paragraph of the element.
void FieldElements::setEmptyFieldElement(int element, int alignment)
{
    CanvasField& f = mField;
    const int held = f.propsBound() >= 1 ? f.paragraphFormatAt(1).alignment : 0;
    const int width = f.viewport().getWidth();
    if (held == 0 || held == 3)
        f.viewport().XPos = NumberText::toInt32(val(f.getElementLM(element)) * CanvasFieldGlobals::screenDPI *
                                                static_cast<double>(f.viewport().zoomratio));
    else if (held == 1 && f.PageView)
        f.viewport().XPos =
            (width - f.viewport().getLM(1) - f.viewport().getRM(1)) / 2 + f.viewport().getLM(1);
    else if (held == 1 && f.PrintWrap)
        f.viewport().XPos = (width - f.viewport().getLM(1) - f.viewport().getRM(1)) / 2 + f.Padding;
    else if (held == 1)
        f.viewport().XPos = width / 2;
    else if (held == 2)
        f.viewport().XPos = width - f.viewport().getRM(1);
    f.viewport().XScrollCheck();
    f.SelElement = element;
    f.SelAlignment = alignment;
    f.SelSpaceBefore = f.getSpaceBefore(element);
    f.SelLineSpacing = f.getLineSpacing(element);
    f.SelLM = f.getElementLM(element);
    f.SelRM = f.getElementRM(element);
    f.viewport().rulerLink().updateRuler(1);
    if (f.sceneNumberLeft || f.sceneNumberRight || f.FullContentMode)
        f.editPass().deferWholeRedraw();
}

void FieldElements::changeElement(const QString& key)
{
    CanvasField& f = mField;
    withTrail("CanvasField.changeElement", [&] {
        if (f.mText.isEmpty() || f.ReadOnly || !f.Multiline) {
            if (f.mText.isEmpty() && !f.TextSelected)
                offerElementChooser();
            return;
        }
        f.viewport().scrollCheck(0);
        const QString lineText = f.caret().caretLineText();
        if (!f.TextSelected && isEmptyLine(lineText)) {
            if (f.showACWindow)
                offerElementChooser();
            return;
        }
        const int cur = getCurrentElement();
        if (cur == Parenthetical && parentheticalKeyHandled(lineText))
            return;

        const bool isReturn = key == returnText;
        const bool atLineStart = f.charPos == 1;
        const bool inside =
            f.SelStart >= 1 && f.SelStart <= f.propsBound() && !f.characterFields(f.SelStart).isLineBreak;
        QString undoText = QStringLiteral("Element Change");
        const int newElement = elementAfterKey(key, cur, atLineStart, inside, undoText);

        // Where the break goes: at the caret for a split, else after the end of the caret's paragraph.
        const bool moveToEnd =
            f.TextSelected || ((inside || (f.SelStart == 1 && !isReturn)) && (!atLineStart || !isReturn) &&
                               (!isReturn || !splitsOnReturn(cur)));
        if (moveToEnd)
            moveCaretToParagraphEnd(isReturn);

        const bool parentheses = newElement == Parenthetical && f.charPos > 1;
        insertElementBreak(newElement, undoText, parentheses);
        showNewElement(newElement, parentheses);
    });
}

// A key in a Parenthetical that its brackets answer: true when nothing else is to happen.
bool FieldElements::parentheticalKeyHandled(const QString& lineText)
{
    CanvasField& f = mField;
    const auto [startBreak, endBreak] = caretParagraphBreaks();
    const QString p = trimControls(f.mText.mid(startBreak - 1, endBreak - startBreak));
    if (f.TextSelected && p == QLatin1String("()")) {
        removeParenthetical(Dialogue, startBreak, endBreak);
        return true;
    }
    if (f.TextSelected && (p.startsWith(QLatin1Char('(')) || p.endsWith(QLatin1Char(')')))) {
        if (f.startline == f.endline && endBreak - startBreak == 2) {
            addParenthetical(startBreak, endBreak);
            return true;
        }
        if (p.endsWith(QLatin1String("()")))
            return true;
    }
    if (!f.TextSelected && isEmptyPair(lineText)) {
        if (f.showACWindow)
            offerElementChooser();
        return true;
    }
    return false;
}

// The element the key gives the new paragraph; a Return that splits the paragraph is typing.
int FieldElements::elementAfterKey(const QString& key, int cur, bool atLineStart, bool inside,
                                   QString& undoText) const
{
    int element = 0;
    if (key == returnText) {
        if (!mField.TextSelected && (atLineStart || (inside && splitsOnReturn(cur)))) {
            element = cur;
            undoText = QStringLiteral("Typing");
        } else if (isElement(cur)) {
            element = mField.elementDict.Value(keyName(cur) + QLatin1String("Return")).toInt();
        }
    } else if (key == tabText) {
        element = tabAfter(cur);
    } else {
        element = key.toInt();
    }
    return isElement(cur) ? element : General;
}

void FieldElements::moveCaretToParagraphEnd(bool isReturn)
{
    CanvasField& f = mField;
    int start = f.SelStart;
    if (f.TextSelected)
        start = f.SelStart + f.SelLength - 1 == 1 && f.SelLength == 1 ? 2 : f.SelStart + f.SelLength - 1;
    else if (!isReturn && f.SelStart == 1)
        start = 2;
    f.SelStart = f.textLength() + 1;
    for (int k = std::max(start, 1); k <= std::min(f.textLength(), f.propsBound()); ++k) {
        if (f.charAt(k) == paragraphBreak) {
            f.SelStart = k;
            break;
        }
    }
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    if (f.TextSelected)
        f.DeselectText();
}

// The new paragraph's break (with "()" for a Parenthetical inside a line) at the caret, recorded and
// laid out in its own element's format.
void FieldElements::insertElementBreak(int newElement, const QString& undoText, bool parentheses)
{
    CanvasField& f = mField;
    const QString inserted =
        returnText + (parentheses ? UtilityModule::convertText(QStringLiteral("()")) : QString());
    std::shared_ptr<ElementAction> action;
    if (f.Undoable) {
        f.undo().EndCurrentAction();
        action = std::make_shared<ElementAction>(&mField, f.SelStart, QString(), inserted);
        action->menuText = undoText;
    }
    f.editing().addTextUnlaid(inserted);
    const int bp = f.SelStart - static_cast<int>(inserted.size());
    if (action && parentheses)
        action->newPos = f.SelStart - 1;
    if (bp >= 1 && bp <= f.propsBound())
        giveElementFormat(RecordEdits(mField).paragraphRecord(bp), newElement);
    if (action) {
        for (int k = 0; k < inserted.size(); ++k)
            action->newStyle.append(f.undo().formatCopy(bp + k));
        if (UndoStack* stack = f.undo().undoStack())
            stack->Record(action, QString());
    }
    layOutNewParagraph(bp);
}

// With smart breaks the pass starts where a typed key's does, from the page fifty lines up from the line
// the break was typed on (the break itself holds no line yet): a new paragraph's element can move the smart
// breaks above it (a heading keeps with what follows). Plain breaks move only from the line above it on.
// The scroll check is left the new page count, as it was left wherever the element kept the format the
// paragraph was typed in. Nothing before the break changed, so the lines above it hold as laid out.
void FieldElements::layOutNewParagraph(int breakAt)
{
    CanvasField& f = mField;
    if (f.ScriptFormat && f.SmartBreaks) {
        f.currentline = f.getLine(breakAt - 1);
        const FlagGuard typedAt(f.typedFrom, breakAt);
        f.wrapText(QString(), false, 0);
    } else {
        f.wrapAfterLine(f.getLine(breakAt - 1));
    }
    f.lastPageCount = f.Pages;
}

void FieldElements::showNewElement(int newElement, bool parentheses)
{
    CanvasField& f = mField;
    if (parentheses)
        --f.SelStart;
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    if (f.ScriptFormat && (f.sceneNumberLeft || f.sceneNumberRight))
        f.editPass().updateSceneNumbers = true;
    const bool scrolled = f.viewport().scrollBeforePicture();
    if (CanvasFieldGlobals::ACGuessCharacter && newElement == Character)
        f.completion().setCharacterAC();
    else
        CanvasFieldGlobals::ACOff();
    f.renderer().renderEditForWholeRedraw();
    if (App::instance().prefs().GetBoolean(QStringLiteral("ResetElementStyle")))
        f.formatting().resetStyle = true;
    if (f.FullContentMode && f.isStepEnd(f.SelStart))
        Methods::noSceneChange = true;
    f.ForcesetStyle = true;
    f.caret().setCaret();
    if (scrolled)
        f.viewport().keepACAtCaret();
    f.SetPic();
    f.completion().addAC();
}

void FieldElements::offerElementChooser()
{
    CanvasField& f = mField;
    if (!f.ScriptFormat)
        return;
    if (CanvasFieldGlobals::ACOpen) {
        chooseElement(CanvasFieldGlobals::ACSelectedRow());
        return;
    }
    CanvasFieldGlobals::ACField = &mField;
    CanvasFieldGlobals::ACElements = true;
    CanvasFieldGlobals::ACActive = true;
    CanvasFieldGlobals::ACList.clear();
    for (int code = 0; code < elementCount; ++code)
        CanvasFieldGlobals::ACList.append(QLatin1Char('[') + letter(code) + QLatin1String("] ") +
                                          displayName(code));
    CanvasFieldGlobals::ACLength = 1;
    CanvasFieldGlobals::ACText.clear();
    CanvasFieldGlobals::showACWin(f.editing().getXOffset(f.SelStart) - f.viewport().XPageOffset + 3,
                                  f.y() + f.viewport().YPos + 35, 0, false);
    if (f.SelElement >= 0 && f.SelElement < CanvasFieldGlobals::ACList.size() &&
        CanvasFieldGlobals::AutoCompleteWin)
        CanvasFieldGlobals::AutoCompleteWin->list->setCurrentRow(f.SelElement);
    f.setFocus();
}

void FieldElements::chooseElement(int row)
{
    withTrail("CanvasField.chooseElement", [&] {
        if (row >= 0 && (row != mField.SelElement || (row == Parenthetical && mField.mText.isEmpty()))) {
            setElement(row);
            Q_EMIT mField.SelChange();
        }
        CanvasFieldGlobals::ACOff();
    });
}

void FieldElements::tabElement()
{
    CanvasField& f = mField;
    withTrail("CanvasField.TabElement", [&] {
        const int cur = getCurrentElement();
        if (caretParagraphEmpty()) {
            setElement(tabOnEmpty(cur));
            f.formatting().updateStyle();
            f.editPass().deferWholeRedraw();
        } else if (cur == Parenthetical) {
            f.viewport().scrollCheck(0);
            if (!f.TextSelected && isEmptyPair(f.caret().caretLineText()))
                setElement(Dialogue);
            else
                changeElement(tabText);
        } else if (cur == Character && CanvasFieldGlobals::ACExtension && !f.TextSelected) {
            f.completion().setExtensionAC();
        } else if (cur == SceneHeading && CanvasFieldGlobals::ACSlug && !f.TextSelected) {
            f.completion().setTimeAC();
        } else {
            changeElement(tabText);
        }
    });
}

QString FieldElements::getCharacterName(int fromPos, charProps& speakerFormat, int nameEnd) const
{
    const CanvasField& f = mField;
    return withTrail("CanvasField.getCharacterName", [&] {
        // A break stands for the paragraph after it, record 1 for the first paragraph as well: the table
        // finds the paragraph that starts after b.
        int b = f.getLastBreak(fromPos);
        for (;;) {
            const int element = b <= f.propsBound() ? f.paragraphElementAt(b + 1) : -1;
            if (element == Character)
                break;
            if ((element != Parenthetical && element != Dialogue) || b == 1)
                return QString();
            fromPos = b - 1;
            b = f.getLastBreak(fromPos);
        }
        const int k = b == 1 && f.charAt(1) != paragraphBreak ? 0 : b;
        const int end = nameEnd > 0 ? nameEnd : fromPos;
        const QString name = f.mText.mid(k, std::max(end - k, 0));
        if (!name.isEmpty()) {
            const CharFormats::Entry& head = f.paragraphFormatAt(b + 1);
            speakerFormat.setAlignment(head.alignment);
            speakerFormat.setSpacebefore(head.spacebefore);
            speakerFormat.setLinespacing(head.linespacing);
            speakerFormat.setLM(head.LM);
            speakerFormat.setRM(head.RM);
        }
        return name;
    });
}
