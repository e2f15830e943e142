/*
 * Sets up the suggestion lists of a new project and shuts auto-complete down in two stages. ACOff
 * clears the shared state at once; if the popup was open, it raises closePending and leaves the
 * window to closeAC on a later turn. closeAC can be reached by two routes, the host's deferred
 * action and a zero-delay timer, and the flag lets whichever comes first do the work. What was
 * active before the shutdown is carried across in wasAutoCompleting and wasElements, which decide
 * how the field is repainted.
 */
#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/ACListbox.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldWindowHost.h"
#include "platform/FailureTrail.h"

#include <QCoreApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace CanvasFieldGlobals {

namespace {

// Opening phrases that mark a line of imported text as a shot; never offered while typing.
const QStringList shotPhrases = {u"INSERT: "_s,
                                 u"INSERT - "_s,
                                 u"AT "_s,
                                 u"ADJACENT "_s,
                                 u"ADJOINING "_s,
                                 u"ANGLE ON "_s,
                                 u"ANOTHER ANGLE"_s,
                                 u"LOW ANGLE"_s,
                                 u"HIGH ANGLE"_s,
                                 u"A LOW ANGLE"_s,
                                 u"A HIGH ANGLE"_s,
                                 u"PULL FOCUS"_s,
                                 u"SNAP FOCUS"_s,
                                 u"FOCUS ON "_s,
                                 u"MONTAGE"_s,
                                 u"A MONTAGE"_s,
                                 u"WIDESHOT"_s,
                                 u"WIDE SHOT"_s,
                                 u"WIDER SHOT"_s,
                                 u"ESTABLISHING SHOT"_s,
                                 u"HIS POV"_s,
                                 u"HER POV"_s,
                                 u"THEIR POV"_s,
                                 u"MAN'S POV"_s,
                                 u"WOMAN'S POV"_s,
                                 u"BOY'S POV"_s,
                                 u"GIRL'S POV"_s,
                                 u"HIS P.O.V."_s,
                                 u"HER P.O.V."_s,
                                 u"THEIR P.O.V."_s,
                                 u"MAN'S P.O.V."_s,
                                 u"WOMAN'S P.O.V."_s,
                                 u"BOY'S P.O.V."_s,
                                 u"GIRL'S P.O.V."_s,
                                 u"POV "_s,
                                 u"P.O.V. "_s,
                                 u"LOW POV"_s,
                                 u"LOW P.O.V."_s,
                                 u"HIGH POV"_s,
                                 u"HIGH P.O.V."_s,
                                 u"MOVING POV"_s,
                                 u"MOVING P.O.V."_s,
                                 u"CREEPING POV"_s,
                                 u"CREEPING P.O.V."_s,
                                 u"CRAWLING POV"_s,
                                 u"CRAWLING P.O.V."_s,
                                 u"CLOSEUP"_s,
                                 u"CLOSE-UP"_s,
                                 u"CLOSE UP"_s,
                                 u"CLOSE ON "_s,
                                 u"CLOSER SHOT"_s,
                                 u"CLOSE SHOT"_s,
                                 u"A CLOSEUP "_s,
                                 u"A CLOSE-UP"_s,
                                 u"A CLOSE UP"_s,
                                 u"C.U. "_s,
                                 u"CU OF "_s,
                                 u"CU ON "_s,
                                 u"CU SHOT"_s,
                                 u"MEDIUM SHOT"_s,
                                 u"FULL SHOT"_s,
                                 u"LONG SHOT"_s,
                                 u"REVERSE SHOT"_s,
                                 u"REVERSE ON "_s,
                                 u"SUPERIMPOSE"_s,
                                 u"SERIES OF SHOTS"_s,
                                 u"VARIOUS SHOTS"_s,
                                 u"QUICK SHOTS"_s,
                                 u"FAST SHOTS"_s,
                                 u"QUICK CUTS"_s,
                                 u"FAST CUTS"_s,
                                 u"INSIDE "_s,
                                 u"OUTSIDE "_s,
                                 u"ON SCREEN"_s,
                                 u"ON-SCREEN"_s,
                                 u"OFF SCREEN"_s,
                                 u"OFF-SCREEN"_s,
                                 u"ARIEL SHOT"_s,
                                 u"CLOSER ANGLE"_s,
                                 u"CONTRAZOOM"_s,
                                 u"ZOOM IN"_s,
                                 u"ZOOM OUT"_s,
                                 u"ZOOMING IN"_s,
                                 u"ZOOMING OUT"_s,
                                 u"PUSHING IN"_s,
                                 u"CLOSING IN"_s,
                                 u"CLOSE IN ON"_s,
                                 u"CRAWL "_s,
                                 u"WE CRAWL "_s,
                                 u"WE ZOOM "_s,
                                 u"WE PAN "_s,
                                 u"WE DOLLY "_s,
                                 u"PAN TO "_s,
                                 u"PAN ACROSS"_s,
                                 u"PAN REVEAL"_s,
                                 u"CAMERA PAN"_s,
                                 u"THE CAMERA "_s,
                                 u"FLASHCUT"_s,
                                 u"FLASH CUT"_s,
                                 u"WITH "_s,
                                 u"FAVOR ON "_s,
                                 u"ADJACENT"_s,
                                 u"FLASHBACK"_s,
                                 u"FREEZE FRAME"_s,
                                 u"INTERCUTTING"_s,
                                 u"INTERCUT BETWEEN"_s,
                                 u"REVERSE ANGLE"_s,
                                 u"SPLIT SCREEN"_s,
                                 u"SPLIT-SCREEN"_s,
                                 u"STOCK SHOT"_s,
                                 u"SHOT OF "_s,
                                 u"TIGHT ON "_s,
                                 u"TIME CUT"_s,
                                 u"TRACKING SHOT"_s,
                                 u"TIGHT SHOT "_s,
                                 u"CRASH ZOOM"_s,
                                 u"ON "_s,
                                 u"IN THE "_s,
                                 u"AT THE "_s,
                                 u"FROM INSIDE"_s,
                                 u"FROM OUTSIDE"_s,
                                 u"OVERLOOKING THE "_s,
                                 u"BIRDSEYE VIEW"_s,
                                 u"BIRDS EYE VIEW"_s,
                                 u"BIRD'S EYE VIEW"_s,
                                 u"BIRDS-EYE VIEW"_s,
                                 u"BIRDS EYE-VIEW"_s,
                                 u"BIRD'S EYE-VIEW"_s,
                                 u"BIRDS-EYE-VIEW"_s,
                                 u"BIRD'S-EYE-VIEW"_s,
                                 u"LOOKING DOWN"_s,
                                 u"LOOKING OVER"_s,
                                 u"LOOKING UP"_s,
                                 u"SLO-MO"_s,
                                 u"SLOW MOTION"_s,
                                 u"SLOW-MOTION"_s,
                                 u"ABOVE THE "_s,
                                 u"BELOW THE "_s,
                                 u"OVER THE "_s,
                                 u"BENEATH THE "_s,
                                 u"UNDER THE "_s,
                                 u"FROM THE "_s,
                                 u"FROM INSIDE "_s,
                                 u"FROM OUTSIDE "_s,
                                 u"FROM UP"_s,
                                 u"FROM ABOVE"_s,
                                 u"FROM BELOW"_s,
                                 u"CREEPING TOWARD"_s,
                                 u"CREEPING OVER"_s,
                                 u"MOVING TOWARD"_s,
                                 u"MOVING OVER"_s,
                                 u"TRACKING ALONG"_s,
                                 u"TRACKING ACROSS"_s,
                                 u"TRACKING UP"_s,
                                 u"TRACKING DOWN"_s,
                                 u"TRACKING BACK"_s,
                                 u"TRACKING FORWARD"_s,
                                 u"TRACKING CLOSER"_s,
                                 u"TITLECARD"_s,
                                 u"PUSH IN "_s,
                                 u"PUSH INTO "_s,
                                 u"PUSHING IN "_s,
                                 u"PUSHING INTO "_s,
                                 u"PUSHING TOWARD"_s,
                                 u"NOW WE SEE"_s,
                                 u"NOW WE HEAR"_s,
                                 u"NOW WE WATCH"_s,
                                 u"WE SEE "_s,
                                 u"WE WATCH "_s,
                                 u"WE HEAR "_s,
                                 u"SOUNDS OF "_s,
                                 u"SOUND OF "_s,
                                 u"THE SOUND OF "_s};

// A close asked for by ACOff and not yet run; the character choices withdraw it as they open.
bool closePending = false;

// Asks for the close by both routes at once. Neither request is taken back individually: after a
// withdrawal the timer still fires, finds the flag down and does nothing.
void postClose()
{
    // Raised before either request is made, because closeAC returns at once when it finds the flag
    // down.
    closePending = true;
    FieldWindowHost::current().postDeferredAction(u"closeAC"_s);
    // The main window holds one deferred action at a time, and a field may have none: the close comes on
    // a later turn either way, and only once.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { closeAC(); });
}

} // namespace

