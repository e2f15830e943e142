/*
 * Checks how pieces of text and their style strings become per-character records in the gathered
 * text that printing and exporting both hold. A piece is appended with setProps, its records land
 * at 1-based positions after those already there, and the tests read them back from props, where
 * record 0 stands apart from the characters. Behaviour common to both modules runs through
 * modules(), which pairs each module's operation with the state it fills; the finer decoding rules
 * are tested on a GatheredText directly. The two seeded tests at the end append many random pieces
 * to one text, the first comparing each with the editor's own reader and the second comparing the
 * final state with a stored fingerprint.
 */
#include "output/ExportModule.h"
#include "output/OutputMetrics.h"
#include "output/PrintModule.h"
#include "support/StoredFormat.h"

#include "editor/StylePlaces.h"
#include "platform/RuntimeException.h"
#include "support/GatheredFingerprint.h"

#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The paragraph break in gathered text. Failure messages use the same character in front of a
// trail entry.
const QString CR(QChar(13));

// A style-string record as the editor writes it: the character places (bold, italic, underline), the
// colour, then the paragraph places.
QString record(int position, const char* boldItalicUnderline, int element = 0, int spaceBefore = 0,
               int lineSpacing = 0, const QString& lm = QStringLiteral("0.00"),
               const QString& rm = QStringLiteral("0.00"))
{
    // record(3, "000", 2, 1, 2, "1.50", "0.75") gives 3, a bar, then 0000000000002100 followed by
    // 12 and 1.500.75. That is 19 one-character places and two margins of four characters, 27 in
    // all, closed by the 0xAC sign. The element, space before and line spacing must be single
    // digits and the margins four characters long, or the places after them shift.
    return QString::number(position) + u'|' + QLatin1String(boldItalicUnderline) +
           QStringLiteral("000000000") + u'0' + QString::number(element) + u'1' + u'0' + u'0' +
           QString::number(spaceBefore) + QString::number(lineSpacing) + lm + rm + QChar(0xAC);
}

// Both modules' gathered text, for the operations the two share.
struct Module
{
    // The operation's name as it must appear at the end of a failure's message.
    const char* trail;
    // A reference into the run that setProps fills, so a Module must not outlive that run.
    GatheredText& state;
    // Hides the difference between the two modules' first arguments: each lambda captures its own
    // run or job by reference.
    std::function<void(const QString&, const QString&)> setProps;
};

// The vector is built anew on each call, but its entries refer to the caller's two objects, so
// text appended through one list shows in the next.
std::vector<Module> modules(PrintRun& printRun, ExportJob& job)
{
    return {{"PrintModule.setProps", printRun.gathered,
             [&printRun](const QString& text, const QString& style) {
                 PrintModule::setProps(printRun, text, style);
             }},
            {"ExportModule.setProps", job.gathered, [&job](const QString& text, const QString& style) {
                 ExportModule::setProps(job, text, style);
             }}};
}

// Holds one print run and one export job for each test; tests of the decoding alone leave them
// aside and make a GatheredText of their own.
class Gathered : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both states start cleared, so the first piece of a test begins at position 1.
        for (Module& module : modules(printRun, job))
            module.state.clear();
    }

    PrintRun printRun;
    ExportJob job;
};

