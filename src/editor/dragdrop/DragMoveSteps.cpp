#include "editor/dragdrop/DragMoveSteps.h"

#include "app/App.h"
#include "app/MethodsScript.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/FieldUndo.h"
#include "editor/RecordEdits.h"
#include "platform/FlagGuard.h"
#include "platform/RuntimeException.h"
#include "undo/FormatCopy.h"
#include "undo/UndoStack.h"

#include <algorithm>

namespace DragMoveSteps {

namespace {

constexpr int characterElement = 3;
constexpr int parentheticalElement = 4;
constexpr int dialogueElement = 5;

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ');
}

bool isBreakAt(const CanvasField& f, int position)
{
    return CanvasFieldModel::isBreak(f.charAt(position));
}

// The records of a snapshot back in the field, and from its entry 0 the emptied first paragraph.
void restoreRecords(CanvasField& f, const FormatSnapshot& snapshot)
{
    CharPropsStore restored;
    restored.resize(std::max<qsizetype>(snapshot.size(), 2));
    for (qsizetype k = 1; k < snapshot.size(); ++k)
        restored[k] = snapshot.at(k);
    RecordEdits(f).assign(std::move(restored));
    f.setEmptiedFirstParagraph(FieldUndo::openingOf(snapshot));
}

// The typing style of a record, as the next typed character takes it.
void takeTypingStyle(CanvasField& f, const CharacterFields& record)
{
    f.SelBold = record.bold;
    f.SelUnderline = record.underline;
    f.SelItalic = record.italic;
    f.SelColor = record.textcolor;
    f.SelStrikeOut = record.strikeout;
}

} // namespace

bool retainFormat()
{
    return App::instance().prefs().GetBoolean(QStringLiteral("retainFormat"));
}

void placeDrop(CanvasField& f, int position)
{
    f.SelStart = position;
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
}

void giveParagraphFormat(charProps& record, int element, const charProps& format)
{
    record.setSharedFormats(format.sharedFormats());
    record.setElement(element);
}

charProps fixedParagraphFormat(int element, int spaceBefore)
{
    charProps format;
    format.setElement(element);
    format.setAlignment(0);
    format.setLM(QStringLiteral("0.00"));
    format.setRM(QStringLiteral("0.00"));
    format.setLinespacing(0);
    format.setSpacebefore(spaceBefore);
    return format;
}

namespace {

int checkedPosition(const CanvasField& f, int position)
{
    if (position < 0 || position > f.propsBound())
        throw RuntimeException::nilObject(QStringLiteral("props(%1)").arg(position));
    return position;
}

// The character fields of the record at a position, to write, with recordAt's check.
CharacterFields& characterAt(CanvasField& f, int position)
{
    return RecordEdits(f)[checkedPosition(f, position)];
}

} // namespace

const CharacterFields& recordAt(const CanvasField& f, int position)
{
    return f.characterFields(checkedPosition(f, position));
}

const CharFormats::Entry& formatOn(const CanvasField& f, int position)
{
    return f.paragraphFormatOn(checkedPosition(f, position));
}

const charProps& wholeRecordAt(const CanvasField& f, int position)
{
    return f.wholeRecord(checkedPosition(f, position));
}

charProps& paragraphRecordOf(CanvasField& f, int position)
{
    return RecordEdits(f).paragraphRecord(checkedPosition(f, position));
}

void beginMove(CanvasField& f, DragMove& move)
{
    f.caret().GetSelStart();
    f.editPass().DragRemoveBefore = f.editPass().DragRemoveAfter = f.editing().NoSpaceAfter = false;
    CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = false;
    move.smartReplace = f.SmartReplace;
    move.before = {f.Text(), FieldUndo::snapshotOf(f), f.SelStart, f.originalselstart, f.SelLength,
                   f.SelText};
}

bool landsOutsideRange(const CanvasField& f)
{
    const int s = f.originalselstart;
    const int n = f.SelLength;
    const int d = f.SelStart;
    const bool outside = d < s || s + n < d;
    const bool intoEmptyStep = !outside && f.FullContentMode && d == s + n && f.isEmptyStep(s + n);
    return outside || intoEmptyStep;
}

bool acceptsDrop(const CanvasField& f)
{
    return landsOutsideRange(f) && f.SelText.size() != f.EditableTextLength();
}

void refuseDrop(CanvasField& f, int lastStyledPosition)
{
    f.DeselectText();
    if (f.charPos == 1 && f.SelStart >= 1 && f.SelStart <= lastStyledPosition &&
        f.SelStart <= f.propsBound() && f.characterFields(f.SelStart).hasStyle)
        takeTypingStyle(f, f.characterFields(f.SelStart));
}

void refuseSettledDrop(CanvasField& f, const DragMove& move)
{
    f.originalselstart = move.before.originalselstart;
    placeDrop(f, move.before.selStart);
    refuseDrop(f, f.EditableTextLength());
}

