/*
 * Exercises SpotlightCollector at three levels: setProps, which turns a stored style string into
 * character records; getMatch, which looks through the neighbouring cues for the person spoken to;
 * and collect, which walks the rows of a script and returns the speaker's lines with their
 * positions. The helpers build a script from short paragraphs, run one collection with fixed text
 * metrics and hand back the lines together with the names and records the collector left in its
 * owner's lists. Many tests are tables whose rows carry a name that is printed when a row fails.
 */
#include "SpotlightScript.h"

#include "platform/RuntimeException.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

using namespace SpotlightScript;

namespace {

using Mode = SpotlightFilters::Extensions;

// Holds what a run leaves behind: the returned lines, and the two lists the collector fills
// through its Owner.
struct Outcome
{
    SpotlightLines lines;
    QStringList names;
    std::vector<charProps> props;
};

// The defaults are a plain run for John with nobody chosen as the person spoken to, on a canvas
// taller than the short scripts here need.
Outcome collect(const QList<SpotlightRow>& rows, Mode mode = Mode::Include, const QString& talkingTo = {},
                const QString& who = QStringLiteral("John"), int canvasHeight = 318)
{
    Outcome run;
    // The owner is given run's own lists, so the names gathered during collect() can be read from
    // run afterwards.
    SpotlightCollector::Owner owner{QStringLiteral("SpotlightWindow"), run.names, run.props};
    SpotlightCollector collector(owner, fixedMetrics());
    run.lines = collector.collect(rows, {who, talkingTo, mode}, 453, canvasHeight);
    return run;
}

// Puts the paragraphs into a single step titled "Park", which is why the expected lists begin with
// "Step 1: Park".
QStringList linesOf(const QList<Paragraph>& paragraphs, Mode mode = Mode::Include,
                    const QString& talkingTo = {})
{
    return collect({step(QStringLiteral("Park"), paragraphs)}, mode, talkingTo).lines.lines;
}

const QString heading = QStringLiteral("Step 1: Park");
// A run that finds no speech returns this one line, without a step heading.
const QStringList nothing{SpotlightCollector::noDialogue};

TEST(SpotlightStyleRunsTest, DecodesBreaksAndElementsOnly)
{
    // Records count from 1 like the characters, with record 0 in front of them: "AB\rC" gives 5
    // records and its CR is record 3. An empty text gives no records, or record 0 alone when a
    // template is asked for.
    struct Case
    {
        const char* name;
        QString text;
        QString style;
        bool withTemplate;
        int size;
        QList<int> breaks;   // positions that carry a mark
        QList<int> elements; // the element of each mark, in the same order
    };
    const QString row = QStringLiteral("|10000000000000110000.000.00\u00AC");
    // Record 1 is marked in each row with text, even without a style. In the malformed row,
    // positions 9 and -1 lie outside the four characters; the good record comes last, so the
    // expected element 3 shows that reading goes on past the bad ones.
    const Case cases[] = {
        {"empty text, window", {}, record(1, 5), false, 0, {}, {}},
        {"empty text, wizard", {}, {}, true, 1, {}, {}},
        {"empty style", QStringLiteral("ABC"), {}, false, 4, {1}, {0}},
        {"break digit 0 changes nothing", QStringLiteral("AB\rC"), record(3, 5, false), false, 5, {1}, {0}},
        {"a break on a paragraph end", QStringLiteral("AB\rC"), record(3, 5), false, 5, {1, 3}, {0, 5}},
        {"position 0 sets the template", QStringLiteral("AB"), record(0, 4), false, 3, {0, 1}, {4, 0}},
        {"a later record wins",
         QStringLiteral("AB\rC"),
         record(3, 5) + record(3, 2),
         false,
         5,
         {1, 3},
         {0, 2}},
        {"bold ignored", QStringLiteral("ABC"), QStringLiteral("1") + row, false, 4, {1}, {0}},
        {"malformed records skipped",
         QStringLiteral("AB\rC"),
         QStringLiteral("3") + flags(5) + QChar(0xAC) + QStringLiteral("x|") + flags(5) + QChar(0xAC) +
             QStringLiteral("3|0000") + QChar(0xAC) + QStringLiteral("3|0000000000000a1") + QChar(0xAC) +
             record(9, 5) + record(-1, 5) + record(3, 3),
         false,
         5,
         {1, 3},
         {0, 3}},
    };
    for (const Case& c : cases) {
        std::vector<charProps> props;
        SpotlightCollector::setProps(props, c.text, c.style, c.withTemplate);
        // Has to stop the test on a mismatch, since the loop below indexes props up to the
        // expected size.
        ASSERT_EQ(static_cast<int>(props.size()), c.size) << c.name;
        QList<int> breaks;
        QList<int> elements;
        for (int i = 0; i < c.size; ++i) {
            if (props[i].isLineBreak) {
                breaks << i;
                elements << storedFormat(props[i]).element;
            }
        }
        EXPECT_EQ(breaks, c.breaks) << c.name;
        EXPECT_EQ(elements, c.elements) << c.name;
    }
}

TEST(SpotlightMatchTest, FindsThePersonSpokenToAmongTheNeighbouringCues)
{
    // A cue is written as scene number, colon, name, and the name is empty for a voice-over. block
    // is the index of the speaker's own cue, or -1 when there is none yet. An empty talkingTo
    // selects collect mode, which gathers names and reports a match.
    struct Case
    {
        const char* name;
        QStringList cues;
        int block;
        const char* talkingTo;
        bool expected;
        QStringList names; // gathered in collect mode
    };
    // For a chosen person the walk goes back and then forward from the speaker's cue, and another
    // speaker's name ends it on that side. In "backward stops, forward finds" Pete hides the first
    // Mary, but the one after John still matches. Cues of another scene do not count.
    const Case cases[] = {
        {"backward", {"1:MARY", "1:JOHN"}, 1, "MARY", true, {}},
        {"forward", {"1:JOHN", "1:PETE"}, 0, "PETE", true, {}},
        {"own earlier cue passed over", {"1:MARY", "1:JOHN", "1:JOHN"}, 2, "MARY", true, {}},
        {"backward stops, forward finds", {"1:MARY", "1:PETE", "1:JOHN", "1:MARY"}, 2, "MARY", true, {}},
        {"another speaker nearer on both sides",
         {"1:MARY", "1:PETE", "1:JOHN", "1:PETE"},
         2,
         "MARY",
         false,
         {}},
        {"previous scene", {"1:MARY", "2:JOHN"}, 1, "MARY", false, {}},
        {"voice-over cue ends the match walk", {"1:MARY", "1:", "1:JOHN"}, 2, "MARY", false, {}},
        {"voice-over cue passed over when collecting", {"1:MARY", "1:", "1:JOHN"}, 2, "", true, {"Mary"}},
        {"no person, no cues", {}, 0, "", true, {}},
        {"a person and no cues", {}, 0, "MARY", false, {}},
        {"the speaker as the person", {"1:JOHN"}, 0, "JOHN", true, {}},
        {"title case and spaces", {"1:pete smith  ", "1:JOHN"}, 1, "PETE SMITH", true, {}},
        {"title case gathered", {"1:pete smith  ", "1:JOHN"}, 1, "", true, {"Pete Smith"}},
        {"a colon ends the name", {"1:DR: WHO", "1:JOHN"}, 1, "DR", true, {}},
        {"both neighbours gathered", {"1:MARY", "1:JOHN", "1:PETE"}, 1, "", true, {"Mary", "Pete"}},
        {"no cue of its own yet", {"1:MARY", "1:JOHN"}, -1, "", true, {"Mary"}},
        {"no cue of its own, person", {"1:MARY"}, -1, "MARY", true, {}},
    };
    for (const Case& c : cases) {
        QStringList names;
        // The scene is the number in front of the colon of the speaker's cue. qMax lets a block of
        // -1 borrow the first cue's scene, and an empty cue list, which has nothing to index, uses
        // scene 1.
        const bool match = SpotlightCollector::getMatch(
            c.cues.isEmpty() ? 1 : c.cues.at(qMax(0, c.block)).section(u':', 0, 0).toInt(), c.block,
            QStringLiteral("JOHN"), QLatin1String(c.talkingTo), c.cues, names, false);
        EXPECT_EQ(match, c.expected) << c.name;
        EXPECT_EQ(names, c.names) << c.name;
    }
}

TEST(SpotlightMatchTest, CollectModeKeepsEachNameOnceAndStopsAtAListedOne)
{
    // Pete is the nearest cue before John and already listed, so the walk back ends there and Mary
    // is not added; the walk forward still adds Anna.
    QStringList names{QStringLiteral("Pete")};
    const QStringList cues{"1:MARY", "1:PETE", "1:JOHN", "1:ANNA"};
    EXPECT_TRUE(SpotlightCollector::getMatch(1, 2, QStringLiteral("JOHN"), {}, cues, names, false));
    EXPECT_EQ(names, (QStringList{"Pete", "Anna"}));
    // With both neighbours listed, a second pass must leave the list as it was.
    EXPECT_TRUE(SpotlightCollector::getMatch(1, 2, QStringLiteral("JOHN"), {}, cues, names, false));
    EXPECT_EQ(names, (QStringList{"Pete", "Anna"}));
    // A run started from the talking-to menu gathers nothing.
    QStringList untouched;
    EXPECT_TRUE(SpotlightCollector::getMatch(1, 2, QStringLiteral("JOHN"), {}, cues, untouched, true));
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(SpotlightCollectorTest, RecognisesTheSpeakersCuesAndGathersTheirSpeeches)
{
    struct Case
    {
        const char* name;
        QList<Paragraph> script;
        Mode mode;
        QString talkingTo;
        QStringList expected;
    };
    const QString hello = QStringLiteral("Hello there.");
    // Plain speech is shown in quotation marks, voice-over with "VO: " in front and no quotation
    // marks.
    const QStringList quoted{heading, QStringLiteral("\"Hello there.\"")};
    const QStringList voiceOver{heading, QStringLiteral("VO: Hello there.")};
    // The name is compared without regard to case, but must be followed by nothing or by a
    // bracketed extension: "JOHN " and "JOHNNY" fail. Off-screen cues count as plain speech. With
    // "(CONT'D)" after "(V.O.)" a speech is quoted in include mode and dropped in the other two.
    // Speeches around a parenthetical join into one line, while a new cue starts another. Leading
    // spaces go, a tab stays.
    const Case cases[] = {
        {"a cue and its speech", {{Cue, "JOHN"}, {Speech, hello}}, Mode::Include, {}, quoted},
        {"a lower-case cue", {{Cue, "john"}, {Speech, hello}}, Mode::Include, {}, quoted},
        {"a trailing space", {{Cue, "JOHN "}, {Speech, hello}}, Mode::Include, {}, nothing},
        {"a longer name", {{Cue, "JOHNNY"}, {Speech, hello}}, Mode::Include, {}, nothing},
        {"a cue then action", {{Cue, "JOHN"}, {Action, hello}}, Mode::Include, {}, nothing},
        {"speech, parenthetical, speech",
         {{Cue, "JOHN"}, {Speech, "Hello."}, {Paren, "(quietly)"}, {Speech, "Goodbye."}},
         Mode::Include,
         {},
         {heading, "\"Hello. Goodbye.\""}},
        {"two speeches under one heading",
         {{Cue, "JOHN"},
          {Speech, "One."},
          {Cue, "MARY"},
          {Speech, "Two."},
          {Cue, "JOHN"},
          {Speech, "Three."}},
         Mode::Include,
         {},
         {heading, "\"One.\"", "\"Three.\""}},
        {"voice-over, include", {{Cue, "JOHN (V.O.)"}, {Speech, hello}}, Mode::Include, {}, voiceOver},
        {"voice-over, a person chosen",
         {{Cue, "JOHN (V.O.)"}, {Speech, hello}},
         Mode::Include,
         "Mary",
         nothing},
        {"voice-over, exclude", {{Cue, "JOHN (V.O.)"}, {Speech, hello}}, Mode::Exclude, {}, nothing},
        {"voice-over only", {{Cue, "JOHN(VO)"}, {Speech, hello}}, Mode::VoiceOverOnly, {}, voiceOver},
        {"voice-over only leaves plain cues",
         {{Cue, "JOHN"}, {Speech, hello}},
         Mode::VoiceOverOnly,
         {},
         nothing},
        {"off screen, include", {{Cue, "JOHN (O.S.)"}, {Speech, hello}}, Mode::Include, {}, quoted},
        {"off screen, voice-over only",
         {{Cue, "JOHN (O.S.)"}, {Speech, hello}},
         Mode::VoiceOverOnly,
         {},
         nothing},
        {"voice-over continued, include",
         {{Cue, "JOHN (V.O.) (CONT'D)"}, {Speech, hello}},
         Mode::Include,
         {},
         quoted},
        {"voice-over continued, voice-over only",
         {{Cue, "JOHN (V.O.) (CONT'D)"}, {Speech, hello}},
         Mode::VoiceOverOnly,
         {},
         nothing},
        {"voice-over continued, exclude",
         {{Cue, "JOHN (V.O.) (CONT'D)"}, {Speech, hello}},
         Mode::Exclude,
         {},
         nothing},
        {"an empty voice-over block leaves the next quoted",
         {{Cue, "JOHN (V.O.)"}, {Action, "He waits."}, {Cue, "JOHN"}, {Speech, hello}},
         Mode::Include,
         {},
         quoted},
        {"a blank block", {{Cue, "JOHN"}, {Speech, "   "}}, Mode::Include, {}, nothing},
        {"a tab is not white space", {{Cue, "JOHN"}, {Speech, "\t"}}, Mode::Include, {}, {heading, "\"\t\""}},
        {"a leading space", {{Cue, "JOHN"}, {Speech, "  Hi"}}, Mode::Include, {}, {heading, "\"Hi\""}},
        {"a person spoken to, matched",
         {{Cue, "MARY"}, {Speech, "Hi."}, {Cue, "JOHN"}, {Speech, hello}},
         Mode::Include,
         "Mary",
         quoted},
        {"a person spoken to, not matched",
         {{Cue, "PETE"}, {Speech, "Hi."}, {Cue, "JOHN"}, {Speech, hello}},
         Mode::Include,
         "Mary",
         nothing},
        {"the name as action before any cue",
         {{Action, "JOHN"}, {Speech, hello}, {Cue, "MARY"}, {Speech, "Hi."}},
         Mode::Include,
         {},
         quoted},
    };
    // An expectation rather than an assertion, so one failing row does not hide the rows after it.
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.script, c.mode, c.talkingTo), c.expected) << c.name;
}