TEST_F(Gathered, TheBreakCarriesItsParagraphAndTheStyleRunsOverIt)
{
    for (Module& module : modules(printRun, job)) {
        SCOPED_TRACE(module.trail);
        // A and B take 1 and 2, the break 3 and C 4. The record at 3 therefore falls on the break:
        // it supplies the paragraph places and must not end the bold that began at 1.
        module.setProps(QStringLiteral("AB") + CR + QStringLiteral("C"),
                        record(1, "100") +
                            record(3, "000", 2, 1, 2, QStringLiteral("1.50"), QStringLiteral("0.75")));
        const QList<charProps>& props = module.state.props;
        // Fatal on a mismatch, because the lines below index records up to 4.
        ASSERT_EQ(module.state.upperBound(), 4);
        EXPECT_TRUE(props[1].bold && props[2].bold && props[4].bold);
        const charProps& brk = props[3];
        EXPECT_TRUE(brk.isLineBreak);
        // The break lies inside the bold run and still stays plain; only its paragraph values come
        // from the string.
        EXPECT_FALSE(brk.bold);
        EXPECT_EQ(brk.textcolor, 0u);
        EXPECT_EQ(storedFormat(brk).element, 2);
        EXPECT_EQ(storedFormat(brk).spacebefore, 1);
        EXPECT_EQ(storedFormat(brk).linespacing, 2.0f);
        EXPECT_EQ(storedFormat(brk).LM, QStringLiteral("1.50"));
        EXPECT_EQ(storedFormat(brk).RM, QStringLiteral("0.75"));
        // C is no break, so the values of the record at 3 do not spill over to it.
        EXPECT_EQ(storedFormat(props[4]).element, 0);
        EXPECT_EQ(storedFormat(props[4]).LM, QStringLiteral("0.00"));
    }
}

