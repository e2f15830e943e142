/*
 * Checks what accepting a suggestion with Tab or Return does, and what a finished paragraph adds
 * to the completion lists. The accepting tests type into a script field, which fills the shared AC
 * globals, then press a key and compare text, elements, undo entries, layout or pixels. The
 * learning tests need no popup: they place the caret behind a finished paragraph and call addAC
 * directly. In the script strings "|" stands for a paragraph break.
 */
#include "AutoCompleteFixture.h"

#include "support/StoredFormat.h"

using namespace AC;
using namespace CanvasFieldGlobals;

TEST_F(AutoCompleteTest, returnCompletesACueAndStartsItsDialogueAsOneEdit)
{
    ACCharacters = {u"JOHN"_qs, u"JOE"_qs};
    auto host = popupHost();
    host->script(QString(), {Character}, 1);
    host->type(u"JO"_qs);
    const int before = host->undoCount();
    host->key(Qt::Key_Return, Qt::NoModifier, returnKey);
    EXPECT_EQ(host->text(), u"JOHN|"_qs);
    EXPECT_EQ(host->elements(), (QList<int>{Character, Dialogue}));
    // Position 5 is the break behind "JOHN". It belongs to the new paragraph, so it must carry the
    // alignment and spacing of Dialogue.
    const charProps& dialogue = host->field->wholeRecord(5);
    EXPECT_EQ(storedFormat(dialogue).alignment, host->field->getAlignment(Dialogue));
    EXPECT_EQ(storedFormat(dialogue).spacebefore, host->field->getSpaceBefore(Dialogue));
    EXPECT_EQ(host->field->SelStart, 6);
    // JOHN is known already, so finishing the cue must not list it a second time.
    EXPECT_EQ(ACCharacters, (QStringList{"JOHN", "JOE"}));
    // The rest of the name, the break and the new element form one undo entry, so a single Undo
    // gives back "JO" and its one Character paragraph.
    EXPECT_EQ(host->undoCount(), before + 1);
    EXPECT_EQ(host->undoText(), u"Auto-Complete"_qs);
    EXPECT_FALSE(autoCompleting);
    EXPECT_TRUE(host->consistent());

    host->uMgr().Undo();
    EXPECT_EQ(host->text(), u"JO"_qs);
    EXPECT_EQ(host->elements(), (QList<int>{Character}));
}

// The whole road of a heading: intro, separator and locations, location and times, time and Action.
TEST_F(AutoCompleteTest, aHeadingIsCompletedPartByPart)
{
    ACLocations = {u"KITCHEN"_qs, u"HALL"_qs};
    auto host = popupHost();
    host->script(QString(), {SceneHeading}, 1);
    host->type(u"i"_qs);
    host->key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    EXPECT_EQ(host->text(), u"iNT. "_qs);
    EXPECT_EQ(ACList, (QStringList{"KITCHEN", "HALL"}));
    EXPECT_EQ(ACText, u"KITCHEN"_qs);
    EXPECT_EQ(ACBreak, -1);
    EXPECT_TRUE(ACOpen);

    host->key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    EXPECT_EQ(host->text(), u"iNT. KITCHEN - "_qs);
    EXPECT_EQ(ACList, ACTimes);
    // 2 is Action, the element of the paragraph that Return starts after a time. While the
    // location was offered the value was -1.
    EXPECT_EQ(ACBreak, 2);
    EXPECT_EQ(host->undoText(), u"Auto-Complete"_qs);

    host->key(Qt::Key_Down, Qt::NoModifier, QString(QChar(31)));
    EXPECT_EQ(ACText, u"NIGHT"_qs);
    host->key(Qt::Key_Return, Qt::NoModifier, returnKey);
    EXPECT_EQ(host->text(), u"iNT. KITCHEN - NIGHT|"_qs);
    EXPECT_EQ(host->elements(), (QList<int>{SceneHeading, Action}));
    EXPECT_FALSE(ACOpen);
    EXPECT_EQ(ACLocations, (QStringList{"KITCHEN", "HALL"}));

    // Each acceptance is an entry of its own.
    for (const char* text : {"iNT. KITCHEN - ", "iNT. KITCHEN", "iNT. ", "i"}) {
        host->uMgr().Undo();
        EXPECT_EQ(host->text(), QString::fromLatin1(text));
    }
}

