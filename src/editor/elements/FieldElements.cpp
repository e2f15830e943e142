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
#include "editor/FieldWindowHost.h"
#include "platform/FailureTrail.h"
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

void postSceneListUpdate()
{
    FieldWindowHost::current().postDeferredAction(QStringLiteral("updateSceneList"));
}

} // namespace

int CanvasField::getCurrentElement() const
{
    return withTrail("CanvasField.getCurrentElement", [&] {
        int from = TextSelected ? SelStart + SelLength - 1 : SelStart - 1;
        if (TextSelected && from > 1)
            --from; // a break at the last selected position ends that paragraph; it does not open the next
        if (propsBound() < 1)
            return 0;
        // Asked inside a key's walk scope, the break is the one the key's lay-out walked back to.
        const int at = getLastBreak(std::max(from, 1));
        return props[at].isLineBreak ? props[at].element() : 0;
    });
}

int CanvasField::getPreviousElement() const
{
    return withTrail("CanvasField.getPreviousElement", [&] {
        if (SelStart <= 1)
            return propsBound() >= 1 ? props[1].element() : 0;
        for (int k = std::min(SelStart - 1, propsBound()); k >= 1; --k)
            if (props[k].isLineBreak)
                return props[k].element();
        return 0;
    });
}

void CanvasField::giveElementFormat(charProps& record, int element) const
{
    copyParagraphFormat(record, elementFormat(element));
}

charProps CanvasField::elementFormat(int element) const
{
    charProps format;
    format.setElement(element);
    format.setAlignment(getAlignment(element));
    format.setSpacebefore(getSpaceBefore(element));
    format.setLinespacing(static_cast<float>(getLineSpacing(element)));
    format.setLM(noIndent);
    format.setRM(noIndent);
    return format;
}

void CanvasField::copyParagraphFormat(charProps& record, const charProps& format)
{
    record.setElement(format.element());
    record.setAlignment(format.alignment());
    record.setSpacebefore(format.spacebefore());
    record.setLinespacing(format.linespacing());
    record.setLM(format.LM());
    record.setRM(format.RM());
}

// A break (or the text's edge) on both sides of the caret, or of a selection's start.
bool CanvasField::caretParagraphEmpty() const
{
    const bool before = SelStart <= 1 || charAt(SelStart - 1) == paragraphBreak;
    const bool after = SelStart > textLength() || charAt(SelStart) == paragraphBreak;
    return before && after;
}

void CanvasField::updateStyle()
{
    withTrail("CanvasField.updateStyle", [&] {
        ForcesetStyle = true;
        setStyle();
        SetPic();
    });
}

void CanvasField::setElement(int element)
{
    withTrail("CanvasField.setElement", [&] {
        element = std::max(element, 0);
        const int alignment = getAlignment(element);
        if (ReadOnly || !Multiline || !ScriptFormat) {
            mCompletion.closeIdleAutoComplete();
            setFocus();
            return;
        }
        if (mText.isEmpty() && element == Parenthetical) {
            addParenthetical(1, 1);
            return;
        }
        const int first = elementBreakBefore();
        const int last = TextSelected ? SelStart + SelLength - 1 : first;
        if (!mText.isEmpty() && elementChangeHandled(element, first, last))
            return;
        writeElementFormats(element, first, last);
        if (!mText.isEmpty())
            showElementChange(element);
        else
            setEmptyFieldElement(element, alignment);
        mCompletion.closeIdleAutoComplete();
        setFocus();
    });
}

// The break before the caret or the selection's start; 0 when there is none.
int CanvasField::elementBreakBefore() const
{
    for (int k = std::min(SelStart == 1 ? 1 : SelStart - 1, propsBound()); k >= 1; --k)
        if (props[k].isLineBreak)
            return k;
    return 0;
}

// Whether setElement writes the element into the break record at j, the selection's last one aside.
bool CanvasField::writesElementAt(int j, int last) const
{
    return props[j].isLineBreak && (!TextSelected || j < last);
}

