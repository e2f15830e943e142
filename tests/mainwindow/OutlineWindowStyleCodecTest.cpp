/*
 * Checks how the window turns its per-character records into a style string with getStyle and
 * rebuilds them with setProps. The string holds position|flags records for paragraph breaks and
 * for places where the character format changes; other characters take the running format. Breaks
 * are decided by the text, not by the flag in a record. Both methods work on window->styleProps,
 * so a test can alter the records between reading and writing.
 */
#include "ShellFixture.h"

#include "support/StoredFormat.h"

#include <QRandomGenerator>

namespace {

// Flag rows as a style string holds them: bold, italic, underline, colour, alignment, element, break,
// hasStyle, strikeout, space before, line spacing, left and right indents.
const QString plainBreak = QStringLiteral("00000000000000100000.000.00");
// The places are bold, italic and underline, nine colour digits, seven single digits from
// alignment to line spacing, and two indents of four characters: 27 in all. The break digit is the
// fifteenth.
const QString boldBreak = QStringLiteral("10000000000000100000.000.00");
const QString boldRun = QStringLiteral("10000000000000000000.000.00");

// Positions count from 1, and 0xAC closes the record.
QString styleRecord(int position, const QString& flags)
{
    return QString::number(position) + QLatin1Char('|') + flags + QChar(0xAC);
}

class StyleCodec : public ShellFixture
{
protected:
    const charProps& at(int k) const { return window->styleProps.at(k); }
    QString boldPattern() const
    {
        QString pattern;
        // Record 0 is a placeholder, so an index equals the character's position in the text;
        // three characters make four records.
        for (std::size_t k = 1; k < window->styleProps.size(); ++k)
            pattern += at(k).bold ? QLatin1Char('B') : QLatin1Char('.');
        return pattern;
    }
};

} // namespace

TEST_F(StyleCodec, readsPlainRecordsWithBreaksAtTheTextsOwnBreaks)
{
    // Without text there is no position 1, so the record is dropped and nothing is written back.
    window->setProps(QString(), styleRecord(1, boldBreak));
    ASSERT_EQ(window->styleProps.size(), 1U);
    EXPECT_TRUE(storedFormat(at(0)).LM.isEmpty());
    EXPECT_EQ(window->getStyle(), QString());

    window->setProps(QStringLiteral("abc"), QString());
    ASSERT_EQ(window->styleProps.size(), 4U);
    // The first character counts as a break although it is a letter, which gives the text's first
    // paragraph a record.
    EXPECT_TRUE(at(1).isLineBreak);
    EXPECT_FALSE(at(2).isLineBreak);
    EXPECT_EQ(storedFormat(at(3)).LM, QStringLiteral("0.00"));
    EXPECT_EQ(storedFormat(at(3)).RM, QStringLiteral("0.00"));
    EXPECT_EQ(window->getStyle(), QStringLiteral("1|00000000000000100000.000.00\u00AC"));

    // Both breaks are written whatever their formats.
    window->setProps(QStringLiteral("abc\rde"), QString());
    // The carriage return is the fourth character.
    EXPECT_TRUE(at(4).isLineBreak);
    EXPECT_EQ(window->getStyle(), styleRecord(1, plainBreak) + styleRecord(4, plainBreak));
}