bool settleBreaks(CanvasField& f, DragMove& move)
{
    move.openParen = UtilityModule::convertText(QStringLiteral("("));
    move.closeParen = UtilityModule::convertText(QStringLiteral(")"));
    const int d = f.SelStart;
    if (f.charAt(d) == paragraphBreak && d + 1 <= f.EditableTextLength() &&
        !(f.FullContentMode && f.isStepEnd(d))) {
        if (d + 1 == f.originalselstart) {
            f.DeselectText();
            if (d - 1 >= 1 && d - 1 <= f.EditableTextLength() && recordAt(f, d - 1).hasStyle)
                takeTypingStyle(f, f.characterFields(d - 1));
            return false;
        }
        placeDrop(f, d + 1);
    }
    if (f.SelText.startsWith(paragraphBreak) && f.SelLength > 1) {
        f.SelText.remove(0, 1);
        --f.SelLength;
        ++f.originalselstart;
    }
    return true;
}

void readDragFormats(CanvasField& f, DragMove& move)
{
    move.dropElement = f.scenes().dragTextSetBreakProps(QStringLiteral("lastElement"), move.dropProps, 0);
    move.firstSelectionElement =
        f.scenes().dragTextSetBreakProps(QStringLiteral("firstSelection"), move.firstSelectionProps, 0);
    move.lastSelectionElement =
        f.scenes().dragTextSetBreakProps(QStringLiteral("lastSelection"), move.lastSelectionProps, 0);
    move.sameSelectionElements = move.firstSelectionElement == move.lastSelectionElement;
    const int s = f.originalselstart;
    const int end = s + f.SelLength;
    const bool trailingBreak = f.SelText.endsWith(paragraphBreak);
    move.firstSelectionBreak = s == 1 ? 1 : f.getLastBreak(s - 1);
    move.lastSelectionBreak = f.getLastBreak(trailingBreak && f.SelLength >= 2 ? end - 2 : end - 1);
    const bool startsParagraph = recordAt(f, s).isLineBreak || (s >= 2 && recordAt(f, s - 1).isLineBreak);
    const bool wholeParagraphs =
        startsParagraph && (trailingBreak || (end <= f.EditableTextLength() && recordAt(f, end).isLineBreak));
    // A fragment inside paragraphs of one element takes the drop point's format unless the writer keeps
    // formats; whole paragraphs, or a fragment spanning two elements, always keep their own.
    move.keepFormat = wholeParagraphs || retainFormat() || !move.sameSelectionElements;
}

void checkParenthetical(CanvasField& f, DragMove& move)
{
    constexpr int parenthetical = parentheticalElement;
    if (move.sameSelectionElements && move.firstSelectionElement == parenthetical) {
        f.input().dragTextParenthetical(move.spaceRemovedBefore, move.spaceRemovedAfter,
                                        move.wholeParenthetical, move.bracketsAdded, move.keepFormat,
                                        move.dropElement);
        return;
    }
    if (move.firstSelectionElement != parenthetical || move.lastSelectionElement == parenthetical ||
        f.SelLength < 2)
        return;
    if (f.SelText.startsWith(QLatin1Char(' '))) {
        // The space after the bracket goes with the parenthetical's words but is not carried.
        f.SelText.remove(0, 1);
        move.spaceRemovedBefore = true;
        return;
    }
    const QChar atDrop = f.charAt(f.SelStart);
    const bool closed =
        f.SelText.endsWith(QLatin1Char(')')) || f.SelText.endsWith(QStringLiteral(")") + paragraphBreak);
    if (move.dropElement == parenthetical && atDrop != paragraphBreak && atDrop != QLatin1Char('(') &&
        f.SelText.startsWith(QLatin1Char('(')) && !closed) {
        // Dropped inside another parenthetical, the "(" stays where it opens the old one.
        ++f.originalselstart;
        --f.SelLength;
        f.SelText.remove(0, 1);
    }
}

void moveDropBack(CanvasField& f, DragMove& move)
{
    const int drop = f.SelStart;
    if (!move.keepFormat || drop - 2 < 1 || f.charAt(drop - 1) != paragraphBreak ||
        move.firstSelectionElement == move.dropElement)
        return;
    move.dropBreakPos = f.paragraphRecordAt(drop - 1);
    const int before = f.paragraphFormatAt(drop - 1).element;
    const bool suits = move.firstSelectionElement == parentheticalElement
                           ? before == characterElement || before == dialogueElement
                           : before == move.firstSelectionElement;
    if (!suits || (f.FullContentMode && f.isStepEnd(drop - 1)))
        return;
    move.dropMovedBack = true;
    placeDrop(f, drop - 1);
    if (f.SelText.endsWith(paragraphBreak)) {
        f.SelText.chop(1);
        move.trailingBreakDropped = true;
    }
    move.savedDropElement = move.dropElement;
    giveParagraphFormat(move.savedDropProps, paragraphFormatKeptOn(move.savedDropProps).element,
                        move.dropProps);
    move.dropElement =
        f.scenes().dragTextSetBreakProps(QStringLiteral("lastElement"), move.dropProps, f.SelStart - 2);
}

