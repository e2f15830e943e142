/*
 * The toggles, the colour command and the plain text command share one path: the typing style in
 * the field changes first, restyleSelection then rewrites the selected records through a callback
 * and hands over the undo entry, and showRestyled wraps and draws the result. Positions count from
 * 1 and a range includes its last record. A range whose last lies before SelStart touches no
 * record, which is how a bare caret changes the typing style alone.
 */
#include "editor/format/FieldFormatting.h"

#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "platform/FailureTrail.h"
#include "undo/StyleAction.h"

#include <algorithm>

// The character style commands: bold, italic, underline and strikeout, text colour and plain text. Each
// sets the typing style and, over a selection, gives the selected characters one value (never inverts
// them one by one), recording the run's formats before and after as one entry.

void FieldFormatting::restyleSelection(int last, const QString& menuText, bool allRecords, bool recordEmpty,
                                       const std::function<void(CharacterFields&)>& change)
{
    CanvasField& f = mField;
    const int first = f.SelStart;
    // The range is cut to the records that exist, so a selection reaching past the last record
    // cannot index beyond it.
    const int end = std::min(last, f.propsBound());
    auto action = std::make_shared<StyleAction>(&mField);
    action->pos = first;
    // A whole script's snapshots grown a record at a time are moved over and over.
    if (f.Undoable && end >= first) {
        action->oldStyle.reserve(end - first + 1);
        action->newStyle.reserve(end - first + 1);
    }
    int notedStep = -1;
    for (int i = first; i <= end; ++i) {
        // The step is saved before the record changes, while it still holds its old style.
        if (f.FullContentMode)
            f.saveStepChanges(i, notedStep);
        // Both lists also take the records the change skips, so they stay equally long and entry k
        // in either belongs to position pos + k.
        if (f.Undoable)
            action->oldStyle.append(f.wholeRecord(i));
        // Breaks are passed over unless allRecords is set. Record 1 is exempt because it can carry
        // the break flag while standing for an ordinary character, as recaseInPlace leaves it, and
        // the flag alone would leave that character unstyled.
        if (allRecords || i == 1 || !f.characterFields(i).isLineBreak)
            change(RecordEdits(f)[i]);
        if (f.Undoable)
            action->newStyle.append(f.wholeRecord(i));
    }
    // The test takes last as it was passed, not the clamped end. A toggle without a selection
    // passes 0 and records nothing, while recordEmpty lets an entry with empty lists through.
    if (f.Undoable && (last >= first || recordEmpty))
        f.FireModifiedEvent(action, menuText);
}

void FieldFormatting::showRestyled(int wrapBound, bool render)
{
    CanvasField& f = mField;
    if (!f.mText.isEmpty()) {
        // The wrap comes first because a new style can change character widths and so move line
        // starts; the line numbers looked up below would otherwise belong to the old wrap.
        f.wrapText(QString(), false, wrapBound);
        f.currentline = f.getLine(f.SelStart);
        f.caret().setCharPos();
        if (f.TextSelected) {
            f.startline = f.currentline;
            f.endline = f.getLine(f.SelStart + f.SelLength - 1);
        }
        f.viewport().scrollCheck(0);
        f.renderer().renderText(render);
        Q_EMIT f.FieldModified();
    }
    f.SetPic();
}

void FieldFormatting::toggleStyle(const char* trail, const QString& menuText,
                                  bool CanvasFieldModel::*typingFlag, bool CanvasFieldModel::*saved,
                                  void (*setField)(CharacterFields&, bool))
{
    CanvasField& f = mField;
    withTrail(trail, [&] {
        if (!f.ReadOnly && f.Styled) {
            if (f.Undoable)
                f.undo().EndCurrentAction();
            // The typing flag decides for the whole selection. With SelBold false and a half bold
            // selection, the first call makes all of it bold and the next makes none of it bold.
            f.*typingFlag = !(f.*typingFlag);
            const bool value = f.*typingFlag;
            // SelStart 5 with SelLength 3 gives 7. Without a selection 0 lies before any caret
            // position, so the records stay untouched.
            const int last = f.TextSelected ? f.SelStart + f.SelLength - 1 : 0;
            restyleSelection(last, menuText, false, false, [&](CharacterFields& r) {
                setField(r, value);
                // This is worked out from the record after its field is set; taken earlier, it
                // would describe the old style.
                r.hasStyle = carriesStyle(r);
            });
            // Only an empty field with the caret at 1 copies the new value into the saved member
            // as well.
            if (f.SelStart == 1 && f.mText.isEmpty())
                f.*saved = value;
            showRestyled(f.getBreakAfter(last), false);
        }
        // The focus is set outside the condition, so a field that refuses the change still
        // receives it.
        f.setFocus();
    });
}

