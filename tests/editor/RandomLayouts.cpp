/*
 * Builds script fields from seeded random text, edits them as keys would, and turns the resulting
 * layouts into values that can be compared. The builders gather paragraphs, then pass them to one
 * routine that loads the text, sets the formats and wraps the field in full. An edit changes text
 * and records first and wraps afterwards, either told or not told where the change was. A layout
 * is then captured and compared with that of a fresh field wrapped whole, or reduced to a digest.
 * Builders and random edits share the caller's generator, so the order of draws is part of what a
 * seed means.
 */
#include "RandomLayouts.h"

#include "EditorTestSupport.h"
#include "editor/RecordEdits.h"
#include "support/LayoutChecks.h"
#include "support/StoredFormat.h"

#include "editor/ElementTable.h"
#include "platform/FlagGuard.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace RandomLayouts {

using LayoutChecks::words;

namespace {

// Gives 0 to bound - 1. The bound must be at least 1, since a remainder by zero is undefined;
// callers add 1 or 2 to reach the 1-based positions and counts they need.
int below(std::mt19937& random, int bound)
{
    return static_cast<int>(random() % static_cast<unsigned>(bound));
}

int paragraphWords(std::mt19937& random)
{
    // Of ten equally likely draws, one gives an empty paragraph, one 1500 to 5499 words, two 40 to
    // 239 words and six 1 to 20 words, so a script mixes paragraphs of very different lengths.
    switch (below(random, 10)) {
    case 0:
        return 0;
    case 1:
        return 1500 + below(random, 4000);
    case 2:
    case 3:
        return 40 + below(random, 200);
    default:
        return 1 + below(random, 20);
    }
}

// A script field on US Letter with one-inch margins.
std::unique_ptr<CanvasFieldModel> scriptField(int pageHeight, bool smartBreaks)
{
    auto field = EditorTestSupport::makeModel(true, 7, 12);
    field->PrintWrap = true;
    field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
    field->PageHeight = pageHeight;
    field->SmartBreaks = smartBreaks;
    return field;
}

// Filled by position in the builders below, so the order of the fields matters: spaceBefore and
// lineSpacing are both numbers, and swapping them could go unnoticed.
struct Paragraph
{
    QString text;
    int element;
    int spaceBefore;
    float lineSpacing;
    bool indented;

    void setSpacing(int before, float lines)
    {
        spaceBefore = before;
        lineSpacing = lines;
    }
};

std::unique_ptr<CanvasFieldModel> laidOut(int pageHeight, bool smartBreaks,
                                          const QList<Paragraph>& paragraphs)
{
    auto field = scriptField(pageHeight, smartBreaks);
    QStringList texts;
    for (const Paragraph& paragraph : paragraphs)
        texts << paragraph.text;
    EditorTestSupport::load(*field, texts.join(QChar(13)));
    // breakAt is the 1-based position of the record that takes a paragraph's format: 1 for the
    // first paragraph, then the return before the paragraph.
    int breakAt = 1;
    for (const Paragraph& paragraph : paragraphs) {
        EditorTestSupport::setParagraph(*field, breakAt, paragraph.element, paragraph.spaceBefore,
                                        paragraph.lineSpacing);
        if (paragraph.indented)
            RecordEdits(*field).paragraphRecord(breakAt).setLM(QStringLiteral("1.50"));
        // A 1-based position used as a 0-based index points one character further on, so the
        // search starts just after the current return. From a return at position 8 it starts at
        // index 8; the next return at index 12 gives position 13. After the last paragraph nothing
        // is found and breakAt becomes 0, but the loop ends there.
        breakAt = static_cast<int>(field->Text().indexOf(QChar(13), breakAt)) + 1;
    }
    EditorTestSupport::fullWrap(*field);
    return field;
}

// The caret's line is the edited one.
void afterTheKey(CanvasFieldModel& field, const QString& editKind, WrapStart start)
{
    if (start == WrapStart::atTheEditedLine)
        field.wrapAfterLine(field.currentline);
    else
        field.wrapText(editKind, false, 0);
    // A wrap may leave later pages pending in updateWrapPos. They are finished here, because a
    // layout captured earlier would be compared half done.
    while (field.updateWrapPos > 0)
        field.updateWrap();
}

} // namespace