namespace {

// Where the elements at the drop point and of the dragged text differ, a break sets the text apart.
void addLeadingBreak(CanvasField& f, DragMove& move)
{
    const int drop = f.SelStart;
    const int start = f.originalselstart;
    const auto breakAt = [&](int p) { return recordAt(f, p).isLineBreak; };
    const bool caretOpensParagraph = breakAt(drop - 1) && !(drop == 2 && f.charAt(1) != paragraphBreak);
    const bool textOpensParagraph = breakAt(start) && f.charAt(start) == paragraphBreak;
    if (!move.keepFormat || drop < 2 || caretOpensParagraph || textOpensParagraph)
        return;
    const int first = move.firstSelectionElement;
    bool add = false;
    if (f.FullContentMode && f.isStepEnd(drop) &&
        (first != move.dropElement || first == parentheticalElement)) {
        move.dropBreakPos = f.paragraphRecordAt(drop);
        add = first == parentheticalElement || f.paragraphFormatAt(drop).element != first;
    } else if (first != move.dropElement) {
        add = true;
    } else {
        add = !move.sameSelectionElements && first == parentheticalElement && drop > f.EditableTextLength() &&
              f.charAt(drop - 1) == QLatin1Char(')');
    }
    if (add) {
        move.leadingBreakAdded = true;
        f.SelText.prepend(paragraphBreak);
    }
}

// The break closing a dragged paragraph travels with it. Answers false when the move is then void.
bool takeBreakAfter(CanvasField& f, DragMove& move, bool& taken)
{
    const int drop = f.SelStart;
    int& start = f.originalselstart;
    int& length = f.SelLength;
    const int limit = f.EditableTextLength();
    const bool startsParagraph = start == 1 || recordAt(f, start - 1).isLineBreak;
    taken = move.keepFormat && !f.SelText.endsWith(paragraphBreak) &&
            f.charAt(start + length) == paragraphBreak && (!f.FullContentMode || start + length <= limit) &&
            (startsParagraph ||
             (!move.sameSelectionElements && start >= 2 && f.charAt(start - 1) != paragraphBreak));
    if (!taken)
        return true;
    f.SelText += paragraphBreak;
    ++length;
    move.breakTakenAfter = true;
    const int after = start + length;
    // A drop point moved back onto the break now taken along lies inside the range: it was a drop right
    // after it, which moves nothing. Going on would insert the text one before the place it leaves.
    const bool onTakenBreak = move.dropMovedBack && drop == after - 1;
    const bool lands =
        (after == drop && !(f.FullContentMode && f.isEmptyStep(after))) || start == drop || onTakenBreak;
    if (!lands)
        return true;
    // The caret stays where the text was dropped.
    const int caret = onTakenBreak ? after : drop;
    f.SelStart = caret;
    f.currentline = f.getLine(caret);
    f.caret().setCharPos();
    f.caret().setCaret();
    f.DeselectText();
    if (f.charPos == 1 && caret <= limit && recordAt(f, caret).hasStyle)
        takeTypingStyle(f, f.characterFields(caret));
    return false;
}

// A dragged text's own closing break stays behind, or goes where no paragraph follows.
void settleTrailingBreak(CanvasField& f, DragMove& move)
{
    const int drop = f.SelStart;
    const int start = f.originalselstart;
    if (!f.SelText.endsWith(paragraphBreak))
        return;
    if (move.lastSelectionElement == move.dropElement && !move.leadingBreakAdded &&
        !f.SelText.startsWith(paragraphBreak) && start >= 2 && !recordAt(f, start - 1).isLineBreak &&
        !move.bracketsAdded) {
        --f.SelLength;
        f.SelText.chop(1);
        move.trailingBreakDropped = true;
    } else if (!move.trailingBreakDropped &&
               (drop > f.EditableTextLength() || (f.FullContentMode && f.isStepEnd(drop))) &&
               !(move.wholeParenthetical && move.dropElement == parentheticalElement)) {
        f.SelText.chop(1);
        move.trailingBreakDropped = true;
    }
}

// A range reaching the end of the text, or into another step, takes the break before it: the old place
// keeps no empty paragraph.
void takeBreakBefore(CanvasField& f, DragMove& move)
{
    int& start = f.originalselstart;
    int& length = f.SelLength;
    const int limit = f.EditableTextLength();
    if (start < 2 || f.charAt(start - 1) != paragraphBreak || f.SelStart < 2)
        return;
    const int last = start + length - 1;
    const bool toEnd = last == limit && f.charAt(last) == paragraphBreak;
    const bool spansSteps = !toEnd && f.FullContentMode && last <= limit &&
                            recordAt(f, start).stepNumber != recordAt(f, last).stepNumber;
    if ((toEnd || spansSteps) && (!f.SelText.startsWith(paragraphBreak) || move.leadingBreakAdded)) {
        --start;
        ++length;
        ++move.breaksTakenBefore;
    }
}

void addTrailingBreak(CanvasField& f, DragMove& move)
{
    const int drop = f.SelStart;
    if (!move.keepFormat || f.SelText.endsWith(paragraphBreak) || drop > f.EditableTextLength() ||
        f.charAt(drop) == paragraphBreak)
        return;
    const bool differ = move.lastSelectionElement != move.dropElement || !move.sameSelectionElements;
    const bool beforeAnotherParenthetical = move.wholeParenthetical &&
                                            move.dropElement == parentheticalElement &&
                                            f.charAt(drop) == QLatin1Char('(');
    if (differ || beforeAnotherParenthetical) {
        f.SelText += paragraphBreak;
        move.trailingBreakAdded = true;
    }
}

} // namespace

