/*
 * Builds the clipboard as two matching parts, clipText and clipProps, with one record for each
 * character. For a screenplay with format kept, copyAddition first decides which cue, breaks and
 * brackets must surround the selection and writes them into the text. The append methods then
 * produce the records in the same order: added text, selection, closing bracket. Any change to the
 * text needs the matching change to the records, or styles shift onto the wrong characters.
 */
#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharacterStyle.h"
#include "platform/FailureTrail.h"
#include "platform/SystemClipboard.h"

namespace {

constexpr QChar paragraphEnd(u'\r');
constexpr int parentheticalElement = 4;
constexpr int dialogueElement = 5;
constexpr int characterElement = 3;

bool isSpeechElement(int element)
{
    return element == parentheticalElement || element == dialogueElement;
}

} // namespace

// What a screenplay copy puts in front of the selection and where its parts come from.
struct CanvasField::CopyAddition
{
    QString text;
    // Position of the break whose record formats the paragraph where the selection begins.
    int firstBreak = 1;
    int cueBreak = 0; // 0: no cue
    int cueStart = 0;
    int cueLength = 0;
    bool droppedLeadingSpace = false;
    bool droppedTrailingSpace = false;
};

// Raises each character by itself because QString::toUpper can lengthen the text ("ß" becomes
// "SS"), and the records would no longer match.
QString CanvasField::capitalsKeepingLength(const QString& text)
{
    QString capitals = text;
    for (QChar& c : capitals)
        c = c.toUpper();
    return capitals;
}

void CanvasField::Copy()
{
    withTrail("CanvasField.Copy", [&] {
        if (TextSelected && SelLength > 0)
            copySelection();
        // The field takes the focus even when nothing was selected to copy.
        setFocus();
    });
}

void CanvasField::Cut()
{
    withTrail("CanvasField.Cut", [&] {
        Copy();
        ClearSelection(QStringLiteral("Cut"));
    });
}

void CanvasField::copySelection()
{
    using namespace CanvasFieldGlobals;
    // The code below only raises the clipAdded flags, so leftovers from an earlier copy must be
    // cleared first.
    resetClipboard();
    const QString selected = mText.mid(SelStart - 1, SelLength);
    clipText = (!Multiline && SlugFormat) ? capitalsKeepingLength(selected) : selected;
    const int selectionEnd = SelStart + SelLength - 1;

    CopyAddition added;
    if (ScriptFormat && App::instance().prefs().GetBoolean(QStringLiteral("retainFormat"))) {
        added = copyAddition(selected, selectionEnd);
        clipAddedText = added.text;
    }

    // Notes whether each end of the selection meets a word break. The boundary tests come first,
    // so no character before the text or after it is read.
    breakLeft = SelStart == 1 || isBreak(charAt(SelStart)) || isBreak(charAt(SelStart - 1));
    breakRight =
        selectionEnd + 1 > textLength() || isBreak(charAt(selectionEnd)) || isBreak(charAt(selectionEnd + 1));

    SystemClipboard::setText(clipText);
    appendAddedRecords(added);
    appendSelectedRecords(added, selectionEnd);
    if (clipAddedRightBracket) {
        charProps bracket;
        bracket.setElement(parentheticalElement);
        clipProps.append(bracket);
    }
}

// The cue, breaks and brackets a screenplay copy adds around the selection, written into clipText.
CanvasField::CopyAddition CanvasField::copyAddition(const QString& selected, int selectionEnd)
{
    using namespace CanvasFieldGlobals;
    CopyAddition added;
    const bool beginsWithBreak = selected.startsWith(paragraphEnd);
    const bool endsWithBreak = selected.endsWith(paragraphEnd);
    // A selection that opens with a break carries its own paragraph format; otherwise the format
    // comes from the break before it.
    added.firstBreak = beginsWithBreak ? SelStart : getLastBreak(SelStart - 1);
    // A closing break already heads the next paragraph, so the last element is read from the break
    // before it. A selection of one lone break has only itself to use.
    const int lastBreak =
        endsWithBreak && SelLength >= 2 ? getLastBreak(selectionEnd - 1) : getLastBreak(selectionEnd);
    const int firstElement = props[added.firstBreak].element();
    const int lastElement = props[lastBreak].element();
    const QString open = UtilityModule::convertText(QStringLiteral("("));
    const QString close = UtilityModule::convertText(QStringLiteral(")"));

    if (isSpeechElement(firstElement) && added.firstBreak > 1 && selected != QString(paragraphEnd)) {
        added.cueBreak = cueBreakBefore(added.firstBreak);
        if (added.cueBreak > 0) {
            addCue(added, beginsWithBreak);
        } else if (firstElement == parentheticalElement && selected.startsWith(open)) {
            added.text = paragraphEnd;
        }
    } else if (!beginsWithBreak) {
        added.text = paragraphEnd;
    }

    // The selection starts inside a parenthetical after its bracket, so one is supplied, led by a
    // break if nothing else was added.
    if (firstElement == parentheticalElement && !selected.startsWith(open) && !beginsWithBreak) {
        added.text += added.text.isEmpty() ? paragraphEnd + open : open;
        clipAddedLeftBracket = true;
        // The blank would stand just inside the new bracket. A selection of a single blank keeps
        // it, so the copy never becomes empty.
        if (clipText.startsWith(QLatin1Char(' ')) && clipText.size() > 1) {
            clipText.remove(0, 1);
            added.droppedLeadingSpace = true;
        }
    }
    // Comes after the trimming above, which must see the selection's first character and not the
    // added text.
    clipText.prepend(added.text);
    if (lastElement == parentheticalElement && !selected.endsWith(close) && !endsWithBreak) {
        if (clipText.endsWith(QLatin1Char(' ')) && clipText.size() > 1) {
            clipText.chop(1);
            added.droppedTrailingSpace = true;
        }
        clipText += close;
        clipAddedRightBracket = true;
    }
    return added;
}

