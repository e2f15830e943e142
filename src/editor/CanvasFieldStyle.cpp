#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldModel.h"
#include "editor/CharacterStyle.h"
#include "editor/StylePlaces.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"

#include <QRegularExpression>
#include <QStringView>

#include <algorithm>

using CanvasFieldGlobals::getBoolean;
using CanvasFieldGlobals::getBooleanValue;

namespace {

constexpr QChar recordEnd(0xAC); // "¬"
constexpr QChar positionEnd(u'|');
constexpr int indentWidth = 4;

// A one-digit place keeps its width: values outside 0 to 9 are clamped.
QChar digit(int value)
{
    return QChar(u'0' + std::clamp(value, 0, 9));
}

// The fixed places of a flag row; a short row reads as far as it goes, missing and non-digit places as 0.
class FlagRow
{
public:
    explicit FlagRow(QStringView row) : mRow(row) {}

    int digitAt(int place) const
    {
        const qsizetype i = place - 1;
        return i < mRow.size() && mRow[i].isDigit() ? mRow[i].digitValue() : 0;
    }
    bool flagAt(int place) const { return getBoolean(digitAt(place)); }
    QString textAt(int place, int width) const
    {
        return mRow.mid(std::min<qsizetype>(place - 1, mRow.size()), width).trimmed().toString();
    }
    // An indent is "d.dd" inches or a blank place (an indent of its own left empty); anything else
    // reads as "0.00", no indent of its own.
    QString indentAt(int place) const
    {
        static const QRegularExpression inches(QStringLiteral("^\\d\\.\\d\\d$"));
        const QString text = textAt(place, indentWidth);
        return text.isEmpty() || inches.match(text).hasMatch() ? text : QStringLiteral("0.00");
    }
    ColorValue colour() const
    {
        return CanvasFieldGlobals::getColor(mRow.mid(std::min<qsizetype>(3, mRow.size()), 9));
    }
    CharacterStyle style() const
    {
        CharacterStyle written;
        written.bold = flagAt(1);
        written.italic = flagAt(2);
        written.underline = flagAt(3);
        written.colour = colour();
        written.hasStyle = flagAt(16);
        written.strikeout = flagAt(17);
        return written;
    }

private:
    QStringView mRow;
};

bool allDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// Indents are written as they stand, padded to their four places so no later place shifts; one wider than
// the place cannot be kept and is written as the widest indent.
QString indentPlace(const QString& indent)
{
    if (indent.size() > indentWidth)
        return QStringLiteral("9.99");
    return indent.leftJustified(indentWidth, QLatin1Char(' '));
}

QList<StyleRecord> readStyleRecords(QStringView style)
{
    QList<StyleRecord> records;
    for (const QStringView chunk : style.split(recordEnd, Qt::SkipEmptyParts)) {
        const qsizetype bar = chunk.indexOf(positionEnd);
        if (bar < 0 || !allDigits(chunk.left(bar)))
            continue;
        bool ok = false;
        const int position = chunk.left(bar).toInt(&ok);
        if (ok)
            records.append({position, chunk.mid(bar + 1).toString()});
    }
    return records;
}

QString writeStyleRecord(const StyleRecord& record)
{
    return QString::number(record.position) + positionEnd + record.flags + recordEnd;
}

QString CanvasFieldModel::getStyle() const
{
    return withTrail("CanvasField.getStyle",
                     [&] { return styleRecords(1, std::min(textLength(), propsBound()), false); });
}

QString CanvasFieldModel::styleRecords(int first, int last, bool stepForm) const
{
    QString out;
    CharacterStyle running;
    for (int i = first; i <= last; ++i) {
        const charProps& r = props[i];
        const int relative = i - first + 1;
        if (relative != 1 && !r.isLineBreak && running.matches(r))
            continue;
        if (!r.isLineBreak || relative == 1)
            running.takeFrom(r);
        // A step's first paragraph keeps its format on the end marker of the step before it.
        const bool formatBefore =
            stepForm && relative == 1 && !r.isLineBreak && i > 1 && props[i - 1].isLineBreak;
        const charProps& paragraph = formatBefore ? props[i - 1] : r;
        const bool breakFlag = r.isLineBreak || (stepForm && relative == 1);
        out += QString::number(relative) + positionEnd + digit(getBooleanValue(r.bold)) +
               digit(getBooleanValue(r.italic)) + digit(getBooleanValue(r.underline)) +
               CanvasFieldGlobals::getColorValue(r.textcolor) + digit(paragraph.alignment) +
               digit(paragraph.element) + digit(getBooleanValue(breakFlag)) +
               digit(getBooleanValue(r.hasStyle)) + digit(getBooleanValue(r.strikeout)) +
               digit(paragraph.spacebefore) + digit(static_cast<int>(paragraph.linespacing)) +
               indentPlace(paragraph.LM) + indentPlace(paragraph.RM) + recordEnd;
        yieldToEventLoop();
    }
    return out;
}

void CanvasFieldModel::applyStyleString(const QString& style)
{
    applyStyleRecords(style, 1, textLength(), true);
}

void CanvasFieldModel::applyStepStyle(const QString& style, int first, int last)
{
    applyStyleRecords(style, first, last, false);
}

// Records outside first to last are skipped whole. A whole text's style runs its first style back to
// position 1; a step's characters before its first record keep what their insertion gave them.
void CanvasFieldModel::applyStyleRecords(const QString& style, int first, int last, bool fillLead)
{
    CharacterStyle running;
    int previous = fillLead ? first - 1 : 0;
    last = std::min(last, propsBound());
    const auto fill = [&](int from, int to) {
        for (int k = std::max(from, 1); k <= std::min(to, last); ++k)
            if (!running.matches(props[k]))
                running.applyTo(props[k]);
    };
    for (const StyleRecord& record : readStyleRecords(style)) {
        const int position = record.position;
        if (position < first || position > last)
            continue;
        const FlagRow row(record.flags);
        if ((previous > 0 || fillLead) && previous + 1 < position)
            fill(previous + 1, position - 1);
        previous = position;
        const bool breakRecord = row.flagAt(15);
        const CharacterStyle written = row.style();
        if (!breakRecord || position == 1)
            running = written;
        charProps& target = props[position];
        if (!breakRecord) {
            running.applyTo(target);
            continue;
        }
        written.applyTo(target);
        // Paragraph fields on a character that carries no paragraph would be written by getStyle and
        // ignored by the next load, so the string would change on its first reload.
        if (!target.isLineBreak)
            continue;
        target.alignment = row.digitAt(13);
        target.element = row.digitAt(14);
        target.spacebefore = row.digitAt(18);
        target.linespacing = static_cast<float>(row.digitAt(19));
        target.LM = row.indentAt(20);
        target.RM = row.indentAt(24);
    }
    if (previous >= first && previous < last)
        fill(previous + 1, last);
}