bool settleEdgeBreaks(CanvasField& f, DragMove& move)
{
    addLeadingBreak(f, move);
    bool taken = false;
    if (!takeBreakAfter(f, move, taken))
        return false;
    if (!taken)
        settleTrailingBreak(f, move);
    takeBreakBefore(f, move);
    addTrailingBreak(f, move);
    return true;
}

// In the full script a step's closing break leaves with its last paragraph only together with the break
// in front of that paragraph, so the step keeps a closing break.
void widenOverStepEnd(CanvasField& f, DragMove& move)
{
    const int s = f.originalselstart;
    const int last = s + f.SelLength - 1;
    if (f.FullContentMode && f.isStepEnd(last) && s >= 2 && f.charAt(s - 1) == paragraphBreak &&
        !f.isStepEnd(s - 1) && f.SelStart >= 2) {
        f.originalselstart = s - 1;
        ++f.SelLength;
        ++move.breaksTakenBefore;
    }
    move.dropSelStart = f.SelStart;
}

void startUndoRecord(CanvasField& f, DragMove& move)
{
    if (!f.Undoable)
        return;
    move.dragAction = std::make_shared<DragAction>(&f, f.originalselstart, f.SelStart, f.Text(), QString());
    move.dragAction->oldlength = f.SelLength;
    move.dragAction->menuText = QStringLiteral("Drag Text");
    move.dragAction->oldstyle = move.before.records;
}

void captureDraggedFormats(CanvasField& f, DragMove& move)
{
    f.DragInsert = true;
    const CharFormats::Entry& first = formatOn(f, 1);
    move.firstAlignment = first.alignment;
    move.firstElement = first.element;
    const int end = f.originalselstart + f.SelLength;
    move.draggedProps.reserve(f.SelLength);
    for (int i = f.originalselstart; i < end; ++i)
        move.draggedProps.append(formatCopyOf(wholeRecordAt(f, i)));
    f.SelStart = f.originalselstart;
    f.pasting = true;
}

void takeNeighbouringSpace(CanvasField& f, DragMove& move)
{
    const int editable = f.EditableTextLength();
    const auto after = [&] { return f.originalselstart + f.SelLength; };
    if (f.SmartReplace && f.originalselstart > 1 && isSpace(f.charAt(f.originalselstart - 1))) {
        const bool followedByBreak = editable < after() || isBreakAt(f, after());
        const bool parentheticalInto =
            move.firstSelectionElement == 4 && move.dropElement == 4 && move.lastSelectionElement != 4;
        if (followedByBreak || move.openParenAdded || parentheticalInto) {
            --f.originalselstart;
            ++f.SelLength;
            f.SelStart = f.originalselstart;
            move.spaceTakenBefore = true;
        }
    }
    if (f.SmartReplace && after() <= editable && isSpace(f.charAt(after())) &&
        (!move.spaceTakenBefore || move.reopenParenthetical)) {
        const bool startsWordGroup = f.originalselstart > 1 && isBreakAt(f, f.originalselstart - 1);
        if (move.reopenParenthetical || startsWordGroup)
            ++f.SelLength;
    }
    const int s = f.originalselstart;
    const int last = s + f.SelLength - 1;
    if (s == 1 || isBreakAt(f, s) || isBreakAt(f, s - 1))
        CanvasFieldGlobals::breakLeft = true;
    if (last >= editable || isBreakAt(f, last) || isBreakAt(f, last + 1))
        CanvasFieldGlobals::breakRight = true;
    Methods::updatingScenes = true;
}