TEST_F(Gathered, StyleRunsOfOneCall)
{
    struct Case
    {
        const char* name;
        QString text;
        QString style;
        QString boldCharacters; // "1" where a character is bold
    };
    // A record replaces the whole running style rather than adding to it. With records at 0 (bold)
    // and 3 (italic) on abcd, 1 and 2 are bold and bold ends at 3, giving 1100. In the break case
    // bold runs over ab, the record at 3 touches the break alone, and c at 4 is bold again, giving
    // 1101.
    const Case cases[] = {
        {"a first record at 4 leaves 1 to 3 plain", QStringLiteral("abcdef"), record(4, "100"),
         QStringLiteral("000111")},
        {"start 0 sets the running style from character 1", QStringLiteral("abcd"),
         record(0, "100") + record(3, "010"), QStringLiteral("1100")},
        {"the later of equal starts wins", QStringLiteral("abc"), record(2, "010") + record(2, "100"),
         QStringLiteral("011")},
        {"empty fields are skipped", QStringLiteral("abc"),
         QString(QChar(0xAC)) + QChar(0xAC) + record(2, "100") + QChar(0xAC), QStringLiteral("011")},
        {"a record at a later break changes only the break", QStringLiteral("ab") + CR + QStringLiteral("c"),
         record(1, "100") + record(3, "000"), QStringLiteral("1101")},
        {"no style string: plain", QStringLiteral("ab") + CR, QString(), QStringLiteral("000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GatheredText gathered;
        gathered.setProps(c.text, c.style);
        ASSERT_EQ(gathered.upperBound(), c.text.size());
        // Reads one digit per character from record 1 onwards, so a failure shows the whole run at
        // once instead of a single position.
        QString bold;
        for (int k = 1; k <= gathered.upperBound(); ++k)
            bold += gathered.props[k].bold ? u'1' : u'0';
        EXPECT_EQ(bold, c.boldCharacters);
    }
}

TEST_F(Gathered, ANonBreakRecordKeepsTheDefaultParagraph)
{
    GatheredText gathered;
    // The record falls on b, an ordinary character: its bold is taken, while element 5, the
    // spacing and the 2.00 margin are dropped.
    gathered.setProps(QStringLiteral("abc"), record(2, "100", 5, 1, 1, QStringLiteral("2.00")));
    EXPECT_TRUE(gathered.props[2].bold);
    EXPECT_EQ(storedFormat(gathered.props[2]).element, 0);
    EXPECT_EQ(storedFormat(gathered.props[2]).spacebefore, 0);
    EXPECT_EQ(storedFormat(gathered.props[2]).LM, QStringLiteral("0.00"));
    EXPECT_FALSE(gathered.props[2].isLineBreak);
}

TEST_F(Gathered, TheFirstCharacterBecomesABreakKeepingItsStyle)
{
    GatheredText gathered;
    // An empty piece with an empty style is valid and adds no record.
    gathered.setProps(QString(), QString());
    EXPECT_EQ(gathered.upperBound(), 0);
    gathered.setProps(QStringLiteral("Hi"), record(1, "110", 3));
    gathered.setProps(QStringLiteral("yo"), QString());
    // H is not a break character, yet record 1 is marked as one, and it holds element 3 along with
    // the bold and italic of its style. The y that opens the second piece, at position 3, gets no
    // such mark.
    const charProps& first = gathered.props[1];
    EXPECT_TRUE(first.isLineBreak);
    EXPECT_TRUE(first.bold && first.italic);
    EXPECT_EQ(storedFormat(first).element, 3);
    EXPECT_FALSE(gathered.props[3].isLineBreak);
    EXPECT_EQ(gathered.text, QStringLiteral("Hiyo"));
}

// A step whose first paragraph an edit emptied stores that paragraph's format as the first of two records at
// position 1. At the text's opening record 0 keeps it for the first line and the break keeps its own for
// the line after; a piece appended later follows a break of the gatherer's and leaves record 0 the blank,
// as one record at the opening break does; the next run starts without it.
TEST_F(Gathered, AnEmptiedOpeningKeepsItsOwnFormatBeforeTheText)
{
    struct Case
    {
        const char* name;
        QString before;
        QString style;
        bool kept;
    };
    // Both records start at 1. The first has element 1 and line spacing 1, the second element 2
    // and space before 1, so the values found below tell which of them landed where.
    const QString emptied = record(1, "000", 1, 0, 1) + record(1, "000", 2, 1);
    const Case cases[] = {
        {"at the text's opening", QString(), emptied, true},
        {"after text", QStringLiteral("Hi") + CR, emptied, false},
        {"one record at the opening break", QString(), record(1, "000", 2, 1), false},
    };
    const QString piece = CR + QStringLiteral("Fog.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GatheredText gathered;
        gathered.setProps(c.before, QString());
        gathered.setProps(piece, c.style);
        // The position of the piece's own break: 1 when nothing came before, 4 after "Hi" and its
        // break.
        const int opening = static_cast<int>(c.before.size()) + 1;
        EXPECT_EQ(storedFormat(gathered.props[opening]).element, 2);
        EXPECT_EQ(gathered.opensWithEmptiedParagraph(), c.kept);
        // The first line is formatted by record 0 only when the emptied paragraph was kept;
        // otherwise by record 1. The second line uses record 1 in either case.
        EXPECT_EQ(gathered.lineFormatRecord(1, 1), c.kept ? 0 : 1);
        EXPECT_EQ(gathered.lineFormatRecord(2, 1), 1);
        // Record 0 has a margin of its own only while it formats the emptied paragraph.
        EXPECT_EQ(OutputMetrics::margin(gathered, 0, OutputMetrics::Side::Left, false, 7), c.kept ? 7 : 0);
        EXPECT_EQ(OutputMetrics::margin(gathered, 1, OutputMetrics::Side::Left, false, 7), 7);
        EXPECT_EQ(storedFormat(gathered.props[0]).element, c.kept ? 1 : 0);
        EXPECT_EQ(storedFormat(gathered.props[0]).linespacing, c.kept ? 1.0f : 0.0f);
        // Clearing must reset record 0 as well, or the next text would open with the format of a
        // paragraph it never had.
        gathered.clear();
        EXPECT_FALSE(gathered.props[0].isLineBreak);
    }
}

TEST_F(Gathered, ARecordPastTheEndFailsAndAppendsNothing)
{
    for (Module& module : modules(printRun, job)) {
        SCOPED_TRACE(module.trail);
        module.setProps(QStringLiteral("x"), QString());
        try {
            // Positions in a style string count from the start of their own piece, so with two
            // characters 3 is already one too far, whatever the gathered text held before.
            module.setProps(QStringLiteral("ab"), record(3, "100"));
            // Reached only when the call returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeException& failure) {
            EXPECT_TRUE(failure.Message.endsWith(CR + QLatin1String(module.trail)));
        }
        // The earlier piece must be untouched and no part of the failed one left behind, so that
        // text and records still have the same length.
        EXPECT_EQ(module.state.text, QStringLiteral("x"));
        EXPECT_EQ(module.state.upperBound(), 1);
    }
}

TEST_F(Gathered, ACharacterAboveTheBasicPlaneKeepsTwoRecords)
{
    GatheredText gathered;
    // The emoji takes two UTF-16 units, and records go by unit: a at 1, the pair at 2 and 3, b at
    // 4.
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    gathered.setProps(text, record(1, "100"));
    ASSERT_EQ(gathered.upperBound(), 4);
    EXPECT_TRUE(gathered.props[4].bold);
}

TEST_F(Gathered, ChopPropsBreakRemovesTrailingBreaksWithTheirRecords)
{
    struct Case
    {
        QString text;
        QString left;
    };
    // Only breaks at the very end go. The break in the middle of the third text stays, and a text
    // of nothing but breaks ends up empty.
    const Case cases[] = {
        {QStringLiteral("abc") + CR + CR, QStringLiteral("abc")},
        {CR + CR + CR, QString()},
        {QStringLiteral("a") + CR + QStringLiteral("b"), QStringLiteral("a") + CR + QStringLiteral("b")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        printRun.gathered.clear();
        // A marker value: neither appending nor chopping may change this count, though the number
        // of records does change.
        printRun.gathered.propsCount = 77;
        PrintModule::setProps(printRun, c.text, QString());
        PrintModule::chopPropsBreak(printRun);
        EXPECT_EQ(printRun.gathered.text, c.left);
        EXPECT_EQ(printRun.gathered.upperBound(), c.left.size());
        EXPECT_EQ(printRun.gathered.propsCount, 77);
    }
}

TEST_F(Gathered, AddStepEndKeepsFirstArrivalsUnsorted)
{
    // Adding 30, 12 and 30 again leaves 30, 12: the repeated position is ignored and the order of
    // arrival is kept, not sorted.
    PrintModule::addStepEnd(printRun, 30);
    PrintModule::addStepEnd(printRun, 12);
    PrintModule::addStepEnd(printRun, 30);
    EXPECT_EQ(printRun.gathered.stepEndPos, (QList<int>{30, 12}));
}

// What the editor writes of its records, the gathered text reads back on every character but the breaks,
// whose style output draws plain.
TEST_F(Gathered, EditorStyleStringsDecodeAsTheEditorReadsThem)
{
    // A fixed seed makes a failing round repeat on the next run.
    std::mt19937 random(54);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    GatheredText gathered;
    for (int round = 0; round < 300; ++round) {
        const int n = pick(24);
        QString text;
        // One slot more than there are characters, so index k is character k and slot 0 goes
        // unused.
        std::vector<charProps> written(n + 1);
        for (int k = 1; k <= n; ++k) {
            const bool isBreak = pick(6) == 0;
            text += isBreak ? CR : QChar(u'a' + pick(26));
            charProps& r = written[k];
            r.isLineBreak = isBreak;
            r.bold = pick(3) == 0;
            r.italic = pick(4) == 0;
            r.underline = pick(5) == 0;
            r.textcolor = pick(4) == 0 ? 0xFF0000u : 0u;
            // Only breaks get an element other than 0, since the paragraph places count only
            // there.
            r.setElement(isBreak ? pick(8) : 0);
        }
        const StyleRunScope scope{1, n};
        const QString style = writeStyleRuns(written, scope);
        std::vector<charProps> read(n + 1);
        // The break marks are copied before the string is applied, because applyStyleRuns is
        // handed no text from which to tell the breaks.
        for (int k = 1; k <= n; ++k)
            read[k].isLineBreak = written[k].isLineBreak;
        applyStyleRuns(read, style, scope);

        // Pieces pile up in one gathered text, so character k of this round is record base + k.
        const int base = gathered.upperBound();
        gathered.setProps(text, style);
        ASSERT_EQ(gathered.upperBound(), gathered.text.size());
        for (int k = 1; k <= n; ++k) {
            if (read[k].isLineBreak)
                continue;
            SCOPED_TRACE(style.toStdString() + " at " + std::to_string(k));
            const charProps& got = gathered.props[base + k];
            EXPECT_EQ(got.bold, read[k].bold);
            EXPECT_EQ(got.italic, read[k].italic);
            EXPECT_EQ(got.underline, read[k].underline);
            EXPECT_EQ(got.textcolor, read[k].textcolor);
        }
    }
}

// Style strings as files and gatherers hand them over, good and bad: records out of order, repeated,
// at 0, at a break, short or with stray places, chunks that are no record.
QString randomStyle(std::mt19937& random, int n)
{
    // Yields 0 to count - 1; count must be above 0.
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Zeros and ones are repeated to be drawn more often; the letter, blank and point at the end
    // are the stray places.
    const QString places = QStringLiteral("0000000001111123456789x .");
    QString style;
    const int count = pick(6);
    for (int i = 0; i < count; ++i) {
        if (pick(10) == 0) {
            style += QStringLiteral("junk") + QChar(0xAC);
            continue;
        }
        QString flags;
        // 27 is the number of places in a full record. About one record in eight gets a width from
        // 0 to 29 instead, mostly too short and now and then too long.
        const int width = pick(8) == 0 ? pick(30) : 27;
        for (int place = 0; place < width; ++place)
            flags += places.at(pick(static_cast<int>(places.size())));
        // Offset 19 is where the two margins of four characters begin, so this writes either 1.50
        // and 0.75 or a blank left margin and 2.00.
        if (width == 27 && pick(2) == 0)
            flags.replace(19, 8, pick(2) == 0 ? QStringLiteral("1.500.75") : QStringLiteral("    2.00"));
        style += QString::number(pick(n + 1)) + u'|' + flags + QChar(0xAC);
    }
    return style;
}

// The records of today's gathering, byte for byte: a seeded set of pieces with every kind of style string,
// through the one decoding every print and export gatherer shares.
TEST_F(Gathered, RandomStyledPiecesKeepTheirRecordsByteForByte)
{
    // The order and number of draws are part of the test: one more or one fewer pick, here or in
    // randomStyle, changes the pieces that follow and with them the fingerprint.
    std::mt19937 random(20261218);
    // The remainder is taken by hand because the standard fixes the numbers mt19937 yields but not
    // those of its distributions, which differ between libraries.
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // The emoji lies here as two separate units, so a draw can put half a pair into a piece. The
    // break is listed twice to come up more often.
    const QString letters = QStringLiteral("abcXYZ \t") + QString::fromUcs4(U"\U0001F600") + CR + CR;
    GatheredText gathered;
    // A longer run before leaves nothing behind: clearing keeps the records' room, not their contents.
    gathered.setProps(QString(5000, u'x') + CR + QStringLiteral("y"),
                      record(1, "111", 3, 2, 1, QStringLiteral("1.50"), QStringLiteral("2.00")) +
                          record(5001, "010", 5, 1, 2, QStringLiteral("2.25"), QStringLiteral("0.50")));
    gathered.clear();
    int failed = 0;
    for (int round = 0; round < 1000; ++round) {
        QString piece;
        const int length = pick(12) == 0 ? 0 : pick(40);
        for (int k = 0; k < length; ++k)
            piece += letters.at(pick(static_cast<int>(letters.size())));
        // In about one round of twenty the style may name positions up to two past the piece,
        // which is what makes some appends fail.
        const QString style = randomStyle(random, static_cast<int>(piece.size()) + (pick(20) == 0 ? 2 : 0));
        try {
            gathered.setProps(piece, style);
        } catch (const RuntimeException&) {
            ++failed;
        }
        if (pick(50) == 0)
            gathered.chopPropsBreak();
    }
    // Proves that the failing path was taken at least once, so the fingerprint also covers a text
    // that lived through rejected pieces.
    EXPECT_GT(failed, 0) << "some records lay past their piece";
    EXPECT_EQ(fingerprint(gathered), "5b89ffa7f3a06b79fee9e76ba74102282fe1585a");
}

} // namespace
