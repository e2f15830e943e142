/*
 * Carries an occurrence's style over to its replacement: of() makes a fresh record, while give()
 * overwrites a reused one in place, each copying the same fields by hand.
 */
#include "text/ReplacementStyle.h"

namespace ReplacementStyle {
namespace {

// A replacement's characters keep no indents of their own.
const QString& noIndent()
{
    static const QString inches = QStringLiteral("0.00");
    return inches;
}

} // namespace

charProps of(const charProps& first)
{
    // Whatever is not copied below keeps a new record's default; a field added to the style must
    // be copied here and in give() alike.
    charProps style;
    style.bold = first.bold;
    style.italic = first.italic;
    style.underline = first.underline;
    style.textcolor = first.textcolor;
    style.strikeout = first.strikeout;
    style.hasStyle = first.hasStyle;
    style.stepNumber = first.stepNumber;
    style.setLM(noIndent());
    style.setRM(noIndent());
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
    record.setLM(noIndent());
    record.setRM(noIndent());
    record.stepNumber = style.stepNumber;
}

} // namespace ReplacementStyle
