/*
 * Feeds single lines to the classifier that the import module installs and checks the element
 * number it answers. The answer rests on more than the line: the shared context, the lists in
 * CanvasFieldGlobals and the ImportSlug preference reach it too, while the switches of ImportState
 * steer how a pasted line is cleaned. That state outlives a test, so the tests set what their
 * lines depend on before they ask, and put the preference and the switches back.
 */
#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ScriptLineClassifier.h"
#include "editor/ScriptLineContext.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportState.h"

#include <gtest/gtest.h>

namespace {

// A row is filled by position, so one that sets a late member spells out those before it. The
// defaults stand for a closed parenthetical, a new paragraph without indent and ImportSlug off.
struct ClassifierCase
{
    const char* line;
    int lastElement;
    int expected;
    // The flag as it goes in and as it must come out: "(whispering" goes in closed and leaves it
    // open, "to himself)" goes in open and closes it.
    bool closedBefore = true;
    bool closedAfter = true;
    bool newParagraph = true;
    bool spacesOnLeft = false;
    bool importSlug = false;
    const char* addedTime = nullptr;
};

class ScreenplayLineClassifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App::instance().MakePreferences();
        CanvasFieldGlobals::resetAC();
        ImportModule::installClassifier();
    }

    void TearDown() override { App::instance().prefs().PutBoolean(QStringLiteral("ImportSlug"), false); }

    static const ScriptLineClassifier& classifier() { return ScriptLineClassifier::current(); }
    static ScriptLineContext& context() { return ScriptLineContext::shared(); }
};

TEST_F(ScreenplayLineClassifierTest, classifiesTheListedLines)
{
    // Rows that repeat a text show what else decides: "JOHN" is 3 after 2 but 5 after 3, and "BACK
    // TO THE KITCHEN" is 7 until importSlug makes it 1.
    const ClassifierCase cases[] = {
        {"INT. KITCHEN - NIGHT", 2, 1},
        {"Int. kitchen - night", 2, 1},
        {"Int. hallway - continuous", 2, 1},
        {"Int. kitchen", 2, 2},
        {"NEW YORK CITY - DAY", 2, 1},
        {"FIELD - DAWN", 2, 1, true, true, true, false, false, "DAWN"},
        {"FIELD - DAWN", 2, 3},
        {"FADE IN:", 2, 2},
        {"CUT TO:", 2, 6},
        {"SMASH CUT TO:", 2, 6},
        {"JOHN:", 2, 6},
        {"INSERT:", 2, 7},
        {"INSERT - THE LETTER", 2, 7},
        {"FADE OUT", 2, 6},
        {"JOHN (V.O.)", 2, 3},
        {"(O.S.)", 3, 3},
        {"JOHN", 2, 3},
        {"JOHN", 3, 5},
        {"WAIT!", 2, 7},
        {"JOHN SMITH JR.", 2, 3},
        {"THE DOOR SLAMS.", 2, 7},
        {"THE DOOR SLAMS.", 3, 5},
        {"A HUGE EXPLOSION ROCKS THE BUILDING", 2, 7},
        {"ON JOHN", 2, 7},
        {"JOHN'S POV", 2, 7},
        {"CLOSE - JOHN", 2, 7},
        {"TWO WEEKS LATER", 2, 2},
        {"10 DAYS LATER", 2, 2},
        {"ONE DAY LATER", 2, 3},
        {"ELEVEN WEEKS LATER", 2, 3},
        {"(beat)", 3, 4},
        {"(beat)", 4, 5},
        {"(whispering", 5, 4, true, false},
        {"(simply) You didn't need to do that.", 3, 4},
        {"(softly) I said (pause", 5, 4, true, false},
        {"quietly", 4, 4, false, false},
        {"to himself)", 4, 4, false, true},
        {"Hello.", 4, 5},
        {"and then he left", 5, 5, true, true, false, true},
        {"and then he left", 5, 2},
        {"HE LEFT", 5, 3, true, true, false, true},
        {"BACK TO THE KITCHEN", 2, 1, true, true, true, false, true},
        {"BACK TO THE KITCHEN", 2, 7},
        {"BACK TO:", 2, 6, true, true, true, false, true},
        {"ROLL CREDITS", 2, 2},
        {"ROLL CREDITS:", 2, 6},
        {"MUSIC STARTS.", 2, 2},
        {"ACT ONE", 2, 2},
        {"THE END", 2, 2},
        {"...", 2, 7},
    };
    for (const ClassifierCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this the "DAWN" added for one row would still be listed for the next, which is
        // the same line without it and expects 3, not 1.
        CanvasFieldGlobals::resetAC();
        if (c.addedTime)
            CanvasFieldGlobals::ACTimes << QLatin1String(c.addedTime);
        App::instance().prefs().PutBoolean(QStringLiteral("ImportSlug"), c.importSlug);
        context().lastElement = c.lastElement;
        context().parentheticalClosed = c.closedBefore;
        context().newParagraph = c.newParagraph;
        context().spacesOnLeft = c.spacesOnLeft;
        EXPECT_EQ(classifier().getElement(QLatin1String(c.line), context()), c.expected);
        EXPECT_EQ(context().parentheticalClosed, c.closedAfter);
    }
}

// A name harvested earlier in the import makes its point-of-view line a shot, whatever its fields.
TEST_F(ScreenplayLineClassifierTest, readsTheListsAfreshAtEveryLine)
{
    // The line is the same in both calls and the name added between them turns 3 into 7, so a list
    // cached at the first call would fail here.
    context().lastElement = 2;
    EXPECT_EQ(classifier().getElement(QStringLiteral("MARY ANN'S POV"), context()), 3);
    CanvasFieldGlobals::ACCharacters << QStringLiteral("MARY ANN");
    EXPECT_EQ(classifier().getElement(QStringLiteral("MARY ANN'S POV"), context()), 7);
}

// Paste as script cleans its lines with the last import's switches: a script's before the first import.
TEST_F(ScreenplayLineClassifierTest, cleansPastedLinesWithTheLastImportsSwitches)
{
    struct SwitchCase
    {
        bool outline;
        bool split;
        const char* cleaned;
    };
    const SwitchCase cases[] = {{false, false, ""}, {true, true, "12."}, {true, false, "12."}};
    for (const SwitchCase& c : cases) {
        ImportState::shared().importOutline = c.outline;
        ImportState::shared().splitImportData = c.split;
        QString line = QStringLiteral("12.");
        classifier().parseScriptLine(line, context());
        EXPECT_EQ(line, QLatin1String(c.cleaned));
    }
    ImportState::shared().importOutline = false;
    ImportState::shared().splitImportData = false;
}

// Ten awkward lines follow each last element from 0 to 7. 0 may go in but must not come out. The
// context's other members are not reset between calls, so what one line leaves there goes on to
// the next.
TEST_F(ScreenplayLineClassifierTest, neverAnswersGeneral)
{
    const char* lines[] = {"x", "X", "1", "(", ")", "-", "12.", "a b c d e", "(A)", "INT"};
    for (const char* line : lines) {
        for (int last = 0; last <= 7; ++last) {
            SCOPED_TRACE(std::string(line) + " after " + std::to_string(last));
            context().lastElement = last;
            const int element = classifier().getElement(QLatin1String(line), context());
            EXPECT_GE(element, 1);
            EXPECT_LE(element, 7);
        }
    }
}

} // namespace