namespace {

// Positions count from 1, so 1 inserts before the first character and textLength() + 1 appends.
// The records are built after the text is set and the caret moved: five characters typed at 10
// leave the caret at 15.
void placeText(CanvasFieldModel& field, int at, const QString& inserted)
{
    field.TextSelected = false;
    field.SelLength = 0;
    field.SelStart = at;
    // The line is looked up before the text changes, while the line table still matches the text.
    // The wrap from the edited line relies on it.
    field.currentline = field.getLine(at);
    QString text = field.Text();
    text.insert(at - 1, inserted);
    field.setTextValue(text);
    field.SelStart = at + static_cast<int>(inserted.size());
    field.buildCharProps(inserted, QStringLiteral("add"));
}

// The characters and their records gone, as the key's own removal leaves them before its wrap.
void removeText(CanvasFieldModel& field, int from, int count, RemovalKey key)
{
    // A single character goes without a selection, as a plain key press takes it; two or more are
    // described as a selected run. That state has to last until buildCharProps has run, and is
    // cleared only afterwards.
    const bool selection = count > 1;
    field.TextSelected = selection;
    field.SelLength = selection ? count : 0;
    field.SelStart = from;
    // Read before the removal below, while the characters are still in the text.
    field.SelText = selection ? field.Text().mid(from - 1, count) : QString();
    field.currentline = field.getLine(from);
    QString text = field.Text();
    text.remove(from - 1, count);
    field.setTextValue(text);
    field.buildCharProps(QString(), QStringLiteral("delete"), key == RemovalKey::forwardDelete);
    field.TextSelected = false;
    field.SelLength = 0;
    field.SelText.clear();
}

} // namespace

void typeIn(CanvasFieldModel& field, int at, const QString& inserted, WrapStart start)
{
    placeText(field, at, inserted);
    // The typing's own wrap knows where the text went, as it does in the field; an element key's does not.
    const FlagGuard typedAt(field.typedFrom, start == WrapStart::aboveTheCaret ? at : 0);
    afterTheKey(field, QStringLiteral("add"), start);
}

// Leaves typedFrom as the field holds it, where typeIn sets it for the wrap. The edit itself is
// the same, so the two resulting layouts can be compared.
void typeInUnplaced(CanvasFieldModel& field, int at, const QString& inserted)
{
    placeText(field, at, inserted);
    afterTheKey(field, QStringLiteral("add"), WrapStart::aboveTheCaret);
}

void takeAway(CanvasFieldModel& field, int from, int count, RemovalKey key, WrapStart start)
{
    removeText(field, from, count, key);
    // Backspace and Delete say where they took their text away, as typing says where it put its own.
    const FlagGuard removedAt(field.typedFrom, start == WrapStart::aboveTheCaret ? from : 0);
    afterTheKey(field, QStringLiteral("delete"), start);
}

void takeAwayUnplaced(CanvasFieldModel& field, int from, int count, RemovalKey key)
{
    removeText(field, from, count, key);
    afterTheKey(field, QStringLiteral("delete"), WrapStart::aboveTheCaret);
}

// The position is the caret's, just after the text: at 10 with a count of 3, characters 7, 8 and 9
// go. The count must be less than the position, or the removal would start before character 1.
void takeBack(CanvasFieldModel& field, int at, int count, WrapStart start)
{
    takeAway(field, at - count, count, RemovalKey::backspace, start);
}

std::unique_ptr<CanvasFieldModel> oneLineParagraphs(int count, int pageHeight, bool smartBreaks)
{
    // Spaced as the element is, as a typed return spaces its new paragraph.
    const auto spacing = scriptField(pageHeight, smartBreaks);
    const Paragraph paragraph{QStringLiteral("a line"), ElementTable::Action,
                              spacing->getSpaceBefore(ElementTable::Action),
                              static_cast<float>(spacing->getLineSpacing(ElementTable::Action)), false};
    return laidOut(pageHeight, smartBreaks, QList<Paragraph>(count, paragraph));
}

