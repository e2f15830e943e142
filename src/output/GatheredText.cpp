#include "output/GatheredText.h"

#include "editor/CharacterStyle.h"
#include "editor/StylePlaces.h"
#include "platform/RuntimeException.h"

#include <algorithm>

namespace {

constexpr int alignmentPlace = 13;
constexpr int elementPlace = 14;
constexpr int spaceBeforePlace = 18;
constexpr int lineSpacingPlace = 19;
constexpr int leftMarginPlace = 20;
constexpr int rightMarginPlace = 24;
constexpr int marginWidth = 4;

const QString elementsOwnMargin = QStringLiteral("0.00");

// The element's own margin, by far the most common, shares one text instead of a copy per record.
QString marginAt(const QString& flags, int place)
{
    const qsizetype start = place - 1;
    if (start + marginWidth <= flags.size() &&
        QStringView(flags).sliced(start, marginWidth) == elementsOwnMargin)
        return elementsOwnMargin;
    return flags.mid(start, marginWidth);
}

// A character's record before its style is decoded: plain, with the element's own margins.
const charProps& unstyledRecord()
{
    static const charProps record = [] {
        charProps r;
        r.setLM(elementsOwnMargin);
        r.setRM(elementsOwnMargin);
        return r;
    }();
    return record;
}

// The paragraph places of a record. Margins are taken as they stand: only "0.00" means the element's own.
void takeParagraph(charProps& target, const QString& flags)
{
    const FlagRow row(flags);
    target.setAlignment(row.digitAt(alignmentPlace));
    target.setElement(row.digitAt(elementPlace));
    target.setSpacebefore(row.digitAt(spaceBeforePlace));
    target.setLinespacing(static_cast<float>(row.digitAt(lineSpacingPlace)));
    target.setLM(marginAt(flags, leftMarginPlace));
    target.setRM(marginAt(flags, rightMarginPlace));
}

// The run rule of output over the piece's records, character k of the piece at added[k]: a record at a
// break other than position 1 formats that break alone. A record at 0 sets the running style and marks no
// character. A break keeps its plain style whatever the record standing at it says.
void decodeStyle(charProps* added, int n, const QList<StyleRecord>& records)
{
    CharacterStyle running;
    int previous = 0;
    const auto style = [&](charProps& target) {
        if (!target.isLineBreak)
            running.applyTo(target);
    };
    const auto fill = [&](int from, int to) {
        for (int k = from; k <= to; ++k)
            style(added[k]);
    };
    for (const StyleRecord& record : records) {
        const int p = record.position;
        if (previous + 1 < p)
            fill(previous + 1, p - 1);
        previous = p;
        const CharacterStyle written = FlagRow(record.flags).style();
        if (p == 0) {
            running = written;
            continue;
        }
        charProps& target = added[p];
        if (p == 1 || !target.isLineBreak)
            running = written;
        if (p == 1 || target.isLineBreak)
            takeParagraph(target, record.flags);
        style(target);
    }
    if (previous > 0 && previous < n)
        fill(previous + 1, n);
}

} // namespace

TextOpening GatheredText::textOpening(const QString& text, const QList<charProps>& props)
{
    const bool kept = !props.isEmpty() && props.first().isLineBreak;
    return {text.startsWith(paragraphBreak), kept, 0, kept ? props.first().sharedFormats() : 0};
}

void GatheredText::clear()
{
    clearProps();
    text.clear();
    stepEndPos.clear();
    contentStartPos.clear();
    stepColorDict.clear();
}

void GatheredText::clearProps()
{
    // Emptied in place, not released: the next run's records fill memory already mapped instead of
    // faulting in fresh pages, which costs about as much as building the records (a report of a hundred
    // characters takes over a hundred megabytes).
    props.clear();
    props.append(charProps{});
}

void GatheredText::setProps(const QString& piece, const QString& style)
{
    const QList<StyleRecord> records = readStyleRecords(style);
    const int n = static_cast<int>(piece.size());
    for (const StyleRecord& record : records)
        if (record.position > n)
            throw RuntimeException::outOfBounds(QString::number(record.position));
    // The piece's records are decoded in place, after the last one: character k is record first + k.
    const int first = upperBound();
    props.resize(first + 1 + n, unstyledRecord());
    // Detached once for the whole piece rather than at every indexed record.
    charProps* const added = props.data() + first;
    for (qsizetype at = piece.indexOf(paragraphBreak); at >= 0; at = piece.indexOf(paragraphBreak, at + 1))
        added[at + 1].isLineBreak = true;
    decodeStyle(added, n, records);
    // Only the text's own opening has no break before it to carry the emptied paragraph's format: a piece
    // appended later follows a break of the gatherer's, which gives way to the piece's opening break.
    if (first == 0) {
        if (const StyleRecord* opening = emptiedOpeningRecord(piece, records)) {
            takeParagraph(props[0], opening->flags);
            props[0].isLineBreak = true;
        }
    }
    text += piece;
    // The text's first paragraph has no break before it: record 1 carries its format.
    if (props.size() > 1)
        props[1].isLineBreak = true;
}

void GatheredText::chopPropsBreak()
{
    while (!text.isEmpty() && text.back() == paragraphBreak) {
        text.chop(1);
        props.removeLast();
    }
}

void GatheredText::addStepEnd(int pos)
{
    if (!stepEndPos.contains(pos))
        stepEndPos.append(pos);
}

void GatheredText::dropDoubledBreak(const QString& piece)
{
    if (piece.startsWith(paragraphBreak))
        dropEndingBreak();
}

void GatheredText::joinStepText(const QString& piece)
{
    if (!isScript())
        dropDoubledBreak(piece);
}

void GatheredText::dropEndingBreak()
{
    if (text.endsWith(paragraphBreak)) {
        text.chop(1);
        props.removeLast();
    }
}
