/*
 * Puts the clipboard's text in at the caret or over the selection. pasteChoice picks between the
 * plain route, Paste, and pasteScript. Paste cleans the text and refuses it when too long, then
 * hands it to pasteText, which cuts it to the page width and the field's limit before inserting
 * it. The copy text held in CanvasFieldGlobals decides whether the styled route applies. Guards in
 * Paste restore the caret, the focus and the one-shot flags on the way out.
 */
#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/FieldWindowHost.h"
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
    return !text.isEmpty() && text == CanvasFieldGlobals::clipText;
}

} // namespace

void CanvasField::pasteChoice()
{
    const bool ownCopy = SystemClipboard::holdsOwnCopy(CanvasFieldGlobals::clipText);
    if (ownCopy || !ScriptFormat || !App::instance().prefs().GetBoolean(QStringLiteral("scriptPaste")))
        Paste();
    else
        pasteScript();
}

QString CanvasField::cleanedClipboardText(QString text)
{
    text = UtilityModule::convertText(text);
    // Line feeds go so that a CR LF pair leaves a single CR, the paragraph mark; a lone LF
    // vanishes and joins its two lines.
    text.remove(QChar(10));
    text.replace(QChar(0x2013), UtilityModule::convertText(QStringLiteral("-")));
    text.replace(QChar(9), UtilityModule::convertText(QString(10, QLatin1Char(' '))));
    return UtilityModule::stripControlCharacters(text);
}

QString CanvasField::cleanedPaste(QString text) const
{
    text = cleanedClipboardText(std::move(text));
    if (!Multiline)
        text.replace(QChar(13), UtilityModule::convertText(QStringLiteral(" ")));
    if (upperOnly)
        text = capitalsKeepingLength(text);
    return text;
}

void CanvasField::Paste()
{
    withTrail("CanvasField.Paste", [&] {
        // Whatever way the paste ends, a failure included, the caret blinks again and takes the focus.
        const auto caretBack = qScopeGuard([this] {
            if (myTimer)
                myTimer->setMode(2);
            setFocus();
        });
        // A read-only field skips the edit but still gets the caret and focus back, as that guard
        // stands outside this block.
        if (!ReadOnly) {
            // Nor is any one-shot request of the insertion left for the next edit.
            const auto restore = qScopeGuard([this] { dropPasteRequests(); });
            const FlagGuard pastingGuard(pasting, false);
            if (myTimer)
                myTimer->setMode(0);
            if (Undoable)
                mUndo.EndCurrentAction();
            if (ScriptFormat && TextSelected)
                checkParenthetical(QString());
            if (!SystemClipboard::hasText())
                CanvasFieldGlobals::resetClipboard();
            else if (const QString cleaned = cleanedPaste(SystemClipboard::text()); pasteFits(cleaned))
                pasteText(cleaned);
            if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
                CanvasFieldGlobals::ACOff();
        }
    });
}

bool CanvasField::pasteFits(const QString& text)
{
    if (!TextLimit::exceeds(text.size()))
        return true;
    reportFieldError(
        QStringLiteral("The text is too long to paste %1.").arg(TextLimit::countAndMost(text.size())));
    return false;
}

void CanvasField::dropPasteRequests()
{
    noRenderAction = false;
    mEditing.NoSpaceAfter = false;
    clearStepMarkers();
}

void CanvasField::pasteText(const QString& cleaned)
{
    const int entry = SelStart;
    QString text = cleaned;
    pasting = true;
    if (PageView && !Multiline && !checkWidth(currentline, text))
        text = chopText(text);
    if (Limit > 0) {
        const int selected = TextSelected ? SelLength : 0;
        // The selection will be replaced, so its length counts as free: with Limit 100, a length
        // of 95 and 10 selected, 100 - (95 - 10) leaves room for 15. A negative result becomes 0,
        // which empties the text and ends the paste.
        const int room = std::max(0, Limit - (getStepTextLength(QString(), QString(), 0) - selected));
        if (text.size() > room)
            text = text.left(room);
    }
    if (text.isEmpty())
        return;
    // Compared after capitals, chopping and the limit, so a copy that one of them changed no
    // longer matches and goes in as plain text.
    if (Styled && isOwnCopy(text)) {
        PasteStyled(CanvasFieldGlobals::clipText);
        return;
    }
    // Cleared in each case, because fitInsertBreaks runs only for ScriptFormat.
    CanvasFieldGlobals::breakLeft = false;
    CanvasFieldGlobals::breakRight = false;
    if (ScriptFormat)
        fitInsertBreaks(text);
    mEditing.insertPlain(text, QStringLiteral("Paste"), entry);
    if (FullContentMode)
        FieldWindowHost::current().postDeferredAction(QStringLiteral("updateSceneList"));
}
