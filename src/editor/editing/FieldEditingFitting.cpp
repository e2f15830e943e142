/*
 * Measures text against the width of a line, to decide how much of an insertion fits and where a
 * line starts horizontally. chopText calls checkWidth on ever closer lengths, and checkWidth adds
 * the characters already on the line to the new text measured by typedWidth. getXOffset works
 * separately, from the paragraph's alignment and margins.
 */
#include "editor/editing/FieldEditing.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

bool FieldEditing::checkWidth(int line, const QString& text)
{
    return withTrail("CanvasField.checkWidth", [&] {
        if (!mField.renderer().textOnline.contains(line))
            return false;
        // The line must already be laid out; for an unknown line the answer above is False, which
        // makes chopText return nothing.
        const int start = mField.nLines.value(line);
        const int count = static_cast<int>(mField.renderer().textOnline.value(line).size());
        const int paragraph = mField.lineFormatRecord(start, mField.getLastBreak(start));
        const int margins = mField.viewport().getLM(paragraph) + mField.viewport().getRM(paragraph);
        const bool caps = mField.renderer().showsCapitals(paragraph);
        double sum = 0;
        for (int p = start; p < start + count; ++p) {
            // Characters of the original selection are left out of the sum, since the new text
            // takes their place.
            if (p < mField.originalselstart || p >= mField.originalselstart + mField.SelLength)
                sum += mField.getStringWidth(p, caps);
        }
        // A paste into an empty field takes on the style of its first copied character. This must
        // happen before typedWidth, which reads these fields, and they stay changed after the
        // call.
        if (mField.pasting && !CanvasFieldGlobals::clipProps.isEmpty() && mField.mText.isEmpty()) {
            const charProps& first = CanvasFieldGlobals::clipProps.first();
            mField.SelBold = first.bold;
            mField.SelItalic = first.italic;
            mField.SelUnderline = first.underline;
            mField.SelColor = first.textcolor;
            mField.SelStrikeOut = first.strikeout;
        }
        // An exact fit counts as too wide: with a width of 600 and margins totalling 200, a sum of
        // 399 passes and 400 fails.
        return sum + typedWidth(text) < double(mField.viewport().getWidth()) - margins;
    });
}

// The width of text in the typing style at the display size, unrounded.
double FieldEditing::typedWidth(const QString& text)
{
    return mField.renderer()
        .scratchGraphics(mField.TextSize * mField.Zoom, mField.SelBold, mField.SelItalic, mField.SelUnderline)
        .StringWidth(text);
}

QString FieldEditing::chopText(const QString& text)
{
    return withTrail("CanvasField.chopText", [&] {
        // Prefix widths never shrink, so the longest fitting beginning is found by doubling and then
        // halving instead of trying every length; a long paste costs a few measurements of short prefixes.
        const qsizetype total = text.size();
        const auto fits = [&](qsizetype n) { return checkWidth(mField.currentline, text.left(n)); };
        if (total == 0 || !fits(1))
            return QString();
        // good is a length known to fit; bad is one that does not, or total + 1 while none has
        // failed. If 6 of 10 characters fit, 2 and 4 pass and 8 fails, then 6 passes and 7 fails,
        // giving 6.
        qsizetype good = 1;
        qsizetype bad = total + 1;
        for (qsizetype n = 2; n <= total; n *= 2) {
            if (!fits(n)) {
                bad = n;
                break;
            }
            good = n;
        }
        // No doubled length failed, but the full length may not have been tried: for 10 characters
        // the loop stops after 8.
        if (bad == total + 1 && good < total) {
            if (fits(total))
                return text;
            bad = total;
        }
        while (bad - good > 1) {
            const qsizetype middle = good + (bad - good) / 2;
            (fits(middle) ? good : bad) = middle;
        }
        return text.left(good);
    });
}

int FieldEditing::getXOffset(int pos)
{
    return withTrail("CanvasField.getXOffset", [&] {
        const int paragraph = mField.paragraphRecordAt(pos);
        const int LM = mField.viewport().getLM(paragraph);
        const int RM = mField.viewport().getRM(paragraph);
        const bool caps = mField.renderer().showsCapitals(paragraph);
        QString text = mField.getTextOnLine(mField.currentline);
        // Trailing spaces would otherwise shift centred and right-aligned lines to the left.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        const int first = mField.nLines.value(mField.currentline);
        double lineWidth = 0;
        for (int k = 0; k < text.size(); ++k)
            lineWidth += mField.getStringWidth(first + k, caps);
        // With width 600, margins 100 and 50 and a line of 250, centring gives 200 between the
        // margins or 175 across the full width, and right alignment gives 300.
        switch (mField.paragraphFormatAt(pos).alignment) {
        case 1:
            return mField.PrintWrap
                       ? NumberText::toInt32(LM + (mField.viewport().getWidth() - LM - RM - lineWidth) / 2.0)
                       : NumberText::toInt32((mField.viewport().getWidth() - lineWidth) / 2.0);
        case 2:
            return NumberText::toInt32(mField.viewport().getWidth() - RM - lineWidth);
        default:
            return LM;
        }
    });
}
