#include "editor/autocomplete/FieldCompletion.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ParagraphTable.h"
#include "editor/autocomplete/ACMatch.h"
#include "platform/FailureTrail.h"

using namespace CanvasFieldGlobals;

// The speaker guess offers a new cue the speaker before the last one; an emptied cue lists every
// character in the popup.

namespace {

constexpr int Character = 3;

// The name of the cue before the latest one, walking back from a position; empty when there is none. A
// record that formats two paragraphs, a break shared at the text's start, is one cue, the second's.
QString speakerBeforeLast(const CanvasField& field, int from)
{
    const ParagraphTable& paragraphs = field.paragraphs();
    int cues = 0;
    int counted = -1;
    for (qsizetype index = paragraphs.isEmpty() ? -1 : paragraphs.indexAt(from + 1); index >= 0; --index) {
        const ParagraphTable::Paragraph paragraph = paragraphs[index];
        if (paragraph.formatRecord < 1 || paragraph.formatRecord == counted)
            continue;
        counted = paragraph.formatRecord;
        if (!field.characterFields(counted).isLineBreak || paragraph.element() != Character || ++cues < 2)
            continue;
        QString cue;
        for (int p = paragraph.start;
             p <= field.textLength() && field.charAt(p) != paragraphBreak && field.charAt(p) != u'('; ++p)
            cue += field.charAt(p);
        return cue.trimmed();
    }
    return QString();
}

} // namespace

void FieldCompletion::setCharacterAC()
{
    withTrail("CanvasField.setCharacterAC", [&] {
        if (ACCharacters.isEmpty()) {
            ACOff();
            return;
        }
        ACText.clear();
        // Two back passes over the break of the caret's own new paragraph.
        const int from = mField.SelStart > 2 ? mField.SelStart - 2 : mField.SelStart;
        if (from > mField.textLength())
            return;
        const QString cue = speakerBeforeLast(mField, from);
        for (const QString& name : std::as_const(ACCharacters)) {
            if (!cue.isEmpty() && ACMatch::same(name, cue)) {
                ACText = name;
                break;
            }
        }
        if (ACText.isEmpty()) {
            ACOff();
            return;
        }
        ACField = &mField;
        autoCompleting = true;
        ACActive = true;
    });
}

void FieldCompletion::showACCharacters()
{
    withTrail("CanvasField.showACCharacters", [&] {
        CanvasField& f = mField;
        const bool emptyCue = f.formatting().elements().getCurrentElement() == Character &&
                              (f.charAt(f.SelStart) == paragraphBreak || f.textLength() < f.SelStart) &&
                              (f.SelStart == 1 || f.charAt(f.SelStart - 1) == paragraphBreak);
        if (!emptyCue || !f.options().AutoCompletable || !f.showACWindow || autoCompleting || !ACCharacter ||
            ACOpen || ACCharacters.isEmpty())
            return;
        ACOpen = true;
        // A close an earlier ACOff asked for would take the popup about to open.
        withdrawCloseAC();
        ACCharacterNames = true;
        ACActive = true;
        offerACList(ACCharacters);
        f.renderer().renderText(true);
        f.caret().setCaret();
        f.SetPic();
        showACListAtCaret();
    });
}

void FieldCompletion::rePosAC()
{
    withTrail("CanvasField.rePosAC", [&] {
        if (ACOpen && ACField == &mField)
            placePopupAtCaret(true);
    });
}
