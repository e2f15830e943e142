#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldModel.h"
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

// The six values that both the writer and the reader carry from record to record.
struct RunningStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    ColorValue colour = 0;
    bool hasStyle = false;

    bool differsFrom(const charProps& r) const
    {
        return r.bold != bold || r.italic != italic || r.underline != underline || r.strikeout != strikeout ||
               r.textcolor != colour || r.hasStyle != hasStyle;
    }
    void takeFrom(const charProps& r)
    {
        bold = r.bold;
        italic = r.italic;
        underline = r.underline;
        strikeout = r.strikeout;
        colour = r.textcolor;
        hasStyle = r.hasStyle;
    }
    void applyTo(charProps& r) const
    {
        r.bold = bold;
        r.italic = italic;
        r.underline = underline;
        r.strikeout = strikeout;
        r.textcolor = colour;
        r.hasStyle = hasStyle;
    }
};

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
    RunningStyle style() const
    {
        RunningStyle written;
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

QString CanvasFieldModel::getStyle() const
{
    return withTrail("CanvasField.getStyle", [&] {
        QString out;
        RunningStyle running;
        const int end = std::min(textLength(), propsBound());
        for (int i = 1; i <= end; ++i) {
            const charProps& r = props[i];
            if (!r.isLineBreak && !running.differsFrom(r))
                continue;
            if (!r.isLineBreak || i == 1)
                running.takeFrom(r);
            out += QString::number(i) + positionEnd + digit(getBooleanValue(r.bold)) +
                   digit(getBooleanValue(r.italic)) + digit(getBooleanValue(r.underline)) +
                   CanvasFieldGlobals::getColorValue(r.textcolor) + digit(r.alignment) + digit(r.element) +
                   digit(getBooleanValue(r.isLineBreak)) + digit(getBooleanValue(r.hasStyle)) +
                   digit(getBooleanValue(r.strikeout)) + digit(r.spacebefore) +
                   digit(static_cast<int>(r.linespacing)) + indentPlace(r.LM) + indentPlace(r.RM) + recordEnd;
            yieldToEventLoop();
        }
        return out;
    });
}

void CanvasFieldModel::applyStyleString(const QString& style)
{
    RunningStyle running;
    int previous = 0;
    const int length = std::min(textLength(), propsBound());
    const auto fill = [&](int from, int to) {
        for (int k = std::max(from, 1); k <= std::min(to, length); ++k)
            running.applyTo(props[k]);
    };
    for (const QStringView piece : QStringView(style).split(recordEnd, Qt::SkipEmptyParts)) {
        const qsizetype bar = piece.indexOf(positionEnd);
        if (bar < 0 || !allDigits(piece.left(bar)))
            continue;
        bool ok = false;
        const int position = piece.left(bar).toInt(&ok);
        // No character beyond the text takes a record, and skipping it first keeps "previous + 1" in range.
        if (!ok || position > textLength())
            continue;
        const FlagRow row(piece.mid(bar + 1));
        if (previous + 1 < position)
            fill(previous + 1, position - 1);
        previous = position;
        const bool breakRecord = row.flagAt(15);
        const RunningStyle written = row.style();
        if (!breakRecord || position == 1)
            running = written;
        if (position < 1 || position > length)
            continue;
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
    if (previous > 0 && previous < textLength())
        fill(previous + 1, textLength());
}
