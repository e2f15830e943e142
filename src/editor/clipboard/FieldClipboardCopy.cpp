#include "editor/clipboard/FieldClipboard.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CapitalsText.h"
#include "editor/CharacterStyle.h"
#include "editor/ParagraphTable.h"
#include "platform/FailureTrail.h"
#include "platform/SystemClipboard.h"

#include <optional>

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

// What a screenplay copy puts in front of the selection and where its parts come from: the paragraph the
// copy begins in and the cue of the speech it begins in, with the paragraph after that cue.
struct FieldClipboard::CopyAddition
{
    QString text;
    ParagraphTable::Paragraph first;
    std::optional<ParagraphTable::Paragraph> cue;
    CharFormats::Index afterCue = 0;
    bool droppedLeadingSpace = false;
    bool droppedTrailingSpace = false;
};

void FieldClipboard::Copy()
{
    withTrail("CanvasField.Copy", [&] {
        if (mField.TextSelected && mField.SelLength > 0)
            copySelection();
        mField.setFocus();
    });
}

void FieldClipboard::Cut()
{
    withTrail("CanvasField.Cut", [&] {
        mField.Copy();
        mField.ClearSelection(QStringLiteral("Cut"));
    });
}

void FieldClipboard::copySelection()
{
    using namespace CanvasFieldGlobals;
    resetClipboard();
    const QString selected = mField.mText.mid(mField.SelStart - 1, mField.SelLength);
    clipText = (!mField.Multiline && mField.SlugFormat) ? CapitalsText::keepingLength(selected) : selected;
    const int selectionEnd = mField.SelStart + mField.SelLength - 1;

    CopyAddition added;
    if (mField.ScriptFormat && App::instance().prefs().GetBoolean(QStringLiteral("retainFormat"))) {
        added = copyAddition(selected, selectionEnd);
        clipAddedText = added.text;
    }

    breakLeft = mField.SelStart == 1 || CanvasFieldModel::isBreak(mField.charAt(mField.SelStart)) ||
                CanvasFieldModel::isBreak(mField.charAt(mField.SelStart - 1));
    breakRight = selectionEnd + 1 > mField.textLength() ||
                 CanvasFieldModel::isBreak(mField.charAt(selectionEnd)) ||
                 CanvasFieldModel::isBreak(mField.charAt(selectionEnd + 1));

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
FieldClipboard::CopyAddition FieldClipboard::copyAddition(const QString& selected, int selectionEnd)
{
    using namespace CanvasFieldGlobals;
    CopyAddition added;
    const bool beginsWithBreak = selected.startsWith(paragraphEnd);
    const bool endsWithBreak = selected.endsWith(paragraphEnd);
    // A selection that begins with a break begins in the paragraph after it; one that ends with a break
    // (the break alone aside) ends in the paragraph before it.
    const ParagraphTable& paragraphs = mField.paragraphs();
    const qsizetype firstIndex = paragraphs.indexAt(mField.SelStart + (beginsWithBreak ? 1 : 0));
    added.first = paragraphs[firstIndex];
    const int firstElement = added.first.element();
    const int lastElement =
        paragraphs.at(endsWithBreak && mField.SelLength >= 2 ? selectionEnd : selectionEnd + 1).element();
    const QString open = UtilityModule::convertText(QStringLiteral("("));
    const QString close = UtilityModule::convertText(QStringLiteral(")"));

    if (isSpeechElement(firstElement) && added.first.formatRecord > 1 && selected != QString(paragraphEnd)) {
        const qsizetype cue = cueBefore(firstIndex);
        if (cue >= 0) {
            added.cue = paragraphs[cue];
            added.afterCue = paragraphs[cue + 1].format;
            addCue(added, beginsWithBreak);
        } else if (firstElement == parentheticalElement && selected.startsWith(open)) {
            added.text = paragraphEnd;
        }
    } else if (!beginsWithBreak) {
        added.text = paragraphEnd;
    }

    if (firstElement == parentheticalElement && !selected.startsWith(open) && !beginsWithBreak) {
        added.text += added.text.isEmpty() ? paragraphEnd + open : open;
        clipAddedLeftBracket = true;
        if (clipText.startsWith(QLatin1Char(' ')) && clipText.size() > 1) {
            clipText.remove(0, 1);
            added.droppedLeadingSpace = true;
        }
    }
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

// Walks back over the speech to its cue; any other paragraph, or the one record 1 formats, ends it (-1: no
// cue). An emptied first paragraph before that one is no cue: it has no name to copy.
qsizetype FieldClipboard::cueBefore(qsizetype first) const
{
    const ParagraphTable& paragraphs = mField.paragraphs();
    for (qsizetype index = first; index > 0 && paragraphs[index].formatRecord > 1; --index) {
        const ParagraphTable::Paragraph previous = paragraphs[index - 1];
        if (previous.element() == characterElement)
            return index - 1;
        if (!isSpeechElement(previous.element()) || previous.formatRecord == 1)
            break;
    }
    return -1;
}

void FieldClipboard::addCue(CopyAddition& added, bool beginsWithBreak) const
{
    added.text = paragraphEnd + mField.mText.mid(added.cue->start - 1, added.cue->length);
    if (!beginsWithBreak)
        added.text += paragraphEnd;
    CanvasFieldGlobals::clipAddedCharacter = true;
}

// The records of the added text: its breaks carry the paragraph formats, the cue its own styles.
void FieldClipboard::appendAddedRecords(const CopyAddition& added) const
{
    using namespace CanvasFieldGlobals;
    const QString& addition = added.text;
    for (qsizetype k = 0; k < addition.size(); ++k) {
        charProps record;
        const QChar c = addition.at(k);
        const bool last = k == addition.size() - 1;
        if (c == paragraphEnd) {
            record.isLineBreak = true;
            const bool beforeFinalBracket = k == addition.size() - 2 && clipAddedLeftBracket;
            record.setSharedFormats((last || beforeFinalBracket || !added.cue) ? added.first.format
                                                                               : added.cue->format);
        } else if (last && clipAddedLeftBracket) {
            if (added.cue) {
                const int closing = std::min(added.cue->start + added.cue->length, mField.propsBound());
                CharacterStyle::copy(record, mField.characterFields(closing));
                record.setElement(CharFormats::at(added.afterCue).element);
            } else {
                CharacterStyle::copy(record, mField.characterFields(added.first.formatRecord));
                record.setSharedFormats(added.first.format);
            }
        } else {
            const charProps& letter = mField.wholeRecord(added.cue->start + static_cast<int>(k) - 1);
            CharacterStyle::copy(record, letter);
            record.setElement(paragraphFormatKeptOn(letter).element);
        }
        clipProps.append(record);
    }
}

// The selection's own records, less a space the copy dropped at either end.
void FieldClipboard::appendSelectedRecords(const CopyAddition& added, int selectionEnd) const
{
    using namespace CanvasFieldGlobals;
    const int from = mField.SelStart + (added.droppedLeadingSpace ? 1 : 0);
    const int through = std::min(selectionEnd - (added.droppedTrailingSpace ? 1 : 0), mField.propsBound());
    clipProps.reserve(clipProps.size() + std::max(0, through - from + 1) + 1);
    const ParagraphTable& paragraphs = mField.paragraphs();
    for (int i = from; i <= through; ++i) {
        charProps& record = clipProps.emplaceBack();
        const charProps& source = mField.wholeRecord(i);
        CharacterStyle::copy(record, source);
        if (mField.charAt(i) == paragraphEnd) {
            record.isLineBreak = true;
            record.setSharedFormats(paragraphs.at(i + 1).format);
        } else {
            // A character's copy keeps the paragraph fields its record carries, which the paste lays on
            // the pasted characters.
            const CharFormats::Entry& carried = paragraphFormatKeptOn(source);
            record.setAlignment(carried.alignment);
            record.setElement(carried.element);
            record.setLM(carried.LM);
            record.setRM(carried.RM);
        }
    }
}
