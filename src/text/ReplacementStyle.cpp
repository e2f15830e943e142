#include "text/ReplacementStyle.h"

namespace ReplacementStyle {

charProps of(const charProps& first)
{
    charProps style;
    style.bold = first.bold;
    style.italic = first.italic;
    style.underline = first.underline;
    style.textcolor = first.textcolor;
    style.strikeout = first.strikeout;
    style.hasStyle = first.hasStyle;
    style.stepNumber = first.stepNumber;
    style.setLM(QStringLiteral("0.00"));
    style.setRM(QStringLiteral("0.00"));
    return style;
}

void give(charProps& record, const charProps& style)
{
    if (record.isLineBreak)
        return;
    record.bold = style.bold;
    record.italic = style.italic;
    record.underline = style.underline;
    record.textcolor = style.textcolor;
    record.strikeout = style.strikeout;
    record.hasStyle = style.hasStyle;
    record.isLineBreak = false;
    record.setLM(style.LM());
    record.setRM(style.RM());
    record.stepNumber = style.stepNumber;
}

} // namespace ReplacementStyle