TEST_F(StyleCodec, runsBreakRecordsAndTheRestOfTheText)
{
    struct Case
    {
        const char* name;
        QString text;
        QString style;
        QString bold;
    };
    // In the first case the plain record at 5 covers the carriage return alone, and 6 to 8 are
    // bold again from the record at 1.
    const Case cases[] = {
        // A break record formats its own character; the run goes on after it.
        {"break inside a run", QStringLiteral("abcd\refg"),
         styleRecord(1, boldBreak) + styleRecord(5, plainBreak), QStringLiteral("BBBB.BBB")},
        {"last record before the end", QStringLiteral("abcdef"),
         styleRecord(1, plainBreak) + styleRecord(3, boldRun), QStringLiteral("..BBBB")},
        {"no closing mark", QStringLiteral("abcd"),
         styleRecord(1, plainBreak) + QStringLiteral("3|") + boldRun, QStringLiteral("..BB")},
        {"digit 2 reads as on", QStringLiteral("ab"),
         styleRecord(1, QStringLiteral("20000000000000100000.000.00")), QStringLiteral("BB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->setProps(c.text, c.style);
        EXPECT_EQ(boldPattern(), c.bold);
    }
    // The last case was read from a 2, yet it is written back as 1.
    EXPECT_EQ(window->getStyle(), styleRecord(1, boldBreak));
}

TEST_F(StyleCodec, aBreakRecordOffTheTextsBreaksCarriesItsParagraphButStaysNoBreak)
{
    const QString paragraph = QStringLiteral("00000000000023100121.500.75");
    // The record at 3 has its break digit on, but the third character is "c". Alignment 2, element
    // 3, space 1, spacing 2 and both indents are still taken over.
    window->setProps(QStringLiteral("abcdef"), styleRecord(1, plainBreak) + styleRecord(3, paragraph));
    const charProps& third = at(3);
    EXPECT_FALSE(third.isLineBreak);
    EXPECT_EQ(storedFormat(third).alignment, 2);
    EXPECT_EQ(storedFormat(third).element, 3);
    EXPECT_EQ(storedFormat(third).spacebefore, 1);
    EXPECT_EQ(storedFormat(third).linespacing, 2.0F);
    EXPECT_EQ(storedFormat(third).LM, QStringLiteral("1.50"));
    EXPECT_EQ(storedFormat(third).RM, QStringLiteral("0.75"));
    // Its character format matches the run, so it is not written again.
    EXPECT_EQ(window->getStyle(), styleRecord(1, plainBreak));
}

TEST_F(StyleCodec, malformedRecordsAreSkippedAndWrittenPlacesKeepTheirWidth)
{
    // Unreadable records, positions outside the text and a short flag row (missing places read 0).
    const QString style =
        QStringLiteral("x|1¬no bar¬0|") + boldRun + QStringLiteral("¬1|1¬9|") + boldRun + QStringLiteral("¬");
    window->setProps(QStringLiteral("abc"), style);
    EXPECT_EQ(boldPattern(), QStringLiteral("BBB"));
    // The short row gave no break digit; the 1 written here comes from the first character being a
    // break.
    EXPECT_EQ(window->getStyle(), styleRecord(1, boldBreak));

    charProps& first = window->styleProps[1];
    // Values too wide for their places are cut to fit: element 12 becomes 9, spacing 1.5 becomes
    // 1, indent 12.50 becomes 9.99. The shorter 0.5 is padded with a blank.
    first.setElement(12);
    first.setLinespacing(1.5F);
    first.setLM(QStringLiteral("12.50"));
    first.setRM(QStringLiteral("0.5"));
    EXPECT_EQ(window->getStyle(), styleRecord(1, QStringLiteral("10000000000009100019.990.5 ")));

    // Records appended by a caller are written up to the new upper bound; empty indents keep their places.
    charProps appended;
    appended.underline = true;
    // Written as decimal red, green and blue of three digits each: 255000128.
    appended.textcolor = 0xFF0080;
    // The text still has three characters, so this record lies at position 4, beyond its end.
    window->styleProps.push_back(appended);
    EXPECT_EQ(window->getStyle(), styleRecord(1, QStringLiteral("10000000000009100019.990.5 ")) +
                                      styleRecord(4, QStringLiteral("0012550001280000000        ")));
}

TEST_F(StyleCodec, aWrittenStyleReadsBackAndIsWrittenAgainUnchanged)
{
    // A fixed seed gives the same rounds on each run, so a failing round can be repeated.
    QRandomGenerator random(20261217);
    const QString indents[] = {QStringLiteral("0.00"), QStringLiteral("1.50"), QStringLiteral("2.25")};
    for (int round = 0; round < 200; ++round) {
        // 0 to 59, so empty texts occur too.
        const int length = random.bounded(60);
        QString text;
        std::vector<charProps> records(1);
        charProps previous;
        for (int k = 0; k < length; ++k) {
            const QChar c = random.bounded(6) == 0 ? paragraphBreak : QChar(u'a' + random.bounded(26));
            text += c;
            charProps r = previous;
            // Three characters in four keep the previous format, which makes runs longer than one
            // character.
            if (random.bounded(4) == 0) {
                r.bold = random.bounded(2);
                r.italic = random.bounded(2);
                r.underline = random.bounded(2);
                r.strikeout = random.bounded(2);
                r.hasStyle = random.bounded(2);
                r.textcolor = random.bounded(0x1000000);
            }
            // Saved before the paragraph values are set, so these do not pass on to the next
            // character.
            previous = r;
            r.isLineBreak = k == 0 || c == paragraphBreak;
            // Characters that are no break get neutral paragraph values, because getStyle writes
            // no record for those values alone and they could not come back. The ranges stay
            // within one digit, since larger values would be cut.
            r.setAlignment(r.isLineBreak ? random.bounded(4) : 0);
            r.setElement(r.isLineBreak ? random.bounded(9) : 0);
            r.setSpacebefore(r.isLineBreak ? random.bounded(10) : 0);
            r.setLinespacing(r.isLineBreak ? static_cast<float>(random.bounded(10)) : 0);
            r.setLM(r.isLineBreak ? indents[random.bounded(3)] : indents[0]);
            r.setRM(r.isLineBreak ? indents[random.bounded(3)] : indents[0]);
            records.push_back(r);
        }
        SCOPED_TRACE(round);
        window->styleProps = records;
        const QString written = window->getStyle();
        window->setProps(text, written);
        ASSERT_EQ(window->getStyle(), written);
        // Equal strings alone would not show a value lost in the first writing, so the records
        // read back are compared with the ones generated.
        for (int k = 1; k <= length; ++k) {
            const charProps& a = records[k];
            const charProps& b = at(k);
            ASSERT_TRUE(a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
                        a.strikeout == b.strikeout && a.hasStyle == b.hasStyle &&
                        a.textcolor == b.textcolor &&
                        storedFormat(a).alignment == storedFormat(b).alignment &&
                        storedFormat(a).element == storedFormat(b).element &&
                        storedFormat(a).LM == storedFormat(b).LM && storedFormat(a).RM == storedFormat(b).RM)
                << k;
        }
    }
}
