/*
 * Checks which suggestions appear while a script is typed, and when typed text switches a
 * paragraph's element. A typing test sets the global completion lists, builds a field with or
 * without the popup, types, and then reads the field's text or the AC globals that the typing
 * filled. Those globals outlive a host, so the loops end the completion with ACOff before the next
 * case.
 */
#include "AutoCompleteFixture.h"

#include "editor/AutoCompleteWindow.h"

using namespace AC;
using namespace CanvasFieldGlobals;

namespace {

using Lists = std::function<void()>;

// One typing step and the state it must leave. lists changes the globals after the reset and may
// be empty. suggestion is the part still to be inserted, so "i" gives "NT. ". length is one more
// than the typed characters: 4 for "INT".
struct OfferCase
{
    const char* name;
    QString script;
    int element;
    QString typed;
    Lists lists;
    QStringList offered;
    QString suggestion;
    int length;
    // Names the element that follows the accepted part: 2, Action, after a time; 5, Dialogue,
    // after a name without extensions; 1, SceneHeading, after a transition. The other cases have
    // -1.
    int acBreak;
};

} // namespace

TEST_F(AutoCompleteTest, resetPutsBackTheListsOfANewProject)
{
    ACLocations = {u"HALL"_qs};
    ACCharacters = {u"ANNA"_qs};
    App::instance().prefs().PutColor(u"ACColor"_qs, QColor(200, 0, 0));
    resetAC();
    // The second reset must replace the lists and not append to them, or the counts below would
    // double.
    resetAC();
    EXPECT_EQ(ACIntros, (QStringList{"INT", "EXT", "I/E"}));
    EXPECT_TRUE(ACLocations.isEmpty());
    EXPECT_TRUE(ACCharacters.isEmpty());
    EXPECT_EQ(ACExtensions, (QStringList{"(V.O.)", "(O.S.)", "(O.C.)", "(CONT'D)", "(SUBTITLE)"}));
    EXPECT_EQ(ACTimes, (QStringList{"DAY", "NIGHT", "MORNING", "AFTERNOON", "EVENING", "SUNRISE", "SUNSET",
                                    "DUSK", "NEXT MORNING", "NEXT DAY", "LATER", "MOMENTS LATER", "SAME",
                                    "CONTINUOUS", "INTERCUT"}));
    EXPECT_EQ(ACTransitions.size(), 13);
    EXPECT_EQ(ACTransitions.first(), u"CUT TO:"_qs);
    EXPECT_EQ(ACTransitions.last(), u"BACK TO:"_qs);
    EXPECT_EQ(ACIntroSeparator, u". "_qs);
    EXPECT_EQ(ACTimeSeparator, u" - "_qs);
    EXPECT_EQ(ACColor, QColor(128, 128, 128));
    EXPECT_EQ(App::instance().prefs().GetColor(u"ACColor"_qs), QColor(128, 128, 128));
    EXPECT_EQ(shotList.size(), 173);
    EXPECT_EQ(shotList.first(), u"INSERT: "_qs);
    EXPECT_EQ(shotList.last(), u"THE SOUND OF "_qs);
}

TEST_F(AutoCompleteTest, typingOffersTheEntriesThatBeginWithWhatWasTyped)
{
    // With the same separator in both places, its count tells the parts apart: a location is
    // offered behind "INT - ", a time behind "INT - KITCHEN - ".
    const auto bothDashes = [] {
        ACIntroSeparator = ACTimeSeparator = u" - "_qs;
        ACLocations = {u"KITCHEN"_qs};
    };
    // "INT" is a complete intro, so the locations are searched instead: INTERCOM ROOM begins with
    // it and KITCHEN does not.
    const OfferCase cases[] = {
        {"an intro letter", "", SceneHeading, "i", {}, {"INT. ", "I/E. "}, "NT. ", 2, -1},
        {"a whole intro falls to the locations",
         "",
         SceneHeading,
         "INT",
         [] {
             ACLocations = {u"KITCHEN"_qs, u"INTERCOM ROOM"_qs};
         },
         {"INTERCOM ROOM"},
         "ERCOM ROOM",
         4,
         -1},
        {"a location with the time separator",
         "INT. ",
         SceneHeading,
         "K",
         [] { ACLocations = {u"KITCHEN"_qs}; },
         {"KITCHEN - "},
         "ITCHEN - ",
         2,
         -1},
        {"a location without it",
         "INT. ",
         SceneHeading,
         "K",
         [] {
             ACLocations = {u"KITCHEN"_qs};
             useACTimeSeparator = false;
         },
         {"KITCHEN"},
         "ITCHEN",
         2,
         -1},
        {"a time",
         "INT. KITCHEN - ",
         SceneHeading,
         "n",
         {},
         {"NIGHT", "NEXT MORNING", "NEXT DAY"},
         "IGHT",
         2,
         2},
        {"equal separators, location",
         "INT - ",
         SceneHeading,
         "K",
         bothDashes,
         {"KITCHEN - "},
         "ITCHEN - ",
         2,
         -1},
        {"equal separators, time",
         "INT - KITCHEN - ",
         SceneHeading,
         "D",
         bothDashes,
         {"DAY", "DUSK"},
         "AY",
         2,
         2},
        {"a name",
         "",
         Character,
         "JO",
         [] {
             ACCharacters = {u"JOHN"_qs, u"JOE"_qs};
         },
         {"JOHN", "JOE"},
         "HN",
         3,
         -1},
        {"a name without extensions",
         "",
         Character,
         "JO",
         [] {
             ACCharacters = {u"JOHN"_qs, u"JOE"_qs};
             ACExtension = false;
         },
         {"JOHN", "JOE"},
         "HN",
         3,
         5},
        {"an extension", "ANNA ", Character, "(V", {}, {"(V.O.)"}, ".O.)", 3, -1},
        {"a transition", "", Transition, "dis", {}, {"DISSOLVE TO:"}, "SOLVE TO:", 4, 1},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAC();
        // Two cases turn a switch off, so all are turned on again before each case.
        setSwitches(true);
        if (c.lists)
            c.lists();
        auto host = popupHost();
        host->script(c.script, {c.element}, static_cast<int>(c.script.size()) + 1);
        host->type(c.typed);
        EXPECT_EQ(autoCompleting, !c.suggestion.isEmpty());
        EXPECT_EQ(ACText, c.suggestion);
        if (!c.offered.isEmpty()) {
            EXPECT_EQ(ACList, c.offered);
            EXPECT_EQ(ACLength, c.length);
            EXPECT_TRUE(ACOpen);
        }
        EXPECT_EQ(ACBreak, c.acBreak);
        EXPECT_EQ(ACField, host->field);
        // The popup goes away by a deferred delete, which settle() runs while this case's host
        // still exists.
        ACOff();
        settle();
    }
}

