#include "editor/clipboard/FieldClipboard.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CapitalsText.h"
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
struct FieldClipboard::CopyAddition
{
    QString text;
    int firstBreak = 1;
    int cueBreak = 0; // 0: no cue
    int cueStart = 0;
    int cueLength = 0;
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
    added.firstBreak = beginsWithBreak ? mField.SelStart : mField.getLastBreak(mField.SelStart - 1);
    const int lastBreak = endsWithBreak && mField.SelLength >= 2 ? mField.getLastBreak(selectionEnd - 1)
                                                                 : mField.getLastBreak(selectionEnd);
    const int firstElement = mField.props[added.firstBreak].element();
    const int lastElement = mField.props[lastBreak].element();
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

// Walks back over the speech to its cue; any other paragraph, or the text's first, ends it (0: no cue).
int FieldClipboard::cueBreakBefore(int firstBreak) const
{
    int current = firstBreak;
    while (current > 1) {
        const int previous = mField.getLastBreak(current - 1);
        const int element = mField.props[previous].element();
        if (element == characterElement)
            return previous;
        if (!isSpeechElement(element) || previous == 1)
            break;
        current = previous;
    }
    return 0;
}

void FieldClipboard::addCue(CopyAddition& added, bool beginsWithBreak) const
{
    added.cueStart = (added.cueBreak == 1 && mField.charAt(1) != paragraphEnd) ? 1 : added.cueBreak + 1;
    const qsizetype next = mField.mText.indexOf(paragraphEnd, added.cueStart - 1);
    const int cueEnd = next < 0 ? mField.textLength() : static_cast<int>(next);
    added.cueLength = std::max(0, cueEnd - added.cueStart + 1);
    added.text = paragraphEnd + mField.mText.mid(added.cueStart - 1, added.cueLength);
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
            FieldElements::copyParagraphFormat(
                record, mField.props[(last || beforeFinalBracket || added.cueBreak == 0) ? added.firstBreak
                                                                                         : added.cueBreak]);
        } else if (last && clipAddedLeftBracket) {
            if (added.cueBreak > 0) {
                const charProps& closing =
                    mField.props[std::min(added.cueStart + added.cueLength, mField.propsBound())];
                CharacterStyle::copy(record, closing);
                record.setElement(closing.element());
            } else {
                CharacterStyle::copy(record, mField.props[added.firstBreak]);
                FieldElements::copyParagraphFormat(record, mField.props[added.firstBreak]);
            }
        } else {
            const charProps& letter = mField.props[added.cueStart + static_cast<int>(k) - 1];
            CharacterStyle::copy(record, letter);
            record.setElement(letter.element());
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
    for (int i = from; i <= through; ++i) {
        charProps& record = clipProps.emplaceBack();
        const charProps& source = mField.props[i];
        CharacterStyle::copy(record, source);
        record.setAlignment(source.alignment());
        record.setElement(source.element());
        record.setLM(source.LM());
        record.setRM(source.RM());
        if (mField.charAt(i) == paragraphEnd) {
            record.isLineBreak = true;
            record.setSpacebefore(source.spacebefore());
            record.setLinespacing(source.linespacing());
        }
    }
}
