/*
 * Runs short texts through ImportParser and checks the steps and characters it hands to a
 * FakeImportTarget, along with what it leaves in shared state. The fixture's parse() sets the
 * outline and split modes on the shared ImportState, builds a new parser over that state, the
 * shared script context and the test's own target, and parses the text. Each step arrives as a
 * list of cells, with scripts joined by carriage returns and their formatting held in a parallel
 * string of records keyed by position. The character dictionaries, autocomplete lists and import
 * state outlive a test, so SetUp() must put them back before each one.
 */
#include "FakeImportTarget.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ScriptLineContext.h"
#include "formats/import/ImportParser.h"
#include "formats/import/ImportState.h"

#include <gtest/gtest.h>

namespace {

// The paragraph separator inside a stored text; it takes one position, which the record positions
// below count.
const QString cr(QChar(13));

// The paragraph record of the system's style strings, with the fake's formats: alignment 0, one line
// before a Scene Heading and none before the rest, line spacing 1.
QString record(int position, int element)
{
    // For example, record(17, 2) gives "17|000000000000021000" followed by "10.000.00¬". The
    // element must be a single digit, or every field after it shifts by one.
    return QString::number(position) + QStringLiteral("|000000000000") + QLatin1Char('0') +
           QString::number(element) + QStringLiteral("100") +
           (element == 1 ? QLatin1Char('1') : QLatin1Char('0')) + QStringLiteral("10.000.00\u00AC");
}

// The element code of each paragraph record of a style string, in order.
QString elementsOf(const QString& style)
{
    QString codes;
    // Each record ends with the separator, so a plain split would leave an empty last part, where
    // there is no "|" to find. Counting from "|", twelve zeros and one more digit fill offsets 1
    // to 13, which puts the element at offset 14.
    for (const QStringView paragraph : QStringTokenizer(style, u'\u00AC', Qt::SkipEmptyParts))
        codes += paragraph.at(paragraph.indexOf(u'|') + 14);
    return codes;
}

// Cell indexes in a step's row. The values are fixed positions with gaps (5 is not named here), so
// they cannot be renumbered in sequence.
enum Column
{
    label = 0,
    title = 1,
    titleStyle = 2,
    content = 3,
    contentStyle = 4,
    script = 6,
    scriptStyle = 7,
};

class ImportParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These are process-wide, so names learned by one test would otherwise change which lines
        // the next one takes for cues or shots.
        App::instance().MakePreferences();
        CanvasFieldGlobals::resetAC();
        Methods::charDict.Clear();
        Methods::newCharDict.Clear();
        state().importCharacters = true;
        // The parser appends this to a new character's name, so John's second cell becomes
        // "John|profile|".
        state().emptyCharData = QStringLiteral("|profile|");
    }

    static ImportState& state() { return ImportState::shared(); }

    // Both modes are set on every call, so none carries over from an earlier parse. The target
    // does keep its steps between calls, which is why loops that count steps clear them first.
    void parse(const QString& text, bool outline, bool split)
    {
        state().importOutline = outline;
        state().splitImportData = split;
        ImportParser(state(), ScriptLineContext::shared(), target).parseData(text);
    }

    FakeImportTarget target;
};

TEST_F(ImportParserTest, splitsAScriptAtItsSceneHeadings)
{
    parse(QStringLiteral("INT. HOUSE - DAY\rJohn enters.\rEXT. GARDEN - NIGHT\rBirds sing."), false, true);
    // An assertion that stops the test, since the at() calls below need both rows to exist.
    ASSERT_EQ(target.steps.size(), 2);
    const QStringList& first = target.steps.at(0);
    EXPECT_EQ(first.at(label), QStringLiteral("1."));
    EXPECT_EQ(first.at(title), QStringLiteral("INT. HOUSE - DAY"));
    EXPECT_EQ(first.at(titleStyle), ImportParser::titleStyle);
    EXPECT_EQ(first.at(script), QStringLiteral("INT. HOUSE - DAY") + cr + QStringLiteral("John enters."));
    // Positions count from 1 and a later record stands on the return before its paragraph: the
    // heading fills 1 to 16, so the action's record is at 17.
    EXPECT_EQ(first.at(scriptStyle), record(1, 1) + record(17, 2));
    const QStringList& second = target.steps.at(1);
    EXPECT_EQ(second.at(label), QStringLiteral("2."));
    EXPECT_EQ(second.at(title), QStringLiteral("EXT. GARDEN - NIGHT"));
    EXPECT_EQ(second.at(script), QStringLiteral("EXT. GARDEN - NIGHT") + cr + QStringLiteral("Birds sing."));
    // The heading's own opening record, then the last line's record after the heading and its return.
    EXPECT_EQ(second.at(scriptStyle),
              QStringLiteral("1|000000000000011001") + QStringLiteral("10.000.00\u00AC") + record(20, 2));
    EXPECT_TRUE(second.at(11).isEmpty()) << "an imported step has no levels yet";
    // Four lines announce 3 but advance four times: the announced number is one less than the
    // number of lines.
    EXPECT_EQ(target.progress, (QStringList{QStringLiteral("begin 3"), QStringLiteral("end")}));
    EXPECT_EQ(target.advances, 4);
}

