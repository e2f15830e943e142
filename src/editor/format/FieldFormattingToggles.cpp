#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "undo/StyleAction.h"

#include <algorithm>

// The character style commands: bold, italic, underline and strikeout, text colour and plain text. Each
// sets the typing style and, over a selection, gives the selected characters one value (never inverts
// them one by one), recording the run's formats before and after as one entry.

void CanvasField::restyleSelection(int last, const QString& menuText, bool allRecords, bool recordEmpty,
                                   const std::function<void(charProps&)>& change)
{
    const int first = SelStart;
    const int end = std::min(last, propsBound());
    auto action = std::make_shared<StyleAction>(this);
    action->pos = first;
    // A whole script's snapshots grown a record at a time are moved over and over.
    if (Undoable && end >= first) {
        action->oldStyle.reserve(end - first + 1);
        action->newStyle.reserve(end - first + 1);
    }
    int notedStep = -1;
    for (int i = first; i <= end; ++i) {
        if (FullContentMode)
            saveStepChanges(i, notedStep);
        if (Undoable)
            action->oldStyle.append(props[i]);
        if (allRecords || i == 1 || !props[i].isLineBreak)
            change(props[i]);
        if (Undoable)
            action->newStyle.append(props[i]);
    }
    if (Undoable && (last >= first || recordEmpty))
        FireModifiedEvent(action, menuText);
}

void CanvasField::showRestyled(int wrapBound, bool render)
{
    if (!mText.isEmpty()) {
        wrapText(QString(), false, wrapBound);
        currentline = getLine(SelStart);
        setCharPos();
        if (TextSelected) {
            startline = currentline;
            endline = getLine(SelStart + SelLength - 1);
        }
        scrollCheck(0);
        renderText(render);
        Q_EMIT FieldModified();
    }
    SetPic();
}

void CanvasField::toggleStyle(const char* trail, const QString& menuText, bool CanvasFieldModel::*typingFlag,
                              bool CanvasFieldModel::*saved, void (*setField)(charProps&, bool))
{
    withTrail(trail, [&] {
        if (!ReadOnly && Styled) {
            if (Undoable)
                mUndo.EndCurrentAction();
            this->*typingFlag = !(this->*typingFlag);
            const bool value = this->*typingFlag;
            const int last = TextSelected ? SelStart + SelLength - 1 : 0;
            restyleSelection(last, menuText, false, false, [&](charProps& r) {
                setField(r, value);
                r.hasStyle = carriesStyle(r);
            });
            if (SelStart == 1 && mText.isEmpty())
                this->*saved = value;
            showRestyled(getBreakAfter(last), false);
        }
        setFocus();
    });
}

void CanvasField::ToggleSelectionBold()
{
    toggleStyle("CanvasField.ToggleSelectionBold", QStringLiteral("Bold"), &CanvasFieldModel::SelBold,
                &CanvasFieldModel::lastbold,
                [](charProps& r, bool on) { r.bold = on; });
}

void CanvasField::ToggleSelectionItalic()
{
    toggleStyle("CanvasField.ToggleSelectionItalic", QStringLiteral("Italic"), &CanvasFieldModel::SelItalic,
                &CanvasFieldModel::lastitalic,
                [](charProps& r, bool on) { r.italic = on; });
}

void CanvasField::ToggleSelectionUnderline()
{
    toggleStyle("CanvasField.ToggleSelectionUnderline", QStringLiteral("Underline"),
                &CanvasFieldModel::SelUnderline, &CanvasFieldModel::lastunderline,
                [](charProps& r, bool on) { r.underline = on; });
}

void CanvasField::ToggleSelectionStrikeOut()
{
    toggleStyle("CanvasField.ToggleSelectionStrikeout", QStringLiteral("Strikeout"),
                &CanvasFieldModel::SelStrikeOut, &CanvasFieldModel::laststrikeout,
                [](charProps& r, bool on) { r.strikeout = on; });
}

// Unlike the toggles, a field that is not Styled takes the colour too.
void CanvasField::SetSelColor(ColorValue colour)
{
    withTrail("CanvasField.setSelColor", [&] {
        if (!ReadOnly) {
            if (Undoable)
                mUndo.EndCurrentAction();
            SelColor = colour;
            const int last = TextSelected ? SelStart + SelLength - 1 : 0;
            restyleSelection(last, QStringLiteral("Text Color"), false, false, [&](charProps& r) {
                r.textcolor = colour;
                r.hasStyle = carriesStyle(r);
            });
            if (SelStart == 1 && mText.isEmpty())
                lastcolor = SelColor;
            showRestyled(0, true);
        }
        setFocus();
    });
}

// Every record of the range loses its style, breaks included; the entry is recorded even without a
// selection, and the focus stays where it is.
void CanvasField::PlainText()
{
    withTrail("CanvasField.PlainText", [&] {
        if (ReadOnly)
            return;
        if (Undoable)
            mUndo.EndCurrentAction();
        SelBold = SelItalic = SelUnderline = SelStrikeOut = false;
        SelColor = TextColor;
        const int last = SelStart + SelLength - 1;
        restyleSelection(last, QStringLiteral("Plain Text"), true, true, [&](charProps& r) {
            r.bold = r.italic = r.underline = r.strikeout = false;
            r.textcolor = TextColor;
            r.hasStyle = false;
        });
        if (SelStart == 1 && mText.isEmpty())
            saveTypingStyle();
        showRestyled(getBreakAfter(last), true);
        Q_EMIT SelChange();
    });
}
