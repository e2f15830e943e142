#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/TextSplice.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <algorithm>

namespace {

const QString returnKey(paragraphBreak);

} // namespace

QString CanvasField::smartSpaced(const QString& inserted)
{
    QString s = inserted;
    const int p = SelStart;
    const int l = TextSelected ? SelLength : 0;
    const int length = textLength();
    if (mText.isEmpty()) {
        if (s.startsWith(QLatin1Char(' '))) {
            s.remove(0, 1);
            removebefore = true;
        }
        if (s.endsWith(QLatin1Char(' '))) {
            s.chop(1);
            removeafter = true;
        }
        return s;
    }
    const QChar before = charAt(p - 1);
    const QChar atCaret = charAt(p);
    const QChar afterSelection = charAt(p + l);
    const QChar following = TextSelected ? afterSelection : atCaret;
    const bool followerExists = TextSelected ? p + l <= length : p <= length;
    if (before != paragraphBreak && p > 1) {
        addbefore = !isBreak(before) && !isBreak(s.front()) && CanvasFieldGlobals::breakLeft;
        addafter =
            !isBreak(following) && followerExists && !isSplit(s.back()) && CanvasFieldGlobals::breakRight;
        if (addbefore)
            s.prepend(QLatin1Char(' '));
        if (NoSpaceAfter) {
            NoSpaceAfter = false;
            addafter = false;
        } else if (addafter) {
            s.append(QLatin1Char(' '));
        }
    } else if (p <= length && !isSplit(s.back()) && !isBreak(following) &&
               (!TextSelected || p + l <= length)) {
        if (NoSpaceAfter) {
            NoSpaceAfter = false;
        } else {
            s.append(QLatin1Char(' '));
            addafter = true;
        }
    }
    if (!addbefore && s.startsWith(QLatin1Char(' ')) && (isBreak(before) || p == 1)) {
        s.remove(0, 1);
        removebefore = true;
    }
    const bool trailingFree =
        TextSelected ? isBreak(afterSelection) || length <= p + l : isBreak(atCaret) || length < p;
    if (!addafter && s.endsWith(QLatin1Char(' ')) && trailingFree) {
        s.chop(1);
        removeafter = true;
    }
    return s;
}

void CanvasField::addText(const QString& text)
{
    withTrail("CanvasField.addText", [&] {
        const bool withinParagraph = !TextSelected && !text.contains(paragraphBreak);
        const std::optional<bool> returnAtEdge = placeText(text);
        if (!returnAtEdge)
            return;
        {
            const FlagGuard typed(typedWithinParagraph, withinParagraph);
            layOutAndShowPlacedText(*returnAtEdge);
        }
        Q_EMIT TextChange();
    });
}

// The text is in place: from here to the caret nothing adds or removes a break or a record, so the
// wrap, the scroll check, the render and the caret ask for the caret paragraph's break without each
// walking back to its start, which in a paragraph of megabytes is most of a key.
void CanvasField::layOutAndShowPlacedText(bool returnAtEdge)
{
    const BreakWalkScope walk(*this);
    wrapText(QStringLiteral("add"), returnAtEdge, 0);
    currentline = getLine(SelStart);
    setCharPos();
    if (TextSelected)
        DeselectText();
    if (noRenderAction) {
        noRenderAction = false;
        return;
    }
    scrollCheck(0);
    if (mInput.KeyPress)
        autoComplete(QString());
    renderText(true);
    setCaret();
}

void CanvasField::addTextUnlaid(const QString& text)
{
    withTrail("CanvasField.addText", [&] {
        const std::optional<bool> returnAtEdge = placeText(text);
        if (!returnAtEdge)
            return;
        // The line pictures on screen move as a laid-out Return at a paragraph's edge moves them.
        if (*returnAtEdge && firstline <= currentline && currentline <= lastline)
            checkLineCache(QStringLiteral("add"));
        if (TextSelected)
            DeselectText();
        noRenderAction = false;
        Q_EMIT TextChange();
    });
}