TEST_F(ImportParserTest, keepsAnUnsplitScriptInOneStep)
{
    parse(QStringLiteral("INT. HOUSE - DAY\rJohn enters.\rEXT. GARDEN - NIGHT"), false, false);
    ASSERT_EQ(target.steps.size(), 1);
    // The heading ends at 16 with its return at 17, and "John enters." fills 18 to 29 with its
    // return at 30, where the second heading's record stands.
    EXPECT_EQ(target.steps.at(0).at(scriptStyle), record(1, 1) + record(17, 2) + record(30, 1));
    // The text holds 16 + 1 + 12 + 1 + 19 = 49 characters, so the count ends one past the last of
    // them.
    EXPECT_EQ(state().charCount, 50);
    EXPECT_EQ(target.steps.at(0).at(script), QStringLiteral("INT. HOUSE - DAY") + cr +
                                                 QStringLiteral("John enters.") + cr +
                                                 QStringLiteral("EXT. GARDEN - NIGHT"));
}

// A page number above the first heading is dropped; the heading is still the first paragraph, and each
// later record stands on the break before its paragraph.
TEST_F(ImportParserTest, placesRecordsOnBreaksWhenAnUnsplitScriptOpensAfterPageFurniture)
{
    parse(QStringLiteral("1.\rINT. HOUSE - DAY\rJohn enters.\rJOHN\rHello."), false, false);
    ASSERT_EQ(target.steps.size(), 1);
    EXPECT_EQ(target.steps.at(0).at(script), QStringLiteral("INT. HOUSE - DAY") + cr +
                                                 QStringLiteral("John enters.") + cr +
                                                 QStringLiteral("JOHN") + cr + QStringLiteral("Hello."));
    // Nothing of the dropped "1." is counted: the returns fall at 17, 30 and, after the four
    // letters of JOHN, 35.
    EXPECT_EQ(target.steps.at(0).at(scriptStyle),
              record(1, 1) + record(17, 2) + record(30, 3) + record(35, 5));
}

TEST_F(ImportParserTest, joinsWrappedDialogueOnly)
{
    const QString indent = QStringLiteral("          ");
    const QString john = indent + QStringLiteral("JOHN") + cr + indent + QStringLiteral("Hello there,") + cr;
    struct JoinCase
    {
        QString third;
        QString script;
        QString style;
    };
    // A joined line gets a space in place of its return and no record of its own. An unjoined one
    // gets a record at 18: JOHN fills 1 to 4, its return is 5, and "Hello there," fills 6 to 17.
    const JoinCase cases[] = {
        {indent + QStringLiteral("my friend."), QStringLiteral("JOHN\rHello there, my friend."),
         record(1, 3) + record(5, 5)},
        // After an empty line, or without its indent, the line is a paragraph of action.
        {cr + indent + QStringLiteral("my friend."), QStringLiteral("JOHN\rHello there,\rmy friend."),
         record(1, 3) + record(5, 5) + record(18, 2)},
        {QStringLiteral("my friend."), QStringLiteral("JOHN\rHello there,\rmy friend."),
         record(1, 3) + record(5, 5) + record(18, 2)},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.third.toStdString());
        target.steps.clear();
        parse(john + c.third + cr, false, false);
        ASSERT_EQ(target.steps.size(), 1);
        EXPECT_EQ(target.steps.at(0).at(script), c.script);
        EXPECT_EQ(target.steps.at(0).at(scriptStyle), c.style);
    }
}

TEST_F(ImportParserTest, takesOutlineStepNumbersOffTheirTitles)
{
    // "12." and "3A" come off because a title follows them; "2001" is the whole line and stays as
    // the title. Titles are stored in capitals.
    parse(QStringLiteral("12. Arrival\rThey meet.\r3A Arrival\rThey part.\r2001\rThe end."), true, true);
    ASSERT_EQ(target.steps.size(), 3);
    EXPECT_EQ(target.steps.at(0).at(title), QStringLiteral("ARRIVAL"));
    EXPECT_EQ(target.steps.at(0).at(content), QStringLiteral("They meet."));
    // Outline text is recorded as element 0, unlike script action, which is element 2.
    EXPECT_EQ(target.steps.at(0).at(contentStyle), record(1, 0));
    EXPECT_EQ(target.steps.at(1).at(title), QStringLiteral("ARRIVAL"));
    EXPECT_EQ(target.steps.at(2).at(title), QStringLiteral("2001"));
    EXPECT_EQ(target.steps.at(2).at(content), QStringLiteral("The end."));
    EXPECT_TRUE(target.steps.at(2).at(script).isEmpty());
}

