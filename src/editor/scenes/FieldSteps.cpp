/*
 * Carries the end markers of steps across an edit that replaces a selection in the full script.
 * saveStepMarkers runs while the selection still stands and fills two parallel members, a text
 * with one break per marker and a list with one record per marker. addStepMarkers later inserts
 * that text at the caret, puts the records back on the new breaks and, outside a drag, hands over
 * to settleAfterMarkers for the undo entry, the caret and the redraw. Both work only in full
 * content mode, and positions count from 1.
 */
#include "editor/scenes/FieldSteps.h"

#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

// The step markers of the full script: the breaks that end each step.

namespace {

constexpr int SceneHeading = 1;
constexpr int Character = 3;

// A marker that keeps its step's end: a Scene Heading break in the element's own format.
charProps headingMarker(const CanvasField& field)
{
    charProps marker;
    marker.setElement(SceneHeading);
    marker.setAlignment(field.getAlignment(SceneHeading));
    marker.setSpacebefore(field.getSpaceBefore(SceneHeading));
    marker.setLinespacing(static_cast<float>(field.getLineSpacing(SceneHeading)));
    marker.setLM(QStringLiteral("0.00"));
    marker.setRM(QStringLiteral("0.00"));
    return marker;
}

// The last marker of a selection that ends inside a step opens what follows the selection.
charProps continuingMarker(const CanvasField& field, const charProps* format, int breakPosition)
{
    // A format handed in wins: the marker shares its formats with the element switched to
    // Character. Otherwise the marker takes the format of the record at breakPosition, so the rest
    // of the cut paragraph keeps its look.
    charProps marker;
    if (format) {
        marker.setSharedFormats(CharFormats::withElement(format->sharedFormats(), Character));
        return marker;
    }
    FieldUndo::applyFormat(marker, field.wholeRecord(breakPosition));
    return marker;
}

} // namespace

FieldSteps::FieldSteps(CanvasField& field) : mField(field) {}

int FieldSteps::EditableTextLength() const
{
    return withTrail("CanvasField.getTextLength", [&] {
        // The full script closes with the last step's end marker, which is never edited.
        return mField.FullContentMode ? mField.textLength() - 1 : mField.textLength();
    });
}

bool FieldSteps::hasStepEndMarkers() const
{
    // Asks the records, not the text, because addStepMarkers keeps the records while pasting but
    // empties the text.
    return withTrail("CanvasField.hasStepEndMarkers", [&] { return !stepBreakProps.isEmpty(); });
}

void FieldSteps::clearStepMarkers()
{
    // Both go together, since addStepMarkers pairs the k-th break with the k-th record.
    stepBreakText.clear();
    stepBreakProps.clear();
}

void FieldSteps::saveStepMarkers(const charProps* format)
{
    withTrail("CanvasField.saveStepMarkers", [&] {
        const CanvasField& f = mField;
        // This check comes before the clearing, so a call without a selection leaves markers saved
        // earlier in place.
        if (!f.TextSelected || !f.FullContentMode)
            return;
        clearStepMarkers();
        const int first = f.SelStart;
        const int last = std::min(f.SelStart + f.SelLength - 1, f.propsBound());
        int lastStepEnd = 0;
        // Searched from the end, because only the last marker in the selection may need the
        // continuing format; 0 means the selection holds none.
        for (int k = last; k >= first && lastStepEnd == 0; --k)
            if (f.isStepEnd(k))
                lastStepEnd = k;
        const int breakPosition = f.paragraphRecordAt(f.SelStart + f.SelLength);
        // With SelStart 10 and SelLength 5 the first position after the selection is 15; in a full
        // script of 50 that is below 49, so text follows that the last marker must open.
        const bool endsInsideText = f.SelStart + f.SelLength < EditableTextLength();
        for (int k = first; k <= last; ++k) {
            if (!f.isStepEnd(k))
                continue;
            charProps marker = k == lastStepEnd && endsInsideText ? continuingMarker(f, format, breakPosition)
                                                                  : headingMarker(f);
            // Skipped for one case only: the last marker, with text following and no format given,
            // keeps what continuingMarker set.
            if (k != lastStepEnd || !endsInsideText || format)
                marker.isLineBreak = f.characterFields(k).isLineBreak;
            marker.stepNumber = f.characterFields(k).stepNumber;
            stepBreakProps.append(marker);
            stepBreakText.append(paragraphBreak);
        }
    });
}