// True when the element is there already or the change is a Parenthetical's brackets, which
// addParenthetical and removeParenthetical make.
bool CanvasField::elementChangeHandled(int element, int first, int last)
{
    const int cur = getCurrentElement();
    if (element != Parenthetical) {
        // A selection changes nothing only when every paragraph it touches has the element already.
        bool unchanged = cur == element;
        for (int j = std::max(first, 1); TextSelected && unchanged && j <= last; ++j)
            unchanged = !writesElementAt(j, last) || props[j].element() == element;
        if (unchanged) {
            setFocus();
            return true;
        }
    }
    const bool startsInParenthetical = TextSelected && getPreviousElement() == Parenthetical;
    if (cur != Parenthetical && element != Parenthetical && !startsInParenthetical)
        return false;
    const int startBreak = SelStart == 1 ? 1 : getLastBreak(SelStart - 1);
    const int endBreak = getNextBreak(startBreak);
    const QString para = trimControls(mText.mid(startBreak - 1, endBreak - startBreak));
    const bool opens = para.startsWith(QLatin1Char('('));
    const bool closes = para.endsWith(QLatin1Char(')'));
    if (cur == Parenthetical && element == Parenthetical && opens && closes) {
        setFocus();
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
void CanvasField::writeElementFormats(int element, int first, int last)
{
    std::shared_ptr<FormatAction> action;
    if (Undoable) {
        mUndo.EndCurrentAction();
        action = std::make_shared<FormatAction>(this, SelStart, SelLength);
        action->menuText = QStringLiteral("Element Change");
    }
    // The dictionary does not change within the call: the format is read once for every break.
    const charProps format = elementFormat(element);
    int markedStep = 0;
    for (int j = std::max(first, 1); j <= last; ++j) {
        if (!writesElementAt(j, last))
            continue;
        if (FullContentMode && props[j].stepNumber != markedStep) {
            markedStep = props[j].stepNumber;
            saveStepChanges(j);
        }
        if (action)
            action->oldStyle.append(mUndo.formatCopy(j));
        copyParagraphFormat(props[j], format);
        if (action)
            action->newStyle.append(mUndo.formatCopy(j));
    }
    if (action) {
        action->firstBreak = first;
        if (UndoStack* stack = mUndo.undoStack())
            stack->Record(action, QString());
    }
}

void CanvasField::showElementChange(int element)
{
    // A selection's paragraphs all change width, so the wrap runs at least to its end.
    wrapText(QString(), false, TextSelected ? SelStart + SelLength - 1 : 0);
    currentline = getLine(SelStart);
    setCharPos();
    if (TextSelected) {
        startline = currentline;
        endline = getLine(SelStart + SelLength - 1);
    }
    if (sceneNumberLeft || sceneNumberRight)
        updateSceneNumbers = true;
    const bool scrolled = mViewport.scrollBeforePicture();
    if (CanvasFieldGlobals::ACGuessCharacter && element == Character &&
        trimControls(caret().caretLineText()).isEmpty() && !CanvasFieldGlobals::ACElements)
        mCompletion.setCharacterAC();
    else
        CanvasFieldGlobals::ACOff();
    renderText(true);
    setCaret();
    if (scrolled)
        keepACAtCaret();
    Q_EMIT FieldModified();
    SetPic();
    if (FullContentMode)
        postSceneListUpdate();
}

// An empty field: the first character typed starts a paragraph of the element.
void CanvasField::setEmptyFieldElement(int element, int alignment)
{
    const int held = propsBound() >= 1 ? props[1].alignment() : 0;
    const int width = mViewport.getWidth();
    if (held == 0 || held == 3)
        mViewport.XPos = NumberText::toInt32(val(getElementLM(element)) * CanvasFieldGlobals::screenDPI *
                                             static_cast<double>(mViewport.zoomratio));
    else if (held == 1 && PageView)
        mViewport.XPos = (width - getLM(1) - getRM(1)) / 2 + getLM(1);
    else if (held == 1 && PrintWrap)
        mViewport.XPos = (width - getLM(1) - getRM(1)) / 2 + Padding;
    else if (held == 1)
        mViewport.XPos = width / 2;
    else if (held == 2)
        mViewport.XPos = width - getRM(1);
    mViewport.XScrollCheck();
    SelElement = element;
    SelAlignment = alignment;
    SelSpaceBefore = getSpaceBefore(element);
    SelLineSpacing = getLineSpacing(element);
    SelLM = getElementLM(element);
    SelRM = getElementRM(element);
    mRulerLink.updateRuler(1);
    if (sceneNumberLeft || sceneNumberRight || FullContentMode)
        updateTyping = true;
}

void CanvasField::changeElement(const QString& key)
{
    withTrail("CanvasField.changeElement", [&] {
        if (mText.isEmpty() || ReadOnly || !Multiline) {
            if (mText.isEmpty() && !TextSelected)
                offerElementChooser();
            return;
        }
        scrollCheck(0);
        const QString lineText = caret().caretLineText();
        if (!TextSelected && isEmptyLine(lineText)) {
            if (showACWindow)
                offerElementChooser();
            return;
        }
        const int cur = getCurrentElement();
        if (cur == Parenthetical && parentheticalKeyHandled(lineText))
            return;

        const bool isReturn = key == returnText;
        const bool atLineStart = charPos == 1;
        const bool inside = SelStart >= 1 && SelStart <= propsBound() && !props[SelStart].isLineBreak;
        QString undoText = QStringLiteral("Element Change");
        const int newElement = elementAfterKey(key, cur, atLineStart, inside, undoText);

        // Where the break goes: at the caret for a split, else after the end of the caret's paragraph.
        const bool moveToEnd =
            TextSelected || ((inside || (SelStart == 1 && !isReturn)) && (!atLineStart || !isReturn) &&
                             (!isReturn || !splitsOnReturn(cur)));
        if (moveToEnd)
            moveCaretToParagraphEnd(isReturn);

        const bool parentheses = newElement == Parenthetical && charPos > 1;
        insertElementBreak(newElement, undoText, parentheses);
        showNewElement(newElement, parentheses);
    });
}

// A key in a Parenthetical that its brackets answer: true when nothing else is to happen.
bool CanvasField::parentheticalKeyHandled(const QString& lineText)
{
    const int startBreak = SelStart == 1 ? getLastBreak(SelStart) : getLastBreak(SelStart - 1);
    const int endBreak = getNextBreak(startBreak);
    const QString p = trimControls(mText.mid(startBreak - 1, endBreak - startBreak));
    if (TextSelected && p == QLatin1String("()")) {
        removeParenthetical(Dialogue, startBreak, endBreak);
        return true;
    }
    if (TextSelected && (p.startsWith(QLatin1Char('(')) || p.endsWith(QLatin1Char(')')))) {
        if (startline == endline && endBreak - startBreak == 2) {
            addParenthetical(startBreak, endBreak);
            return true;
        }
        if (p.endsWith(QLatin1String("()")))
            return true;
    }
    if (!TextSelected && isEmptyPair(lineText)) {
        if (showACWindow)
            offerElementChooser();
        return true;
    }
    return false;
}

// The element the key gives the new paragraph; a Return that splits the paragraph is typing.
int CanvasField::elementAfterKey(const QString& key, int cur, bool atLineStart, bool inside,
                                 QString& undoText) const
{
    int element = 0;
    if (key == returnText) {
        if (!TextSelected && (atLineStart || (inside && splitsOnReturn(cur)))) {
            element = cur;
            undoText = QStringLiteral("Typing");
        } else if (isElement(cur)) {
            element = elementDict.Value(keyName(cur) + QLatin1String("Return")).toInt();
        }
    } else if (key == tabText) {
        element = tabAfter(cur);
    } else {
        element = key.toInt();
    }
    return isElement(cur) ? element : General;
}

void CanvasField::moveCaretToParagraphEnd(bool isReturn)
{
    int start = SelStart;
    if (TextSelected)
        start = SelStart + SelLength - 1 == 1 && SelLength == 1 ? 2 : SelStart + SelLength - 1;
    else if (!isReturn && SelStart == 1)
        start = 2;
    SelStart = textLength() + 1;
    for (int k = std::max(start, 1); k <= std::min(textLength(), propsBound()); ++k) {
        if (charAt(k) == paragraphBreak) {
            SelStart = k;
            break;
        }
    }
    currentline = getLine(SelStart);
    setCharPos();
    if (TextSelected)
        DeselectText();
}

// The new paragraph's break (with "()" for a Parenthetical inside a line) at the caret, recorded and
// laid out.
void CanvasField::insertElementBreak(int newElement, const QString& undoText, bool parentheses)
{
    const QString inserted =
        returnText + (parentheses ? UtilityModule::convertText(QStringLiteral("()")) : QString());
    std::shared_ptr<ElementAction> action;
    if (Undoable) {
        mUndo.EndCurrentAction();
        action = std::make_shared<ElementAction>(this, SelStart, QString(), inserted);
        action->menuText = undoText;
    }
    // Forced smart breaks outlive the layout that placed them, so with smart breaks the new paragraph is
    // laid out in the element it was typed in before its own, as pages have always been made. Plain
    // breaks come out the same from one layout in its own element, from the page of the line above
    // it; the scroll check is left the new page count, as the first of the two layouts left it.
    const bool laidOutTwice = ScriptFormat && SmartBreaks;
    if (laidOutTwice) {
        noRenderAction = true;
        addText(inserted);
    } else {
        mEditing.addTextUnlaid(inserted);
    }
    const int bp = SelStart - static_cast<int>(inserted.size());
    if (action && parentheses)
        action->newPos = SelStart - 1;
    if (bp >= 1 && bp <= propsBound())
        giveElementFormat(props[bp], newElement);
    if (action) {
        for (int k = 0; k < inserted.size(); ++k)
            action->newStyle.append(mUndo.formatCopy(bp + k));
        if (UndoStack* stack = mUndo.undoStack())
            stack->Record(action, QString());
    }

    if (laidOutTwice) {
        currentline = getLine(bp);
        wrapText(QString(), false, 0);
    } else {
        wrapAfterLine(getLine(bp - 1));
        lastPageCount = Pages;
    }
}

void CanvasField::showNewElement(int newElement, bool parentheses)
{
    if (parentheses)
        --SelStart;
    currentline = getLine(SelStart);
    setCharPos();
    if (ScriptFormat && (sceneNumberLeft || sceneNumberRight))
        updateSceneNumbers = true;
    const bool scrolled = mViewport.scrollBeforePicture();
    if (CanvasFieldGlobals::ACGuessCharacter && newElement == Character)
        mCompletion.setCharacterAC();
    else
        CanvasFieldGlobals::ACOff();
    renderEditForWholeRedraw();
    if (App::instance().prefs().GetBoolean(QStringLiteral("ResetElementStyle")))
        resetStyle = true;
    if (FullContentMode && isStepEnd(SelStart))
        Methods::noSceneChange = true;
    ForcesetStyle = true;
    setCaret();
    if (scrolled)
        keepACAtCaret();
    SetPic();
    mCompletion.addAC();
    if (FullContentMode)
        postSceneListUpdate();
}

void CanvasField::offerElementChooser()
{
    if (!ScriptFormat)
        return;
    if (CanvasFieldGlobals::ACOpen) {
        chooseElement(CanvasFieldGlobals::ACSelectedRow());
        return;
    }
    CanvasFieldGlobals::ACField = this;
    CanvasFieldGlobals::ACElements = true;
    CanvasFieldGlobals::ACActive = true;
    CanvasFieldGlobals::ACList.clear();
    for (int code = 0; code < elementCount; ++code)
        CanvasFieldGlobals::ACList.append(QLatin1Char('[') + letter(code) + QLatin1String("] ") +
                                          displayName(code));
    CanvasFieldGlobals::ACLength = 1;
    CanvasFieldGlobals::ACText.clear();
    CanvasFieldGlobals::showACWin(mEditing.getXOffset(SelStart) - mViewport.XPageOffset + 3,
                                  y() + mViewport.YPos + 35, 0, false);
    if (SelElement >= 0 && SelElement < CanvasFieldGlobals::ACList.size() &&
        CanvasFieldGlobals::AutoCompleteWin)
        CanvasFieldGlobals::AutoCompleteWin->list->setCurrentRow(SelElement);
    setFocus();
}

void CanvasField::chooseElement(int row)
{
    withTrail("CanvasField.chooseElement", [&] {
        if (row >= 0 && (row != SelElement || (row == Parenthetical && mText.isEmpty()))) {
            setElement(row);
            Q_EMIT SelChange();
        }
        CanvasFieldGlobals::ACOff();
    });
}

void CanvasField::tabElement()
{
    withTrail("CanvasField.TabElement", [&] {
        const int cur = getCurrentElement();
        if (caretParagraphEmpty()) {
            setElement(tabOnEmpty(cur));
            updateStyle();
            updateTyping = true;
        } else if (cur == Parenthetical) {
            scrollCheck(0);
            if (!TextSelected && isEmptyPair(caret().caretLineText()))
                setElement(Dialogue);
            else
                changeElement(tabText);
        } else if (cur == Character && CanvasFieldGlobals::ACExtension && !TextSelected) {
            mCompletion.setExtensionAC();
        } else if (cur == SceneHeading && CanvasFieldGlobals::ACSlug && !TextSelected) {
            mCompletion.setTimeAC();
        } else {
            changeElement(tabText);
        }
    });
}

QString CanvasField::getCharacterName(int fromPos, charProps& speakerFormat, int nameEnd) const
{
    return withTrail("CanvasField.getCharacterName", [&] {
        int b = getLastBreak(fromPos);
        for (;;) {
            const int element = b <= propsBound() ? props[b].element() : -1;
            if (element == Character)
                break;
            if ((element != Parenthetical && element != Dialogue) || b == 1)
                return QString();
            fromPos = b - 1;
            b = getLastBreak(fromPos);
        }
        const int k = b == 1 && charAt(1) != paragraphBreak ? 0 : b;
        const int end = nameEnd > 0 ? nameEnd : fromPos;
        const QString name = mText.mid(k, std::max(end - k, 0));
        if (!name.isEmpty()) {
            const charProps& head = props[std::max(k, 1)];
            speakerFormat.setAlignment(head.alignment());
            speakerFormat.setSpacebefore(head.spacebefore());
            speakerFormat.setLinespacing(head.linespacing());
            speakerFormat.setLM(head.LM());
            speakerFormat.setRM(head.RM());
        }
        return name;
    });
}
