#include "editor/format/FieldFormatting.h"

#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

#include <algorithm>
#include <tuple>

// The typing style (what the next typed characters look like) and the caret paragraph's format, kept in
// step with the caret and the selection so the owner's toolbar can show them. The walks never yield:
// they run inside key handlers and in the middle of edits, where another handler could change the
// records under them.

FieldFormatting::FieldFormatting(CanvasField& field) : mField(field) {}

void FieldFormatting::loadStyleFrom(const CharacterFields& record)
{
    CanvasField& f = mField;
    f.SelBold = record.bold;
    f.SelItalic = record.italic;
    f.SelUnderline = record.underline;
    f.SelStrikeOut = record.strikeout;
    f.SelColor = record.textcolor;
}

void FieldFormatting::loadDefaultStyle()
{
    CanvasField& f = mField;
    f.SelBold = f.Bold;
    f.SelItalic = f.Italic;
    f.SelUnderline = f.Underline;
    f.SelStrikeOut = f.StrikeOut;
    f.SelColor = f.TextColor;
}

bool FieldFormatting::carriesStyle(const CharacterFields& record) const
{
    return record.bold || record.italic || record.underline || record.strikeout ||
           record.textcolor != mField.TextColor;
}

void FieldFormatting::loadTypingStyle(int position)
{
    CanvasField& f = mField;
    const int bound = f.propsBound();
    if (f.charPos > 1) {
        // Inside a display line: the character before the caret, never the template record below 1.
        const int before = std::clamp(position - 1, 1, std::max(bound, 1));
        if (before <= bound && f.characterFields(before).hasStyle)
            loadStyleFrom(f.characterFields(before));
        else
            loadDefaultStyle();
        return;
    }
    if (position <= bound) {
        // At a line start the character after the caret decides; an empty paragraph looks back past
        // its run of breaks to the last character before them.
        int k = position;
        if (!f.characterFields(k).hasStyle) {
            while (k > 1 && f.characterFields(k).isLineBreak)
                --k;
        }
        if (f.characterFields(k).hasStyle)
            loadStyleFrom(f.characterFields(k));
        else
            loadDefaultStyle();
        return;
    }
    // At the end of the text after a final break: a Return just typed there keeps its style.
    if (position > 1 && !f.linebreak)
        loadDefaultStyle();
    if (resetStyle) {
        resetStyle = false;
        loadDefaultStyle();
    }
}

bool FieldFormatting::loadParagraphFormat(int position)
{
    CanvasField& f = mField;
    if (f.propsBound() < 1)
        return false;
    const auto loaded = [this, &f] {
        return std::tuple(mParagraphRecord, f.SelAlignment, f.SelElement, f.SelSpaceBefore, f.SelLineSpacing,
                          f.SelLM, f.SelRM);
    };
    const auto before = loaded();
    mParagraphRecord = f.paragraphRecordAt(position);
    const CharFormats::Entry& format = f.paragraphFormatAt(position);
    f.SelAlignment = format.alignment;
    f.SelElement = format.element;
    f.SelSpaceBefore = format.spacebefore;
    f.SelLineSpacing = static_cast<int>(format.linespacing);
    f.SelLM = format.LM;
    f.SelRM = format.RM;
    f.viewport().rulerLink().updateRuler(mParagraphRecord);
    return loaded() != before;
}

void FieldFormatting::reportSelChange()
{
    CanvasField& f = mField;
    // While a key is handled the owner hears of the change once, at the field's next redraw.
    if (f.editPass().typing)
        f.editPass().selChangeUpdate = true;
    else
        Q_EMIT f.SelChange();
}

void FieldFormatting::setStyle()
{
    CanvasField& f = mField;
    withTrail("CanvasField.setStyle", [&] {
        const int p = std::max(f.SelStart, 1);
        const bool moved = f.lastselstart != f.SelStart;
        if ((moved || f.ForcesetStyle) && !f.input().Dragging && p <= f.textLength() + 1) {
            loadTypingStyle(p);
        } else {
            f.SelBold = f.lastbold;
            f.SelItalic = f.lastitalic;
            f.SelUnderline = f.lastunderline;
            f.SelStrikeOut = f.laststrikeout;
            f.SelColor = f.lastcolor;
        }
        loadParagraphFormat(p);
        if ((moved && !f.input().NoSetStyle) || f.ForcesetStyle)
            reportSelChange();
        f.ForcesetStyle = false;
        f.lastselstart = f.SelStart;
        saveTypingStyle();
        f.linebreak = false;
    });
}

void FieldFormatting::followCaretParagraph()
{
    CanvasField& f = mField;
    withTrail("CanvasField.followCaretParagraph", [&] {
        if (loadParagraphFormat(std::max(f.SelStart, 1)) && !f.input().NoSetStyle)
            reportSelChange();
    });
}

void FieldFormatting::updateStyle()
{
    withTrail("CanvasField.updateStyle", [&] {
        mField.ForcesetStyle = true;
        setStyle();
        mField.SetPic();
    });
}

void FieldFormatting::saveTypingStyle()
{
    CanvasField& f = mField;
    f.lastbold = f.SelBold;
    f.lastitalic = f.SelItalic;
    f.lastunderline = f.SelUnderline;
    f.lastcolor = f.SelColor;
    f.laststrikeout = f.SelStrikeOut;
}

// A flag stays on only where every styled character of the selection has it; an unstyled character
// other than a break makes the style plain, and breaks alone leave it as it was.
void FieldFormatting::checkStyle()
{
    CanvasField& f = mField;
    withTrail("CanvasField.checkStyle", [&] {
        const int first = f.SelStart;
        const int last = f.SelStart + f.SelLength - 1;
        const int bound = f.propsBound();
        if (first < 1 || first > bound || last < 1 || last > bound)
            return;
        bool found = false;
        for (int i = first; i <= last; ++i) {
            const CharacterFields& r = f.characterFields(i);
            if (!r.hasStyle) {
                if (i == 1 || !r.isLineBreak) {
                    f.SelBold = f.SelItalic = f.SelUnderline = false;
                    f.SelColor = f.TextColor;
                    f.SelStrikeOut = f.StrikeOut;
                    return;
                }
                continue;
            }
            if (!found) {
                loadStyleFrom(r);
                // The template-like record at 1 counts only when it carries a style.
                found = i > 1 || carriesStyle(r);
                continue;
            }
            f.SelBold = f.SelBold && r.bold;
            f.SelItalic = f.SelItalic && r.italic;
            f.SelUnderline = f.SelUnderline && r.underline;
            f.SelStrikeOut = f.SelStrikeOut && r.strikeout;
            if (r.textcolor != f.SelColor)
                f.SelColor = f.TextColor;
        }
    });
}

void FieldFormatting::setFormat(bool slug)
{
    CanvasField& f = mField;
    withTrail("CanvasField.setFormat", [&] {
        f.editPass().Redraw = true;
        setSlugFormat(slug);
        f.viewport().relayout();
        f.setFocus();
    });
}

void FieldFormatting::setSlugFormat(bool slug)
{
    CanvasField& f = mField;
    withTrail("CanvasField.setSlugFormat", [&] {
        f.SlugFormat = slug;
        // A one-line field has display width tables only while it is in scene-heading format: without
        // them every character of the text measures nothing and is drawn over the one before.
        if (f.opened)
            f.createFontArrays();
    });
}
