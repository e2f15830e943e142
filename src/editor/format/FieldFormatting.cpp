#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

#include <algorithm>

// The typing style (what the next typed characters look like) and the caret paragraph's format, kept in
// step with the caret and the selection so the owner's toolbar can show them. The walks never yield:
// they run inside key handlers and in the middle of edits, where another handler could change the
// records under them.

void CanvasField::loadStyleFrom(const charProps& record)
{
    SelBold = record.bold;
    SelItalic = record.italic;
    SelUnderline = record.underline;
    SelStrikeOut = record.strikeout;
    SelColor = record.textcolor;
}

void CanvasField::loadDefaultStyle()
{
    SelBold = Bold;
    SelItalic = Italic;
    SelUnderline = Underline;
    SelStrikeOut = StrikeOut;
    SelColor = TextColor;
}

bool CanvasField::carriesStyle(const charProps& record) const
{
    return record.bold || record.italic || record.underline || record.strikeout ||
           record.textcolor != TextColor;
}

void CanvasField::loadTypingStyle(int position)
{
    const int bound = propsBound();
    if (charPos > 1) {
        // Inside a display line: the character before the caret, never the template record below 1.
        const int before = std::clamp(position - 1, 1, std::max(bound, 1));
        if (before <= bound && props[before].hasStyle)
            loadStyleFrom(props[before]);
        else
            loadDefaultStyle();
        return;
    }
    if (position <= bound) {
        // At a line start the character after the caret decides; an empty paragraph looks back past
        // its run of breaks to the last character before them.
        int k = position;
        if (!props[k].hasStyle) {
            while (k > 1 && props[k].isLineBreak)
                --k;
        }
        if (props[k].hasStyle)
            loadStyleFrom(props[k]);
        else
            loadDefaultStyle();
        return;
    }
    // At the end of the text after a final break: a Return just typed there keeps its style.
    if (position > 1 && !linebreak)
        loadDefaultStyle();
    if (resetStyle) {
        resetStyle = false;
        loadDefaultStyle();
    }
}

void CanvasField::loadParagraphFormat(int position)
{
    if (propsBound() < 1)
        return;
    const int head = getLastBreak(position > 1 ? position - 1 : 1);
    const charProps& format = props[head];
    SelAlignment = format.alignment();
    SelElement = format.element();
    SelSpaceBefore = format.spacebefore();
    SelLineSpacing = static_cast<int>(format.linespacing());
    SelLM = format.LM();
    SelRM = format.RM();
    mRulerLink.updateRuler(head);
}

void CanvasField::setStyle()
{
    withTrail("CanvasField.setStyle", [&] {
        const int p = std::max(SelStart, 1);
        const bool moved = lastselstart != SelStart;
        if ((moved || ForcesetStyle) && !mInput.Dragging && p <= textLength() + 1) {
            loadTypingStyle(p);
        } else {
            SelBold = lastbold;
            SelItalic = lastitalic;
            SelUnderline = lastunderline;
            SelStrikeOut = laststrikeout;
            SelColor = lastcolor;
        }
        loadParagraphFormat(p);
        if ((moved && !mInput.NoSetStyle) || ForcesetStyle) {
            // While a key is handled the owner hears of the move once, at the field's next redraw.
            if (typing)
                selChangeUpdate = true;
            else
                Q_EMIT SelChange();
        }
        ForcesetStyle = false;
        lastselstart = SelStart;
        saveTypingStyle();
        linebreak = false;
    });
}

void CanvasField::saveTypingStyle()
{
    lastbold = SelBold;
    lastitalic = SelItalic;
    lastunderline = SelUnderline;
    lastcolor = SelColor;
    laststrikeout = SelStrikeOut;
}

// A flag stays on only where every styled character of the selection has it; an unstyled character
// other than a break makes the style plain, and breaks alone leave it as it was.
void CanvasField::checkStyle()
{
    withTrail("CanvasField.checkStyle", [&] {
        const int first = SelStart;
        const int last = SelStart + SelLength - 1;
        const int bound = propsBound();
        if (first < 1 || first > bound || last < 1 || last > bound)
            return;
        bool found = false;
        for (int i = first; i <= last; ++i) {
            const charProps& r = props[i];
            if (!r.hasStyle) {
                if (i == 1 || !r.isLineBreak) {
                    SelBold = SelItalic = SelUnderline = false;
                    SelColor = TextColor;
                    SelStrikeOut = StrikeOut;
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
            SelBold = SelBold && r.bold;
            SelItalic = SelItalic && r.italic;
            SelUnderline = SelUnderline && r.underline;
            SelStrikeOut = SelStrikeOut && r.strikeout;
            if (r.textcolor != SelColor)
                SelColor = TextColor;
        }
    });
}
