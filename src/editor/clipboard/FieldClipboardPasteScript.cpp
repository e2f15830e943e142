/*
 * Turns plain text from the system clipboard into screenplay paragraphs and pastes them into the
 * field. pasteScript cleans and checks the text, parseText classifies it line by line and fills
 * the shared clipText and clipProps, and PasteStyled then inserts the result. Text and records
 * must grow together, one record for each character, with a paragraph's format held by the break
 * in front of it. Scope guards put the caret, focus and window controls back on every way out.
 */
#include "editor/clipboard/FieldClipboard.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/StatusBarTarget.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/ScriptLineClassifier.h"
#include "editor/ScriptLineContext.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/SystemClipboard.h"

#include <QHash>
#include <QScopeGuard>

namespace {

constexpr QChar paragraphEnd(u'\r');
constexpr int actionElement = 2;
const QString defaultMargin = QStringLiteral("0.00");

} // namespace

void FieldClipboard::pasteScript()
{
    withTrail("CanvasField.pasteAsScript", [&] {
        // Whatever way the paste ends, a failure included, the caret blinks again and takes the focus.
        const auto caretBack = qScopeGuard([this] {
            if (mField.myTimer)
                mField.myTimer->setMode(2);
            mField.setFocus();
        });
        // The caret guard is already in place, so a field that refuses the paste still takes the
        // focus, while the window's controls are never switched off.
        if (mField.ReadOnly || !mField.Multiline)
            return;
        if (mField.myTimer)
            mField.myTimer->setMode(0);
        // The window's commands come back and no request of the insertion is left behind, also after
        // a failure.
        Methods::Controls = false;
        // Guards run in reverse order, so the controls return and the requests are dropped before
        // the caret guard sets the focus.
        const auto restore = qScopeGuard([this] {
            Methods::Controls = true;
            dropPasteRequests();
        });
        if (mField.Undoable)
            mField.undo().EndCurrentAction();
        if (!SystemClipboard::hasText()) {
            CanvasFieldGlobals::resetClipboard();
        } else if (const QString cleaned = cleanedClipboardText(SystemClipboard::text());
                   pasteFits(cleaned)) {
            const FlagGuard pastingGuard(mField.pasting, true);
            CanvasFieldGlobals::breakLeft = false;
            CanvasFieldGlobals::breakRight = false;
            // Blank text is turned away here, so parseText still has at least one line after it
            // strips the empty ones in front.
            if (!cleaned.trimmed().isEmpty()) {
                parseText(cleaned);
                mField.PasteStyled(CanvasFieldGlobals::clipText);
            }
        }
        if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
            CanvasFieldGlobals::ACOff();
    });
}

void FieldClipboard::parseText(const QString& text)
{
    withTrail("CanvasField.parseText", [&] {
        using namespace CanvasFieldGlobals;
        resetClipboard();
        QStringList lines = text.split(paragraphEnd);
        const auto firstUsed =
            std::find_if(lines.cbegin(), lines.cend(), [](const QString& line) { return !line.isEmpty(); });
        lines.erase(lines.cbegin(), firstUsed);

        const bool withStatusBar = App::instance().hasMainWindowHost();
        if (withStatusBar) {
            Methods::ShowStatusBar(false);
            App::instance().mainWindowHost().statusBar().setMaximum(static_cast<int>(lines.size()) - 1);
        }
        const ScriptLineClassifier& classifier = ScriptLineClassifier::current();
        ScriptLineContext& context = ScriptLineContext::shared();
        context.parentheticalClosed = true;

        // Each record looks its element's format up by name: a break's is made once per element, and one
        // record serves every character (a character is an Action whatever its line's element).
        QHash<int, charProps> breaks;
        // The reference points into the hash, where a later insert may move the records, so it has
        // to be used at once and not kept.
        const auto breakRecord = [&](int element) -> const charProps& {
            auto made = breaks.find(element);
            if (made == breaks.end())
                made = breaks.insert(element, parsedRecord(true, element));
            return *made;
        };
        const charProps character = parsedRecord(false, actionElement);
        clipProps.reserve(text.size() + 1);
        bool anyUsed = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& raw = lines.at(i);
            // Both flags come from the raw line, because trimming removes the indent. Only a line
            // indented by at least two spaces, with no empty line above it, can continue a
            // paragraph.
            context.spacesOnLeft = raw.startsWith(QStringLiteral("  "));
            context.newParagraph = (i > 0 && lines.at(i - 1).isEmpty()) || !context.spacesOnLeft;
            if (withStatusBar)
                Methods::updateProgressBar(1);
            QString line = raw.trimmed();
            classifier.parseScriptLine(line, context);
            // Skipped before lastElement changes, so the next line is still compared with the last
            // one that was kept.
            if (line.isEmpty())
                continue;
            context.lastLineText = line;
            const int element = classifier.getElement(line, context);
            const bool continues = !context.newParagraph && context.lastElement == element;
            context.lastElement = element;
            // Both sides grow alike: a new paragraph of 10 characters adds a break and the line,
            // 11 characters, and 1 + 10 records. A continuing line gets a space instead, so "  He
            // rises" and "  and leaves" of one element become "He rises and leaves".
            clipText += continues ? QChar(u' ') : paragraphEnd;
            clipProps.append(continues ? character : breakRecord(element));
            clipText += line;
            clipProps.insert(clipProps.size(), line.size(), character);
            anyUsed = true;
        }
        clipText += paragraphEnd;
        if (anyUsed) {
            // No paragraph follows the closing break, so it takes the element of the last line
            // kept.
            clipProps.append(breakRecord(context.lastElement));
        } else {
            // Nothing but furniture: a lone break without an element or margins.
            charProps lone = parsedRecord(true, 0);
            lone.setAlignment(0);
            lone.setSpacebefore(0);
            lone.setLinespacing(0.0F);
            lone.setLM({});
            lone.setRM({});
            clipProps.append(lone);
        }
        // From here the system clipboard holds the parsed text in place of the source text,
        // matching clipText.
        SystemClipboard::setText(clipText);
        if (withStatusBar)
            Methods::ShowStatusBar(true);
    });
}

// A record of parsed text in the field's typing style: a break carries its element's paragraph format.
charProps FieldClipboard::parsedRecord(bool isBreak, int element) const
{
    charProps r;
    r.bold = mField.Bold;
    r.italic = mField.Italic;
    r.underline = mField.Underline;
    r.textcolor = mField.TextColor;
    r.strikeout = mField.StrikeOut;
    r.setLM(defaultMargin);
    r.setRM(defaultMargin);
    r.isLineBreak = isBreak;
    // For a character the element passed in has no effect: its record is an Action without
    // spacing. Only a break takes spacing from its element.
    const int recordElement = isBreak ? element : actionElement;
    r.setElement(recordElement);
    r.setAlignment(mField.getAlignment(recordElement));
    r.setSpacebefore(isBreak ? mField.getSpaceBefore(element) : 0);
    r.setLinespacing(isBreak ? static_cast<float>(mField.getLineSpacing(element)) : 0.0F);
    return r;
}
