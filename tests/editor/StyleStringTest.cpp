/*
 * Tests the string that holds a field's styles: records are set by hand, written with getStyle,
 * and loaded with applyStyleString into a field that already holds the same text. A record is a
 * position, a bar, nineteen places of flags and digits, two indents of four places each and a
 * closing U+00AC. Positions count from 1, and a carriage return belongs to the paragraph it opens,
 * so in "Ab\rcd" the second paragraph's format sits at 3. The string carries no text, so the text
 * has to be loaded first.
 */
#include "EditorTestSupport.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

using namespace EditorTestSupport;

namespace {

// "Ab\rcd": the first paragraph Action with one blank line before, "b" bold, the second paragraph a
// Character cue; every character black.
std::unique_ptr<CanvasFieldModel> workedExample()
{
    auto field = makeModel(true);
    load(*field, QStringLiteral("Ab\rcd"));
    // The fields are set outright so that the expected bytes do not depend on what loading leaves
    // in the records. The loop runs to 5 because the carriage return takes position 3.
    for (int i = 1; i <= 5; ++i) {
        charProps& r = RecordEdits(*field).paragraphRecord(i);
        r.bold = r.italic = r.underline = r.strikeout = r.hasStyle = false;
        r.textcolor = 0;
        r.setAlignment(0);
        r.setSpacebefore(0);
        r.setLinespacing(0);
        r.setLM(QStringLiteral("0.00"));
        r.setRM(QStringLiteral("0.00"));
        r.setElement(i < 3 ? ElementTable::Action : ElementTable::Character);
    }
    // Space before goes on the two carriers alone, which is why records 1 and 3 show a 1 in the
    // eighteenth place and records 2 and 4 a 0.
    RecordEdits(*field).paragraphRecord(1).setSpacebefore(1);
    RecordEdits(*field).paragraphRecord(3).setSpacebefore(1);
    // Bold shows in the first place of record 2 and hasStyle in the sixteenth.
    RecordEdits(*field)[2].bold = true;
    RecordEdits(*field)[2].hasStyle = true;
    return field;
}

} // namespace

TEST(StyleString, workedExampleByteForByte)
{
    // Four records cover five characters, because "d" at 5 is styled like "c" at 4 and needs none.
    // Record 4 is there because "c" lacks the break mark and space before of the carrier at 3. In
    // record 3 the places from the fourteenth on read element 3, break mark 1, two zeros, space
    // before 1, line spacing 0, then the indents.
    const QString expected =
        QStringLiteral("1|00000000000002100100.000.00\u00AC2|10000000000002010000.000.00\u00AC"
                       "3|00000000000003100100.000.00\u00AC4|00000000000003000000.000.00\u00AC");
    EXPECT_EQ(workedExample()->getStyle(), expected);
}

TEST(StyleString, roundTripRestoresStylesAndCarriers)
{
    const auto original = workedExample();
    RecordEdits(*original)[4].italic = true;
    // One byte per channel, with three different values, so that swapped channels would show.
    RecordEdits(*original)[4].textcolor = 200 << 16 | 30 << 8 | 5;
    RecordEdits(*original)[4].hasStyle = true;
    RecordEdits(*original).paragraphRecord(3).setAlignment(2);
    RecordEdits(*original).paragraphRecord(3).setLM(QStringLiteral("1.50"));
    // An empty indent survives as empty, not as "0.00".
    RecordEdits(*original).paragraphRecord(3).setRM(QString());
    RecordEdits(*original).paragraphRecord(3).setLinespacing(2);
    // The wrap copies each paragraph's element and alignment onto its characters, as after a load.
    fullWrap(*original);
    // Taken after the wrap, since the copy is wrapped too before it is written; strings from an
    // unwrapped and a wrapped field need not agree.
    const QString style = original->getStyle();

    const auto copy = makeModel(true);
    load(*copy, original->Text());
    copy->applyStyleString(style);
    fullWrap(*copy);
    EXPECT_EQ(copy->getStyle(), style);
    // The records are compared as well as the strings, because a value that the writer dropped
    // both times would still give equal strings.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const charProps& a = original->wholeRecord(i);
        const charProps& b = copy->wholeRecord(i);
        EXPECT_EQ(b.bold, a.bold);
        EXPECT_EQ(b.italic, a.italic);
        EXPECT_EQ(b.textcolor, a.textcolor);
        EXPECT_EQ(b.hasStyle, a.hasStyle);
    }
    EXPECT_EQ(storedFormat(copy->wholeRecord(3)).alignment, 2);
    EXPECT_EQ(storedFormat(copy->wholeRecord(3)).LM, QStringLiteral("1.50"));
    // QString treats null and empty as equal, so this rules out "0.00" but does not tell the two
    // apart.
    EXPECT_EQ(storedFormat(copy->wholeRecord(3)).RM, QString());
    EXPECT_EQ(storedFormat(copy->wholeRecord(3)).linespacing, 2.0F);
}