namespace {

constexpr QChar openChar(u'(');
constexpr QChar closeChar(u')');

bool startsParagraphAt(CanvasField& f, int position)
{
    return position == 1 || (position >= 2 && recordAt(f, position - 1).isLineBreak);
}

// The whole cue goes back where the old place opens a paragraph, where the drag did not start inside a cue
// or a parenthetical, or across steps; else only a break does.
bool wholeCueBack(CanvasField& f, const DragMove& move)
{
    return startsParagraphAt(f, f.originalselstart) ||
           (move.firstSelectionElement != ElementTable::Character &&
            move.firstSelectionElement != ElementTable::Parenthetical) ||
           move.cueAcrossSteps;
}

// A space is to keep apart the words on either side of a removed range that begins with a space.
bool wantsSpace(CanvasField& f)
{
    const int p = f.SelStart;
    return isSpace(f.charAt(p)) && p > 1 && !isBreakAt(f, p - 1) && p <= f.EditableTextLength() &&
           !isBreakAt(f, p + f.SelLength);
}

void deleteRange(CanvasField& f, DragMove& move)
{
    {
        // Delete's smart removal names what it removed in SelText; the move inserts what it dragged.
        const FlagGuard inserted(f.SelText, f.SelText);
        const FlagGuard cutting(f.editing().Cutting, true);
        f.editing().Delete();
    }
    move.oldTextRemoved = true;
}

// The speaker's cue goes back in front of the speech left at the old place, or a break where the drag
// started inside a paragraph.
void chooseCue(CanvasField& f, DragMove& move)
{
    const int s = f.originalselstart;
    const QString reopen = move.reopenParenthetical ? move.openParen : QString();
    move.openParenWritten = move.reopenParenthetical;
    if (!wholeCueBack(f, move)) {
        move.oldPlaceText = paragraphBreak + reopen;
        move.remainderBreakPos = s;
        return;
    }
    const bool opensParagraph = startsParagraphAt(f, s);
    const int after = s + f.SelLength;
    QString& cue = move.cueText;
    cue = move.characterCue;
    if (!cue.endsWith(paragraphBreak) && after <= f.EditableTextLength() && f.charAt(after) != paragraphBreak)
        cue += paragraphBreak;
    if (cue.startsWith(paragraphBreak) && opensParagraph)
        cue.remove(0, 1);
    if (!cue.startsWith(paragraphBreak) &&
        paragraphFormatKeptOn(move.followingProps).element != ElementTable::Character) {
        if (s >= 2 && !opensParagraph) {
            cue.prepend(paragraphBreak);
            move.cueBreakWritten = true;
        } else if (s >= 2) {
            move.cueOnBreakBefore = true;
        }
    } else if (cue.startsWith(paragraphBreak)) {
        move.cueBreakWritten = true;
    }
    move.oldPlaceText = cue + reopen;
    move.remainderBreakPos = s + static_cast<int>(cue.size()) - 1 + (move.closeParenAdded ? 1 : 0);
    move.cueWritten = true;
}

// Paragraphs of two elements left touching at the old place are kept apart by a break.
void keepApart(CanvasField& f, DragMove& move)
{
    const int s = f.originalselstart;
    const int last = s + f.SelLength - 1;
    const int after = s + f.SelLength;
    const bool twoElements =
        !move.sameSelectionElements ||
        (f.charAt(last) == paragraphBreak && formatOn(f, last).element != move.firstSelectionElement);
    const bool apart = twoElements && s >= 2 && f.charAt(s - 1) != paragraphBreak &&
                       after <= f.EditableTextLength() && f.charAt(after) != paragraphBreak;
    if (apart) {
        move.oldPlaceText = paragraphBreak + (move.reopenParenthetical ? move.openParen : QString());
        move.breakWritten = true;
        move.openParenWritten = move.reopenParenthetical;
    } else if (move.reopenParenthetical) {
        move.oldPlaceText = move.openParen;
        move.openParenWritten = true;
    } else {
        move.spaceWanted = wantsSpace(f) && !move.spansSteps;
        deleteRange(f, move);
    }
}

// The part of a parenthetical left in front of the old place is closed there.
void closeRemainder(CanvasField& f, DragMove& move)
{
    const int s = f.originalselstart;
    const bool parenthetical = move.firstSelectionElement == ElementTable::Parenthetical;
    const bool acrossSteps = f.FullContentMode && parenthetical &&
                             move.lastSelectionElement == ElementTable::Parenthetical && move.spansSteps;
    if ((move.openParenAdded || acrossSteps) && retainFormat()) {
        if (f.charAt(f.SelStart) != closeChar) {
            move.oldPlaceText.prepend(move.closeParen);
            move.closeParenWritten = true;
        }
    } else if (move.breakWritten && parenthetical && f.SelStart > 1 &&
               f.charAt(f.SelStart - 1) != closeChar && f.charAt(s) != openChar &&
               f.Text().mid(s - 1, 2) != QString(paragraphBreak) + openChar) {
        move.oldPlaceText = move.closeParen + paragraphBreak;
        move.closeParenWritten = true;
        move.openParenWritten = false;
    }
}

} // namespace

void saveMarkersOfRange(CanvasField& f, DragMove& move)
{
    const int s = f.originalselstart;
    const int last = s + f.SelLength - 1;
    move.spansSteps =
        last <= f.EditableTextLength() && recordAt(f, s).stepNumber != recordAt(f, last).stepNumber;
    const bool cueBack = f.ScriptFormat && move.restoreCue && wholeCueBack(f, move) && retainFormat();
    f.scenes().steps().saveStepMarkers(cueBack ? &move.characterProps : nullptr);
}

void removeDraggedText(CanvasField& f, DragMove& move)
{
    const bool retain = f.ScriptFormat && retainFormat();
    if (retain && move.restoreCue) {
        chooseCue(f, move);
    } else if (retain) {
        keepApart(f, move);
    } else {
        if (!retainFormat() && move.reopenParenthetical && !move.spansSteps)
            move.spaceWanted = true;
        move.spaceWanted = wantsSpace(f) || move.spaceWanted;
        deleteRange(f, move);
    }
    closeRemainder(f, move);
    if (f.SmartReplace && move.oldPlaceText.isEmpty() && move.spaceWanted) {
        move.oldPlaceText = QStringLiteral(" ");
        move.spaceWritten = true;
    }
}