TEST_F(AutoCompleteTest, nothingIsOfferedBeforeTextOrInASingleLineField)
{
    ACLocations = {u"INTERCOM"_qs};
    auto host = popupHost();
    host->script(u"X"_qs, {SceneHeading}, 1);
    // "I" would match INT and INTERCOM, but "X" stands behind the caret.
    host->type(u"I"_qs);
    EXPECT_FALSE(autoCompleting);

    ScriptFieldHost title([](CanvasField& f) {
        f.ScriptFormat = false;
        f.Multiline = false;
        f.SlugFormat = true;
        f.options().AutoCompletable = true;
    });
    title.load(QString(), 1);
    title.type(u"INT"_qs);
    EXPECT_FALSE(autoCompleting);
    // The intro alone brought no suggestion in this field. Once ". " closes it, the "I" begins a
    // location and finds INTERCOM.
    title.type(u". I"_qs);
    EXPECT_EQ(ACText, u"NTERCOM - "_qs);
}

TEST_F(AutoCompleteTest, aWholeTypedIntroOrTransitionSwitchesTheElement)
{
    struct SwitchCase
    {
        const char* name;
        QString script;
        int element;
        QString typed;
        QString text;
        QList<int> elements;
    };
    const QString backspace(QChar(8));
    // A whole transition typed into Action makes the paragraph a Transition and opens a
    // SceneHeading; "FADE IN:" gives Shot and Action. Taking off the X with Backspace does the
    // same for "CUT TO:" but leaves "FADE IN:" as Action. An intro only changes the element, and a
    // paragraph that is a Transition already gets no follower.
    const SwitchCase cases[] = {
        {"a transition", "", Action, "CUT TO:", "CUT TO:|", {Transition, SceneHeading}},
        {"fade in is a shot", "", Action, "FADE IN:", "FADE IN:|", {Shot, Action}},
        {"back to fade in", "FADE IN:X", Action, backspace, "FADE IN:", {Action}},
        {"back to a transition", "CUT TO:X", Action, backspace, "CUT TO:|", {Transition, SceneHeading}},
        {"an intro in place", "", Action, " INT. ", " INT. ", {SceneHeading}},
        {"a transition typed as one", "", Transition, "CUT TO:", "CUT TO:", {Transition}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        host.script(c.script, {c.element}, static_cast<int>(c.script.size()) + 1);
        if (c.typed == backspace)
            host.key(Qt::Key_Backspace, Qt::NoModifier, backspace);
        else
            host.type(c.typed);
        EXPECT_EQ(host.text(), c.text);
        EXPECT_EQ(host.elements(), c.elements);
        ACOff();
    }
}

TEST_F(AutoCompleteTest, aSpaceInAnEmptyHeadingOffersTheIntros)
{
    auto host = popupHost();
    host->script(QString(), {SceneHeading}, 1);
    host->type(u" "_qs);
    // With the popup available, the space only asks for the list and does not reach the text.
    EXPECT_EQ(host->field->Text(), QString());
    EXPECT_EQ(ACList, (QStringList{"INT. ", "EXT. ", "I/E. "}));
    EXPECT_EQ(ACText, u"INT. "_qs);
    EXPECT_TRUE(ACOpen);
    ACOff();

    ScriptFieldHost inline_; // no popup: the space goes in
    inline_.script(QString(), {SceneHeading}, 1);
    inline_.type(u" "_qs);
    EXPECT_EQ(inline_.field->Text(), u" "_qs);
}