std::unique_ptr<CanvasFieldModel> randomScript(std::mt19937& random, bool smartBreaks)
{
    // Heights run from 300 to 899 and paragraph counts from 5 to 64. The texts are drawn in a loop
    // of their own before any format; merging the two loops would change the script a seed makes.
    const int pageHeight = 300 + below(random, 600);
    QList<Paragraph> paragraphs(5 + below(random, 60));
    for (Paragraph& paragraph : paragraphs)
        paragraph.text = words(random, paragraphWords(random));
    for (Paragraph& paragraph : paragraphs) {
        paragraph.element = below(random, ElementTable::elementCount);
        // Drawn as one call's arguments, in the order the recorded layouts were drawn in.
        // Drawn one at a time: two draws as arguments of one call come in an order each compiler chooses.
        const auto lineSpacing = static_cast<float>(below(random, 3));
        const int spaceBefore = below(random, 3);
        paragraph.setSpacing(spaceBefore, lineSpacing);
        paragraph.indented = below(random, 8) == 0;
    }
    return laidOut(pageHeight, smartBreaks, paragraphs);
}

std::unique_ptr<CanvasFieldModel> screenplay(std::mt19937& random, int pages, int pageHeight,
                                             bool smartBreaks)
{
    // About 1,650 characters make a page of US Letter script.
    const int length = 1650 * pages;
    QList<Paragraph> paragraphs;
    int written = 0;
    const auto add = [&](int element, int spaceBefore, const QString& text) {
        paragraphs.append({text, element, spaceBefore, 0, false});
        // The extra one counts the return that joins a paragraph to the next. The length is
        // checked only between scenes, so the script can run past it by part of a scene.
        written += static_cast<int>(text.size()) + 1;
    };
    while (written < length) {
        // The running length serves as the room number; it grows with each paragraph added, so no
        // two headings are alike.
        add(ElementTable::SceneHeading, 1,
            QStringLiteral("INT. ROOM ") + QString::number(written) + QStringLiteral(" - NIGHT"));
        add(ElementTable::Action, 1, words(random, 10 + below(random, 60)));
        // The number of speeches, 0 to 5, is drawn once per scene, so some scenes hold only a
        // heading and an action paragraph.
        for (int speech = below(random, 6); speech > 0; --speech) {
            add(ElementTable::Character, 1,
                below(random, 2) == 0 ? QStringLiteral("ANNA") : QStringLiteral("BEN"));
            if (below(random, 4) == 0)
                add(ElementTable::Parenthetical, 0,
                    QStringLiteral("(") + words(random, 3) + QStringLiteral(")"));
            add(ElementTable::Dialogue, 0, words(random, 3 + below(random, 40)));
            if (below(random, 3) == 0)
                add(ElementTable::Action, 1, words(random, 5 + below(random, 30)));
        }
    }
    return laidOut(pageHeight, smartBreaks, paragraphs);
}

std::unique_ptr<CanvasFieldModel> longParagraphs(std::mt19937& random, bool smartBreaks)
{
    const int pageHeight = 300 + below(random, 600);
    const auto spacing = scriptField(pageHeight, smartBreaks);
    const int elements[] = {ElementTable::SceneHeading, ElementTable::Action,    ElementTable::Character,
                            ElementTable::Dialogue,     ElementTable::Character, ElementTable::Parenthetical,
                            ElementTable::Dialogue,     ElementTable::General,   ElementTable::Action};
    // An index from 0 to 8 into the nine elements. Below, paragraphs.size() is read before the
    // append and so equals the current element's index, which makes exactly one paragraph
    // indented.
    const int indented = below(random, static_cast<int>(std::size(elements)));
    QList<Paragraph> paragraphs;
    for (const int element : elements) {
        // Headings and character names get two words and draw no length; the others draw 300 to
        // 1799 words.
        const bool cue = element == ElementTable::SceneHeading || element == ElementTable::Character;
        paragraphs.append(
            {words(random, cue ? 2 : 300 + below(random, 1500)), element, spacing->getSpaceBefore(element),
             static_cast<float>(spacing->getLineSpacing(element)), paragraphs.size() == indented});
    }
    return laidOut(pageHeight, smartBreaks, paragraphs);
}