namespace {

// Where step markers left with the dragged text, they go back in one piece with what follows them of the
// replacement; the breaks of the replacement give way to the markers, which are breaks themselves.
void writeAroundMarkers(CanvasField& f, DragMove& move)
{
    QString& text = move.oldPlaceText;
    const QString& cue = move.cueText;
    move.markersReAdded = true;
    move.markerCount = static_cast<int>(f.scenes().steps().stepBreakProps.size());
    const QString breakThenOpen = QString(paragraphBreak) + move.openParen;
    if (!cue.isEmpty() && cue.startsWith(paragraphBreak) && move.closeParenWritten) {
        move.textAfterMarkers = text.mid(2);
        text = move.closeParen;
        --move.markerCount;
    } else if (!cue.isEmpty() && cue.startsWith(paragraphBreak)) {
        move.textAfterMarkers = text.mid(1);
        text.clear();
        --move.markerCount;
    } else if (!cue.isEmpty()) {
        move.textAfterMarkers = text;
        text.clear();
    } else if (text.endsWith(paragraphBreak)) {
        text.chop(1);
        --move.markerCount;
    } else if (text.endsWith(breakThenOpen)) {
        move.textAfterMarkers = move.openParen;
        text.chop(2);
        --move.markerCount;
    }
    if (text.isEmpty())
        return;
    if (move.oldTextRemoved)
        f.TextSelected = false;
    // The markers follow the written part directly: no smart space between them, and the caret steps over
    // exactly what went in, so that the markers and the text after them take the step found there.
    const bool spaceAfterRefused = f.editing().NoSpaceAfter;
    f.editing().NoSpaceAfter = true;
    const int lengthBefore = f.textLength() - (f.TextSelected ? f.SelLength : 0);
    f.addText(text);
    const int written = f.textLength() - lengthBefore;
    f.editing().NoSpaceAfter = f.editing().NoSpaceAfter && spaceAfterRefused;
    // What stands in front of the first marker belongs to the step that marker closes.
    const int step = f.scenes().steps().stepBreakProps.first().stepNumber;
    for (int k = 0; k < written; ++k)
        characterAt(f, f.SelStart + k).stepNumber = step;
    f.SelStart += written;
    move.oldTextRemoved = true;
}

// The breaks a replacement brings: the paragraph after the old place keeps the format it ended in, and a
// cue put back is a Character paragraph. Formats go only onto breaks.
void formatOldPlaceBreaks(CanvasField& f, const DragMove& move)
{
    const int s = f.originalselstart;
    if (move.remainderBreakPos > 0 && f.charAt(move.remainderBreakPos) == paragraphBreak)
        giveParagraphFormat(paragraphRecordOf(f, move.remainderBreakPos), move.lastSelectionElement,
                            move.lastSelectionProps);
    const charProps cueFormat = fixedParagraphFormat(ElementTable::Character, 1);
    if (move.cueBreakWritten)
        giveParagraphFormat(paragraphRecordOf(f, s), cueFormat);
    else if (move.cueOnBreakBefore)
        giveParagraphFormat(paragraphRecordOf(f, s - 1), cueFormat);
}

} // namespace

void writeOldPlace(CanvasField& f, DragMove& move)
{
    // A range deleted from the text's start made its follower the break record at 1; whatever is written in
    // front of it takes that place.
    const bool followerOpensText = move.oldTextRemoved && f.originalselstart == 1;
    const int lengthBefore = f.textLength();
    if (!move.oldPlaceText.isEmpty()) {
        if ((move.oldPlaceText.endsWith(openChar) &&
             move.lastSelectionElement == ElementTable::Parenthetical) ||
            f.isStepEnd(f.originalselstart + f.SelLength - 1))
            f.editing().NoSpaceAfter = true;
        if (!f.scenes().steps().hasStepEndMarkers()) {
            if (move.oldTextRemoved)
                f.TextSelected = false;
            f.addText(move.oldPlaceText);
            formatOldPlaceBreaks(f, move);
        } else {
            writeAroundMarkers(f, move);
        }
    } else if (f.scenes().steps().hasStepEndMarkers()) {
        move.markersReAdded = true;
        move.markerCount = static_cast<int>(f.scenes().steps().stepBreakProps.size());
    }
    if (move.oldTextRemoved)
        f.TextSelected = false;
    const QString& cue = move.cueText;
    const int cueIndex = static_cast<int>(cue.size()) - (cue.startsWith(paragraphBreak) ? 1 : 0);
    std::shared_ptr<ChangeAction> noRecord;
    f.scenes().steps().addStepMarkers(noRecord, true, false, move.textAfterMarkers, 0, cueIndex,
                                      &move.followingProps);
    const int follower = 1 + f.textLength() - lengthBefore;
    if (followerOpensText && follower > 1 && follower <= f.EditableTextLength() &&
        f.charAt(follower) != paragraphBreak)
        characterAt(f, follower).isLineBreak = false;
}

void placeInsertionPoint(CanvasField& f, DragMove& move)
{
    f.TextSelected = false;
    f.scenes().steps().stepBreakProps.clear();
    f.SelStart = move.dropSelStart;
    move.movedForward = f.originalselstart < move.dropSelStart;
    if (!move.movedForward)
        return;
    f.SelStart = move.dropSelStart - f.SelLength;
    if (move.cueWritten)
        f.SelStart += static_cast<int>(move.cueText.size());
    else if (move.remainderBreakPos > 0)
        ++f.SelStart;
    f.SelStart += int(move.spaceWritten) + int(move.breakWritten) + int(move.closeParenWritten);
    // Only a bracket really written there counts: a move that reopens nothing at the old place, because it
    // deleted the range, left no "(" before the drop point.
    f.SelStart += std::max(move.markerCount, 0) + int(move.openParenWritten);
}

