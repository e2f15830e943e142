/*
 * Both keys end in tabAC, which inserts the offered rest through insertACText and then either
 * learns the paragraph or asks continueHeading for the next list. The shared ACBreak steers this:
 * zero or more is the element for the paragraph after the accepted one, a negative value leaves
 * the paragraph open. enterAC only sets ACBreak first.
 */
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsScript.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldWindowHost.h"
#include "editor/autocomplete/ACMatch.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

using namespace Qt::StringLiterals;
using namespace CanvasFieldGlobals;

// Accepting a suggestion: the rest of the entry goes in as one "Auto-Complete" edit, a finished
// paragraph is ended and learned, and a scene heading goes on to its locations or times.

namespace {

constexpr int SceneHeading = 1;
constexpr int Character = 3;
constexpr int Transition = 6;

// A heading that so far holds an intro, with or without its separator.
bool isIntroForm(const QString& heading)
{
    if (heading.isEmpty())
        return false;
    // With separator ". " and intro "INT", the headings "INT", "INT. " and "INT." all count.
    const QString separator = ACIntroSeparator;
    const QString shortSeparator = ACMatch::trimRight(separator);
    for (const QString& intro : std::as_const(ACIntros)) {
        if (ACMatch::same(heading, intro) || ACMatch::same(heading, intro + separator) ||
            (separator.endsWith(u' ') && ACMatch::same(heading, intro + shortSeparator)))
            return true;
    }
    return false;
}

} // namespace

void CanvasField::insertACText(const QString& text, int breakElement, bool sceneList,
                               const std::function<void()>& step)
{
    if (Undoable)
        mUndo.EndCurrentAction();
    const int p = SelStart;
    const FlagGuard pastingGuard(pasting, true);
    const FlagGuard smartGuard(SmartReplace, false);
    // Made before addText, while SelStart and SelText still describe the field before the edit.
    std::shared_ptr<ChangeAction> action;
    if (Undoable) {
        action = std::make_shared<ChangeAction>(this, SelStart, SelText, text);
        action->menuText = u"Auto-Complete"_s;
    }
    {
        const FlagGuard renderGuard(noRenderAction, true);
        addText(text);
    }
    // The last inserted character, counted from 1: four characters put in at 5 end at 8. When the
    // text ends with a break, this is the break's record, which formats the paragraph after it.
    const int last = p + static_cast<int>(text.size()) - 1;
    // The text went in laid out; only a paragraph the accept ends with a break of its own element lays out
    // again.
    if (breakElement >= 0 && last >= 1 && last <= propsBound()) {
        charProps& record = props[last];
        record.setElement(breakElement);
        record.setAlignment(getAlignment(breakElement));
        record.setSpacebefore(getSpaceBefore(breakElement));
        record.setLinespacing(static_cast<float>(getLineSpacing(breakElement)));
        currentline = getLine(p);
        wrapText(QString(), false, getBreakAfter(p));
    }
    currentline = getLine(SelStart);
    setCharPos();
    scrollCheck(0);
    // Runs before the records are copied for undo, so formats it changes between p and last are
    // kept in the action.
    if (step)
        step();
    renderText(true);
    if (sceneList && FullContentMode && isStepEnd(SelStart))
        Methods::noSceneChange = true;
    ForcesetStyle = true;
    setCaret();
    SetPic();
    if (action) {
        for (int k = p; k <= last; ++k)
            action->newStyle.append(mUndo.formatCopy(k));
        if (UndoStack* stack = mUndo.undoStack())
            stack->Record(action, QString());
    }
    if (sceneList && FullContentMode)
        FieldWindowHost::current().postDeferredAction(u"updateSceneList"_s);
}

void CanvasField::enterAC()
{
    withTrail("CanvasField.enterAC", [&] {
        switch (getCurrentElement()) {
        case SceneHeading:
            ACBreak = returnElement(u"SlugReturn"_s);
            break;
        case Character:
            ACBreak = returnElement(u"CharacterReturn"_s);
            break;
        case Transition:
            ACBreak = returnElement(u"TransitionReturn"_s);
            break;
        default:
            break;
        }
        tabAC();
    });
}

void CanvasField::tabAC()
{
    withTrail("CanvasField.tabAC", [&] {
        bool offered = false;
        if (!ReadOnly && !ACText.isEmpty()) {
            QString text = UtilityModule::convertText(ACText);
            if (Limit > 0) {
                const int current = getStepTextLength(QString(), QString(), 0);
                // The clamp matters once the field is over its limit: with Limit 10 and 12
                // characters held, left(-2) would return the whole text instead of none.
                if (text.size() + current > Limit)
                    text = text.left(std::max(Limit - current, 0));
            }
            if (!text.isEmpty()) {
                autoCompleting = false;
                if (ScriptFormat && ACBreak >= 0)
                    text += paragraphBreak;
                insertACText(text, ACBreak, true, {});
            }
            if (ACBreak >= 0) {
                // Follows the insertion, so the paragraph already holds the accepted text.
                addAC();
            } else if (showACWindow && getCurrentElement() == SceneHeading && ACSlug) {
                if (!continueHeading(offered))
                    return;
            }
        }
        // A list continueHeading has just offered must stay up, and ACOff would end it.
        if (ScriptFormat && !offered)
            ACOff();
        setFocus();
    });
}

// Returns false once setTimeAC has taken over, and tabAC then leaves without closing the offer or
// taking the focus. True with offered unset means nothing follows and tabAC closes up.
bool CanvasField::continueHeading(bool& offered)
{
    const int i = SelStart > 1 ? SelStart - 1 : SelStart;
    const int start = caretParagraphStart();
    // With start 11 and the next break at 18, mid(10, 7) takes characters 11 to 17, without the
    // break.
    const QString heading = mText.mid(start - 1, getNextBreak(i) - start);
    const bool intro = !ACIntros.isEmpty() && isIntroForm(heading);
    // The intro test comes first because a heading just completed to an intro also ends with
    // ACText, yet goes on to locations.
    if (!intro && ACMatch::endsWith(heading, ACText)) {
        setTimeAC();
        return false;
    }
    // A separator of blanks only is ruled out, as it would match a heading that merely ends in a
    // space.
    const bool afterSeparator =
        !ACTimeSeparator.trimmed().isEmpty() && ACMatch::endsWith(heading, ACTimeSeparator);
    if (intro && !ACLocations.isEmpty()) {
        offerACList(ACLocations);
        // offerACList leaves ACBreak alone, so each branch sets it: a location keeps the heading
        // open, a time ends it.
        ACBreak = -1;
    } else if (!intro && !ACTimes.isEmpty() && afterSeparator) {
        offerACList(ACTimes);
        ACBreak = returnElement(u"SlugReturn"_s);
    } else {
        return true;
    }
    renderText(true);
    showACListAtCaret();
    setFocus();
    offered = true;
    return true;
}
