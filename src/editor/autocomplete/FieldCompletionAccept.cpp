/*
 * Turns the offer held in ACText into document text. enterAC first puts the element of the next
 * paragraph into ACBreak and then runs the same path as tabAC, which clips the text to the field's
 * limit and hands it to insertACText. A negative ACBreak means the paragraph goes on, so a heading
 * may move to continueHeading; otherwise addAC learns the paragraph. ACText, ACBreak and the lists
 * are program-wide state, so ACBreak has to be right before tabAC runs.
 */
#include "editor/autocomplete/FieldCompletion.h"

#include "app/CanvasFieldGlobals.h"
#include "app/MethodsScript.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/RecordEdits.h"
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
    const QString separator = ACIntroSeparator;
    const QString shortSeparator = ACMatch::trimRight(separator);
    for (const QString& intro : std::as_const(ACIntros)) {
        // With the intro "INT" and the separator ". ", the headings "INT", "INT. " and "INT." all
        // match. The last form, whose closing blank is still untyped, counts only for a separator
        // that ends in a space.
        if (ACMatch::same(heading, intro) || ACMatch::same(heading, intro + separator) ||
            (separator.endsWith(u' ') && ACMatch::same(heading, intro + shortSeparator)))
            return true;
    }
    return false;
}

} // namespace

void FieldCompletion::insertACText(const QString& text, int breakElement, bool sceneList,
                                   const std::function<void()>& step)
{
    CanvasField& f = mField;
    if (f.Undoable)
        f.undo().EndCurrentAction();
    const int p = f.SelStart;
    const FlagGuard pastingGuard(f.pasting, true);
    const FlagGuard smartGuard(f.SmartReplace, false);
    std::shared_ptr<ChangeAction> action;
    if (f.Undoable) {
        // Taken before addText, while SelText still holds the selection that the insertion
        // replaces.
        action = f.undo().textChange(f.SelStart, f.SelText, text);
        action->menuText = u"Auto-Complete"_s;
    }
    {
        const FlagGuard renderGuard(f.editPass().noRenderAction, true);
        f.addText(text);
    }
    // Positions count from 1 and p is the caret from before the insertion: five characters put in
    // at 10 occupy 10 to 14. Empty text at position 1 gives 0, which the range check below turns
    // away.
    const int last = p + static_cast<int>(text.size()) - 1;
    // The text went in laid out; only a paragraph the accept ends with a break of its own element lays out
    // again.
    if (breakElement >= 0 && last >= 1 && last <= f.propsBound()) {
        charProps& record = RecordEdits(f).paragraphRecord(last);
        // Alignment and both spacings depend on the element, so they change together with it;
        // otherwise the paragraph would keep the measures of its former element.
        record.setElement(breakElement);
        record.setAlignment(f.getAlignment(breakElement));
        record.setSpacebefore(f.getSpaceBefore(breakElement));
        record.setLinespacing(static_cast<float>(f.getLineSpacing(breakElement)));
        f.currentline = f.getLine(p);
        f.wrapText(QString(), false, f.getBreakAfter(p));
    }
    // The layout may have moved the caret to another line, so its line is looked up afresh instead
    // of kept from the start of the insertion.
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    f.viewport().scrollCheck(0);
    // Runs ahead of the redraw so that an offer the step makes or drops is already settled when
    // the text is drawn.
    if (step)
        step();
    f.renderer().renderText(true);
    if (sceneList && f.FullContentMode && f.isStepEnd(f.SelStart))
        Methods::noSceneChange = true;
    f.ForcesetStyle = true;
    f.caret().setCaret();
    f.SetPic();
    if (action) {
        // The formats are copied only here, after the break's record has received its element, so
        // the recorded action holds the final ones.
        for (int k = p; k <= last; ++k)
            action->newStyle.append(f.undo().formatCopy(k));
        if (UndoStack* stack = f.undo().undoStack())
            stack->Record(action, QString());
    }
}

void FieldCompletion::enterAC()
{
    withTrail("CanvasField.enterAC", [&] {
        switch (mField.formatting().elements().getCurrentElement()) {
        case SceneHeading:
            ACBreak = returnElement(u"SlugReturn"_s);
            break;
        case Character:
            ACBreak = returnElement(u"CharacterReturn"_s);
            break;
        case Transition:
            ACBreak = returnElement(u"TransitionReturn"_s);
            break;
        // For other elements ACBreak stays as it was set when the offer was made.
        default:
            break;
        }
        tabAC();
    });
}

void FieldCompletion::tabAC()
{
    withTrail("CanvasField.tabAC", [&] {
        CanvasField& f = mField;
        bool offered = false;
        if (!f.ReadOnly && !ACText.isEmpty()) {
            QString text = UtilityModule::convertText(ACText);
            if (f.options().Limit > 0) {
                const int current = f.getStepTextLength(QString(), QString(), 0);
                // With a limit of 100 and 97 characters present, an offer of 8 is cut to 3. The
                // lower bound of 0 matters because QString::left returns the whole string for a
                // negative count.
                if (text.size() + current > f.options().Limit)
                    text = text.left(std::max(f.options().Limit - current, 0));
            }
            if (!text.isEmpty()) {
                autoCompleting = false;
                if (f.ScriptFormat && ACBreak >= 0)
                    text += paragraphBreak;
                insertACText(text, ACBreak, true, {});
            }
            if (ACBreak >= 0) {
                // Must follow the insertion: addAC reads the paragraph out of the field's text and
                // steps back over a break just added before the caret.
                addAC();
            } else if (f.showACWindow && f.formatting().elements().getCurrentElement() == SceneHeading &&
                       ACSlug) {
                // On false, setTimeAC has taken over; leaving here keeps the ACOff below from
                // closing what it has just offered.
                if (!continueHeading(offered))
                    return;
            }
        }
        if (f.ScriptFormat && !offered)
            ACOff();
        f.setFocus();
    });
}

bool FieldCompletion::continueHeading(bool& offered)
{
    const CanvasField& f = mField;
    const int i = f.SelStart > 1 ? f.SelStart - 1 : f.SelStart;
    const int start = caretParagraphStart();
    // Start is a position counted from 1 while mid counts from 0: a paragraph starting at 20 with
    // its break at 29 yields mid(19, 9), the characters 20 to 28.
    const QString heading = f.mText.mid(start - 1, f.getNextBreak(i) - start);
    const bool intro = !ACIntros.isEmpty() && isIntroForm(heading);
    if (!intro && ACMatch::endsWith(heading, ACText)) {
        setTimeAC();
        return false;
    }
    const bool afterSeparator =
        !ACTimeSeparator.trimmed().isEmpty() && ACMatch::endsWith(heading, ACTimeSeparator);
    if (intro && !ACLocations.isEmpty()) {
        offerACList(ACLocations);
        // A location does not finish the heading, so accepting one must add no break; a time does,
        // hence the SlugReturn element in the other branch. offerACList leaves ACBreak alone, so
        // each branch sets it.
        ACBreak = -1;
    } else if (!intro && !ACTimes.isEmpty() && afterSeparator) {
        offerACList(ACTimes);
        ACBreak = returnElement(u"SlugReturn"_s);
    } else {
        // Nothing follows this part; offered stays false and tabAC then closes the offer in a
        // script field.
        return true;
    }
    mField.renderer().renderText(true);
    showACListAtCaret();
    mField.setFocus();
    offered = true;
    return true;
}