// Values too wide for their places must not push later places along, as the reader finds them by
// offset. Space before 12 is written as 9, the indent "0" is padded to "0" and three spaces, and
// "12.345" becomes "9.99".
TEST(StyleString, writerKeepsEveryPlaceAtItsWidth)
{
    const auto field = workedExample();
    RecordEdits(*field).paragraphRecord(1).setSpacebefore(12);
    RecordEdits(*field).paragraphRecord(1).setLM(QStringLiteral("0"));
    RecordEdits(*field).paragraphRecord(1).setRM(QStringLiteral("12.345"));
    const QString style = field->getStyle();
    EXPECT_TRUE(style.startsWith(QStringLiteral("1|00000000000002100900   9.99\u00AC")));

    const auto copy = makeModel(true);
    load(*copy, field->Text());
    copy->applyStyleString(style);
    // "0" is no indent in inches with two decimals, so it reads as "0.00", no indent of its own.
    EXPECT_EQ(storedFormat(copy->wholeRecord(1)).LM, QStringLiteral("0.00"));
    EXPECT_EQ(storedFormat(copy->wholeRecord(1)).spacebefore, 9);
}

TEST(StyleString, colourCodec)
{
    const ColorValue colour = 200 << 16 | 30 << 8 | 5;
    // Each channel takes three decimal digits, highest byte first: 200, 030, 005.
    EXPECT_EQ(CanvasFieldGlobals::getColorValue(colour), QStringLiteral("200030005"));
    EXPECT_EQ(CanvasFieldGlobals::getColor(u"200030005"), colour);
    EXPECT_EQ(CanvasFieldGlobals::getColorValue(0), QStringLiteral("000000000"));
    // 999 is held to 255, "x99" reads as 099 because a non-digit counts as 0, and the missing last
    // group gives 0.
    EXPECT_EQ(CanvasFieldGlobals::getColor(u"999x99"), ColorValue(255 << 16 | 99 << 8));
    EXPECT_TRUE(CanvasFieldGlobals::getBoolean(2));
    EXPECT_FALSE(CanvasFieldGlobals::getBoolean(0));
}

TEST(StyleString, readerRules)
{
    struct ReadCase
    {
        const char* name;
        QString style;
        QString bold; // bold flag of every character of "abcdefgh" after the load
    };
    // The first two cases hold the same bold break record. At 1 it styles the whole text, while at
    // 7, after a plain record, it styles character 7 and leaves 8 plain. Without the break mark,
    // as in the third case, bold runs on from 3 to the end.
    const ReadCase cases[] = {
        {"break record with bold at 7 after plain text",
         "1|00000000000000100000.000.00\u00AC7|10000000000000110000.000.00\u00AC", "00000010"},
        {"characters after the last record take the running style", "1|10000000000000110000.000.00\u00AC",
         "11111111"},
        {"characters before a first record above 1 take the start style",
         "3|10000000000000010000.000.00\u00AC", "00111111"},
        {"empty pieces are skipped", "1|10000000000000110000.000.00\u00AC\u00AC\u00AC", "11111111"},
        {"two records at one position: the later decides",
         "4|10000000000000010000.000.00\u00AC4|00000000000000000000.000.00\u00AC", "00000000"},
        {"a record without a bar is skipped", "garbage\u00AC2|1\u00AC", "01111111"},
        {"a non-numeric position is skipped", "x2|1000\u00AC", "00000000"},
        {"a short flag row reads as far as it goes", "1|1\u00AC", "11111111"},
        {"a record beyond the text styles nothing",
         "1|00000000000000100000.000.00\u00AC99|11111111111111111111.111.11\u00AC", "00000000"},
        {"non-digits read as 0", "1|z\u00AC", "00000000"},
        {"a position at the largest integer is skipped",
         "1|10000000000000110000.000.00\u00AC2147483647|0\u00AC", "11111111"},
        {"a position beyond the largest integer is skipped",
         "1|10000000000000110000.000.00\u00AC99999999999|0\u00AC", "11111111"},
        {"a position with leading zeros reads as its number", "003|10000000000000010000.000.00\u00AC",
         "00111111"},
        {"a signed or spaced position is skipped",
         "1|10000000000000110000.000.00\u00AC+3|0\u00AC 4|0\u00AC5 |0\u00AC", "11111111"},
        {"another script's digits are no position",
         "1|10000000000000110000.000.00\u00AC\u0663|0\u00AC\uFF14|0\u00AC", "11111111"},
    };
    // A new field for each case keeps one case's styles from reaching the next.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = makeModel(false);
        load(*field, QStringLiteral("abcdefgh"));
        field->applyStyleString(c.style);
        QString bold;
        for (int i = 1; i <= 8; ++i)
            bold += field->characterFields(i).bold ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(bold, c.bold);
        // Eight characters keep eight records, so a position such as 99 must not make the table
        // grow.
        EXPECT_EQ(field->propsBound(), 8);
    }
}

