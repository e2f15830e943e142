#include "editor/CanvasField.h"
#include "editor/CaseRules.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/FormatCopy.h"
#include "undo/UndoStack.h"

#include <algorithm>

// The case commands: the selection is replaced by its re-cased text through addText, as one text change,
// and every new character takes back the format of the character it came from.

namespace {

// One format per new character: a character replaced by a longer form gives each of its pieces its
// format, and only the first stays a paragraph break with the paragraph's fields.
QList<charProps> formatsOfPieces(const QList<charProps>& sources, const QString& source,
                                 const QList<int>& pieceLengths)
{
    // Nearly always every piece is as long as its character: the new text's formats are the old ones,
    // shared rather than copied.
    if (pieceLengths.size() == sources.size() &&
        std::all_of(pieceLengths.cbegin(), pieceLengths.cend(), [](int length) { return length == 1; }))
        return sources;
    QList<charProps> formats;
    formats.reserve(sources.size());
    qsizetype at = 0;
    for (const int length : pieceLengths) {
        const int width = source.at(at).isHighSurrogate() && at + 1 < source.size() ? 2 : 1;
        if (length == width) {
            for (int k = 0; k < width; ++k)
                formats.append(sources.at(at + k));
        } else {
            for (int k = 0; k < length; ++k) {
                charProps piece = sources.at(at);
                if (k > 0) {
                    const charProps fresh;
                    piece.isLineBreak = false;
                    piece.setAlignment(fresh.alignment());
                    piece.setElement(fresh.element());
                    piece.setSpacebefore(fresh.spacebefore());
                    piece.setLinespacing(fresh.linespacing());
                    piece.setLM(fresh.LM());
                    piece.setRM(fresh.RM());
                }
                formats.append(piece);
            }
        }
        at += width;
    }
    return formats;
}

bool everyPieceOneUnit(const QString& source, const CaseMapping& recased)
{
    return recased.text.size() == source.size() && recased.pieceLengths.size() == source.size() &&
           std::all_of(recased.pieceLengths.cbegin(), recased.pieceLengths.cend(),
                       [](int length) { return length == 1; });
}

} // namespace

// The same text length and formats: the records stay where they are, each made anew from its own
// format exactly as addText's rebuild and the formats put back over it would leave it, and the one
// layout that follows is the caller's. Rebuilding a whole script's records and laying them out twice
// was most of a whole-script case change.
void CanvasField::recaseInPlace(int start, const QString& text)
{
    setCursor(Qt::BlankCursor);
    mEditing.addafter = mEditing.addbefore = mEditing.removebefore = mEditing.removeafter = false;
    const int length = static_cast<int>(text.size());
    const int last = start + length - 1;
    if (start == 1 && length == propsBound()) {
        saveAllSteps = true;
    } else if (FullContentMode) {
        int lastStep = -1;
        for (int k = start; k <= last; ++k) {
            if (props[k].stepNumber != lastStep) {
                lastStep = props[k].stepNumber;
                saveStepChanges(k);
            }
        }
    }
    mText.replace(start - 1, length, text);
    // A record's format is its own already: only what a fresh record starts without is cleared.
    for (int k = start; k <= last; ++k)
        clearBeyondFormat(props[k]);
    const bool typingStyled = SelBold || SelItalic || SelUnderline || SelStrikeOut || SelColor != TextColor;
    if (charAt(last) == paragraphBreak || (last == 1 && !typingStyled))
        linebreak = true;
    // The record after the range is a break exactly when its character is one, as the rebuild leaves it.
    if (start == 1 && length + 1 <= propsBound() && charAt(2) != paragraphBreak)
        props[length + 1].isLineBreak = false;
    if (last + 1 <= propsBound() && charAt(last + 1) == paragraphBreak)
        props[last + 1].isLineBreak = true;
    // The first record is always a holder; its own format comes back over it when the range holds it.
    if (start > 1)
        props[1].isLineBreak = true;
    SelStart += length;
    DeselectText();
    Q_EMIT TextChange();
}

void CanvasField::recase(const char* trail, const QString& menuText,
                         const std::function<CaseMapping(const QString&)>& rule)
{
    withTrail(trail, [&] {
        if (!ReadOnly && TextSelected && SelLength >= 1 && SelStart + SelLength - 1 <= propsBound()) {
            if (Undoable)
                mUndo.EndCurrentAction();
            const int start = SelStart;
            const QString selected = mText.mid(start - 1, SelLength);
            const CaseMapping recased = rule(selected);
            QList<charProps> sources;
            sources.reserve(selected.size());
            for (int i = start; i < start + SelLength; ++i)
                sources.append(mUndo.formatCopy(i));
            auto action = std::make_shared<ChangeAction>(this, start, selected, recased.text);
            action->menuText = menuText;
            action->isSelected = true;
            action->newStyle = formatsOfPieces(sources, selected, recased.pieceLengths);
            action->oldStyle = std::move(sources);
            if (Undoable) {
                if (UndoStack* stack = mUndo.undoStack())
                    stack->Record(action, QString());
            }
            const bool inPlace = everyPieceOneUnit(selected, recased) && !DragInsert && !pasting &&
                                 !(mInput.KeyPress && Limit > 0) && mUndo.typingAction == nullptr;
            {
                const FlagGuard keepPicture(dataChange, true);
                const FlagGuard quietInsert(noRenderAction, true);
                if (inPlace)
                    recaseInPlace(start, recased.text);
                else
                    addText(recased.text);
            }
            if (!inPlace) {
                const QList<charProps>& formats = action->newStyle;
                for (qsizetype k = 0; k < formats.size(); ++k)
                    FieldUndo::applyFormat(props[start + static_cast<int>(k)], formats.at(k));
            }
            const int length = static_cast<int>(recased.text.size());
            currentline = getLine(start);
            wrapText(QString(), false, getBreakAfter(start + length - 1));
            setSelection(start, length, false);
            // The caret's column is taken once the range is selected again, not while addText's caret
            // still stands past the new text.
            currentline = getLine(SelStart);
            setCharPos();
            scrollCheck(0);
            renderText(true);
            setCaret();
            SetPic();
        }
        setFocus();
    });
}

void CanvasField::Uppercase()
{
    recase("CanvasField.Uppercase", QStringLiteral("Uppercase"), CaseRules::upper);
}

void CanvasField::Lowercase()
{
    recase("CanvasField.Lowercase", QStringLiteral("Lowercase"), CaseRules::lower);
}

void CanvasField::TitleCase()
{
    recase("CanvasField.TitleCase", QStringLiteral("Titlecase"), CaseRules::title);
}

void CanvasField::ToggleCase()
{
    recase("CanvasField.ToggleCase", QStringLiteral("Toggle Case"), CaseRules::toggle);
}
