/*
 * Checks that a formatting record put into a FormatSnapshot with append() comes back with its kept
 * fields intact, whether at() builds a new record or restore() writes over an existing one.
 * Paragraph fields and margins go in through the charProps setters and are read back through
 * storedFormat(), while flags, colour and step number are compared directly. Records are numbered
 * from 0 in the order they were appended, and the tests use that order to catch values slipping
 * from one record into another.
 */
#include "undo/FormatSnapshot.h"

#include "support/StoredFormat.h"

#include <gtest/gtest.h>

TEST(FormatSnapshot, keepsTheFourteenFieldsOfEveryRecord)
{
    FormatSnapshot snapshot;
    charProps first;
    first.bold = first.underline = first.isLineBreak = true;
    first.textcolor = 0x123456;
    first.setAlignment(2);
    first.setElement(7);
    first.setSpacebefore(3);
    first.setLinespacing(1.5F);
    first.setLM("1.25");
    first.setRM("0.50");
    first.stepNumber = 300;
    // The ID is set so that its loss can be seen: it is not among the fourteen kept fields, and
    // the record made by at() carries noPageMark in place of 7.
    first.setID(7);
    charProps second;
    // The second record sets the three flags the first leaves clear and swaps the two margins, so
    // a flag or margin read from the wrong record or the wrong side fails a check.
    second.italic = second.strikeout = second.hasStyle = true;
    second.setLM("0.50");
    second.setRM("1.25");
    snapshot.append(first);
    snapshot.append(second);
    ASSERT_EQ(snapshot.size(), 2);
    const charProps a = snapshot.at(0);
    EXPECT_TRUE(a.bold && a.underline && a.isLineBreak);
    EXPECT_FALSE(a.italic || a.strikeout || a.hasStyle);
    EXPECT_EQ(a.textcolor, 0x123456u);
    EXPECT_EQ(storedFormat(a).alignment, 2);
    EXPECT_EQ(storedFormat(a).element, 7);
    EXPECT_EQ(storedFormat(a).spacebefore, 3);
    EXPECT_EQ(storedFormat(a).linespacing, 1.5F);
    EXPECT_EQ(storedFormat(a).LM, "1.25");
    EXPECT_EQ(storedFormat(a).RM, "0.50");
    EXPECT_EQ(a.stepNumber, 300);
    EXPECT_EQ(a.ID(), noPageMark);
    const charProps b = snapshot.at(1);
    EXPECT_TRUE(b.italic && b.strikeout && b.hasStyle);
    EXPECT_FALSE(b.bold || b.isLineBreak);
    EXPECT_EQ(storedFormat(b).LM, "0.50");
    EXPECT_EQ(storedFormat(b).RM, "1.25");
}

// A record written over in place ends up as the new record at() makes, whatever it held before.
TEST(FormatSnapshot, aRecordRestoredInPlaceIsTheRecordAtMakes)
{
    FormatSnapshot snapshot;
    charProps kept;
    kept.italic = kept.isLineBreak = true;
    kept.setElement(3);
    kept.setLM("1.50");
    kept.setRM("0.00");
    kept.stepNumber = 2;
    snapshot.append(kept);
    const charProps made = snapshot.at(0);
    charProps target;
    // The target starts with values unlike those of the kept record, both in fields the snapshot
    // holds and in ones it does not, such as linenum, wordLength and ID. The latter must end up as
    // they are in a fresh record, not keep 40, 6 and 8.
    target.bold = target.underline = target.strikeout = target.hasStyle = true;
    target.textcolor = 0xFF;
    target.setAlignment(5);
    target.setSpacebefore(5);
    target.linenum = 40;
    target.setLinespacing(2.0F);
    target.lineStart = target.forceBreak = target.misSpelled = true;
    target.wordLength = 6;
    target.setID(8);
    target.setLM("9.00");
    target.setRM(storedFormat(made).RM); // sharing the snapshot's own text
    snapshot.restore(0, target);
    EXPECT_EQ(target.bold, made.bold);
    EXPECT_EQ(target.italic, made.italic);
    EXPECT_EQ(target.underline, made.underline);
    EXPECT_EQ(target.strikeout, made.strikeout);
    EXPECT_EQ(target.hasStyle, made.hasStyle);
    EXPECT_EQ(target.isLineBreak, made.isLineBreak);
    EXPECT_EQ(target.textcolor, made.textcolor);
    EXPECT_EQ(storedFormat(target).alignment, storedFormat(made).alignment);
    EXPECT_EQ(storedFormat(target).element, storedFormat(made).element);
    EXPECT_EQ(storedFormat(target).spacebefore, storedFormat(made).spacebefore);
    EXPECT_EQ(storedFormat(target).linespacing, storedFormat(made).linespacing);
    EXPECT_EQ(storedFormat(target).LM, storedFormat(made).LM);
    EXPECT_EQ(storedFormat(target).RM, storedFormat(made).RM);
    EXPECT_EQ(target.stepNumber, made.stepNumber);
    EXPECT_EQ(target.linenum, made.linenum);
    EXPECT_EQ(target.lineStart, made.lineStart);
    EXPECT_EQ(target.forceBreak, made.forceBreak);
    EXPECT_EQ(target.ID(), made.ID());
    EXPECT_EQ(target.misSpelled, made.misSpelled);
    EXPECT_EQ(target.wordLength, made.wordLength);
}

