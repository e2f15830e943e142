/*
 * Carries the step-ending breaks of a selection across an edit in full-content mode.
 * saveStepMarkers has to run while the selection still stands: for each step end it stores one
 * format record in stepBreakProps and one break character in stepBreakText. After the edit
 * addStepMarkers inserts that text, writes the stored formats over the new records by index, and
 * outside a drag lets settleAfterMarkers extend the undo entry, place the caret and redraw. The
 * two containers must match in number, since the first positions inserted are taken to be the
 * markers.
 */
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

// The step markers of the full script: the breaks that end each step. An edit over a selection sets
// the markers inside it aside and puts them back after its own text, so no step is ever merged.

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
    charProps marker;
    // With a format given, the element is Character whatever the format's own element is, and only
    // alignment, spacing and margins are taken over; without one, the undo fields of the record at
    // breakPosition are copied.
    if (format) {
        marker.setElement(Character);
        marker.setAlignment(format->alignment());
        marker.setSpacebefore(format->spacebefore());
        marker.setLinespacing(format->linespacing());
        marker.setLM(format->LM());
        marker.setRM(format->RM());
        return marker;
    }
    FieldUndo::applyFormat(marker, field.props[breakPosition]);
    return marker;
}

} // namespace

bool CanvasField::multiStepSelection() const
{
    return withTrail("CanvasField.multiStepSelection", [&] {
        // Only the two ends are compared. Positions count from 1 and the end is inclusive:
        // SelStart 5 with SelLength 4 ends at 8.
        const int last = SelStart + SelLength - 1;
        if (!FullContentMode || !TextSelected || SelLength <= 0 || SelStart <= 0 || last > propsBound())
            return false;
        return props[SelStart].stepNumber != props[last].stepNumber;
    });
}

bool CanvasField::hasStepEndMarkers() const
{
    return withTrail("CanvasField.hasStepEndMarkers", [&] { return !stepBreakProps.isEmpty(); });
}

void CanvasField::clearStepMarkers()
{
    stepBreakText.clear();
    stepBreakProps.clear();
}

void CanvasField::saveStepMarkers(const charProps* format)
{
    withTrail("CanvasField.saveStepMarkers", [&] {
        if (!TextSelected || !FullContentMode)
            return;
        // Reached only past the check above, so a call without a selection leaves markers saved
        // earlier in place.
        clearStepMarkers();
        const int first = SelStart;
        const int last = std::min(SelStart + SelLength - 1, propsBound());
        int lastStepEnd = 0;
        for (int k = last; k >= first && lastStepEnd == 0; --k)
            if (isStepEnd(k))
                lastStepEnd = k;
        const int breakPosition = getLastBreak(SelStart + SelLength - 1);
        const bool endsInsideText = SelStart + SelLength < EditableTextLength();
        for (int k = first; k <= last; ++k) {
            if (!isStepEnd(k))
                continue;
            // For a selection of 10 to 19 with step ends at 12 and 17, 12 becomes a heading marker
            // and 17 the continuing one, provided that 20 is below the editable length; otherwise
            // both are heading markers.
            charProps marker = k == lastStepEnd && endsInsideText
                                   ? continuingMarker(*this, format, breakPosition)
                                   : headingMarker(*this);
            // The exception is a continuing marker copied from breakPosition, which keeps the
            // line-break flag of that record.
            if (k != lastStepEnd || !endsInsideText || format)
                marker.isLineBreak = props[k].isLineBreak;
            // Set after the copy, since a copied record brings its own step number.
            marker.stepNumber = props[k].stepNumber;
            stepBreakProps.append(marker);
            stepBreakText.append(paragraphBreak);
        }
    });
}

void CanvasField::settleAfterMarkers(ChangeAction* action, int insertionPoint, int start, int inserted,
                                     bool caretToInsertion, int caretPos)
{
    if (action) {
        for (int k = 0; k < inserted; ++k)
            action->newStyle.append(mUndo.formatCopy(start + k));
        action->newContents = QString(action->newContents.toString() + mText.mid(start - 1, inserted));
    }
    // A caretPos of 0 names no particular place: the caret goes to the insertion point if that was
    // asked for or if it stands past the last record. When neither branch applies, SelStart stays
    // as addText left it.
    if ((caretToInsertion || SelStart > propsBound()) && caretPos == 0) {
        SelStart = insertionPoint;
        if (action)
            action->oldStartPos = insertionPoint;
    } else if (caretPos >= 1 && caretPos <= propsBound()) {
        SelStart = caretPos;
        if (action)
            action->oldStartPos = caretPos;
    }
    currentline = getLine(SelStart);
    setCharPos();
    wrapText(QString(), false, getBreakAfter(start + inserted));
    scrollCheck(0);
    renderText(true);
    ForcesetStyle = true;
    setCaret();
}

void CanvasField::addStepMarkers(std::shared_ptr<ChangeAction>& action, bool caretToInsertion,
                                 bool withCompletion, const QString& afterText, int caretPos, int cueLength,
                                 const charProps* breakFormat)
{
    withTrail("CanvasField.addStepMarkers", [&] {
        if (!FullContentMode || stepBreakProps.isEmpty())
            return;
        {
            const FlagGuard noOvertype(OverType, false);
            const int markers = static_cast<int>(stepBreakProps.size());
            int afterStep = 1;
            if (!afterText.isEmpty()) {
                stepBreakText += afterText;
                // Worked out before addText shifts the records: the step of the first character
                // after the selection, or of the last selected one when no record follows.
                int source = SelStart;
                if (TextSelected)
                    source =
                        SelStart + SelLength > propsBound() ? SelStart + SelLength - 1 : SelStart + SelLength;
                if (source >= 1 && source <= propsBound())
                    afterStep = props[source].stepNumber;
            }
            const int insertionPoint = SelStart;
            // A selection still standing is replaced: what it held counts against the growth of the text.
            const int lengthBefore = textLength() - (TextSelected ? SelLength : 0);
            {
                const FlagGuard plainRecords(noNewProps, true);
                const FlagGuard noRender(noRenderAction, true);
                addText(stepBreakText);
            }
            const int start = insertionPoint + (addbefore ? 1 : 0);
            // With 100 characters of which 10 are selected, lengthBefore is 90; a length of 102
            // afterwards means that 12 were inserted.
            const int inserted = textLength() - lengthBefore;
            for (int k = 0; k < markers && start + k <= propsBound(); ++k)
                FieldUndo::applyFormat(props[start + k], stepBreakProps[k]);
            for (int k = markers; k < inserted && start + k <= propsBound(); ++k)
                props[start + k].stepNumber = afterStep;
            // The last of the cueLength characters that open afterText: start 20 with 2 markers
            // and a cueLength of 5 gives 26.
            const int cueBreak = start + markers + cueLength - 1;
            if (cueLength > 0 && cueLength <= afterText.size() && breakFormat && cueBreak <= propsBound())
                copyParagraphFormat(props[cueBreak], *breakFormat);
            // A drag or a scene move places the caret, redraws and keeps its undo entry itself.
            if (!DragInsert)
                settleAfterMarkers(Undoable ? action.get() : nullptr, insertionPoint, start, inserted,
                                   caretToInsertion, caretPos);
        }
        if (withCompletion)
            autoComplete(QString());
        // While pasting, the formats outlive this call, so hasStepEndMarkers still answers true
        // after it.
        stepBreakText.clear();
        if (!pasting)
            stepBreakProps.clear();
    });
}
