/*
 * Expands a stored style string into one record per character of the text. The string is a row of
 * entries, each a position, a bar and its flags, and a style holds from its position up to the
 * next entry. Only an entry at position 1 also sets paragraph values.
 */
#include "output/HeaderFooterRecords.h"

#include "editor/CanvasFieldGlobalsEditor.h"

#include <algorithm>

namespace {

const QChar recordEnd(0x00AC);
const QString noMargin = QStringLiteral("0.00");

// The six character values a style record carries, flags counted from 1 after the "|".
struct RunningStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool hasStyle = false;
    ColorValue textcolor = 0;

    static RunningStyle read(QStringView flags)
    {
        // A place beyond the end counts as 0, and so does a character that is no digit, whose
        // digitValue of -1 is raised to 0.
        const auto flag = [&](int place) {
            return place <= flags.size() &&
                   CanvasFieldGlobals::getBoolean(std::max(flags.at(place - 1).digitValue(), 0));
        };
        RunningStyle style;
        style.bold = flag(1);
        style.italic = flag(2);
        style.underline = flag(3);
        style.textcolor = CanvasFieldGlobals::getColor(flags.mid(3));
        style.hasStyle = flag(16);
        style.strikeout = flag(17);
        return style;
    }

    void applyTo(charProps& record) const
    {
        record.bold = bold;
        record.italic = italic;
        record.underline = underline;
        record.strikeout = strikeout;
        record.hasStyle = hasStyle;
        record.textcolor = textcolor;
    }
};

// The paragraph values a record at position 1 gives the header's one paragraph.
void readParagraphValues(QStringView flags, charProps& record)
{
    const auto digit = [&](int place) {
        return place <= flags.size() ? flags.at(place - 1).digitValue() : 0;
    };
    record.setAlignment(std::max(digit(13), 0));
    record.setElement(std::max(digit(14), 0));
    record.setSpacebefore(std::max(digit(18), 0));
    record.setLinespacing(static_cast<float>(std::max(digit(19), 0)));
    // The margins are text of four characters each, at places 20 to 23 and 24 to 27. Flags that
    // end earlier replace the default margin with a shorter or empty string.
    record.setLM(flags.mid(19, 4).toString());
    record.setRM(flags.mid(23, 4).toString());
}

void fillStyle(QList<charProps>& records, int first, int last, const RunningStyle& style)
{
    for (int position = first; position <= last; ++position)
        style.applyTo(records[position]);
}

} // namespace

QList<charProps> HeaderFooterRecords::read(const QString& text, const QString& style)
{
    const int length = static_cast<int>(text.size());
    // One more than the length, so that positions from 1 index the list directly; an empty text
    // still gives record 0.
    QList<charProps> records(length + 1);
    for (int position = 1; position <= length; ++position) {
        records[position].setLM(noMargin);
        records[position].setRM(noMargin);
    }
    if (length > 0)
        records[1].isLineBreak = true;
    RunningStyle running;
    int previous = 0;
    for (const QStringView record : QStringView(style).split(recordEnd, Qt::SkipEmptyParts)) {
        const qsizetype bar = record.indexOf(QLatin1Char('|'));
        // Without a bar, or with no number before it, the position becomes 0 and the entry is
        // skipped.
        const int position = record.left(bar < 0 ? 0 : bar).toInt();
        if (bar < 0 || position < 1 || position > length)
            continue;
        const QStringView flags = record.mid(bar + 1);
        // The gap before this entry still belongs to the style before it. With entries at 1 and 5
        // in a text of eight, this fills 2 to 4, and the call after the loop fills 6 to 8. The
        // entries have to come in rising order for this to work.
        fillStyle(records, previous + 1, position - 1, running);
        previous = position;
        running = RunningStyle::read(flags);
        running.applyTo(records[position]);
        if (position == 1)
            readParagraphValues(flags, records[1]);
    }
    if (previous > 0)
        fillStyle(records, previous + 1, length, running);
    return records;
}