TEST(SpotlightCollectorTest, KeepsEveryCharacterWhole)
{
    // Mixes accented letters, typographic quotes and an emoji that takes two UTF-16 units, so a
    // cut or conversion by single units or to an 8-bit set would show. The cue in lower case also
    // needs its ö matched with the name's.
    const QString speech = QStringLiteral("Caf\u00e9 \u2014 \u201c\u00e7a\u201d \U0001F600!");
    const Outcome run =
        collect({step(QStringLiteral("Caf\u00e9"), {{Cue, QStringLiteral("j\u00f6rg")}, {Speech, speech}})},
                Mode::Include, {}, QStringLiteral("J\u00f6rg"));
    EXPECT_EQ(run.lines.lines, (QStringList{QStringLiteral("Step 1: Caf\u00e9"), u'"' + speech + u'"'}));
}

TEST(SpotlightCollectorTest, LaysEntriesOutByTheirMeasuredHeights)
{
    // Step 2 has no speech of John's and step 3 has no title; they show that a silent step is left
    // out, that the numbering still counts it, and that an empty title leaves "Step 3: ".
    const QList<SpotlightRow> rows{
        step(QStringLiteral("One"), {{Cue, "JOHN"}, {Speech, "Hi <3>"}}),
        step(QStringLiteral("Two"), {{Action, "Nothing said."}}),
        step(QString(), {{Cue, "JOHN"}, {Speech, "Bye."}}),
    };
    const Outcome single = collect({step(QStringLiteral("One"), {{Cue, "JOHN"}, {Speech, "Hi"}}),
                                    step(QStringLiteral("Two"), {{Cue, "JOHN"}, {Speech, "Bye"}})});
    // Headings and speeches of one line each take 30, from the first position at 20.
    EXPECT_EQ(single.lines.ys, (QList<int>{20, 50, 80, 110}));

    const Outcome run = collect(rows);
    EXPECT_EQ(run.lines.lines, (QStringList{"Step 1: One", "\"Hi <3>\"", "Step 3: ", "\"Bye.\""}));
    // "Hi <3>" is measured taller and takes 60 instead of 30, so the next heading moves from 80 to
    // 110.
    EXPECT_EQ(run.lines.ys, (QList<int>{20, 50, 110, 140}));
    EXPECT_TRUE(run.lines.dialogueFound);
    // The last entry starts at 140 and ends at 170, so the canvas height of 318 prevails.
    EXPECT_EQ(run.lines.pictureHeight, 318);
    // A short canvas lets the picture grow to the last entry's end.
    EXPECT_EQ(collect(rows, Mode::Include, {}, QStringLiteral("John"), 100).lines.pictureHeight, 170);
}