std::optional<bool> CanvasField::placeText(const QString& text)
{
    setCursor(Qt::BlankCursor);
    addafter = addbefore = removebefore = removeafter = false;
    QString s = text;
    if (pasting && SmartReplace && !s.trimmed().isEmpty())
        s = smartSpaced(s);
    const int p = SelStart;
    const QChar before = charAt(p - 1);
    const QChar atCaret = charAt(p);
    // Only a typed key overwrites; text put back or inserted by other operations never does.
    const bool overwrite = OverType && mInput.KeyPress && !pasting && !TextSelected && s.size() == 1 &&
                           s != returnKey && p <= textLength();
    const int removed = mText.isEmpty() ? 0 : TextSelected ? SelLength : overwrite ? 1 : 0;
    // Edited in place: copying a long script on every key would cost more than the rest of the key.
    const int at = std::clamp(p - 1, 0, textLength());
    const FlagGuard overtypeGuard(OverType, overwrite);
    if (DragInsert) {
        mText.replace(at, removed, s);
        buildCharProps(s, QStringLiteral("add"));
        return std::nullopt;
    }
    // A typed key past the limit, or one that no longer fits a single-line page-view field, is refused.
    if (mInput.KeyPress && Limit > 0 &&
        (getStepTextLength(QString(mText).replace(at, removed, s), s, removed) > Limit ||
         (PageView && !Multiline && !checkWidth(currentline, s)))) {
        mUndo.dropRefusedKey();
        return std::nullopt;
    }
    const bool edge = !TextSelected && s == returnKey && Multiline &&
                      ((charPos == 1 && before == paragraphBreak) || charPos > lenOnCurrentline ||
                       (charPos == lenOnCurrentline && atCaret == paragraphBreak));
    mText.replace(at, removed, s);
    SelStart += static_cast<int>(s.size());
    buildCharProps(s, QStringLiteral("add"));
    underlineAddedSpaces(s);
    return edge;
}

void CanvasField::underlineAddedSpaces(const QString& inserted)
{
    const auto& clip = CanvasFieldGlobals::clipProps;
    if (clip.isEmpty())
        return;
    const auto continueUnderline = [&](int position, const charProps& source) {
        if (position < 1 || position > propsBound() || !source.underline)
            return;
        props[position].underline = true;
        props[position].bold = source.bold;
        props[position].hasStyle = true;
    };
    if (addafter)
        continueUnderline(SelStart - 1, clip.last());
    if (addbefore)
        continueUnderline(SelStart - static_cast<int>(inserted.size()), clip.first());
}

void CanvasField::finishRemoval(bool hadSelection, const QString& autoCompleteWord)
{
    currentline = getLine(SelStart);
    setCharPos();
    if (hadSelection)
        DeselectText();
    scrollCheck(0);
    if (mInput.KeyPress) {
        autoComplete(autoCompleteWord);
        showACCharacters();
    }
    renderText(true);
    setCaret();
    Q_EMIT TextChange();
}

void CanvasField::Backspace()
{
    withTrail("CanvasField.Backspace", [&] {
        const bool hadSelection = TextSelected;
        if (mText.isEmpty() || (!hadSelection && SelStart <= 1) || (hadSelection && SelStart < 1))
            return;
        const QChar removedCharacter = charAt(SelStart - 1);
        const QChar beforeThat = charAt(SelStart - 2);
        const QChar after = charAt(SelStart);
        scrollCheck(0);
        if (hadSelection) {
            TextSplice::remove(mText, SelStart - 1, SelLength);
        } else {
            if (FullContentMode && isStepEnd(SelStart - 1)) {
                mUndo.EndCurrentAction();
                mInput.Left();
                return;
            }
            TextSplice::remove(mText, SelStart - 2, 1);
            --SelStart;
        }
        buildCharProps(QString(), QStringLiteral("delete"));
        mUndo.noteHandedOnFormat();
        const bool emptyParagraph = !hadSelection && charPos == 1 && removedCharacter == paragraphBreak &&
                                    (beforeThat == paragraphBreak || after == paragraphBreak);
        if (emptyParagraph && Multiline)
            wrapText(QStringLiteral("backspace"), true, 0);
        else
            wrapText(QStringLiteral("delete"), false, 0);
        finishRemoval(hadSelection, QStringLiteral("backspace"));
    });
}

bool CanvasField::smartRemoval()
{
    const int next = SelStart + SelLength;
    const QChar before = charAt(SelStart - 1);
    const QChar after = charAt(next);
    const bool reachesEnd = next > textLength();
    if (before == QLatin1Char(' ') && (isSplit(after) || reachesEnd)) {
        space = mUndo.formatCopy(SelStart - 1);
        RemoveDirection = QStringLiteral("before");
        DragRemoveBefore = DragRemoveBefore || DragInsert;
        --SelStart;
        ++SelLength;
    } else if ((SelStart == 1 || before == paragraphBreak) && after == QLatin1Char(' ')) {
        space = mUndo.formatCopy(next);
        RemoveDirection = QStringLiteral("after");
        DragRemoveAfter = DragRemoveAfter || DragInsert;
        ++SelLength;
    } else {
        const QString selected = mText.mid(SelStart - 1, SelLength);
        AddSpace = !selected.trimmed().isEmpty() &&
                   (selected.startsWith(QLatin1Char(' ')) || selected.endsWith(QLatin1Char(' '))) &&
                   SelStart > 1 && !isBreak(before) && next < textLength() && !isBreak(after);
    }
    SelText = mText.mid(SelStart - 1, SelLength);
    mText.remove(SelStart - 1, SelLength);
    return space.has_value();
}