TEST_F(ImportParserTest, readsEveryKindOfLineEnd)
{
    for (const QString& text : {QStringLiteral("A\r\nB"), QStringLiteral("A\nB"), QStringLiteral("A\rB")}) {
        SCOPED_TRACE(text.toStdString());
        target.steps.clear();
        parse(text, true, false);
        // The three inputs must leave the same two lines, and the stored text uses a carriage
        // return whichever line end came in.
        EXPECT_EQ(state().lineArray, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        ASSERT_EQ(target.steps.size(), 1);
        EXPECT_EQ(target.steps.at(0).at(content), QStringLiteral("A\rB"));
    }
}

TEST_F(ImportParserTest, writesNoStepForAnEmptyText)
{
    for (const bool split : {false, true}) {
        // Line ends alone leave no lines, which the state shows as -1 rather than 0. Steps are not
        // cleared between the two modes, so a step written in either one fails the test.
        parse(QStringLiteral("\r\r\r"), false, split);
        EXPECT_EQ(state().lineCount, -1);
        EXPECT_TRUE(target.steps.isEmpty());
    }
}

TEST_F(ImportParserTest, registersCharactersAndHarvestsAutoComplete)
{
    parse(QStringLiteral("EXT. HOUSE - KITCHEN - NIGHT\rJOHN (V.O.)\rHello.\rMARY ANN (CONT'D)\rHi.\r"
                         "(V.O.)\rYes.\rJOHN\rNo.\r(V.O.)\rMaybe.\rThe end."),
          false, true);
    QStringList names;
    for (const QStringList& row : target.characters)
        names << row.at(0);
    // One row for each speaker, in order of first cue: extensions such as (V.O.) are cut off, the
    // second JOHN adds nothing, and the two cues of a bare (V.O.) share one nameless row.
    EXPECT_EQ(names, (QStringList{QStringLiteral("John"), QStringLiteral("Mary Ann"), QString()}));
    EXPECT_EQ(target.characters.at(0).at(1), QStringLiteral("John|profile|"));
    // Cell 2 holds the character's key. The two dictionaries map in opposite directions, key to
    // name here and name to key in newCharDict, and must agree.
    EXPECT_EQ(Methods::charDict.Value(target.characters.at(1).at(2)), QStringLiteral("Mary Ann"));
    EXPECT_EQ(Methods::newCharDict.Value(QStringLiteral("Mary Ann")), target.characters.at(1).at(2));
    using namespace CanvasFieldGlobals;
    EXPECT_TRUE(ACCharacters.contains(QStringLiteral("JOHN")));
    EXPECT_TRUE(ACCharacters.contains(QStringLiteral("MARY ANN")));
    // The heading is cut at its first dash: "HOUSE" is the location, and all that follows,
    // "KITCHEN - NIGHT", goes to the times.
    EXPECT_EQ(ACLocations, QStringList{QStringLiteral("HOUSE")});
    EXPECT_EQ(ACTimes.last(), QStringLiteral("KITCHEN - NIGHT"));
}

// A name met as a cue earlier in the import, or one the project's list holds in another case, makes its
// point-of-view line a shot; one of a name never met stays a cue.
TEST_F(ImportParserTest, takesTheNamesMetSoFarForTheirPointsOfView)
{
    // This has to come after SetUp(), which resets the list. The mixed case is deliberate, as the
    // script spells the name in capitals.
    CanvasFieldGlobals::ACCharacters << QStringLiteral("Doctor Who");
    parse(QStringLiteral("INT. HOUSE - DAY\rMARY ANN\rHello.\rST. JAMES\rHi.\rThey wait.\rMARY ANN'S POV\r"
                         "ST. JAMES' POV\rDOCTOR WHO'S POV\rLORD BYRON'S POV"),
          false, false);
    ASSERT_EQ(target.steps.size(), 1);
    // One digit a paragraph: heading 1, cue 3, speech 5, cue 3, speech 5, action 2, then three
    // shots (7) for the known names, with both "'S" and a bare apostrophe accepted, and a cue (3)
    // for LORD BYRON, who was never met.
    EXPECT_EQ(elementsOf(target.steps.at(0).at(scriptStyle)), QStringLiteral("1353527773"));
}

} // namespace