// Margins come back as they went in, whether a record repeats the one before it, shares its text,
// holds an equal copy, brings a new one or goes back to an older one.
TEST(FormatSnapshot, everyRecordKeepsItsOwnMargins)
{
    // Both sides of the first pair and several later ones use this same string, while the third
    // pair's left margin is an equal text in a buffer of its own.
    const QString shared = QStringLiteral("1.50");
    const QList<std::pair<QString, QString>> margins{
        {shared, shared},
        {shared, QString()},
        {QString::fromLatin1("1.50"), QStringLiteral("")},
        {QStringLiteral("0.25"), shared},
        {QString(), QStringLiteral("0.25")},
        {shared, QStringLiteral("2.00")},
    };
    FormatSnapshot snapshot;
    for (const auto& [left, right] : margins) {
        charProps record;
        record.setLM(left);
        record.setRM(right);
        snapshot.append(record);
    }
    for (int k = 0; k < margins.size(); ++k) {
        SCOPED_TRACE(k);
        const CharFormats::Entry& restored = storedFormat(snapshot.at(k));
        // QString compares a null and an empty string as equal, so these checks do not tell the
        // two apart.
        EXPECT_EQ(restored.LM, margins[k].first);
        EXPECT_EQ(restored.RM, margins[k].second);
    }
}

// A snapshot keeps what writers put in the paragraph fields, far past 16 bits, and more distinct
// margins than 16 bits number: a pasted or imported text can carry any of them.
TEST(FormatSnapshot, keepsWideFieldsAndManyMargins)
{
    // More than the 65,536 values that 16 bits can number, so a 16-bit margin index would wrap and
    // hand late records the margins of early ones.
    constexpr int marginCount = 70'000;
    FormatSnapshot snapshot;
    for (int k = 0; k < marginCount; ++k) {
        charProps record;
        record.setLM(QString::number(k));
        record.setRM(QString::number(marginCount - k));
        // Even records get a large alignment and odd ones -1, so both signs are covered. Record
        // 65,536 holds alignment 135,536, element -135,536 and margins "65536" and "4464".
        record.setAlignment(k % 2 == 0 ? 70'000 + k : -1);
        record.setElement(-70'000 - k);
        record.setSpacebefore(1 << 20);
        snapshot.append(record);
    }
    // Looks at both ends and at the records on either side of the 16-bit boundary, where a wrapped
    // index would first show.
    for (const int k : {0, 1, 65'535, 65'536, 65'537, marginCount - 1}) {
        SCOPED_TRACE(k);
        const CharFormats::Entry& restored = storedFormat(snapshot.at(k));
        EXPECT_EQ(restored.LM, QString::number(k));
        EXPECT_EQ(restored.RM, QString::number(marginCount - k));
        EXPECT_EQ(restored.alignment, k % 2 == 0 ? 70'000 + k : -1);
        EXPECT_EQ(restored.element, -70'000 - k);
        EXPECT_EQ(restored.spacebefore, 1 << 20);
    }
}