// A location goes in laid out as typed text is: the pass that laid it out leaves nothing for another.
TEST_F(AutoCompleteTest, anAcceptedLocationIsLaidOutOnce)
{
    ACLocations = {u"KITCHEN OF THE OLD HOUSE AT THE END OF THE LONG AND WINDING ROAD"_qs};
    auto host = popupHost();
    QString script = u"INT. "_qs;
    QList<int> elements{SceneHeading};
    for (int k = 0; k < 40; ++k) {
        script += u"|Words that fill a line or two of the page, and then a few more of them.|INT. HALL"_qs;
        elements << Action << SceneHeading;
    }
    host->script(script, elements, 6);
    host->type(u"k"_qs);
    ASSERT_EQ(ACBreak, -1);
    host->key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    ASSERT_TRUE(host->text().startsWith(u"INT. kITCHEN OF THE OLD HOUSE"_qs));
    CanvasField& f = *host->field;
    const QList<int> starts = f.nLines;
    const QList<int> pages = f.PageAtLine;
    QList<int> lineNumbers;
    for (int p = 1; p <= f.textLength(); ++p)
        lineNumbers << f.characterFields(p).linenum;
    f.Pages = 0;
    f.wrapText(QString(), false, f.textLength());
    EXPECT_EQ(f.nLines, starts);
    EXPECT_EQ(f.PageAtLine, pages);
    for (int p = 1; p <= f.textLength(); ++p)
        ASSERT_EQ(f.characterFields(p).linenum, lineNumbers[p - 1]) << "position " << p;
}

// An accept redraws the line it completes over the unchanged pictures of the lines around it; the page and
// the text picture under it are what drawing the field from nothing makes.
TEST_F(AutoCompleteTest, anAcceptedLocationPaintsWhatADrawingFromScratchPaints)
{
    ACLocations = {u"KITCHEN"_qs};
    auto host = popupHost([](CanvasField& f) { f.PageView = f.PrintWrap = true; });
    host->window.resize(900, 700);
    QString script = u"INT. "_qs;
    QList<int> elements{SceneHeading};
    for (int k = 0; k < 20; ++k) {
        script += u"|INT. HALL|Words that fill a line or two of the page, and then a few more of them."_qs;
        elements << SceneHeading << Action;
    }
    host->script(script, elements, 6);
    host->type(u"k"_qs);
    host->key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    ASSERT_TRUE(host->text().startsWith(u"INT. kITCHEN"_qs));
    // The next part is offered by a queued call, which draws the field again.
    settle();
    CanvasField& f = *host->field;
    const QImage accepted = f.renderer().screenImage().copy();
    const QImage acceptedText = f.renderer().textpic->image().copy();
    EXPECT_EQ(accepted, drawnFromScratch(f));
    // textpic is read after drawnFromScratch has drawn the field again. Before that call the saved
    // copy would only be compared with the picture it was taken from.
    EXPECT_EQ(acceptedText, f.renderer().textpic->image()) << "the text picture";
}

TEST_F(AutoCompleteTest, withNoRoomLeftNothingIsInserted)
{
    // The single typed "i" uses up the limit. A suggestion still appears, but Tab has no room for
    // it, adds no undo entry and ends the completion.
    auto host = popupHost([](CanvasField& f) { f.options().Limit = 1; });
    host->script(QString(), {SceneHeading}, 1);
    host->type(u"i"_qs);
    ASSERT_TRUE(autoCompleting);
    const int before = host->undoCount();
    host->key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    EXPECT_EQ(host->text(), u"i"_qs);
    EXPECT_EQ(host->undoCount(), before);
    EXPECT_FALSE(autoCompleting);
}