std::unique_ptr<CanvasFieldModel> oneParagraph(std::mt19937& random, int wordCount, int pageHeight,
                                               bool smartBreaks)
{
    // This field only supplies the element's spacing. The generator is used for the words alone,
    // so one seed and word count give the same text at any page height, with or without smart
    // breaks.
    const auto spacing = scriptField(pageHeight, smartBreaks);
    const Paragraph paragraph{words(random, wordCount), ElementTable::Action,
                              spacing->getSpaceBefore(ElementTable::Action),
                              static_cast<float>(spacing->getLineSpacing(ElementTable::Action)), false};
    return laidOut(pageHeight, smartBreaks, {paragraph});
}

void randomEdit(CanvasFieldModel& field, std::mt19937& random, WrapStart start)
{
    // From 1 to textLength() + 1, so the edit can also land after the last character. One edit in
    // four is a return, which splits a paragraph or adds an empty one.
    const int at = 1 + below(random, field.textLength() + 1);
    const QString inserted =
        below(random, 4) == 0 ? QStringLiteral("\r") : words(random, 1 + below(random, 30));
    typeIn(field, at, inserted, start);
}

void keyAtAPageEnd(CanvasFieldModel& field, std::mt19937& random, WrapStart wrapStart)
{
    const int page = 1 + below(random, field.Pages);
    int line = 1;
    // Stops at the last line whose page is not past the drawn one. The test on field.lines comes
    // first, so the page of a line after the last is not read.
    while (line < field.lines && field.PageAtLine[line + 1] <= page)
        ++line;
    // The page's last line, or the next page's first.
    line = std::min(line + below(random, 2), field.lines);
    const int start = field.nLines[line];
    // Both ends are included: with line starts 120 and 150 the offset is 0 to 30, so the caret can
    // also stand at the start of the following line. The line table therefore needs an entry after
    // the last line.
    const int at = start + below(random, field.nLines[line + 1] - start + 1);
    // At position 1 there is nothing before the caret to take back, so a return is typed instead.
    if (below(random, 2) == 0 || at <= 1)
        typeIn(field, at, QStringLiteral("\r"), wrapStart);
    else
        takeBack(field, at, 1, wrapStart);
}

void randomRemoval(CanvasFieldModel& field, std::mt19937& random, WrapStart start)
{
    if (field.textLength() < 2)
        return;
    const int at = 2 + below(random, field.textLength());
    if (below(random, 4) == 0) {
        // Finds the first return at or after the drawn position; taking it back joins two
        // paragraphs. With none left, indexOf gives -1, breakAt is 0 and the field stays as it
        // was.
        const int breakAt = static_cast<int>(field.Text().indexOf(QChar(13), at - 1)) + 1;
        if (breakAt >= 1)
            takeBack(field, breakAt + 1, 1, start);
        return;
    }
    // Limited to at - 1, so that a removal near the start begins at character 1 at the earliest.
    takeBack(field, at, std::min(1 + below(random, 40), at - 1), start);
}

std::unique_ptr<CanvasFieldModel> wholeWrapOf(const CanvasFieldModel& field)
{
    // Page height and smart breaks are handed over; margins are those scriptField sets. The
    // comparison is meant for fields made by the builders above.
    auto whole = scriptField(field.PageHeight, field.SmartBreaks);
    LayoutChecks::takeTextUnlaidOut(*whole, field);
    EditorTestSupport::fullWrap(*whole);
    return whole;
}

