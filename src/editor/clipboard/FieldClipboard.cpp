/*
 * Brings the system clipboard's text into the field. pasteChoice decides between Paste and
 * pasteScript; Paste cleans the text, has pasteFits check its length and gives it to pasteText,
 * which fits it to the field and ends in PasteStyled or insertPlain. Cleaning comes before every
 * length check because it changes the length, a Tab growing to ten spaces.
 */
#include "editor/clipboard/FieldClipboard.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/CapitalsText.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/SystemClipboard.h"
#include "platform/TextLimit.h"

#include <QScopeGuard>

namespace {

// Whether a pasted text is the editor's own last copy: exactly its text, letter case included, as the
// clipboard layer tells its own copy apart.
bool isOwnCopy(const QString& text)
{
    // Without the check for empty text, an empty paste would match an empty clipText.
    return !text.isEmpty() && text == CanvasFieldGlobals::clipText;
}

} // namespace

FieldClipboard::FieldClipboard(CanvasField& field) : mField(field) {}

void FieldClipboard::pasteChoice()
{
    // The editor's own copy goes to Paste whatever the preference says, since that path can bring
    // its formats back through PasteStyled.
    const bool ownCopy = SystemClipboard::holdsOwnCopy(CanvasFieldGlobals::clipText);
    if (ownCopy || !mField.ScriptFormat || !App::instance().prefs().GetBoolean(QStringLiteral("scriptPaste")))
        mField.Paste();
    else
        mField.pasteScript();
}

QString FieldClipboard::cleanedClipboardText(QString text)
{
    text = UtilityModule::convertText(text);
    // A CR LF pair is left as its CR alone, so one line end does not count twice.
    text.remove(QChar(10));
    text.replace(QChar(0x2013), UtilityModule::convertText(QStringLiteral("-")));
    // Has to precede the stripping below, as a Tab is itself a control character.
    text.replace(QChar(9), UtilityModule::convertText(QString(10, QLatin1Char(' '))));
    return UtilityModule::stripControlCharacters(text);
}

QString FieldClipboard::cleanedPaste(QString text) const
{
    text = cleanedClipboardText(std::move(text));
    if (!mField.Multiline)
        text.replace(QChar(13), UtilityModule::convertText(QStringLiteral(" ")));
    // A letter whose case changes here makes the text differ from clipText, so pasteText then
    // inserts it as plain text.
    if (mField.options().upperOnly)
        text = CapitalsText::keepingLength(text);
    return text;
}

void FieldClipboard::Paste()
{
    withTrail("CanvasField.Paste", [&] {
        // Whatever way the paste ends, a failure included, the caret blinks again and takes the focus.
        const auto caretBack = qScopeGuard([this] {
            if (mField.myTimer)
                mField.myTimer->setMode(2);
            mField.setFocus();
        });
        if (!mField.ReadOnly) {
            // Nor is any one-shot request of the insertion left for the next edit.
            const auto restore = qScopeGuard([this] { dropPasteRequests(); });
            // pasteText sets this flag to true and does not clear it itself; that is left to this
            // guard, on early returns too.
            const FlagGuard pastingGuard(mField.pasting, false);
            if (mField.myTimer)
                mField.myTimer->setMode(0);
            if (mField.Undoable)
                mField.undo().EndCurrentAction();
            if (mField.ScriptFormat && mField.TextSelected)
                mField.editing().checkParenthetical(QString());
            if (!SystemClipboard::hasText())
                CanvasFieldGlobals::resetClipboard();
            else if (const QString cleaned = cleanedPaste(SystemClipboard::text()); pasteFits(cleaned))
                pasteText(cleaned);
            // An offer still standing was made for the text as it was before the paste.
            if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
                CanvasFieldGlobals::ACOff();
        }
    });
}

bool FieldClipboard::pasteFits(const QString& text)
{
    if (!TextLimit::exceeds(text.size()))
        return true;
    mField.reportFieldError(
        QStringLiteral("The text is too long to paste %1.").arg(TextLimit::countAndMost(text.size())));
    return false;
}

void FieldClipboard::dropPasteRequests()
{
    mField.editPass().noRenderAction = false;
    mField.editing().NoSpaceAfter = false;
    mField.scenes().steps().clearStepMarkers();
}

void FieldClipboard::pasteText(const QString& cleaned)
{
    const int entry = mField.SelStart;
    QString text = cleaned;
    mField.pasting = true;
    if (mField.PageView && !mField.Multiline && !mField.editing().checkWidth(mField.currentline, text))
        text = mField.editing().chopText(text);
    if (mField.options().Limit > 0) {
        const int selected = mField.TextSelected ? mField.SelLength : 0;
        // The selection is about to be replaced, so its length counts as free: with a limit of 50,
        // 48 characters present and 10 selected, the room is 50 - 38 = 12. A field already over
        // its limit gets 0.
        const int room = std::max(0, mField.options().Limit -
                                         (mField.getStepTextLength(QString(), QString(), 0) - selected));
        if (text.size() > room)
            text = text.left(room);
    }
    if (text.isEmpty())
        return;
    // Tested after the cuts above: a copy that was shortened no longer equals clipText and goes in
    // plain, so PasteStyled receives only the complete copy.
    if (mField.Styled && isOwnCopy(text)) {
        mField.PasteStyled(CanvasFieldGlobals::clipText);
        return;
    }
    // Both flags are program-wide and fitInsertBreaks runs only for script fields, so without this
    // reset a plain field could see values left by an earlier insertion.
    CanvasFieldGlobals::breakLeft = false;
    CanvasFieldGlobals::breakRight = false;
    if (mField.ScriptFormat)
        mField.editing().fitInsertBreaks(text);
    mField.editing().insertPlain(text, QStringLiteral("Paste"), entry);
}