// Each list is assigned or cleared as a whole, so a second call starts over and does not double
// the entries. Names and locations begin empty, while the other lists begin with fixed entries.
void resetAC()
{
    withTrail("CanvasFieldGlobals.resetAC", [] {
        ACCharacters.clear();
        ACExtensions = {u"(V.O.)"_s, u"(O.S.)"_s, u"(O.C.)"_s, u"(CONT'D)"_s, u"(SUBTITLE)"_s};
        // The intros are kept without punctuation because the separator is a value of its own:
        // "INT" and ". " together open a scene heading.
        ACIntros = {u"INT"_s, u"EXT"_s, u"I/E"_s};
        ACLocations.clear();
        // Times are likewise bare: the dash and spaces before "DAY" come from ACTimeSeparator.
        ACTimes = {u"DAY"_s,     u"NIGHT"_s,         u"MORNING"_s, u"AFTERNOON"_s,    u"EVENING"_s,
                   u"SUNRISE"_s, u"SUNSET"_s,        u"DUSK"_s,    u"NEXT MORNING"_s, u"NEXT DAY"_s,
                   u"LATER"_s,   u"MOMENTS LATER"_s, u"SAME"_s,    u"CONTINUOUS"_s,   u"INTERCUT"_s};
        // Transitions have no separator, so each entry carries its own closing mark: a colon, or a
        // period as in "FADE OUT."
        ACTransitions = {u"CUT TO:"_s,      u"DISSOLVE TO:"_s,   u"FADE TO:"_s,      u"FADE IN:"_s,
                         u"FADE OUT."_s,    u"FADE TO BLACK."_s, u"CUT TO BLACK:"_s, u"JUMP CUT TO:"_s,
                         u"SLAM CUT TO:"_s, u"MATCH CUT TO:"_s,  u"MATCH CUT:"_s,    u"INTERCUT:"_s,
                         u"BACK TO:"_s};
        // The colour in memory and the stored preference are set together so that they agree; a
        // colour chosen earlier is overwritten in both.
        ACColor = QColor(128, 128, 128);
        App::instance().prefs().PutColor(u"ACColor"_s, ACColor);
        // Separators go through the same conversion that loaded script text does, so they are in
        // the same form as the text they stand between.
        ACTimeSeparator = UtilityModule::convertText(u" - "_s);
        ACIntroSeparator = UtilityModule::convertText(u". "_s);
        // Hands the file's private phrases to the list that other editor code reads; before this
        // call that list is empty.
        shotList = shotPhrases;
    });
}