Layout capture(const CanvasFieldModel& field)
{
    Layout layout{field.nLines, field.PageAtLine, field.Pages, field.blanklines, {}};
    // Entry 0 is skipped, as pages count from 1, so the table must not be empty. Page starts are
    // kept as a yes or no rather than as IDs, so two layouts whose marks differ in value can still
    // be equal.
    const QSet<PageMark> pageStarts(field.PageStartID.begin() + 1, field.PageStartID.end());
    for (int p = 1; p <= field.textLength(); ++p) {
        const charProps& r = field.wholeRecord(p);
        const bool startsAPage = r.ID() != noPageMark && pageStarts.contains(r.ID());
        layout.records.push_back({r.linenum, r.lineStart, r.forceBreak, startsAPage, storedFormat(r).element,
                                  storedFormat(r).alignment});
    }
    return layout;
}

std::string linesApart(const Layout& typed, const Layout& whole)
{
    // Compares lines and pages only: layouts that differ just in records or blank lines also give
    // an empty string here.
    if (typed.lineStarts == whole.lineStarts && typed.pageAtLine == whole.pageAtLine &&
        typed.pages == whole.pages)
        return {};
    // A table that is too short reads as -1, so a line present in only one layout counts as a
    // difference and shows as -1 in the message.
    const auto at = [](const QList<int>& table, int k) { return k < table.size() ? table[k] : -1; };
    const int longest = static_cast<int>(std::max(typed.lineStarts.size(), whole.lineStarts.size()));
    int line = 1;
    while (line < longest && at(typed.lineStarts, line) == at(whole.lineStarts, line) &&
           at(typed.pageAtLine, line) == at(whole.pageAtLine, line))
        ++line;
    return QStringLiteral("line %1 starts at %2 on page %3, in a whole wrap at %4 on page %5 "
                          "(%6 and %7 pages)")
        .arg(line)
        .arg(at(typed.lineStarts, line))
        .arg(at(typed.pageAtLine, line))
        .arg(at(whole.lineStarts, line))
        .arg(at(whole.pageAtLine, line))
        .arg(typed.pages)
        .arg(whole.pages)
        .toStdString();
}

std::uint64_t digest(const Layout& layout)
{
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            // Takes the low byte first by shifting, so the digest does not depend on the machine's
            // byte order.
            hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFFU;
            hash *= 1099511628211ULL;
        }
    };
    for (const QList<int>* table : {&layout.lineStarts, &layout.pageAtLine}) {
        // The length goes in before the values; without it, tables {1, 2} and {3} would give the
        // same digest as {1} and {2, 3}.
        add(table->size());
        for (const int value : *table)
            add(value);
    }
    add(layout.pages);
    add(layout.blankLines);
    for (const RecordPlace& r : layout.records) {
        add(r.line);
        add(r.element);
        add(r.alignment);
        // The three flags share one value: 1 for a line start, 2 for a forced break, 4 for a page
        // start, so a line that opens a page without a forced break adds 5. Changing this packing
        // or the order of the calls changes digests already recorded.
        add(int(r.lineStart) | int(r.forceBreak) << 1 | int(r.startsAPage) << 2);
    }
    return hash;
}

QList<unsigned> wrapSeeds(unsigned first, int count)
{
    QList<unsigned> seeds;
    for (int k = 0; k < count; ++k)
        seeds.append(first + static_cast<unsigned>(k));
    bool counted = false;
    const int extra = qEnvironmentVariableIntValue("STORYLOOM_WRAP_SEEDS", &counted);
    // An unset variable, one that is not a number, zero or a negative number all leave just the
    // base seeds.
    if (!counted || extra <= 0)
        return seeds;
    bool fromGiven = false;
    const uint given = qEnvironmentVariable("STORYLOOM_WRAP_FIRST_SEED").toUInt(&fromGiven);
    // With first 10, count 3 and two extra seeds the list is 10 to 14; with a given first seed of
    // 500 it is 10, 11, 12, 500, 501. A given value that does not parse is treated as unset.
    const unsigned from = fromGiven ? given : first + static_cast<unsigned>(count);
    qInfo("Wrapping %d more seeds from %u", extra, from);
    for (int k = 0; k < extra; ++k)
        seeds.append(from + static_cast<unsigned>(k));
    return seeds;
}

} // namespace RandomLayouts
