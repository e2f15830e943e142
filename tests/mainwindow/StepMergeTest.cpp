/*
 * Merges several outline rows into one and checks the joined texts and their styles. Steps go to
 * addStep in order, each together with the steps after it, and mergedRow then gives the finished
 * row. A style is a run of records, a position counted from 1, a bar and 27 characters of format,
 * each closed by the same end sign. When texts are joined, records move by the length of what
 * stands before them, and inserted breaks get records of their own.
 */
#include "mainwindow/StepMerge.h"

#include <gtest/gtest.h>

namespace {

const QChar cr(13);
const QString recordEnd(QChar(0x00AC));

// A first record at position 1 with the given alignment, element, space before and line spacing.
QString firstRecord(char alignment = '0', char element = '0', char spaceBefore = '0', char lineSpacing = '0')
{
    // After the bar come twelve zeros, alignment, element, "100", space before, line spacing and
    // "0.000.00", 27 characters in all. Counted from 0, alignment is at 12, element at 13 and the
    // line-break flag at 14.
    return QStringLiteral("1|000000000000") + QLatin1Char(alignment) + QLatin1Char(element) +
           QStringLiteral("100") + QLatin1Char(spaceBefore) + QLatin1Char(lineSpacing) +
           QStringLiteral("0.000.00") + recordEnd;
}

// Builds a full row of twelve cells in which a text's style follows it. The content's style has
// digits other than zero, so a break that took them can be told from a plain one.
QStringList step(const QString& title, const QString& content, const QString& script = {},
                 const QString& scriptStyle = {}, const QString& notes = {}, const QString& notesStyle = {},
                 const QString& characters = {})
{
    return {QStringLiteral("1."),
            title,
            title.isEmpty() ? QString() : firstRecord(),
            content,
            content.isEmpty() ? QString() : firstRecord('1', '0', '2', '1'),
            QStringLiteral("253227192"),
            script,
            scriptStyle,
            notes,
            notesStyle,
            characters,
            QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13")};
}

QStringList merge(const QList<QStringList>& steps, const Dictionary<QString>& characters = {})
{
    StepMerge merger;
    // The last step gets an empty list of followers. The list of steps itself must not be empty,
    // since the first one supplies the merged row's number.
    for (qsizetype k = 0; k < steps.size(); ++k)
        merger.addStep(steps[k], steps.mid(k + 1));
    return merger.mergedRow(steps.first().value(0), characters);
}

// The record that starts at a position, or empty.
QString recordAt(const QString& style, int position)
{
    // The bar belongs to the search text; without it position 3 would also match a record at 36.
    const QString start = QString::number(position) + QLatin1Char('|');
    for (const QString& record : style.split(recordEnd, Qt::SkipEmptyParts))
        if (record.startsWith(start))
            return record;
    return {};
}

TEST(StepMerge, titlesAndContentsJoinWithBlankLinesAsInTheWorkedExample)
{
    const QStringList row = merge({step(QStringLiteral("Opening"), QStringLiteral("Rain fall")),
                                   step(QStringLiteral("Storm"), QStringLiteral("Wind howl"))});
    const QString blank = QString(cr) + cr;
    EXPECT_EQ(row[3], QStringLiteral("Opening") + blank + QStringLiteral("Rain fall") + blank +
                          QStringLiteral("Storm") + blank + QStringLiteral("Wind howl"));
    // "Opening" fills 1 to 7, its breaks 8 and 9, "Rain fall" 10 to 18, breaks 19 and 20, "Storm"
    // 21 to 25, breaks 26 and 27, and "Wind howl" 28 to 36.
    EXPECT_EQ(row[3].size(), 36);
    const QString& style = row[4];
    EXPECT_EQ(recordAt(style, 8), QStringLiteral("8|00000000000000100000.000.00"));
    // The format break after a title takes the digits of the same step's content.
    EXPECT_EQ(recordAt(style, 9), QStringLiteral("9|00000000000010100210.000.00"));
    // Later texts lose their first record's line-break flag and move by the text before them.
    EXPECT_EQ(recordAt(style, 10).mid(3 + 14, 1), QStringLiteral("0"));
    EXPECT_FALSE(recordAt(style, 21).isEmpty());
    EXPECT_FALSE(recordAt(style, 28).isEmpty());
    EXPECT_TRUE(recordAt(style, 37).isEmpty()) << "the trailing breaks went with their records";
    // Four texts and six breaks between them give ten records.
    EXPECT_EQ(style.count(recordEnd), 10);
}

TEST(StepMerge, scriptsJoinWithOneBreakCarryingTheNextScriptsFirstParagraph)
{
    const QString dialogue = firstRecord('0', '5');
    const QStringList row = merge({step({}, {}, QStringLiteral("ab"), firstRecord('0', '2')),
                                   step({}, {}, QStringLiteral("cd"), dialogue)});
    // "ab" takes 1 and 2, the break 3 and "cd" starts at 4. The break gets element 5 with the
    // line-break flag set, while the text's own record keeps element 5 and loses the flag.
    EXPECT_EQ(row[6], QStringLiteral("ab") + cr + QStringLiteral("cd"));
    EXPECT_EQ(recordAt(row[7], 3), QStringLiteral("3|00000000000005100000.000.00"));
    EXPECT_EQ(recordAt(row[7], 4), QStringLiteral("4|00000000000005000000.000.00"));

    // A script that starts with its own break takes the place of the inserted one.
    const QStringList joined =
        merge({step({}, {}, QStringLiteral("ab"), firstRecord()),
               step({}, {}, QString(cr) + QStringLiteral("d"), firstRecord('0', '5'))});
    // One break remains between the scripts, not two, and the record at 3 still carries the second
    // script's element.
    EXPECT_EQ(joined[6], QStringLiteral("ab") + cr + QStringLiteral("d"));
    EXPECT_EQ(recordAt(joined[7], 3), QStringLiteral("3|00000000000005100000.000.00"));
}

TEST(StepMerge, notesJoinWithABlankLineAndMalformedStylesCountAsPlain)
{
    const QStringList row =
        merge({step({}, {}, {}, {}, QStringLiteral("ab"), firstRecord('1')),
               step({}, {}, {}, {}, QStringLiteral("cd"), firstRecord('2', '0', '3', '2'))});
    EXPECT_EQ(row[8], QStringLiteral("ab") + cr + cr + QStringLiteral("cd"));
    // The first of the two breaks is plain although "ab" is aligned with 1. The second takes
    // alignment 2, space 3 and line spacing 2 from the notes that follow.
    EXPECT_EQ(recordAt(row[9], 3), QStringLiteral("3|00000000000000100000.000.00"));
    EXPECT_EQ(recordAt(row[9], 4), QStringLiteral("4|00000000000020100320.000.00"));

    // A content whose style is damaged gives the plain digits, and the break keeps its 27 flags.
    QStringList damaged = step(QStringLiteral("T"), QStringLiteral("C"));
    // "T" is at 1 and its breaks at 2 and 3. With a readable style the record at 3 would carry the
    // content's digits.
    damaged[4] = QStringLiteral("garbage");
    const QStringList plain = merge({damaged, step(QStringLiteral("U"), {})});
    EXPECT_EQ(recordAt(plain[4], 3), QStringLiteral("3|00000000000000100000.000.00"));
}

TEST(StepMerge, theMergedRowKeepsEachKnownCharacterOnceAndDropsTheRest)
{
    const QString field = QStringLiteral("^") + QChar(0) + QStringLiteral("^");
    const QString end = QStringLiteral("|") + QChar(0) + QStringLiteral("|");
    // Name, four empty answers, key and flag, which takes five separators between name and key.
    const auto record = [&](const QString& name, const QString& key, char flag) -> QString {
        return name + field + field + field + field + field + key + field + QLatin1Char(flag) + end;
    };
    Dictionary<QString> characters;
    characters.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Ann"));
    characters.setValue(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Bob"));
    // One key is missing from the dictionary and one is empty; both records must go. Bob appears
    // in both steps and must come out once.
    const QString first = record(QStringLiteral("Gone"), QStringLiteral("ZZZZZZZZZZ"), '1') +
                          record(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), '0') +
                          record(QStringLiteral("Nobody"), QString(), '0');
    const QString second = record(QStringLiteral("Ann"), QStringLiteral("AAAAAAAAAA"), '1') +
                           record(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), '1');
    const QStringList row = merge({step(QStringLiteral("T"), {}, {}, {}, {}, {}, first),
                                   step(QStringLiteral("U"), {}, {}, {}, {}, {}, second)},
                                  characters);
    // The order is that of first appearance, so Bob precedes Ann. Flags are set anew: Bob, first
    // of those kept, gets 1, and Ann gets 0 although her step had 1.
    EXPECT_EQ(row[10], record(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), '1') +
                           record(QStringLiteral("Ann"), QStringLiteral("AAAAAAAAAA"), '0'));
    EXPECT_EQ(row[1], QStringLiteral("Merged Steps"));
    EXPECT_EQ(row[2], QStringLiteral("1|10000000000001110000.000.00") + recordEnd);
    // This cell and the levels are not carried over: both steps held a value here and levels 1 to
    // 13, yet the merged row starts empty and at zero.
    EXPECT_EQ(row[5], QString());
    EXPECT_EQ(row[11], QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_EQ(row[8], QString()) << "no notes, no breaks";
    EXPECT_EQ(row[9], QString());
}

} // namespace