// Walks back over the speech to its cue; any other paragraph, or the text's first, ends it (0: no cue).
int CanvasField::cueBreakBefore(int firstBreak) const
{
    int current = firstBreak;
    while (current > 1) {
        const int previous = getLastBreak(current - 1);
        const int element = props[previous].element();
        if (element == characterElement)
            return previous;
        // Tested after the cue check, so a cue headed by position 1 is still found.
        if (!isSpeechElement(element) || previous == 1)
            break;
        current = previous;
    }
    return 0;
}

void CanvasField::addCue(CopyAddition& added, bool beginsWithBreak) const
{
    // The text's first paragraph may have no break before it; its format then sits at position 1,
    // which is also its first letter.
    added.cueStart = (added.cueBreak == 1 && charAt(1) != paragraphEnd) ? 1 : added.cueBreak + 1;
    // The 0-based index of the break equals the 1-based position of the letter before it. In
    // "\rANN\rHi" the cue starts at 2 and the index is 4, so the length is 3.
    const qsizetype next = mText.indexOf(paragraphEnd, added.cueStart - 1);
    const int cueEnd = next < 0 ? textLength() : static_cast<int>(next);
    added.cueLength = std::max(0, cueEnd - added.cueStart + 1);
    added.text = paragraphEnd + mText.mid(added.cueStart - 1, added.cueLength);
    // A selection that begins with a break already separates itself from the cue.
    if (!beginsWithBreak)
        added.text += paragraphEnd;
    CanvasFieldGlobals::clipAddedCharacter = true;
}

// The records of the added text: its breaks carry the paragraph formats, the cue its own styles.
void CanvasField::appendAddedRecords(const CopyAddition& added) const
{
    using namespace CanvasFieldGlobals;
    const QString& addition = added.text;
    for (qsizetype k = 0; k < addition.size(); ++k) {
        charProps record;
        const QChar c = addition.at(k);
        const bool last = k == addition.size() - 1;
        if (c == paragraphEnd) {
            record.isLineBreak = true;
            // In "\rANN\r(" the first break takes the cue's format, while the second, next to
            // last, takes that of the selection's paragraph.
            const bool beforeFinalBracket = k == addition.size() - 2 && clipAddedLeftBracket;
            copyParagraphFormat(record,
                                props[(last || beforeFinalBracket || added.cueBreak == 0) ? added.firstBreak
                                                                                          : added.cueBreak]);
        } else if (last && clipAddedLeftBracket) {
            if (added.cueBreak > 0) {
                // This position is the break that closes the cue, or the last record if the text
                // ends there.
                const charProps& closing = props[std::min(added.cueStart + added.cueLength, propsBound())];
                CharacterStyle::copy(record, closing);
                record.setElement(closing.element());
            } else {
                CharacterStyle::copy(record, props[added.firstBreak]);
                copyParagraphFormat(record, props[added.firstBreak]);
            }
        } else {
            // Index 0 of the addition is the break, so index 1 maps to cueStart itself.
            const charProps& letter = props[added.cueStart + static_cast<int>(k) - 1];
            CharacterStyle::copy(record, letter);
            record.setElement(letter.element());
        }
        clipProps.append(record);
    }
}

// The selection's own records, less a space the copy dropped at either end.
void CanvasField::appendSelectedRecords(const CopyAddition& added, int selectionEnd) const
{
    using namespace CanvasFieldGlobals;
    // Each blank dropped from clipText is left out here too, which keeps text and records the same
    // length.
    const int from = SelStart + (added.droppedLeadingSpace ? 1 : 0);
    const int through = std::min(selectionEnd - (added.droppedTrailingSpace ? 1 : 0), propsBound());
    // The extra place is for the closing bracket's record that copySelection may append.
    clipProps.reserve(clipProps.size() + std::max(0, through - from + 1) + 1);
    for (int i = from; i <= through; ++i) {
        charProps& record = clipProps.emplaceBack();
        const charProps& source = props[i];
        CharacterStyle::copy(record, source);
        record.setAlignment(source.alignment());
        record.setElement(source.element());
        record.setLM(source.LM());
        record.setRM(source.RM());
        // Paragraph spacing is copied only onto breaks, while alignment, element and margins go
        // onto each character.
        if (charAt(i) == paragraphEnd) {
            record.isLineBreak = true;
            record.setSpacebefore(source.spacebefore());
            record.setLinespacing(source.linespacing());
        }
    }
}
