/*
 * Turns screenplay text and its format marks into the compact form shown on cards. marksFromStyle
 * builds a table of marks from a style string, in the shape parseScript takes, while sceneContent
 * asks a callback for each mark. Both walks hand every paragraph start to a Walk, which remembers
 * the previous element and decides on joins and capitals, and both pass their result through
 * UtilityModule::convertText.
 */
#include "controls/CardForm.h"

#include "app/UnicodeStuff.h"
#include "app/UtilityModule.h"
#include "platform/NumberText.h"

#include <utility>

namespace {

enum Element
{
    sceneHeading = 1,
    character = 3,
    parenthetical = 4,
    dialogue = 5,
    transition = 6,
    shot = 7,
};

// Flags of a style record: the element digit and the paragraph-start digit, 1-based positions.
constexpr int elementFlag = 14;
constexpr int paragraphFlag = 15;

enum class Join
{
    None,
    Cue,    // ": " after a character cue
    Speech, // " " between a parenthetical and dialogue
};

// The walk's state across paragraph starts.
struct Walk
{
    int previous = 0;
    bool upper = false;

    // Changes the state, so it has to be called once per paragraph start, in text order, even for
    // paragraphs that are not copied. A character, a parenthetical and a dialogue in a row give
    // None, Cue and Speech.
    Join paragraph(int element)
    {
        upper = element == sceneHeading || element == character || element == transition || element == shot;
        Join join = Join::None;
        if ((element == parenthetical || element == dialogue) && previous == character)
            join = Join::Cue;
        else if ((element == parenthetical && previous == dialogue) ||
                 (element == dialogue && previous == parenthetical))
            join = Join::Speech;
        previous = element;
        return join;
    }

    void copy(QString& out, QChar c) const
    {
        if (upper)
            out += UnicodeStuff::Upper(QString(c));
        else
            out += c;
    }
};

// Anything but Cue becomes a space, so callers rule out None first.
void appendJoin(QString& out, Join join)
{
    out += join == Join::Cue ? QStringLiteral(": ") : QStringLiteral(" ");
}

} // namespace

std::vector<CardForm::Mark> CardForm::marksFromStyle(const QString& text, const QString& style)
{
    const int length = int(text.size());
    // One entry more than the text has characters, so that 1-based positions index it directly and
    // slot 0 stays free.
    std::vector<Mark> marks(std::size_t(length) + 1);
    if (length >= 1)
        marks[1].paragraphStart = true;
    const bool opensWithBreak = text.startsWith(QChar(13));
    bool openingRead = false;
    for (const QString& record : style.split(QChar(0x00AC), Qt::SkipEmptyParts)) {
        const QString start = record.section(QLatin1Char('|'), 0, 0);
        const QString flags = record.section(QLatin1Char('|'), 1, 1);
        const int position = NumberText::toInt32(NumberText::val(start));
        if (position < 1 || position > length)
            continue;
        if (NumberText::val(flags.mid(paragraphFlag - 1, 1)) != 1)
            continue;
        // The exchange runs only for records at position 1, and yields true from the second one
        // on. For a text that opens with a break and has records at 1 with elements 1 and 3, slot
        // 1 first holds 1; the second record moves that to slot 0 before slot 1 becomes 3.
        if (position == 1 && std::exchange(openingRead, true) && opensWithBreak)
            marks[0] = marks[1];
        marks[std::size_t(position)] = {true,
                                        NumberText::toInt32(NumberText::val(flags.mid(elementFlag - 1, 1)))};
    }
    return marks;
}

QString CardForm::parseScript(const QString& text, const std::vector<Mark>& marks)
{
    if (marks.size() < 2)
        return {};
    // Starting from the first paragraph's own element keeps that paragraph from joining to
    // anything. With an emptied first paragraph, record 0 counts as the previous one and the break
    // at 1 may join.
    Walk walk{(marks[0].paragraphStart ? marks[0] : marks[1]).element, false};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::size_t k = std::size_t(i) + 1;
        const Mark mark = k < marks.size() ? marks[k] : Mark{};
        if (mark.paragraphStart) {
            // Past the first paragraph, the character at a paragraph start is the break itself;
            // skipping it puts the join in its place.
            if (const Join join = walk.paragraph(mark.element); join != Join::None) {
                appendJoin(out, join);
                continue;
            }
        }
        walk.copy(out, text.at(i));
    }
    return UtilityModule::convertText(out);
}

QString CardForm::sceneContent(const QString& text, const MarkAt& markAt, int recordCount, int firstElement,
                               int start, int end)
{
    if (recordCount < 1)
        return {};
    Walk walk{start == 1 ? firstElement : int(sceneHeading), false};
    const QChar atStart = start >= 1 && start <= text.size() ? text.at(start - 1) : QChar();
    // While skip is set, the heading's characters are dropped. "INT. ROOM", "JOHN" and "Hello." as
    // heading, character and dialogue from position 1 become "JOHN: Hello.": the break at 10 ends
    // the skipping, the one at 15 turns into the join.
    bool skip = walk.previous == sceneHeading && atStart != QChar(13);
    // The walk begins after the start character unless the scene is the script's first.
    const int first = start <= 1 ? 1 : start + 1;
    const int last = std::min<int>(end, int(text.size()));
    QString out;
    out.reserve(std::max(last - first + 1, 0) + 16);
    for (int k = first; k <= last; ++k) {
        // Positions past recordCount get an empty mark, so markAt is never asked for a record that
        // does not exist.
        const Mark mark = k <= recordCount ? markAt(k) : Mark{};
        const QChar c = text.at(k - 1);
        if (mark.paragraphStart) {
            const Join join = walk.paragraph(mark.element);
            if (join != Join::None) {
                appendJoin(out, join);
                continue;
            }
            if (k >= 2 && !skip) {
                out += QStringLiteral("\r\r");
                continue;
            }
            // The break that ends the heading is dropped with it, so the content does not open
            // with a blank line. The test against start keeps the heading's own mark at position 1
            // from ending the skipping at once.
            if (skip && k > start) {
                skip = false;
                continue;
            }
        }
        if (skip || (mark.paragraphStart && k == end))
            continue;
        walk.copy(out, c);
    }
    return UtilityModule::convertText(out);
}
