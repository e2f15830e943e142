/*
 * Packs an element's format into a short text and reads it back, and builds the swapped record for
 * a replay. The margins have a fixed width at the end, so unpack finds them from the right and
 * takes what is left in front as digits.
 */
#include "undo/FormatElementsAction.h"

#include "platform/NumberText.h"

#include <algorithm>

namespace {

constexpr qsizetype marginWidth = 4;
constexpr int elementCount = 8;

// A margin in exactly four characters: two decimals where they fit, else the text as typed, padded, and
// "9.99" for one too wide to keep.
QString packedMargin(const QString& margin)
{
    // "1.5" becomes "1.50"; "12.5" would become "12.50", five characters, so it stays "12.5";
    // "10.25" fits neither way and becomes "9.99".
    const QString fixed = NumberText::formatFixed(val(margin), 2);
    if (fixed.size() <= marginWidth)
        return fixed;
    if (margin.size() > marginWidth)
        return QStringLiteral("9.99");
    return margin.leftJustified(marginWidth, QLatin1Char(' '));
}

// The number the leading digits of a text spell, 0 when it starts with none.
int leadingNumber(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

} // namespace

QString FormatElementsAction::pack(const ElementFormat& format)
{
    // Line spacing comes before space before, unlike the struct's order, and unpack reads by these
    // places. Each of the first four values must be a single digit, or the later ones shift.
    return QString::number(format.alignment) + QString::number(format.lineSpacing) +
           QString::number(format.spaceBefore) + QString::number(format.returnTo) +
           QString::number(format.shortcut) + packedMargin(format.LM) + packedMargin(format.RM);
}

FormatElementsAction::ElementFormat FormatElementsAction::unpack(const QString& packed)
{
    const QStringView text(packed);
    // For "012251.501.00", 13 characters, the margins start at 5 and the shortcut is the one digit
    // at 4; a two-digit shortcut moves them to 6.
    const qsizetype marginsAt = std::max<qsizetype>(text.size() - 2 * marginWidth, 0);
    const auto digit = [&](qsizetype at) { return at < marginsAt ? leadingNumber(text.mid(at, 1)) : 0; };
    return {.alignment = digit(0),
            .spaceBefore = digit(2),
            .lineSpacing = digit(1),
            .LM = text.mid(marginsAt, marginWidth).trimmed().toString(),
            .RM = text.mid(marginsAt + marginWidth, marginWidth).trimmed().toString(),
            .returnTo = digit(3),
            .shortcut = marginsAt > 4 ? leadingNumber(text.mid(4, marginsAt - 4)) : 0};
}

std::shared_ptr<FormatElementsAction> FormatElementsAction::inverse() const
{
    auto reverse = std::make_shared<FormatElementsAction>(sender, pos, length, newStyle, oldStyle);
    for (int element = 0; element < elementCount; ++element) {
        // The constructor takes only the row styles, so the summaries are crossed over here, for
        // codes 0 to 7.
        reverse->oldSummary(element) = newSummary(element);
        reverse->newSummary(element) = oldSummary(element);
    }
    return reverse;
}