namespace {

// A break taken along from after the dragged text stays out where the text joins a paragraph like its own,
// or lands on a step's closing break.
void dropTakenBreak(CanvasField& f, DragMove& move)
{
    if (!move.breakTakenAfter || f.SelLength <= 1 || !f.SelText.endsWith(paragraphBreak))
        return;
    const bool onStepEnd = f.FullContentMode && !move.trailingBreakDropped && f.isStepEnd(f.SelStart);
    if (move.lastSelectionElement == move.dropElement || onStepEnd) {
        f.SelText.chop(1);
        --f.SelLength;
        move.trailingBreakDropped = true;
    }
}

// Text splitting a parenthetical brings its own brackets: a space at the split gives way to them.
void replaceSplitSpace(CanvasField& f)
{
    f.SmartReplace = false;
    if (f.SelStart - 1 >= 1 && isSpace(f.charAt(f.SelStart - 1))) {
        --f.SelStart;
        f.SelLength = 1;
        f.TextSelected = true;
    } else if (f.SelStart <= f.EditableTextLength() && isSpace(f.charAt(f.SelStart))) {
        f.SelLength = 1;
        f.TextSelected = true;
    }
}

} // namespace

void insertDraggedText(CanvasField& f, DragMove& move)
{
    dropTakenBreak(f, move);
    move.savedSelLength = f.SelLength;
    if (f.SmartReplace && move.closeParenBefore && move.openParenAfter)
        replaceSplitSpace(f);
    if (move.openParenAfter)
        f.editing().NoSpaceAfter = true;
    const int lengthBefore = f.textLength();
    f.addText(f.SelText);
    move.insertedLength = f.textLength() - lengthBefore;
    f.SmartReplace = move.smartReplace;
    f.SelLength = move.savedSelLength;
    f.TextSelected = true;
    f.pasting = false;
    move.formatPos = f.SelStart;
}

namespace {

// Script moves put characters of their own in front of the dragged text; their records are not in
// draggedProps. Answers how many records of breaks taken along before the text land before SelStart.
int stepOverAddedCharacters(CanvasField& f, DragMove& move)
{
    if (!f.ScriptFormat)
        return 0;
    if (move.cueAddedBefore)
        move.formatPos += static_cast<int>(move.characterCue.size());
    if (move.leadingBreakAdded)
        ++move.formatPos;
    if (move.bracketsAdded || move.openParenAdded || move.closeParenBefore)
        ++move.formatPos;
    if (move.closeParenBefore && move.openParenAdded)
        ++move.formatPos;
    if (move.breaksTakenBefore > 0 && move.formatPos - move.breaksTakenBefore >= 1) {
        move.formatPos -= move.breaksTakenBefore;
        return move.breaksTakenBefore;
    }
    return 0;
}

// An added space takes the underline running across it, with the moved text's boldness.
void underlineAddedSpaces(CanvasField& f, const DragMove& move, int editable)
{
    if (move.draggedProps.isEmpty())
        return;
    const charProps& lastDragged = move.draggedProps.last();
    const int afterRun = f.SelStart + move.savedSelLength;
    if (f.editing().addafter && lastDragged.underline && afterRun <= editable &&
        recordAt(f, afterRun).underline) {
        CharacterFields& space = characterAt(f, afterRun - 1);
        space.underline = true;
        space.bold = lastDragged.bold;
        space.hasStyle = true;
    }
    const charProps& firstDragged = move.draggedProps.first();
    if (f.editing().addbefore && firstDragged.underline && f.SelStart - 2 > 0 &&
        recordAt(f, f.SelStart - 2).underline) {
        CharacterFields& space = characterAt(f, f.SelStart - 1);
        space.underline = true;
        space.bold = firstDragged.bold;
        space.hasStyle = true;
    }
}

} // namespace

void restoreDraggedFormats(CanvasField& f, DragMove& move)
{
    move.formatPos = f.SelStart;
    const int takenBefore = stepOverAddedCharacters(f, move);
    int lastIndex = static_cast<int>(move.draggedProps.size()) - 1;
    if (f.editing().addbefore) {
        ++move.formatPos;
        f.SelStart = move.formatPos;
    }
    const int editable = f.EditableTextLength();
    underlineAddedSpaces(f, move, editable);
    const int firstIndex =
        f.editing().removebefore || move.spaceRemovedBefore || move.bracketsStripped ? 1 : 0;
    if (f.editing().removeafter || move.spaceRemovedAfter || move.closeParenTaken ||
        move.trailingBreakDropped)
        --lastIndex;
    if (move.bracketsStripped)
        lastIndex -= move.strippedAtEnd;
    for (int i = firstIndex; i <= lastIndex && move.formatPos <= editable; ++i, ++move.formatPos) {
        const bool onBreak = f.charAt(move.formatPos) == paragraphBreak;
        // A paragraph format taken along from before the text belongs on a break, never on a letter.
        if (i < takenBefore && !onBreak)
            continue;
        charProps& record = RecordEdits(f).restoredRecord(checkedPosition(f, move.formatPos));
        // The step number is the new place's: the character now belongs to the step it landed in.
        FieldUndo::restoreKeptFields(record, move.draggedProps[i], true, false);
        if (move.formatPos >= 2)
            record.isLineBreak = onBreak;
    }
    // The breaks taken along before the text stand in front of SelStart, outside the moved text.
    f.SelLength = lastIndex - std::max(firstIndex, takenBefore) + 1;
}

