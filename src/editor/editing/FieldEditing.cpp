/*
 * Carries out the edits that change a field's text: inserting, Backspace, Delete, and the checks
 * and capitals applied to a typed key. Each edit splices mText first, then has buildCharProps
 * bring the character records into line, and only then wraps, finds the caret's line and column,
 * and renders. Positions count from 1 while the string counts from 0, hence the many "- 1"
 * offsets. The smart-space flags set during an insertion or a cut stay in members after the call,
 * describing which spaces were added or taken.
 */
#include "editor/editing/FieldEditing.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/RecordEdits.h"
#include "editor/TextSplice.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <algorithm>
#include <optional>

namespace {

const QString returnKey(paragraphBreak);

} // namespace

FieldEditing::FieldEditing(CanvasField& field) : mField(field) {}

// Expects text with at least one character that is not a space, as placeText ensures; front() and
// back() rely on it. The four flags must be cleared beforehand, because this method only sets
// those that apply.
QString FieldEditing::smartSpaced(const QString& inserted)
{
    QString s = inserted;
    const int p = mField.SelStart;
    const int l = mField.TextSelected ? mField.SelLength : 0;
    const int length = mField.textLength();
    // With no neighbours there is nothing to part the text from, so one space at each end is
    // dropped.
    if (mField.mText.isEmpty()) {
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
    const QChar before = mField.charAt(p - 1);
    const QChar atCaret = mField.charAt(p);
    const QChar afterSelection = mField.charAt(p + l);
    const QChar following = mField.TextSelected ? afterSelection : atCaret;
    // In a text of 10 characters, a selection at 4 of length 7 ends with the last one: 4 + 7 is
    // 11, so nothing follows.
    const bool followerExists = mField.TextSelected ? p + l <= length : p <= length;
    if (before != paragraphBreak && p > 1) {
        // A space is added only where neither side of the join already breaks, and only when
        // breakLeft, or breakRight for the other end, allows it.
        addbefore = !CanvasFieldModel::isBreak(before) && !CanvasFieldModel::isBreak(s.front()) &&
                    CanvasFieldGlobals::breakLeft;
        addafter = !CanvasFieldModel::isBreak(following) && followerExists &&
                   !CanvasFieldModel::isSplit(s.back()) && CanvasFieldGlobals::breakRight;
        if (addbefore)
            s.prepend(QLatin1Char(' '));
        // NoSpaceAfter works once: it is cleared by the insertion that honours it.
        if (NoSpaceAfter) {
            NoSpaceAfter = false;
            addafter = false;
        } else if (addafter) {
            s.append(QLatin1Char(' '));
        }
    } else if (p <= length && !CanvasFieldModel::isSplit(s.back()) && !CanvasFieldModel::isBreak(following) &&
               (!mField.TextSelected || p + l <= length)) {
        if (NoSpaceAfter) {
            NoSpaceAfter = false;
        } else {
            s.append(QLatin1Char(' '));
            addafter = true;
        }
    }
    // The !addbefore test protects a space put in just above; only a space that came with the text
    // is dropped at the start of the text or after a break.
    if (!addbefore && s.startsWith(QLatin1Char(' ')) && (CanvasFieldModel::isBreak(before) || p == 1)) {
        s.remove(0, 1);
        removebefore = true;
    }
    const bool trailingFree = mField.TextSelected
                                  ? CanvasFieldModel::isBreak(afterSelection) || length <= p + l
                                  : CanvasFieldModel::isBreak(atCaret) || length < p;
    if (!addafter && s.endsWith(QLatin1Char(' ')) && trailingFree) {
        s.chop(1);
        removeafter = true;
    }
    return s;
}

void FieldEditing::addText(const QString& text)
{
    withTrail("CanvasField.addText", [&] {
        // Taken before placeText, which moves SelStart past the inserted text; the layout needs
        // the place where the text began.
        const bool withinParagraph = !mField.TextSelected && !text.contains(paragraphBreak);
        const int placedAt = mField.SelStart;
        // No value means there is nothing to lay out: the key was refused, or a drag is inserting
        // and the layout is left to it. TextChange is not emitted then either.
        const std::optional<bool> returnAtEdge = placeText(text);
        if (!returnAtEdge)
            return;
        {
            // Both guards hold for the layout only; the block closes them before TextChange
            // reaches its listeners.
            const FlagGuard typed(mField.typedWithinParagraph, withinParagraph);
            const FlagGuard typedAt(mField.typedFrom, placedAt);
            layOutAndShowPlacedText(*returnAtEdge);
        }
        Q_EMIT mField.TextChange();
    });
}

// The text is in place: from here to the caret nothing adds or removes a break or a record, so the
// wrap, the scroll check, the render and the caret ask for the caret paragraph's break without each
// walking back to its start, which in a paragraph of megabytes is most of a key.
void FieldEditing::layOutAndShowPlacedText(bool returnAtEdge)
{
    const CanvasField::BreakWalkScope walk(mField);
    mField.wrapText(QStringLiteral("add"), returnAtEdge, 0);
    // The line can be looked up only after the wrap has rebuilt the lines, and the column only
    // once the line is known.
    mField.currentline = mField.getLine(mField.SelStart);
    mField.caret().setCharPos();
    if (mField.TextSelected)
        mField.DeselectText();
    // A request to skip rendering counts for one insertion. By now the wrap, line, column and
    // selection are up to date, so only the scroll, completion and drawing are skipped.
    if (mField.editPass().noRenderAction) {
        mField.editPass().noRenderAction = false;
        return;
    }
    mField.viewport().scrollCheck(0);
    if (mField.input().KeyPress)
        mField.completion().autoComplete(QString());
    mField.renderer().renderText(true);
    mField.caret().setCaret();
}

// Places text as addText does, but does not wrap, look up the line and column, scroll or render.
// TextChange is still emitted.
void FieldEditing::addTextUnlaid(const QString& text)
{
    withTrail("CanvasField.addText", [&] {
        const std::optional<bool> returnAtEdge = placeText(text);
        if (!returnAtEdge)
            return;
        // The line pictures on screen move as a laid-out Return at a paragraph's edge moves them.
        if (*returnAtEdge && mField.firstline <= mField.currentline && mField.currentline <= mField.lastline)
            mField.renderer().checkLineCache(QStringLiteral("add"));
        if (mField.TextSelected)
            mField.DeselectText();
        // Cleared here too, so that it does not suppress the drawing of a later insertion.
        mField.editPass().noRenderAction = false;
        Q_EMIT mField.TextChange();
    });
}

// Returns no value when the caller has nothing to lay out, otherwise whether the text was a Return
// at a paragraph's edge.
std::optional<bool> FieldEditing::placeText(const QString& text)
{
    mField.setCursor(Qt::BlankCursor);
    // smartSpaced and underlineAddedSpaces read these flags, so leftovers from an earlier
    // insertion would restyle the wrong characters.
    addafter = addbefore = removebefore = removeafter = false;
    QString s = text;
    if (mField.pasting && mField.SmartReplace && !s.trimmed().isEmpty())
        s = smartSpaced(s);
    const int p = mField.SelStart;
    const QChar before = mField.charAt(p - 1);
    const QChar atCaret = mField.charAt(p);
    // Only a typed key overwrites; text put back or inserted by other operations never does.
    const bool overwrite = mField.OverType && mField.input().KeyPress && !mField.pasting &&
                           !mField.TextSelected && s.size() == 1 && s != returnKey &&
                           p <= mField.textLength();
    // How many characters the new text replaces: the selection, one overtyped character, or none.
    const int removed = mField.mText.isEmpty() ? 0
                        : mField.TextSelected  ? mField.SelLength
                        : overwrite            ? 1
                                               : 0;
    // Edited in place: copying a long script on every key would cost more than the rest of the key.
    const int at = std::clamp(p - 1, 0, mField.textLength());
    // For the rest of this call OverType tells whether this text really overwrites, rather than
    // which mode the field is in.
    const FlagGuard overtypeGuard(mField.OverType, overwrite);
    // A drag gets its text and records only: SelStart stays put and no limit is tested.
    if (mField.DragInsert) {
        TextSplice::replace(mField.mText, at, removed, s);
        mField.buildCharProps(s, QStringLiteral("add"));
        return std::nullopt;
    }
    // A typed key past the limit, or one that no longer fits a single-line page-view field, is refused.
    if (mField.input().KeyPress && mField.options().Limit > 0 &&
        (mField.getStepTextLength(QString(mField.mText).replace(at, removed, s), s, removed) >
             mField.options().Limit ||
         (mField.PageView && !mField.Multiline && !checkWidth(mField.currentline, s)))) {
        mField.undo().dropRefusedKey();
        return std::nullopt;
    }
    // Has to be worked out before the splice, while charPos and the line length still describe the
    // old text. On a line of four characters ending in its break, column 4 is an edge; on a last
    // line "abc" without a break, column 4 lies past the end and is one too.
    const bool edge = !mField.TextSelected && s == returnKey && mField.Multiline &&
                      ((mField.charPos == 1 && before == paragraphBreak) ||
                       mField.charPos > mField.caret().lenOnCurrentline ||
                       (mField.charPos == mField.caret().lenOnCurrentline && atCaret == paragraphBreak));
    TextSplice::replace(mField.mText, at, removed, s);
    mField.SelStart += static_cast<int>(s.size());
    mField.buildCharProps(s, QStringLiteral("add"));
    // Runs last because it needs both the new records and SelStart behind the inserted text.
    underlineAddedSpaces(s);
    return edge;
}

// Lets an underline run on through the spaces that smartSpaced added, taking the style of the
// clipboard record next to each. A source without underline changes nothing.
void FieldEditing::underlineAddedSpaces(const QString& inserted)
{
    const auto& clip = CanvasFieldGlobals::clipProps;
    if (clip.isEmpty())
        return;
    const auto continueUnderline = [&](int position, const charProps& source) {
        if (position < 1 || position > mField.propsBound() || !source.underline)
            return;
        RecordEdits(mField)[position].underline = true;
        RecordEdits(mField)[position].bold = source.bold;
        RecordEdits(mField)[position].hasStyle = true;
    };
    if (addafter)
        continueUnderline(mField.SelStart - 1, clip.last());
    if (addbefore)
        continueUnderline(mField.SelStart - static_cast<int>(inserted.size()), clip.first());
}

// The text and records before the caret are as the last layout left them: the wrap follows the lines
// above the caret's paragraph rather than measuring them again.
void FieldEditing::layOutRemoval(const QString& editKind, bool cacheCheck)
{
    // SelStart must already stand where the text was removed; Backspace moves it back before
    // calling.
    const FlagGuard removedAt(mField.typedFrom, mField.SelStart);
    mField.wrapText(editKind, cacheCheck, 0);
}

// Must follow layOutRemoval, since the line, the scroll check and the drawing all read the new
// wrap. hadSelection is passed in from before the edit.
void FieldEditing::finishRemoval(bool hadSelection, const QString& autoCompleteWord)
{
    mField.currentline = mField.getLine(mField.SelStart);
    mField.caret().setCharPos();
    if (hadSelection)
        mField.DeselectText();
    mField.viewport().scrollCheck(0);
    if (mField.input().KeyPress) {
        mField.completion().autoComplete(autoCompleteWord);
        mField.completion().showACCharacters();
    }
    mField.renderer().renderText(true);
    mField.caret().setCaret();
    Q_EMIT mField.TextChange();
}

void FieldEditing::Backspace()
{
    withTrail("CanvasField.Backspace", [&] {
        const bool hadSelection = mField.TextSelected;
        // A plain Backspace needs a character before the caret, while a selection may start at
        // position 1.
        if (mField.mText.isEmpty() || (!hadSelection && mField.SelStart <= 1) ||
            (hadSelection && mField.SelStart < 1))
            return;
        // The neighbours are read before the splice, because the test for an empty paragraph below
        // needs the old text.
        const QChar removedCharacter = mField.charAt(mField.SelStart - 1);
        const QChar beforeThat = mField.charAt(mField.SelStart - 2);
        const QChar after = mField.charAt(mField.SelStart);
        mField.viewport().scrollCheck(0);
        if (hadSelection) {
            TextSplice::remove(mField.mText, mField.SelStart - 1, mField.SelLength);
        } else {
            // The end of a step is not deleted: the undo action is closed and the caret just steps
            // over it.
            if (mField.FullContentMode && mField.isStepEnd(mField.SelStart - 1)) {
                mField.undo().EndCurrentAction();
                mField.input().Left();
                return;
            }
            // With the caret at 5, character 4 goes, which has index 3.
            TextSplice::remove(mField.mText, mField.SelStart - 2, 1);
            --mField.SelStart;
        }
        mField.buildCharProps(QString(), QStringLiteral("delete"));
        mField.undo().noteHandedOnFormat();
        // charPos is still the column before the edit. At column 1 the removed break joins two
        // paragraphs, and one is empty if another break stands on either side.
        const bool emptyParagraph = !hadSelection && mField.charPos == 1 &&
                                    removedCharacter == paragraphBreak &&
                                    (beforeThat == paragraphBreak || after == paragraphBreak);
        const bool joinsEmptyParagraph = emptyParagraph && mField.Multiline;
        layOutRemoval(joinsEmptyParagraph ? QStringLiteral("backspace") : QStringLiteral("delete"),
                      joinsEmptyParagraph);
        finishRemoval(hadSelection, QStringLiteral("backspace"));
    });
}

// Widens a cut so that it does not leave a stray space, then removes it. Returns whether a space
// was taken along; its format is kept in space and its side in RemoveDirection.
bool FieldEditing::smartRemoval()
{
    const int next = mField.SelStart + mField.SelLength;
    const QChar before = mField.charAt(mField.SelStart - 1);
    const QChar after = mField.charAt(next);
    const bool reachesEnd = next > mField.textLength();
    if (before == QLatin1Char(' ') && (CanvasFieldModel::isSplit(after) || reachesEnd)) {
        // The format is copied before the range grows, while SelStart still names the character
        // after the space. Cutting "cat" from "a cat" turns start 3, length 3 into 2 and 4,
        // leaving "a".
        space = mField.undo().formatCopy(mField.SelStart - 1);
        RemoveDirection = QStringLiteral("before");
        mField.editPass().DragRemoveBefore = mField.editPass().DragRemoveBefore || mField.DragInsert;
        --mField.SelStart;
        ++mField.SelLength;
    } else if ((mField.SelStart == 1 || before == paragraphBreak) && after == QLatin1Char(' ')) {
        // Cutting "cat" from "cat sat" takes the space at 4 as well, leaving "sat".
        space = mField.undo().formatCopy(next);
        RemoveDirection = QStringLiteral("after");
        mField.editPass().DragRemoveAfter = mField.editPass().DragRemoveAfter || mField.DragInsert;
        ++mField.SelLength;
    } else {
        const QString selected = mField.mText.mid(mField.SelStart - 1, mField.SelLength);
        // Taking " cat " out of "a cat sat" would leave "asat"; AddSpace records that a space is
        // needed between the two words.
        AddSpace = !selected.trimmed().isEmpty() &&
                   (selected.startsWith(QLatin1Char(' ')) || selected.endsWith(QLatin1Char(' '))) &&
                   mField.SelStart > 1 && !CanvasFieldModel::isBreak(before) && next < mField.textLength() &&
                   !CanvasFieldModel::isBreak(after);
    }
    // Read again because the range may have grown, and before the splice, while the characters are
    // still there.
    mField.SelText = mField.mText.mid(mField.SelStart - 1, mField.SelLength);
    TextSplice::remove(mField.mText, mField.SelStart - 1, mField.SelLength);
    return space.has_value();
}

void FieldEditing::Delete()
{
    withTrail("CanvasField.Delete", [&] {
        // Results of an earlier deletion must not pass for this one's, even when the method
        // returns early.
        space.reset();
        firstFollower.reset();
        if (mField.mText.isEmpty() || mField.SelStart > mField.textLength())
            return;
        const bool hadSelection = mField.TextSelected;
        const QChar removedCharacter = mField.charAt(mField.SelStart);
        const QChar following = mField.charAt(mField.SelStart + 1);
        if (hadSelection) {
            if (Cutting && mField.SmartReplace)
                smartRemoval();
            else
                TextSplice::remove(mField.mText, mField.SelStart - 1, mField.SelLength);
            // A cut from the text's start hands the first paragraph's format on to the character after it,
            // whose own fields its undo puts back: read once a smart removal widened the range, while the
            // records are still those before it.
            if (Cutting && mField.SelStart == 1 && mField.SelLength < mField.propsBound())
                firstFollower = mField.undo().formatCopy(1 + mField.SelLength);
        } else {
            if (mField.FullContentMode && mField.isStepEnd(mField.SelStart)) {
                mField.undo().EndCurrentAction();
                mField.input().Right();
                return;
            }
            TextSplice::remove(mField.mText, mField.SelStart - 1, 1);
        }
        mField.buildCharProps(QString(), QStringLiteral("delete"), /*forwardDelete=*/true);
        mField.undo().noteHandedOnFormat();
        // A drag, or a cut that still needs its space, has more to change, so layout, drawing and
        // TextChange are left to the caller.
        if (mField.DragInsert || AddSpace)
            return;
        // Column 1 on a removed break means the caret's own paragraph was empty; further along, a
        // second break right behind means the next one was.
        const bool emptyParagraph = !hadSelection && removedCharacter == paragraphBreak &&
                                    ((mField.charPos == 1 && mField.textLength() > 1) ||
                                     (mField.charPos > 1 && following == paragraphBreak));
        layOutRemoval(QStringLiteral("delete"), emptyParagraph && mField.Multiline);
        finishRemoval(hadSelection, QStringLiteral("delete"));
    });
}

bool FieldEditing::ValidInput(const QString& key) const
{
    return withTrail("CanvasField.ValidInput", [&] {
        if (key.isEmpty())
            return false;
        // Return is tested first, because as a control character it would be refused by the loop
        // below.
        if (key.size() == 1 && key.at(0).unicode() == 13)
            return mField.Multiline;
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

// Returns the key, in capitals where a sentence or paragraph begins. autoCapitalizePos carries the
// state between keys: the position of the last sentence end or of the space after it, 0 when
// nothing is pending, -1 after a Backspace.
QString FieldEditing::autoCapitalize(const QString& key)
{
    return withTrail("CanvasField.autoCapitalize", [&] {
        const bool titleField =
            mField.objectName().compare(QLatin1String("TitleField"), Qt::CaseInsensitive) == 0 ||
            mField.objectName().compare(QLatin1String("STTitleFIeld"), Qt::CaseInsensitive) == 0;
        if (!mField.Multiline && !titleField)
            return key;
        const int s = mField.SelStart;
        const bool beforeInText = s - 1 >= 1 && s - 1 <= mField.textLength();
        static const QStringList sentenceEnds = {QStringLiteral("."), QStringLiteral("!"),
                                                 QStringLiteral("?"), QString(QChar(13)), QString(QChar(3))};
        if (sentenceEnds.contains(key)) {
            const bool ellipsis =
                key == QLatin1String(".") && beforeInText && mField.charAt(s - 1) == QLatin1Char('.');
            // A full stop right after another disarms the capital, so text after an ellipsis keeps
            // its case.
            autoCapitalizePos = ellipsis ? 0 : s;
            return key;
        }
        // Typing "." at 10 stores 10, the space at 11 stores 11, and a "b" at 12 finds a space
        // before it and becomes "B". Further spaces move the position along, while a letter
        // straight after the "." gets no capital here.
        if (s == autoCapitalizePos + 1 && key == QLatin1String(" ")) {
            autoCapitalizePos = s;
            return key;
        }
        if (s == autoCapitalizePos + 1 && beforeInText && mField.charAt(s - 1) == QLatin1Char(' ')) {
            autoCapitalizePos = 0;
            return key.toUpper();
        }
        const bool paragraphStart =
            s == 1 || (s - 1 > 1 && s - 1 <= mField.textLength() && s - 1 <= mField.propsBound() &&
                       mField.characterFields(s - 1).isLineBreak);
        QString result = key;
        if (paragraphStart) {
            // After a Backspace, retyping the letter just removed keeps the case as typed, so a
            // writer can undo an unwanted capital. A different letter is capitalized as usual.
            if (autoCapitalizePos >= 0 || (autoCapitalizePos == -1 && key.toLower() != autoCapitalizeChar)) {
                // With the preference set, a script paragraph following one of element 7 starts as
                // typed.
                const bool afterShot =
                    mField.ScriptFormat && s - 1 >= 1 &&
                    App::instance().prefs().GetBoolean(QStringLiteral("autoCapitalizeException")) &&
                    mField.paragraphElementAt(s - 1) == 7;
                if (!afterShot)
                    result = key.toUpper();
            }
            autoCapitalizePos = 0;
        } else if (key == QString(QChar(8)) && s - 1 >= 1) {
            // -1 can never match the position tests above, since the caret is at least 1. The
            // removed letter is remembered in lower case, to be compared with the next key.
            autoCapitalizePos = -1;
            autoCapitalizeChar = QString(mField.charAt(s - 1)).toLower();
        } else {
            autoCapitalizePos = 0;
        }
        return result;
    });
}