void FieldFormatting::ToggleSelectionBold()
{
    toggleStyle("CanvasField.ToggleSelectionBold", QStringLiteral("Bold"), &CanvasFieldModel::SelBold,
                &CanvasFieldModel::lastbold, [](CharacterFields& r, bool on) { r.bold = on; });
}

void FieldFormatting::ToggleSelectionItalic()
{
    toggleStyle("CanvasField.ToggleSelectionItalic", QStringLiteral("Italic"), &CanvasFieldModel::SelItalic,
                &CanvasFieldModel::lastitalic, [](CharacterFields& r, bool on) { r.italic = on; });
}

void FieldFormatting::ToggleSelectionUnderline()
{
    toggleStyle("CanvasField.ToggleSelectionUnderline", QStringLiteral("Underline"),
                &CanvasFieldModel::SelUnderline, &CanvasFieldModel::lastunderline,
                [](CharacterFields& r, bool on) { r.underline = on; });
}

void FieldFormatting::ToggleSelectionStrikeOut()
{
    toggleStyle("CanvasField.ToggleSelectionStrikeout", QStringLiteral("Strikeout"),
                &CanvasFieldModel::SelStrikeOut, &CanvasFieldModel::laststrikeout,
                [](CharacterFields& r, bool on) { r.strikeout = on; });
}

// Unlike the toggles, a field that is not Styled takes the colour too.
void FieldFormatting::SetSelColor(ColorValue colour)
{
    CanvasField& f = mField;
    withTrail("CanvasField.setSelColor", [&] {
        if (!f.ReadOnly) {
            if (f.Undoable)
                f.undo().EndCurrentAction();
            f.SelColor = colour;
            const int last = f.TextSelected ? f.SelStart + f.SelLength - 1 : 0;
            restyleSelection(last, QStringLiteral("Text Color"), false, false, [&](CharacterFields& r) {
                r.textcolor = colour;
                r.hasStyle = carriesStyle(r);
            });
            if (f.SelStart == 1 && f.mText.isEmpty())
                f.lastcolor = f.SelColor;
            // This passes 0 as the wrap bound where the toggles pass the break after the range.
            showRestyled(0, true);
        }
        f.setFocus();
    });
}

// Every record of the range loses its style, breaks included; the entry is recorded even without a
// selection, and the focus stays where it is.
void FieldFormatting::PlainText()
{
    CanvasField& f = mField;
    withTrail("CanvasField.PlainText", [&] {
        if (f.ReadOnly)
            return;
        if (f.Undoable)
            f.undo().EndCurrentAction();
        f.SelBold = f.SelItalic = f.SelUnderline = f.SelStrikeOut = false;
        f.SelColor = f.TextColor;
        // With a length of 0 this is SelStart - 1, so the loop in restyleSelection runs no round.
        const int last = f.SelStart + f.SelLength - 1;
        restyleSelection(last, QStringLiteral("Plain Text"), true, true, [&](CharacterFields& r) {
            r.bold = r.italic = r.underline = r.strikeout = false;
            r.textcolor = f.TextColor;
            // No need to ask carriesStyle here: the four flags are off and the colour is the
            // field's own.
            r.hasStyle = false;
        });
        if (f.SelStart == 1 && f.mText.isEmpty())
            saveTypingStyle();
        showRestyled(f.getBreakAfter(last), true);
        // Sent for an empty field too, where showRestyled emits nothing, because the typing style
        // was reset either way.
        Q_EMIT f.SelChange();
    });
}
