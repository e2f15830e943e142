#include "editor/format/FieldFormatting.h"

#include "editor/CanvasField.h"
#include "editor/CaseRules.h"
#include "editor/RecordEdits.h"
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
                    piece.isLineBreak = false;
                    piece.setSharedFormats(charProps().sharedFormats());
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
void FieldFormatting::recaseInPlace(int start, const QString& text)
{
    CanvasField& f = mField;
    RecordEdits edits(f);
    f.setCursor(Qt::BlankCursor);
    f.editing().addafter = f.editing().addbefore = f.editing().removebefore = f.editing().removeafter = false;
    const int length = static_cast<int>(text.size());
    const int last = start + length - 1;
    if (start == 1 && length == f.propsBound()) {
        f.saveAllSteps = true;
    } else if (f.FullContentMode) {
        int lastStep = -1;
        for (int k = start; k <= last; ++k) {
            if (f.characterFields(k).stepNumber != lastStep) {
                lastStep = f.characterFields(k).stepNumber;
                f.saveStepChanges(k);
            }
        }
    }
    f.mText.replace(start - 1, length, text);
    // A record's format is its own already: only what a fresh record starts without is cleared.
    for (int k = start; k <= last; ++k)
        clearBeyondFormat(edits[k]);
    const bool typingStyled =
        f.SelBold || f.SelItalic || f.SelUnderline || f.SelStrikeOut || f.SelColor != f.TextColor;
    if (f.charAt(last) == paragraphBreak || (last == 1 && !typingStyled))
        f.linebreak = true;
    // The record after the range is a break exactly when its character is one, as the rebuild leaves it.
    if (start == 1 && length + 1 <= f.propsBound() && f.charAt(2) != paragraphBreak)
        edits[length + 1].isLineBreak = false;
    if (last + 1 <= f.propsBound() && f.charAt(last + 1) == paragraphBreak)
        edits[last + 1].isLineBreak = true;
    // The first record is always a holder; its own format comes back over it when the range holds it.
    if (start > 1)
        edits[1].isLineBreak = true;
    f.SelStart += length;
    f.DeselectText();
    Q_EMIT f.TextChange();
}

void FieldFormatting::recase(const char* trail, const QString& menuText,
                             const std::function<CaseMapping(const QString&)>& rule)
{
    CanvasField& f = mField;
    withTrail(trail, [&] {
        if (!f.ReadOnly && f.TextSelected && f.SelLength >= 1 &&
            f.SelStart + f.SelLength - 1 <= f.propsBound()) {
            if (f.Undoable)
                f.undo().EndCurrentAction();
            const int start = f.SelStart;
            const QString selected = f.mText.mid(start - 1, f.SelLength);
            const CaseMapping recased = rule(selected);
            QList<charProps> sources;
            sources.reserve(selected.size());
            for (int i = start; i < start + f.SelLength; ++i)
                sources.append(f.undo().formatCopy(i));
            auto action = f.undo().textChange(start, selected, recased.text);
            action->menuText = menuText;
            action->isSelected = true;
            action->newStyle = formatsOfPieces(sources, selected, recased.pieceLengths);
            action->oldStyle = std::move(sources);
            if (f.Undoable) {
                if (UndoStack* stack = f.undo().undoStack())
                    stack->Record(action, QString());
            }
            const bool inPlace = everyPieceOneUnit(selected, recased) && !f.DragInsert && !f.pasting &&
                                 !(f.input().KeyPress && f.options().Limit > 0) &&
                                 f.undo().typingAction == nullptr;
            {
                const FlagGuard keepPicture(f.editPass().dataChange, true);
                const FlagGuard quietInsert(f.editPass().noRenderAction, true);
                if (inPlace)
                    recaseInPlace(start, recased.text);
                else
                    f.addText(recased.text);
            }
            if (!inPlace) {
                const QList<charProps>& formats = action->newStyle;
                for (qsizetype k = 0; k < formats.size(); ++k)
                    FieldUndo::applyFormat(RecordEdits(f).restoredRecord(start + static_cast<int>(k)),
                                           formats.at(k));
            }
            const int length = static_cast<int>(recased.text.size());
            f.currentline = f.getLine(start);
            f.wrapText(QString(), false, f.getBreakAfter(start + length - 1));
            f.setSelection(start, length, false);
            // The caret's column is taken once the range is selected again, not while addText's caret
            // still stands past the new text.
            f.currentline = f.getLine(f.SelStart);
            f.caret().setCharPos();
            f.viewport().scrollCheck(0);
            f.renderer().renderText(true);
            f.caret().setCaret();
            f.SetPic();
        }
        f.setFocus();
    });
}

void FieldFormatting::Uppercase()
{
    recase("CanvasField.Uppercase", QStringLiteral("Uppercase"), CaseRules::upper);
}

void FieldFormatting::Lowercase()
{
    recase("CanvasField.Lowercase", QStringLiteral("Lowercase"), CaseRules::lower);
}

void FieldFormatting::TitleCase()
{
    recase("CanvasField.TitleCase", QStringLiteral("Titlecase"), CaseRules::title);
}

void FieldFormatting::ToggleCase()
{
    recase("CanvasField.ToggleCase", QStringLiteral("Toggle Case"), CaseRules::toggle);
}
