/*
 * Converts between the field's character records and its style string, and answers which record or
 * format governs the paragraph at a caret. Paragraph lookups go through paragraphs(), which brings
 * the cached table up to date with the records before it is read. A first paragraph without a
 * record of its own has its format kept in mEmptiedFirst, and record number 0 stands for it. Code
 * that reads or writes a paragraph's format must treat that 0 apart from real records, which start
 * at 1.
 */
#include "editor/CanvasFieldModel.h"
#include "editor/StylePlaces.h"
#include "editor/elements/FieldElements.h"
#include "platform/FailureTrail.h"

#include <algorithm>

QString CanvasFieldModel::getStyle() const
{
    return withTrail("CanvasField.getStyle", [&] {
        // In the full script the kept first paragraph is not passed on, even when the text opens
        // with a break.
        return styleRecords(1, std::min(textLength(), propsBound()), false,
                            !FullContentMode && opensWithBreak());
    });
}

bool CanvasFieldModel::opensWithBreak() const
{
    return charAt(1) == paragraphBreak;
}

TextOpening CanvasFieldModel::textOpening() const
{
    const EmptiedFirstParagraph kept = emptiedFirstParagraph();
    // The kept paragraph does not count as a line when the full script opens on a step end whose
    // element is the same as the kept one.
    const bool lineOfItsOwn = !(FullContentMode && isStepEnd(1)) ||
                              CharFormats::at(kept.format).element != paragraphFormatOn(1).element;
    return {opensWithBreak(), kept.kept && lineOfItsOwn, 0, kept.format};
}

TextOpening CanvasFieldModel::openingAt(int first) const
{
    if (first <= 1)
        return textOpening();
    // For a later start the record just before it decides: with first at 40, position 39 has to be
    // a step end, or both flags are false.
    const int marker = first - 1;
    const bool stepBegins = FullContentMode && isStepEnd(marker);
    return {stepBegins && charAt(first) == paragraphBreak, stepBegins && !isStepEnd(first), marker,
            props[marker].sharedFormats()};
}

bool CanvasFieldModel::opensWithEmptiedParagraph() const
{
    return !paragraphs().isEmpty() && paragraphs()[0].formatRecord == 0;
}

bool CanvasFieldModel::inEmptyFirstStep(int caret) const
{
    return FullContentMode && caret <= 1 && isStepEnd(1);
}

void CanvasFieldModel::keepEmptyFirstStepsLine()
{
    // A paragraph already kept is left alone, so its format is not overwritten by that of record
    // 1.
    if (!opensWithEmptiedParagraph())
        setEmptiedFirstParagraph({.kept = true, .format = props[1].sharedFormats()});
}

EmptiedFirstParagraph CanvasFieldModel::emptiedFirstParagraph() const
{
    return mEmptiedFirst.kept ? mEmptiedFirst : EmptiedFirstParagraph{};
}

void CanvasFieldModel::setEmptiedFirstParagraph(const EmptiedFirstParagraph& kept)
{
    // Anything not kept is stored as the default, so no earlier format stays behind.
    mEmptiedFirst = kept.kept ? kept : EmptiedFirstParagraph{};
}

int CanvasFieldModel::lineFormatRecord(int lineStart, int paragraphBreak) const
{
    // The first line is the first paragraph's, whose record the table keeps.
    return lineStart <= 1 && propsBound() >= 1 ? paragraphs()[0].formatRecord : paragraphBreak;
}

const ParagraphTable& CanvasFieldModel::paragraphs() const
{
    mParagraphs.update(props, textLength(), textOpening(), mProps.takeChanges());
    return mParagraphs;
}

ParagraphEdits CanvasFieldModel::takeParagraphEdits() const
{
    // Called for its effect: the table takes in outstanding changes first, so their edits are
    // among those handed over.
    paragraphs();
    return mParagraphs.takeEdits();
}

bool CanvasFieldModel::hasParagraphEdits() const
{
    return !paragraphs().pendingEdits().isEmpty();
}

int CanvasFieldModel::paragraphRecordAt(int caret) const
{
    return propsBound() < 1 ? 0 : paragraphs().at(caret).formatRecord;
}

bool CanvasFieldModel::holdsParagraphFormat(int record) const
{
    // The lower bound is 0 only while the text opens with an emptied paragraph, so 0 passes then
    // and is refused otherwise.
    return propsBound() >= 1 && record >= paragraphs()[0].formatRecord && record <= propsBound();
}

int CanvasFieldModel::paragraphElementAt(int caret) const
{
    if (propsBound() < 1)
        return 0;
    const ParagraphTable::Paragraph paragraph = paragraphs().at(caret);
    return isParagraphBreak(paragraph.formatRecord) ? paragraph.element() : 0;
}

CharFormats::Index CanvasFieldModel::paragraphFormatIndexAt(int caret) const
{
    return propsBound() < 1 ? mEmptiedFirst.format : paragraphs().at(caret).format;
}

void CanvasFieldModel::setParagraphFormatAt(int caret, CharFormats::Index format)
{
    // Record 0 covers both an emptied first paragraph and a text with no records; mEmptiedFirst
    // takes the format and its kept flag is untouched.
    if (const int record = paragraphRecordAt(caret); record > 0)
        mProps[record].setSharedFormats(format);
    else
        mEmptiedFirst.format = format;
}

QString CanvasFieldModel::styleRecords(int first, int last, bool stepForm, bool emptyFirstParagraph) const
{
    return writeStyleRuns(
        props, {.first = first,
                .last = last,
                .stepForm = stepForm,
                .emptyFirstParagraph = emptyFirstParagraph ? openingFormatBefore(first) : std::nullopt});
}

std::optional<CharFormats::Index> CanvasFieldModel::openingFormatBefore(int first) const
{
    if (first <= 1)
        return mEmptiedFirst.kept ? std::optional(mEmptiedFirst.format) : std::nullopt;
    const charProps& before = props[first - 1];
    return before.isLineBreak ? std::optional(before.sharedFormats()) : std::nullopt;
}

void CanvasFieldModel::applyStyleString(const QString& style)
{
    applyStyleRecords(style, 1, textLength(), true);
}

void CanvasFieldModel::applyStepStyle(const QString& style, int first, int last)
{
    applyStyleRecords(style, first, last, false, madeRecordsStyle());
}

// A whole text's style runs its first style back to position 1; a step's characters before its first
// record keep what their insertion gave them. Paragraph fields on a character that carries no paragraph
// would be written by getStyle and ignored by the next load, so the string would change on its first
// reload: they go onto breaks only.
void CanvasFieldModel::applyStyleRecords(const QString& style, int first, int last, bool fillLead,
                                         std::optional<CharacterStyle> held)
{
    const std::optional<CharFormats::Index> emptyFirstParagraph =
        applyStyleRuns(mProps, style,
                       {.first = first,
                        .last = last,
                        .fillLead = fillLead,
                        .held = held,
                        .opensWithBreak = first == 1 && opensWithBreak()});
    // Without a result, the paragraph kept so far stays as it was.
    if (emptyFirstParagraph)
        setEmptiedFirstParagraph({.kept = true, .format = *emptyFirstParagraph});
}
