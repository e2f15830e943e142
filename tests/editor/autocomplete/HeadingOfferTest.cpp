/*
 * Sets up short scripts, calls the field's completion methods or sends the keys that lead to them,
 * and compares the resulting text and offer. An offer lives in globals such as ACList, ACText and
 * autoCompleting, so loops whose cases can open one end each round with ACOff(). Carets count from
 * 1, which makes size() + 1 the end of the text, and "|" ends a paragraph.
 */
#include "AutoCompleteFixture.h"

#include "editor/AutoCompleteWindow.h"

using namespace AC;
using namespace CanvasFieldGlobals;

namespace {

struct TabCase
{
    const char* heading;
    QString inserted; // what the Tab adds at the end
    // Empty when no offer opens; the text then gains a "|" instead, the start of a new paragraph.
    QStringList offered;
};

} // namespace

TEST_F(AutoCompleteTest, tabInAHeadingAddsTheSeparatorItNeeds)
{
    ACLocations = {u"KITCHEN"_qs};
    const QStringList times = ACTimes;
    // What is already typed of a separator is not added again: "INT" lacks all of ". ", "INT."
    // just its space, and "INT. HALL -" just the last space of " - ". "HALL. " ends like "INT. "
    // but gets no offer.
    const TabCase cases[] = {
        {"INT", ". ", {"KITCHEN"}},  {"int", ". ", {"KITCHEN"}},  {"INT.", " ", {"KITCHEN"}},
        {"INT. ", "", {"KITCHEN"}},  {"INT. HALL", " - ", times}, {"INT. HALL ", "- ", times},
        {"INT. HALL -", " ", times}, {"INT. HALL - ", "", times}, {"HALL. ", "", {}},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.heading);
        auto host = popupHost();
        const QString heading = QString::fromLatin1(c.heading);
        host->script(heading, {SceneHeading}, static_cast<int>(heading.size()) + 1);
        host->field->completion().setTimeAC();
        const QString fallback = c.offered.isEmpty() ? u"|"_qs : QString();
        EXPECT_EQ(host->text(), heading + c.inserted + fallback);
        // Without an offer the list is compared with itself, since it may still hold the entries
        // of an earlier case.
        EXPECT_EQ(ACList, c.offered.isEmpty() ? ACList : c.offered);
        EXPECT_EQ(autoCompleting, !c.offered.isEmpty());
        // An added separator is an undo entry of its own; a case that inserts none has no such
        // entry to take back.
        if (!c.inserted.isEmpty()) {
            EXPECT_EQ(host->undoText(), u"Auto-Complete"_qs);
            host->uMgr().Undo();
            EXPECT_EQ(host->text(), heading);
        }
        ACOff();
        // ACOff() leaves the window to a later turn of the event loop. That turn has to come while
        // this round's host still exists.
        settle();
    }
}

TEST_F(AutoCompleteTest, equalSeparatorsSplitAHeadingIntoThreeFields)
{
    // With one separator in both places the fields are told apart by counting: "INT - HALL" holds
    // two, so the separator before the time is added, while "INT - HALL - DAY" has its third and
    // goes on to a new paragraph.
    ACIntroSeparator = ACTimeSeparator = u" - "_qs;
    for (const auto& [heading, after] :
         {std::pair{"INT - HALL", "INT - HALL - "}, std::pair{"INT - HALL - DAY", "INT - HALL - DAY|"}}) {
        SCOPED_TRACE(heading);
        ScriptFieldHost host;
        const QString text = QString::fromLatin1(heading);
        host.script(text, {SceneHeading}, static_cast<int>(text.size()) + 1);
        host.field->completion().setTimeAC();
        EXPECT_EQ(host.text(), QString::fromLatin1(after));
        ACOff();
    }
}

TEST_F(AutoCompleteTest, anEmptySingleLineHeadingGetsTheTimeSeparatorAndTheTimes)
{
    ScriptFieldHost title([](CanvasField& f) {
        // With ScriptFormat off there is no scene heading element to go by; SlugFormat marks the
        // field as a heading.
        f.ScriptFormat = false;
        f.Multiline = false;
        f.SlugFormat = true;
        f.options().AutoCompletable = true;
        f.showACWindow = true;
    });
    title.load(QString(), 1);
    title.field->completion().setTimeAC();
    EXPECT_EQ(title.field->Text(), u" - "_qs);
    EXPECT_EQ(ACList, ACTimes);
    EXPECT_TRUE(title.field->editPass().noFieldChange);
}

TEST_F(AutoCompleteTest, tabAfterANameOpensItsExtension)
{
    struct ExtensionCase
    {
        const char* cue;
        int caret;
        QString text;
        bool offered;
    };
    // The offer needs the caret at the end of the name. "ANNA " has its space already and gains
    // just the bracket, a finished extension leads to a new paragraph with "()", and a caret
    // inside the name gets the bracket without an offer.
    const ExtensionCase cases[] = {
        {"ANNA", 5, "ANNA (", true},
        {"ANNA ", 6, "ANNA (", true},
        {"ANNA (V.O.)", 12, "ANNA (V.O.)|()", false},
        {"ANNA", 3, "AN (NA", false},
    };
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.cue);
        auto host = popupHost();
        host->script(QString::fromLatin1(c.cue), {Character}, c.caret);
        host->field->completion().setExtensionAC();
        EXPECT_EQ(host->text(), c.text);
        EXPECT_EQ(autoCompleting, c.offered);
        if (c.offered) {
            EXPECT_EQ(ACList, ACExtensions);
            // The suggestion starts after the inserted "(", so it brings the closing bracket with
            // it.
            EXPECT_EQ(ACText, u"V.O.)"_qs);
            host->uMgr().Undo();
            EXPECT_EQ(host->text(), QString::fromLatin1(c.cue));
        }
        ACOff();
        settle();
    }
}