TEST(StyleString, breakRecordAppliesParagraphOnlyToItsCharacter)
{
    const auto field = makeModel(true);
    load(*field, QStringLiteral("ab\rcd"));
    // Position 3 is the carriage return. From the thirteenth place the record reads alignment 2,
    // element 5, break mark 1, two zeros, space before 2, line spacing 1, then "1.25" and "0.50".
    field->applyStyleString(QStringLiteral("3|00000000000025100211.250.50\u00AC"));
    const CharFormats::Entry& head = storedFormat(field->wholeRecord(3));
    EXPECT_EQ(head.alignment, 2);
    EXPECT_EQ(head.element, 5);
    EXPECT_EQ(head.spacebefore, 2);
    EXPECT_EQ(head.linespacing, 1.0F);
    EXPECT_EQ(head.LM, QStringLiteral("1.25"));
    EXPECT_EQ(head.RM, QStringLiteral("0.50"));
    // Position 4 is in the same paragraph, yet the indent stays on the carrier at 3.
    EXPECT_NE(storedFormat(field->wholeRecord(4)).LM, QStringLiteral("1.25"));
}

TEST(StyleString, emptyTextWritesNothing)
{
    const auto field = makeModel(false);
    EXPECT_EQ(field->getStyle(), QString());
    load(*field, QStringLiteral("x"));
    // Each record ends in one U+00AC, so counting the marks counts the records.
    EXPECT_EQ(field->getStyle().count(QChar(0xAC)), 1);
}

TEST(StyleString, indentsOtherThanInchesWithTwoDecimalsReadAsNoIndentOfTheirOwn)
{
    // Four spaces are an empty indent, which differs from "0.00". A blank in the last place, a
    // sign or a comma makes the whole indent read as "0.00"; no part of it is kept.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("1.25"), QStringLiteral("1.25")}, {QStringLiteral("    "), QString()},
        {QStringLiteral("1.5 "), QStringLiteral("0.00")}, {QStringLiteral("abcd"), QStringLiteral("0.00")},
        {QStringLiteral("-1.0"), QStringLiteral("0.00")}, {QStringLiteral("1,25"), QStringLiteral("0.00")},
    };
    for (const auto& [place, indent] : cases) {
        SCOPED_TRACE(place.toStdString());
        const auto field = makeModel(true);
        load(*field, QStringLiteral("ab"));
        // Nineteen places come before the left indent, so the four characters under test land
        // exactly on it and "0.50" on the right indent. The right one must read correctly whatever
        // the left one holds.
        field->applyStyleString(QStringLiteral("1|0000000000000210000") + place +
                                QStringLiteral("0.50\u00AC"));
        EXPECT_EQ(storedFormat(field->wholeRecord(1)).LM, indent);
        EXPECT_EQ(storedFormat(field->wholeRecord(1)).RM, QStringLiteral("0.50"));
    }
}

// Whatever a string holds, the string written after loading it loads to the same field: writing that
// field again gives the same string.
TEST(StyleString, aLoadedStringWrittenAgainLoadsToTheSameField)
{
    // The last case has its positions out of order, one at 0, and rows both shorter and longer
    // than a full record.
    const QString cases[] = {
        // A break mark on "b", which carries no paragraph.
        QStringLiteral("1|00000000000000100000.000.00\u00AC2|10000000000025100211.250.50\u00AC"),
        // A carrier marked as a style record.
        QStringLiteral("1|00000000000000100000.000.00\u00AC3|01000000000000000000.000.00\u00AC"),
        QStringLiteral("1|000000000000001000001.5xabcd\u00AC2147483647|1\u00AC"),
        QStringLiteral("4|1\u00AC2|0000000000000010\u00AC0|1111111111111111111111111111\u00AC"),
    };
    for (const QString& style : cases) {
        SCOPED_TRACE(style.toStdString());
        const auto first = makeModel(true);
        load(*first, QStringLiteral("ab\rcd"));
        first->applyStyleString(style);
        // The first load may drop or reshape parts of the input, so the second field is compared
        // with this string and not with the input.
        const QString written = first->getStyle();
        const auto second = makeModel(true);
        load(*second, QStringLiteral("ab\rcd"));
        second->applyStyleString(written);
        EXPECT_EQ(second->getStyle(), written);
    }
}
