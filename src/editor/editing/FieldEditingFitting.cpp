#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

namespace {

const QString breakSet =
    QStringLiteral("\" \r|(){}[]:;,\u201A.?/\\!<>-_\u2013+\u2022=%$\u00A3*&#@^\u201C\u201D");
const QString splitSet = QStringLiteral(" \r-_+=$\u00A3@#&\u2013*");

} // namespace

bool CanvasField::isBreak(const QString& s)
{
    return !s.isEmpty() && breakSet.contains(s);
}

bool CanvasField::isSplit(const QString& s)
{
    return !s.isEmpty() && splitSet.contains(s);
}

bool CanvasField::checkWidth(int line, const QString& text)
{
    return withTrail("CanvasField.checkWidth", [&] {
        if (!textOnline.contains(line))
            return false;
        const int start = nLines.value(line);
        const int count = static_cast<int>(textOnline.value(line).size());
        const int paragraph = getLastBreak(start);
        const int margins = getLM(paragraph) + getRM(paragraph);
        const bool caps = showsCapitals(paragraph);
        double sum = 0;
        for (int p = start; p < start + count; ++p) {
            if (p < originalselstart || p >= originalselstart + SelLength)
                sum += getStringWidth(p, caps);
        }
        if (pasting && !CanvasFieldGlobals::clipProps.isEmpty() && mText.isEmpty()) {
            const charProps& first = CanvasFieldGlobals::clipProps.first();
            SelBold = first.bold;
            SelItalic = first.italic;
            SelUnderline = first.underline;
            SelColor = first.textcolor;
            SelStrikeOut = first.strikeout;
        }
        return sum + typedWidth(text) < double(mViewport.getWidth()) - margins;
    });
}

// The width of text in the typing style at the display size, unrounded.
double CanvasField::typedWidth(const QString& text)
{
    return scratchGraphics(TextSize * Zoom, SelBold, SelItalic, SelUnderline).StringWidth(text);
}

QString CanvasField::chopText(const QString& text)
{
    return withTrail("CanvasField.chopText", [&] {
        // Prefix widths never shrink, so the longest fitting beginning is found by doubling and then
        // halving instead of trying every length; a long paste costs a few measurements of short prefixes.
        const qsizetype total = text.size();
        const auto fits = [&](qsizetype n) { return checkWidth(currentline, text.left(n)); };
        if (total == 0 || !fits(1))
            return QString();
        qsizetype good = 1;
        qsizetype bad = total + 1;
        for (qsizetype n = 2; n <= total; n *= 2) {
            if (!fits(n)) {
                bad = n;
                break;
            }
            good = n;
        }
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

int CanvasField::getXOffset(int pos)
{
    return withTrail("CanvasField.getXOffset", [&] {
        const int paragraph = getLastBreak(pos - 1 < 1 ? 1 : pos - 1);
        const int LM = getLM(paragraph);
        const int RM = getRM(paragraph);
        const bool caps = showsCapitals(paragraph);
        QString text = getTextOnLine(currentline);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        const int first = nLines.value(currentline);
        double lineWidth = 0;
        for (int k = 0; k < text.size(); ++k)
            lineWidth += getStringWidth(first + k, caps);
        switch (props[std::clamp(paragraph, 0, propsBound())].alignment()) {
        case 1:
            return PrintWrap ? NumberText::toInt32(LM + (mViewport.getWidth() - LM - RM - lineWidth) / 2.0)
                             : NumberText::toInt32((mViewport.getWidth() - lineWidth) / 2.0);
        case 2:
            return NumberText::toInt32(mViewport.getWidth() - RM - lineWidth);
        default:
            return LM;
        }
    });
}
