#include "editor/StylePlaces.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharPropsStore.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

using CanvasFieldGlobals::getBoolean;
using CanvasFieldGlobals::getBooleanValue;

namespace {

constexpr QChar recordEnd(0xAC); // "¬"
constexpr QChar positionEnd(u'|');
constexpr int indentWidth = 4;

QChar digit(int value)
{
    return QChar(u'0' + std::clamp(value, 0, 9));
}

// A record's position: a whole number written in ASCII digits that an int holds; nothing for any other
// text (a sign, a space, another script's digits). Read by hand, as every record of every step is read at
// each load of the full script.
std::optional<int> positionOf(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(value);
}

// The first readable record from from on, and where the string goes on after it.
std::optional<LeadingStyleRecord> nextStyleRecord(QStringView style, qsizetype from)
{
    for (qsizetype start = from; start < style.size();) {
        qsizetype end = style.indexOf(recordEnd, start);
        if (end < 0)
            end = style.size();
        const QStringView chunk = style.sliced(start, end - start);
        start = end + 1;
        const qsizetype bar = chunk.indexOf(positionEnd);
        if (bar < 0)
            continue;
        if (const std::optional<int> position = positionOf(chunk.first(bar)))
            return LeadingStyleRecord{*position, chunk.sliced(bar + 1), start};
    }
    return std::nullopt;
}

// Calls visit(position, flags) for each readable record in the order written, the flags a view of the
// style string: a step's style runs to millions of records, which are read where they lie rather than
// copied into a list of texts.
template <class Visit> void forEachStyleRecord(QStringView style, Visit visit)
{
    for (std::optional<LeadingStyleRecord> record = nextStyleRecord(style, 0); record;
         record = nextStyleRecord(style, record->restFrom))
        visit(record->position, record->flags);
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
    forEachStyleRecord(style, [&](int position, QStringView flags) {
        records.append({position, flags.toString()});
    });
    return records;
}

QString writeStyleRecord(const StyleRecord& record)
{
    QString out;
    appendStyleRecord(out, record.position, record.flags);
    return out;
}

// Written in place at the string's end, as a joined script writes a million of them.
void appendStyleRecord(QString& out, qint64 position, QStringView flags)
{
    char16_t digits[20];
    int count = 0;
    quint64 magnitude = position < 0 ? 0 - static_cast<quint64>(position) : static_cast<quint64>(position);
    do {
        digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    const qsizetype start = out.size();
    out.resize(start + (position < 0) + count + 1 + flags.size() + 1);
    QChar* at = out.data() + start;
    if (position < 0)
        *at++ = u'-';
    while (count > 0)
        *at++ = QChar(digits[--count]);
    *at++ = positionEnd;
    at = std::copy(flags.begin(), flags.end(), at);
    *at = recordEnd;
}

std::optional<LeadingStyleRecord> firstStyleRecord(QStringView style)
{
    return nextStyleRecord(style, 0);
}

void appendMovedStyleRecords(QString& out, QStringView style, qint64 shift)
{
    forEachStyleRecord(
        style, [&](int position, QStringView flags) { appendStyleRecord(out, position + shift, flags); });
}

const StyleRecord* emptiedOpeningRecord(QStringView text, const QList<StyleRecord>& records)
{
    if (!text.startsWith(paragraphBreak))
        return nullptr;
    const auto atOne = [](const StyleRecord& record) { return record.position == 1; };
    const auto first = std::find_if(records.begin(), records.end(), atOne);
    if (first == records.end() || std::find_if(std::next(first), records.end(), atOne) == records.end())
        return nullptr;
    return &*first;
}

int FlagRow::digitAt(int place) const
{
    const qsizetype i = place - 1;
    return i < mRow.size() && mRow[i].isDigit() ? mRow[i].digitValue() : 0;
}

bool FlagRow::flagAt(int place) const
{
    return getBoolean(digitAt(place));
}

QString FlagRow::textAt(int place, int width) const
{
    return mRow.mid(std::min<qsizetype>(place - 1, mRow.size()), width).trimmed().toString();
}

// An indent is "d.dd" inches or a blank place (an indent of its own left empty); anything else reads as
// "0.00", no indent of its own. Checked by hand: a step's style runs to millions of records.
QString FlagRow::indentAt(int place) const
{
    const QString text = textAt(place, indentWidth);
    const bool inches = text.size() == indentWidth && text[0].isDigit() && text[1] == u'.' &&
                        text[2].isDigit() && text[3].isDigit();
    return text.isEmpty() || inches ? text : QStringLiteral("0.00");
}

CharacterStyle FlagRow::style() const
{
    CharacterStyle written;
    written.bold = flagAt(1);
    written.italic = flagAt(2);
    written.underline = flagAt(3);
    written.colour = CanvasFieldGlobals::getColor(mRow.mid(std::min<qsizetype>(3, mRow.size()), 9));
    written.hasStyle = flagAt(16);
    written.strikeout = flagAt(17);
    return written;
}

void FlagRow::paragraphTo(charProps& target) const
{
    target.setAlignment(digitAt(13));
    target.setElement(digitAt(14));
    target.setSpacebefore(digitAt(18));
    target.setLinespacing(static_cast<float>(digitAt(19)));
    target.setLM(indentAt(20));
    target.setRM(indentAt(24));
}

void appendStyleRecord(QString& out, int position, const CharacterFields& record,
                       const CharFormats::Entry& paragraph, bool breakFlag)
{
    out += QString::number(position) + positionEnd + digit(getBooleanValue(record.bold)) +
           digit(getBooleanValue(record.italic)) + digit(getBooleanValue(record.underline)) +
           CanvasFieldGlobals::getColorValue(record.textcolor) + digit(paragraph.alignment) +
           digit(paragraph.element) + digit(getBooleanValue(breakFlag)) +
           digit(getBooleanValue(record.hasStyle)) + digit(getBooleanValue(record.strikeout)) +
           digit(paragraph.spacebefore) + digit(static_cast<int>(paragraph.linespacing)) +
           indentPlace(paragraph.LM) + indentPlace(paragraph.RM) + recordEnd;
}

namespace {

// A text or step that opens with a break has an empty first paragraph, whose format is not the break's
// own: it goes first, as a second record at position 1 that readers of the first record take for the
// first paragraph and the break's own record then overwrites. Written only where the two differ.
void appendEmptyFirstParagraph(QString& out, const charProps& openingBreak, CharFormats::Index format)
{
    QString own;
    appendStyleRecord(own, 1, openingBreak, paragraphFormatKeptOn(openingBreak), true);
    QString empty;
    appendStyleRecord(empty, 1, openingBreak, CharFormats::at(format), true);
    if (empty != own)
        out += empty;
}

// Each record from first to last, the field's store a settled run at a time: a step's style fills the
// records between its entries, most of a million characters in a full script's join.
template <class Visit> void forEachRecord(std::vector<charProps>& records, int first, int last, Visit visit)
{
    for (int k = first; k <= last; ++k)
        visit(records[static_cast<std::size_t>(k)]);
}

template <class Visit> void forEachRecord(CharPropsStore& records, int first, int last, Visit visit)
{
    for (int k = first; k <= last;) {
        const std::span<charProps> run = records.settledRun(k, last);
        for (charProps& record : run)
            visit(record);
        k += static_cast<int>(run.size());
    }
}

// What a flag row says: its break place, its character places and the combination of shared formats its
// paragraph places make, whatever a record held before.
struct FlagReading
{
    bool breakRecord = false;
    CharacterStyle style;
    CharFormats::Index paragraph = 0;
};

FlagReading readFlags(QStringView flags)
{
    const FlagRow row(flags);
    FlagReading reading{row.flagAt(15), row.style(), 0};
    if (reading.breakRecord) {
        charProps paragraph;
        row.paragraphTo(paragraph);
        reading.paragraph = paragraph.sharedFormats();
    }
    return reading;
}

struct RowHash
{
    using is_transparent = void;
    size_t operator()(QStringView row) const { return qHash(row); }
};

struct RowEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

// Each row read once for the program, as the shared formats are kept: a script's paragraphs of one element
// and its runs of one style share a few rows among a million records, and the full script's join reads
// every step's. Rows from damaged files can be of any kind, so the memory is bounded.
FlagReading readingOf(QStringView flags)
{
    static std::unordered_map<QString, FlagReading, RowHash, RowEqual> known;
    if (const auto found = known.find(flags); found != known.end())
        return found->second;
    if (known.size() >= 4096)
        known.clear();
    const FlagReading reading = readFlags(flags);
    known.emplace(flags.toString(), reading);
    return reading;
}

} // namespace

template <class Records>
std::optional<CharFormats::Index> applyStyleRuns(Records& records, QStringView style,
                                                 const StyleRunScope& scope)
{
    const int first = scope.first;
    const int last = std::min(scope.last, static_cast<int>(records.size()) - 1);
    CharacterStyle running;
    int previous = scope.fillLead ? first - 1 : 0;
    std::optional<CharFormats::Index> emptyFirstParagraph;
    const auto fill = [&](int from, int to) {
        if (scope.held && running == *scope.held)
            return;
        forEachRecord(records, std::max(from, 1), std::min(to, last), [&running](charProps& record) {
            if (!running.matches(record))
                running.applyTo(record);
        });
    };
    forEachStyleRecord(style, [&](int position, QStringView flags) {
        if (position < first || position > last)
            return;
        const FlagReading row = readingOf(flags);
        if ((previous > 0 || scope.fillLead) && previous + 1 < position)
            fill(previous + 1, position - 1);
        previous = position;
        if (!row.breakRecord || position == 1)
            running = row.style;
        charProps& target = records[position];
        if (!row.breakRecord) {
            running.applyTo(target);
        } else {
            row.style.applyTo(target);
            if (target.isLineBreak || !scope.paragraphsOnBreaksOnly)
                target.setSharedFormats(row.paragraph);
            if (position == 1 && scope.opensWithBreak && !emptyFirstParagraph)
                emptyFirstParagraph = row.paragraph;
        }
    });
    if (previous >= first && previous < last)
        fill(previous + 1, last);
    return emptyFirstParagraph;
}

template <class Records> QString writeStyleRuns(const Records& records, const StyleRunScope& scope)
{
    QString out;
    CharacterStyle running;
    const int first = scope.first;
    for (int i = first; i <= scope.last; ++i) {
        const charProps& r = records[i];
        const int relative = i - first + 1;
        if (relative != 1 && !r.isLineBreak && running.matches(r))
            continue;
        if (!r.isLineBreak || relative == 1)
            running.takeFrom(r);
        // A step's first paragraph keeps its format on the end marker of the step before it.
        const bool formatBefore = scope.stepForm && relative == 1 && i > 1 && records[i - 1].isLineBreak;
        if (relative == 1 && scope.emptyFirstParagraph)
            appendEmptyFirstParagraph(out, r, *scope.emptyFirstParagraph);
        const charProps& paragraph = formatBefore && !r.isLineBreak ? records[i - 1] : r;
        appendStyleRecord(out, relative, r, paragraphFormatKeptOn(paragraph),
                          r.isLineBreak || (scope.stepForm && relative == 1));
    }
    return out;
}

// The field's gap-buffered store and a plain array of records (the main window's scratch array).
template std::optional<CharFormats::Index> applyStyleRuns(CharPropsStore&, QStringView, const StyleRunScope&);
template std::optional<CharFormats::Index> applyStyleRuns(std::vector<charProps>&, QStringView,
                                                          const StyleRunScope&);
template QString writeStyleRuns(const CharPropsStore&, const StyleRunScope&);
template QString writeStyleRuns(const std::vector<charProps>&, const StyleRunScope&);
