/*
 * Runs two collectors over the same random outlines: one returns its lines with their positions,
 * the other hands them to a callback as they are written, and the two must agree. The helpers
 * build the outlines and, in dialogueOf, read the dialogue back out of the stored rows without the
 * collector, which gives an independent measure of what a speech line may hold. Each round goes
 * from outline and filters through both collections to the checks on the recorded lines.
 */
#include "SpotlightScript.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace SpotlightScript;

namespace {

using Mode = SpotlightFilters::Extensions;

QString randomCue(QRandomGenerator& random)
{
    static const QStringList names{"JOHN", "john", "Mary", "PETE", "J\u00d6RG", "JOHNNY"};
    static const QStringList extensions{"", "", " (V.O.)", "(VO)", " (O.S.)", " (V.O.) (CONT'D)", " "};
    return names.at(random.bounded(names.size())) + extensions.at(random.bounded(extensions.size()));
}

QString randomText(QRandomGenerator& random)
{
    static const QStringList words{"well",       " ",  "caf\u00e9", "\u201cno\u201d",
                                   "\U0001F600", "  ", "\u2014",    "ok."};
    QString text;
    for (int i = random.bounded(5); i > 0; --i)
        text += words.at(random.bounded(words.size()));
    return text;
}

QList<SpotlightRow> randomOutline(QRandomGenerator& random)
{
    QList<SpotlightRow> rows;
    for (int s = random.bounded(6); s > 0; --s) {
        QList<Paragraph> paragraphs;
        for (int p = 1 + random.bounded(12); p > 0; --p) {
            // Draws 1 to 5, Heading to Speech, so General does not occur. The x keeps a text
            // paragraph from being empty: an empty first paragraph would leave a script of one
            // return, size 1, and step() would give the second paragraph position 1 as well.
            const int element = 1 + random.bounded(5);
            paragraphs << Paragraph{element, element == Cue ? randomCue(random) : randomText(random) + u'x'};
        }
        rows << step(QStringLiteral("Step"), paragraphs);
    }
    return rows;
}

// The characters of a step's dialogue paragraphs, in script order.
QString dialogueOf(const SpotlightRow& row)
{
    QString text;
    // Paragraph i pairs with record i because step() writes one record per paragraph. Past the bar
    // of a record stands its flag row, whose character 13, after thirteen zeros, is the element
    // digit; 5 is Speech.
    const QStringList paragraphs = row.script.split(QChar(13));
    const QStringList records = row.style.split(QChar(0xAC), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < paragraphs.size() && i < records.size(); ++i)
        if (records.at(i).section(u'|', 1).at(13) == u'5')
            text += paragraphs.at(i);
    return text;
}

bool isSubsequence(const QString& part, const QString& whole)
{
    // Takes the earliest match and then moves past it, so a character of whole serves once: "ace"
    // is found in "abcde", but "aa" is not found in "a". An empty part gives true.
    qsizetype at = 0;
    for (const QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

TEST(SpotlightPropertyTest, EveryOwnerCollectsTheSameLinesFromTheSpeakersDialogue)
{
    // The fixed seed repeats the same outlines on each run, so the round number in a failure
    // message is enough to find its case again.
    QRandomGenerator random(4242);
    for (int round = 0; round < 300; ++round) {
        const QList<SpotlightRow> rows = randomOutline(random);
        const Mode mode = static_cast<Mode>(random.bounded(3));
        const QString talkingTo = random.bounded(3) == 0 ? QStringLiteral("Mary") : QString();
        const SpotlightFilters filters{QStringLiteral("John"), talkingTo, mode};

        QStringList windowNames;
        std::vector<charProps> windowProps;
        SpotlightCollector::Owner window{QStringLiteral("SpotlightWindow"), windowNames, windowProps, false,
                                         false};
        const SpotlightLines shown =
            SpotlightCollector(window, fixedMetrics()).collect(rows, filters, 453, 318);
        QStringList wizardNames;
        std::vector<charProps> wizardProps;
        SpotlightCollector::Owner wizard{QStringLiteral("ExportWindow"), wizardNames, wizardProps, false,
                                         true};
        QStringList recorded;
        QList<int> recordedY;
        SpotlightCollector::Sinks sinks;
        sinks.lineWritten = [&](const QString& line, int y) {
            recorded << line;
            recordedY << y;
        };
        // The last two arguments differ from those of the window's call, yet the lines and
        // positions compared below must come out equal.
        SpotlightCollector(wizard, fixedMetrics(), sinks).collect(rows, filters, 359, 282);

        ASSERT_EQ(shown.lines, recorded) << round;
        ASSERT_EQ(shown.ys, recordedY) << round;
        EXPECT_EQ(windowNames, wizardNames) << round;
        // An outline may have no steps at all, and a line is still expected then, the no-dialogue
        // notice. Stopping here also keeps first() off an empty list.
        ASSERT_FALSE(recorded.isEmpty());
        EXPECT_EQ(recordedY.first(), 20);
        for (qsizetype i = 1; i < recordedY.size(); ++i)
            EXPECT_GT(recordedY.at(i), recordedY.at(i - 1)) << round;
        if (!shown.dialogueFound) {
            EXPECT_EQ(recorded, QStringList{SpotlightCollector::noDialogue});
            continue;
        }
        int stepNumber = 0;
        for (const QString& line : recorded) {
            if (line.startsWith(QLatin1String("Step "))) {
                // From "Step 3: ..." this takes the "3" before the colon, and the speeches that
                // follow are checked against rows.at(2).
                stepNumber = line.mid(5).section(u':', 0, 0).toInt();
                continue;
            }
            ASSERT_GE(stepNumber, 1) << round << " a speech before any heading";
            // A "VO: " line loses its four-character prefix; another speech loses its first and
            // last character, the pair that encloses it.
            const QString speech =
                line.startsWith(QLatin1String("VO: ")) ? line.mid(4) : line.mid(1).chopped(1);
            // Spaces are dropped from both sides, so spacing may differ, but a character that the
            // step's dialogue lacks or holds in another order fails.
            EXPECT_TRUE(
                isSubsequence(QString(speech).remove(u' '), dialogueOf(rows.at(stepNumber - 1)).remove(u' ')))
                << round << " " << qPrintable(line);
        }
    }
}

} // namespace