TEST_F(AutoCompleteTest, finishedParagraphsTeachTheirNewParts)
{
    struct LearnCase
    {
        const char* paragraph;
        int element;
        QStringList intros, locations, times, characters, extensions;
    };
    // The default lists are kept aside, because addAC changes the globals and the expected lists
    // are these defaults plus what was learned.
    const QStringList intros = ACIntros, times = ACTimes, extensions = ACExtensions;
    // Headings are cut at the separators: "MANOR. HALL - DUSK" gives the intro MANOR and the
    // location HALL, while DUSK is a known time. "MR. JONES HOUSE" is cut the same way, so MR
    // becomes an intro. Parts are learned in capitals, and a name is learned without its
    // extension: "JANE(CONT'D)" gives JANE.
    const LearnCase cases[] = {
        {"MANOR. HALL - DUSK", SceneHeading, intros + QStringList{"MANOR"}, {"HALL"}, times, {}, extensions},
        {"MR. JONES HOUSE - DAY",
         SceneHeading,
         intros + QStringList{"MR"},
         {"JONES HOUSE"},
         times,
         {},
         extensions},
        {"int. kitchen - later", SceneHeading, intros, {"KITCHEN"}, times, {}, extensions},
        {"INT. HOUSE. KITCHEN - DAY", SceneHeading, intros, {"HOUSE"}, times, {}, extensions},
        {"INT.", SceneHeading, intros, {}, times, {}, extensions},
        {"HOUSE - NIGHT", SceneHeading, intros, {"HOUSE"}, times, {}, extensions},
        {"JANE(CONT'D)", Character, intros, {}, times, {"JANE"}, extensions},
        {"JOHN (V.O.) ", Character, intros, {}, times, {"JOHN"}, extensions},
        {"(WHISPERS) ", Character, intros, {}, times, {}, extensions + QStringList{"(WHISPERS)"}},
        {"Dana", Action, intros, {}, times, {}, extensions},
    };
    for (const LearnCase& c : cases) {
        SCOPED_TRACE(c.paragraph);
        resetAC();
        ScriptFieldHost host;
        const QString text = QString::fromLatin1(c.paragraph) + u"|"_qs;
        // The caret lands behind the added break, in the Action paragraph, so addAC learns from
        // the paragraph just finished.
        host.script(text, {c.element, Action}, static_cast<int>(text.size()) + 1);
        host.field->completion().addAC();
        // The second call must add nothing, as the parts are listed by then.
        host.field->completion().addAC();
        EXPECT_EQ(ACIntros, c.intros);
        EXPECT_EQ(ACLocations, c.locations);
        EXPECT_EQ(ACTimes, c.times);
        EXPECT_EQ(ACCharacters, c.characters);
        EXPECT_EQ(ACExtensions, c.extensions);
    }
}

TEST_F(AutoCompleteTest, aBlankSeparatorIsNeverFoundAndTheHeadingIsStillLearned)
{
    ACTimeSeparator = u"  "_qs;
    ScriptFieldHost host;
    host.script(u"INT. HOUSE  DAY|"_qs, {SceneHeading, Action}, 17);
    host.field->completion().addAC();
    // The heading is not cut at the two blanks, so all that follows "INT. " becomes the location,
    // inner blanks included.
    EXPECT_EQ(ACLocations, (QStringList{"HOUSE  DAY"}));
}

TEST_F(AutoCompleteTest, aFinishedTransitionIsAppended)
{
    ScriptFieldHost host;
    host.script(u"SMASH CUT TO:|"_qs, {Transition, SceneHeading}, 15);
    host.field->completion().addAC();
    EXPECT_EQ(ACTransitions.last(), u"SMASH CUT TO:"_qs);
    ACTransition = false;
    // The learned entry must go first, or the last check would find it whether or not addAC had
    // added it again.
    ACTransitions.removeLast();
    host.field->completion().addAC();
    EXPECT_NE(ACTransitions.last(), u"SMASH CUT TO:"_qs);
}
