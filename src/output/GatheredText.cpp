#include "output/GatheredText.h"

#include "editor/CharacterStyle.h"
#include "editor/StylePlaces.h"
#include "platform/RuntimeException.h"

#include <vector>

namespace {

constexpr int alignmentPlace = 13;
constexpr int elementPlace = 14;
constexpr int spaceBeforePlace = 18;
constexpr int lineSpacingPlace = 19;
constexpr int leftMarginPlace = 20;
constexpr int rightMarginPlace = 24;
constexpr int marginWidth = 4;

// The paragraph places of a record. Margins are taken as they stand: only "0.00" means the element's own.
void takeParagraph(charProps& target, const QString& flags)
{
    const FlagRow row(flags);
    target.alignment = row.digitAt(alignmentPlace);
    target.element = row.digitAt(elementPlace);
    target.spacebefore = row.digitAt(spaceBeforePlace);
    target.linespacing = static_cast<float>(row.digitAt(lineSpacingPlace));
    target.LM = flags.mid(leftMarginPlace - 1, marginWidth);
    target.RM = flags.mid(rightMarginPlace - 1, marginWidth);
}

// Working records for piece, 0 to n: breaks are the text's own Chr(13), never a record's break flag.
std::vector<charProps> workingRecords(const QString& piece)
{
    std::vector<charProps> work(static_cast<size_t>(piece.size()) + 1);
    for (qsizetype k = 1; k <= piece.size(); ++k) {
        work[k].isLineBreak = piece.at(k - 1) == paragraphBreak;
        work[k].LM = QStringLiteral("0.00");
        work[k].RM = QStringLiteral("0.00");
    }
    return work;
}

// The run rule of output: a record at a break other than position 1 formats that break alone.
void decodeStyle(std::vector<charProps>& work, const QString& style)
{
    const int n = static_cast<int>(work.size()) - 1;
    CharacterStyle running;
    int previous = 0;
    const auto fill = [&](int from, int to) {
        for (int k = from; k <= to; ++k)
            running.applyTo(work[k]);
    };
    for (const StyleRecord& record : readStyleRecords(style)) {
        const int p = record.position;
        if (p > n)
            throw RuntimeException::outOfBounds(QString::number(p));
        if (previous + 1 < p)
            fill(previous + 1, p - 1);
        previous = p;
        const CharacterStyle written = FlagRow(record.flags).style();
        const bool paragraphRecord = p == 1 || work[p].isLineBreak;
        if (p == 1 || !work[p].isLineBreak)
            running = written;
        if (paragraphRecord) {
            written.applyTo(work[p]);
            takeParagraph(work[p], record.flags);
        } else {
            running.applyTo(work[p]);
        }
    }
    if (previous > 0 && previous < n)
        fill(previous + 1, n);
}

charProps gatheredRecord(const charProps& working)
{
    charProps record;
    record.alignment = working.alignment;
    record.element = working.element;
    record.isLineBreak = working.isLineBreak;
    record.spacebefore = working.spacebefore;
    record.linespacing = working.linespacing;
    record.LM = working.LM;
    record.RM = working.RM;
    if (!record.isLineBreak)
        CharacterStyle::copy(record, working);
    return record;
}

} // namespace

void GatheredText::clear()
{
    props = {charProps{}};
    text.clear();
    stepEndPos.clear();
    contentStartPos.clear();
    stepColorDict.clear();
}

void GatheredText::setProps(const QString& piece, const QString& style)
{
    std::vector<charProps> work = workingRecords(piece);
    decodeStyle(work, style);
    text += piece;
    for (qsizetype k = 1; k <= piece.size(); ++k)
        props.append(gatheredRecord(work[k]));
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