// Ends suggestions, the element choice and the character names in one call. ACField is
// deliberately left set, because the repaint needs to know which field was served, whether it
// happens here or later in closeAC.
void ACOff()
{
    // Both flags are copied before they are cleared; taken any later, they would read false and
    // closeAC would skip the repaint.
    wasAutoCompleting = autoCompleting;
    wasElements = ACElements;
    autoCompleting = false;
    ACActive = false;
    ACElements = false;
    ACCharacterNames = false;
    ACText.clear();
    // -1 is also the starting value of ACBreak, so no earlier position survives into the next
    // round.
    ACBreak = -1;
    if (ACOpen) {
        // Lowered now although the window is still on screen, so from here on ACSelectedRow
        // answers -1 and a further ACOff does not ask for a second close.
        ACOpen = false;
        postClose();
    } else if (wasAutoCompleting && ACField) {
        // No popup was open, so there is no window to wait for and the field can be repainted
        // inside this call. This happens only if suggestions were active and the field still
        // exists.
        ACField->refreshField(false);
        ACField->setFocus();
    }
}

// The second stage of the shutdown. It may be called more often than a close was asked for, as
// each request leads here by more than one route.
void closeAC()
{
    // Reads and lowers the flag in one step, before the window is touched. A second arrival, even
    // one set off by closing the popup, therefore finds false and returns.
    if (!std::exchange(closePending, false))
        return;
    // The window closes even when the field has gone; only the repaint below needs a field.
    closeACWin();
    settingAC = false;
    // ACField is a weak pointer that turns null when its field is destroyed, which can happen
    // between ACOff and this later turn, so it is tested before use.
    CanvasField* field = ACField;
    if (!field)
        return;
    // Suggestions were shown in the field's text, so that case refreshes the field. An element
    // choice needs just the caret and the picture renewed. If both were active the first branch
    // covers them, and if neither was, the field is left alone and does not take the focus.
    if (wasAutoCompleting) {
        field->refreshField(false);
        field->setFocus();
    } else if (wasElements) {
        field->caret().setCaret();
        field->SetPic();
        field->setFocus();
    }
}

// Lowers only the flag. The state that ACOff cleared is not brought back, so a popup opening again
// has to set its own.
void withdrawCloseAC()
{
    closePending = false;
}

// Acts on the window alone and leaves ACOpen, ACField and a pending close as they are. Before the
// popup is first made, or after it is destroyed, the weak pointer is null and nothing happens.
void closeACWin()
{
    if (AutoCompleteWin)
        AutoCompleteWin->closePopup();
}

// Both tests are needed: the window object can outlast its use, and ACOpen can be false while the
// popup still waits for its delayed close. In either case a row left highlighted in the list must
// not be taken as a choice.
int ACSelectedRow()
{
    return ACOpen && AutoCompleteWin ? AutoCompleteWin->list->currentRow() : -1;
}

} // namespace CanvasFieldGlobals