TEST(SpotlightCollectorTest, WithoutDialogueShowsTheNoDialogueLine)
{
    // An empty script and a script without speech must give the same result: the message at the
    // first position, on a picture as high as the canvas.
    for (const QList<SpotlightRow>& rows :
         {QList<SpotlightRow>{}, QList<SpotlightRow>{step(QStringLiteral("A"), {{Action, "Rain."}})}}) {
        const Outcome run = collect(rows);
        EXPECT_EQ(run.lines.lines, nothing);
        EXPECT_EQ(run.lines.ys, QList<int>{20});
        EXPECT_FALSE(run.lines.dialogueFound);
        EXPECT_EQ(run.lines.pictureHeight, 318);
    }
    // Without a character nothing matches.
    EXPECT_EQ(collect({step(QStringLiteral("A"), {{Cue, "JOHN"}, {Speech, "Hi."}})}, Mode::Include, {}, {})
                  .lines.lines,
              nothing);
}

TEST(SpotlightCollectorTest, GathersNamesInTheOrderFirstFound)
{
    const QList<SpotlightRow> rows{
        step(QStringLiteral("A"),
             {{Cue, "MARY"}, {Speech, "."}, {Cue, "JOHN"}, {Speech, "a"}, {Cue, "PETE"}, {Speech, "."}}),
        step(QStringLiteral("B"),
             {{Cue, "ANNA"}, {Speech, "."}, {Cue, "JOHN"}, {Speech, "b"}, {Cue, "MARY"}, {Speech, "."}}),
    };
    // Step A gives Mary before John and Pete after him; step B adds Anna before him, and the Mary
    // after him is already listed. The list therefore runs on across the steps.
    EXPECT_EQ(collect(rows).names, (QStringList{"Mary", "Pete", "Anna"}));
    // A person chosen: nothing gathered.
    EXPECT_TRUE(collect(rows, Mode::Include, QStringLiteral("Mary")).names.isEmpty());
}