TEST_F(AutoCompleteTest, aTypedBracketInACueGetsItsLeadingSpace)
{
    struct BracketCase
    {
        const char* script;
        int element;
        int caret;
        int selection;
        // What checkExtension() returns for a bracket typed at this caret, over this many selected
        // characters.
        QString bracket;
    };
    // The space comes when the bracket would end the cue right after a letter. In "ANNAXY" the
    // selected "XY" reaches the end, so " (" results; in "ANNAXYZ" a "Z" remains and "(" is
    // enough. In "ANNAXY|Z" the selection has to take in the "|" as well. A bracket already before
    // the caret gives an empty string.
    const BracketCase cases[] = {
        {"ANNA", Character, 5, 0, " ("},    {"ANNA ", Character, 6, 0, "("},
        {"ANNA (", Character, 7, 0, ""},    {"ANNA|X", Character, 5, 0, " ("},
        {"ANNAX", Character, 5, 0, "("},    {"ANNA", Action, 5, 0, "("},
        {"ANNA XY", Character, 6, 2, "("},  {"ANNAXY", Character, 5, 2, " ("},
        {"ANNAXY|Z", Character, 5, 2, "("}, {"ANNAXY|Z", Character, 5, 3, " ("},
        {"ANNAXYZ", Character, 5, 2, "("},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptFieldHost host;
        host.script(QString::fromLatin1(c.script), {c.element, Dialogue}, c.caret, c.selection);
        EXPECT_EQ(host.field->completion().checkExtension(), c.bracket);
    }
}

TEST_F(AutoCompleteTest, aNewCueIsOfferedTheSpeakerBeforeTheLast)
{
    ACCharacters = {u"Anna"_qs, u"BEN"_qs};
    struct GuessCase
    {
        const char* script;
        QList<int> elements;
        QString guess;
    };
    // Each script ends in "|", so the last element belongs to an empty cue. In the first case BEN
    // spoke last and ANNA before him, so she is guessed, in the list's spelling "Anna". An
    // extension does not hinder the match, but a single earlier speaker or a name outside
    // ACCharacters gives no guess.
    const GuessCase cases[] = {
        {"ANNA|Hi.|BEN|Hi.|ANNA|Hey.|BEN|Bye.|", {3, 5, 3, 5, 3, 5, 3, 5, 3}, "Anna"},
        {"ANNA (V.O.)|Hi.|BEN|Hi.|", {3, 5, 3, 5, 3}, "Anna"},
        {"BEN|Hi.|", {3, 5, 3}, ""},
        {"CARL|Hi.|BEN|Hi.|", {3, 5, 3, 5, 3}, ""},
    };
    for (const GuessCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptFieldHost host;
        const QString text = QString::fromLatin1(c.script);
        host.script(text, c.elements, static_cast<int>(text.size()) + 1);
        host.field->completion().setCharacterAC();
        EXPECT_EQ(ACText, c.guess);
        EXPECT_EQ(autoCompleting, !c.guess.isEmpty());
        ACOff();
    }
}

TEST_F(AutoCompleteTest, returnAfterTheLastSpeechGuessesTheNextSpeaker)
{
    ACCharacters = {u"ANNA"_qs, u"BEN"_qs};
    ScriptFieldHost host;
    // Makes Return at the end of a speech start a cue, the element in which a speaker is guessed.
    host.field->elementDict.setValue(u"DialogueReturn"_qs, Character);
    host.script(u"ANNA|Hi.|BEN|Hi.|ANNA|Hey.|BEN|Bye."_qs, {3, 5, 3, 5, 3, 5, 3, 5}, 36);
    host.key(Qt::Key_Return, Qt::NoModifier, returnKey);
    EXPECT_EQ(host.elements().last(), Character);
    EXPECT_EQ(ACText, u"ANNA"_qs);
    host.key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    EXPECT_EQ(host.text(), u"ANNA|Hi.|BEN|Hi.|ANNA|Hey.|BEN|Bye.|ANNA"_qs);
}

TEST_F(AutoCompleteTest, emptyingACueOpensTheCharacterChoices)
{
    ACCharacters = {u"ANNA"_qs, u"BEN"_qs};
    auto host = popupHost();
    host->script(u"Hi.|A"_qs, {Dialogue, Character}, 6);
    ACOff(); // a close already pending when the choices open
    host->key(Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    EXPECT_EQ(host->text(), u"Hi.|"_qs);
    EXPECT_TRUE(ACOpen);
    EXPECT_TRUE(ACCharacterNames);
    EXPECT_EQ(ACList, ACCharacters);
    EXPECT_EQ(ACText, u"ANNA"_qs);
    // The close requested before the Backspace gets its turn here and must not take down the
    // choices opened since.
    settle();
    ASSERT_TRUE(AutoCompleteWin);
    EXPECT_TRUE(AutoCompleteWin->isVisible());
    EXPECT_EQ(AutoCompleteWin->windowTitle(), u" Character Choices"_qs);
}