void FieldSteps::settleAfterMarkers(ChangeAction* action, int insertionPoint, int start, int inserted,
                                    bool caretToInsertion, int caretPos)
{
    CanvasField& f = mField;
    if (action) {
        // The formats are copied here, after addStepMarkers has set them, so that the entry holds
        // the final records.
        for (int k = 0; k < inserted; ++k)
            action->newStyle.append(f.mUndo.formatCopy(start + k));
        // Records count from 1 and the string from 0, hence start - 1.
        action->newContents = QString(action->newContents.toString() + f.mText.mid(start - 1, inserted));
    }
    // A caretPos of 0 means no position was asked for. One outside the records matches neither
    // branch and leaves the caret where it is.
    if ((caretToInsertion || f.SelStart > f.propsBound()) && caretPos == 0) {
        f.SelStart = insertionPoint;
        if (action)
            action->oldStartPos = insertionPoint;
    } else if (caretPos >= 1 && caretPos <= f.propsBound()) {
        f.SelStart = caretPos;
        if (action)
            action->oldStartPos = caretPos;
    }
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    f.wrapText(QString(), false, f.getBreakAfter(start + inserted));
    f.viewport().scrollCheck(0);
    f.renderer().renderText(true);
    f.ForcesetStyle = true;
    f.caret().setCaret();
}

void FieldSteps::addStepMarkers(std::shared_ptr<ChangeAction>& action, bool caretToInsertion,
                                bool withCompletion, const QString& afterText, int caretPos, int cueLength,
                                const charProps* breakFormat)
{
    withTrail("CanvasField.addStepMarkers", [&] {
        CanvasField& f = mField;
        // With nothing saved, afterText is not inserted either and no completion runs.
        if (!f.FullContentMode || stepBreakProps.isEmpty())
            return;
        {
            const FlagGuard noOvertype(f.OverType, false);
            const int markers = static_cast<int>(stepBreakProps.size());
            int afterStep = 1;
            if (!afterText.isEmpty()) {
                stepBreakText += afterText;
                int source = f.SelStart;
                // The text after the markers belongs to the step that follows the selection, so
                // its number is read before addText replaces anything. If the selection reaches
                // the last record, its own last character supplies the number.
                if (f.TextSelected)
                    source = f.SelStart + f.SelLength > f.propsBound() ? f.SelStart + f.SelLength - 1
                                                                       : f.SelStart + f.SelLength;
                if (source >= 1 && source <= f.propsBound())
                    afterStep = f.characterFields(source).stepNumber;
            }
            const int insertionPoint = f.SelStart;
            // A selection still standing is replaced: what it held counts against the growth of the text.
            const int lengthBefore = f.textLength() - (f.TextSelected ? f.SelLength : 0);
            {
                const FlagGuard plainRecords(f.noNewProps, true);
                const FlagGuard noRender(f.editPass().noRenderAction, true);
                f.addText(stepBreakText);
            }
            // insertionPoint was taken before addText ran, while addbefore is read after it and
            // shifts the first new record by one.
            const int start = insertionPoint + (f.editing().addbefore ? 1 : 0);
            const int inserted = f.textLength() - lengthBefore;
            for (int k = 0; k < markers && start + k <= f.propsBound(); ++k)
                FieldUndo::applyFormat(RecordEdits(f).madeRecord(start + k), stepBreakProps[k]);
            // Whatever follows the markers is afterText, which gets the step number found above.
            for (int k = markers; k < inserted && start + k <= f.propsBound(); ++k)
                RecordEdits(f)[start + k].stepNumber = afterStep;
            // With start 10, 2 markers and a cueLength of 5, the markers take 10 and 11 and the
            // cue 12 to 16, so its last character is at 16.
            const int cueBreak = start + markers + cueLength - 1;
            if (cueLength > 0 && cueLength <= afterText.size() && breakFormat && cueBreak <= f.propsBound())
                FieldElements::copyParagraphFormat(RecordEdits(f).paragraphRecord(cueBreak), *breakFormat);
            // A drag or a scene move places the caret, redraws and keeps its undo entry itself.
            if (!f.DragInsert)
                settleAfterMarkers(f.Undoable ? action.get() : nullptr, insertionPoint, start, inserted,
                                   caretToInsertion, caretPos);
        }
        // Runs after the block above has closed, so noOvertype is no longer in force.
        if (withCompletion)
            f.completion().autoComplete(QString());
        // The text was extended by afterText and must not be reused. The records stay while
        // pasting, so hasStepEndMarkers still answers true then.
        stepBreakText.clear();
        if (!f.pasting)
            stepBreakProps.clear();
    });
}