void CanvasField::Delete()
{
    withTrail("CanvasField.Delete", [&] {
        space.reset();
        if (mText.isEmpty() || SelStart > textLength())
            return;
        const bool hadSelection = TextSelected;
        const QChar removedCharacter = charAt(SelStart);
        const QChar following = charAt(SelStart + 1);
        if (hadSelection) {
            if (Cutting && SmartReplace)
                smartRemoval();
            else
                TextSplice::remove(mText, SelStart - 1, SelLength);
        } else {
            if (FullContentMode && isStepEnd(SelStart)) {
                mUndo.EndCurrentAction();
                mInput.Right();
                return;
            }
            TextSplice::remove(mText, SelStart - 1, 1);
        }
        buildCharProps(QString(), QStringLiteral("delete"));
        mUndo.noteHandedOnFormat();
        if (DragInsert || AddSpace)
            return;
        const bool emptyParagraph =
            !hadSelection && removedCharacter == paragraphBreak &&
            ((charPos == 1 && textLength() > 1) || (charPos > 1 && following == paragraphBreak));
        wrapText(QStringLiteral("delete"), emptyParagraph && Multiline, 0);
        finishRemoval(hadSelection, QStringLiteral("delete"));
    });
}

bool CanvasField::ValidInput(const QString& key) const
{
    return withTrail("CanvasField.ValidInput", [&] {
        if (key.isEmpty())
            return false;
        if (key.size() == 1 && key.at(0).unicode() == 13)
            return Multiline;
        // Any script's letters, marks, digits, punctuation, symbols and spaces, a surrogate pair taken
        // whole; control and format characters and a lone half of a pair are refused.
        for (qsizetype i = 0; i < key.size(); ++i) {
            char32_t code = key.at(i).unicode();
            if (key.at(i).isHighSurrogate() && i + 1 < key.size() && key.at(i + 1).isLowSurrogate()) {
                code = QChar::surrogateToUcs4(key.at(i), key.at(i + 1));
                ++i;
            }
            switch (QChar::category(code)) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Other_Surrogate:
            case QChar::Other_PrivateUse:
            case QChar::Other_NotAssigned:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                return false;
            default:
                break;
            }
        }
        return true;
    });
}

QString CanvasField::autoCapitalize(const QString& key)
{
    return withTrail("CanvasField.autoCapitalize", [&] {
        const bool titleField = objectName().compare(QLatin1String("TitleField"), Qt::CaseInsensitive) == 0 ||
                                objectName().compare(QLatin1String("STTitleFIeld"), Qt::CaseInsensitive) == 0;
        if (!Multiline && !titleField)
            return key;
        const int s = SelStart;
        const bool beforeInText = s - 1 >= 1 && s - 1 <= textLength();
        static const QStringList sentenceEnds = {QStringLiteral("."), QStringLiteral("!"),
                                                 QStringLiteral("?"), QString(QChar(13)), QString(QChar(3))};
        if (sentenceEnds.contains(key)) {
            const bool ellipsis =
                key == QLatin1String(".") && beforeInText && charAt(s - 1) == QLatin1Char('.');
            autoCapitalizePos = ellipsis ? 0 : s;
            return key;
        }
        if (s == autoCapitalizePos + 1 && key == QLatin1String(" ")) {
            autoCapitalizePos = s;
            return key;
        }
        if (s == autoCapitalizePos + 1 && beforeInText && charAt(s - 1) == QLatin1Char(' ')) {
            autoCapitalizePos = 0;
            return key.toUpper();
        }
        const bool paragraphStart = s == 1 || (s - 1 > 1 && s - 1 <= textLength() && s - 1 <= propsBound() &&
                                               props[s - 1].isLineBreak);
        QString result = key;
        if (paragraphStart) {
            if (autoCapitalizePos >= 0 || (autoCapitalizePos == -1 && key.toLower() != autoCapitalizeChar)) {
                const bool afterShot =
                    ScriptFormat && s - 2 >= 1 &&
                    App::instance().prefs().GetBoolean(QStringLiteral("autoCapitalizeException")) &&
                    props[getLastBreak(s - 2)].element() == 7;
                if (!afterShot)
                    result = key.toUpper();
            }
            autoCapitalizePos = 0;
        } else if (key == QString(QChar(8)) && s - 1 >= 1) {
            autoCapitalizePos = -1;
            autoCapitalizeChar = QString(charAt(s - 1)).toLower();
        } else {
            autoCapitalizePos = 0;
        }
        return result;
    });
}