TEST(SpotlightCollectorTest, ReportsProgressAndEveryLineAndLetsFailuresPass)
{
    QStringList names;
    std::vector<charProps> props;
    SpotlightCollector::Owner owner{QStringLiteral("ExportWindow"), names, props, false, true};
    QList<int> progress;
    QStringList written;
    // The sinks receive, in this order, the total text length before the rows, the length of a
    // row, and a finished line with its position.
    SpotlightCollector::Sinks sinks{
        [&](int total) { progress << total; }, [&](int length) { progress << length; },
        [&](const QString& line, int y) { written << line + QString::number(y); }};
    SpotlightCollector collector(owner, fixedMetrics(), sinks);
    const QList<SpotlightRow> rows{step(QStringLiteral("A"), {{Cue, "JOHN"}, {Speech, "Hi"}}),
                                   step(QStringLiteral("B"), {})};
    collector.collect(rows, {QStringLiteral("John"), {}, Mode::Include}, 453, 318);
    // "JOHN", a CR and "Hi" make 7 characters, which is also the total because step B is empty;
    // the empty step still reports its 0.
    EXPECT_EQ(progress, (QList<int>{7, 7, 0}));
    // The position is appended to the text, so "Step 1: A20" is the heading at 20 and the speech
    // follows at 50.
    EXPECT_EQ(written, (QStringList{"Step 1: A20", "\"Hi\"50"}));

    // Reports a line height as usual but throws as soon as a string is measured, so the failure
    // arises in the middle of a collection.
    SpotlightMetrics failing{
        [] { return 15; },
        [](const QString&, int) -> int { throw RuntimeException(QStringLiteral("full")); }};
    // Built without sinks, which are optional; the names and records lists are shared with the
    // first run.
    SpotlightCollector broken(owner, failing);
    try {
        broken.collect(rows, {QStringLiteral("John"), {}, Mode::Include}, 453, 318);
        // Reached just when collect() returns normally. The handler then checks that the exception
        // arrives with its message unchanged.
        FAIL() << "the failure was swallowed";
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(failure.Message, QStringLiteral("full"));
    }
}

} // namespace