void markEdgeBreaks(CanvasField& f, DragMove& move)
{
    const int editable = f.EditableTextLength();
    const int s = f.SelStart;
    // The text's old first character follows everything inserted: the moved text and what the move added.
    const int oldFirst = s + move.insertedLength;
    if (s == 1 && oldFirst <= editable && f.charAt(oldFirst) != paragraphBreak)
        characterAt(f, oldFirst).isLineBreak = false;
    // A lone break dragged to the text's end arrives as nothing: no first moved character to mark.
    if (s > 1 && s <= editable && f.charAt(s) != paragraphBreak)
        characterAt(f, s).isLineBreak = false;
    if (move.leadingBreakAdded && s + 1 <= editable && f.charAt(s + 1) != paragraphBreak)
        characterAt(f, s + 1).isLineBreak = false;
    charProps& first = paragraphRecordOf(f, 1);
    if (!first.isLineBreak) {
        const int element = f.paragraphFormatOn(1).element;
        first.isLineBreak = true;
        first.setSpacebefore(f.getSpaceBefore(element));
        first.setLinespacing(static_cast<float>(f.getLineSpacing(element)));
        first.setLM(QStringLiteral("0.00"));
        first.setRM(QStringLiteral("0.00"));
        first.stepNumber = 1;
    }
    if ((f.originalselstart == 1 && !move.markersReAdded) || (s == 1 && f.charAt(1) != paragraphBreak)) {
        first.setAlignment(move.firstAlignment);
        first.setElement(move.firstElement);
        first.setSpacebefore(f.getSpaceBefore(move.firstElement));
        first.setLinespacing(static_cast<float>(f.getLineSpacing(move.firstElement)));
        first.setLM(QStringLiteral("0.00"));
        first.setRM(QStringLiteral("0.00"));
        first.stepNumber = 1;
    }
}

void finishLayout(CanvasField& f, DragMove& move)
{
    f.Pages = 0;
    f.wrapText(QString(), false, f.textLength());
    if (f.SmartReplace && !f.SelText.trimmed().isEmpty()) {
        const auto lastSelected = [&] { return f.charAt(f.SelStart + f.SelLength - 1); };
        if (isSpace(f.charAt(f.SelStart)) && f.SelLength > 1 && !f.editing().removebefore) {
            ++f.SelStart;
            --f.SelLength;
        }
        if (move.spaceWritten && f.SelLength > 1 &&
            ((f.SelText.endsWith(QLatin1Char(' ')) && !isSpace(lastSelected())) ||
             f.SelText.endsWith(QStringLiteral(" ") + paragraphBreak)))
            --f.SelLength;
        if (f.editing().removebefore && !f.editing().addafter && !move.spaceWritten)
            --f.SelLength;
        if (f.editing().removeafter && !move.leadingBreakAdded && !isSpace(lastSelected()))
            --f.SelLength;
    }
    f.originalselstart = f.SelStart;
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    f.viewport().scrollCheck(0);
    f.renderer().renderEditedText();
    f.startline = f.currentline;
    f.endline = f.getLine(f.SelStart + f.SelLength - 1);
    f.caret().setCaret();
    f.renderer().seltextOnLine = Dictionary<QVariant>();
    f.renderer().selLinePics = Dictionary<QVariant>();
    f.renderer().oldSelectionDict = Dictionary<QVariant>();
    f.renderer().renderMovedSelection();
    f.SelText = f.Text().mid(f.SelStart - 1, f.SelLength);
    f.DragInsert = false;
    f.editing().AddSpace = false;
}

void recordUndo(CanvasField& f, DragMove& move)
{
    if (!f.Undoable || !move.dragAction)
        return;
    DragAction& action = *move.dragAction;
    action.newContents = f.Text();
    action.newpos = f.SelStart;
    action.newlength = f.SelLength;
    action.newStyle = FieldUndo::snapshotOf(f);
    requireObject(f.undo().undoStack(), "UndoWindow.uMgr").Record(move.dragAction, QString());
}

void closingNotices(CanvasField& f)
{
    Q_EMIT f.TextChange();
    Methods::updatingScenes = false;
}

void rollBack(CanvasField& f, const DragMove& move)
{
    f.setTextValue(move.before.text);
    restoreRecords(f, move.before.records);
    f.scenes().steps().clearStepMarkers();
    f.SelStart = move.before.originalselstart;
    f.originalselstart = move.before.originalselstart;
    f.SelLength = move.before.selLength;
    f.SelText = move.before.selText;
    f.TextSelected = f.SelLength > 0;
    f.Pages = 0;
    f.wrapText(QString(), false, f.textLength());
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    f.startline = f.currentline;
    f.endline = f.getLine(f.SelStart + f.SelLength - 1);
    f.viewport().scrollCheck(0);
    f.renderer().renderText(true);
    f.caret().setCaret();
    f.renderer().seltextOnLine = Dictionary<QVariant>();
    f.renderer().selLinePics = Dictionary<QVariant>();
    f.renderer().oldSelectionDict = Dictionary<QVariant>();
    f.renderer().renderSelection();
}

} // namespace DragMoveSteps
