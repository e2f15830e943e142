/*
 * Checks how setProps turns a text and its style records into a list holding a leading charProps
 * and then one for each UTF-16 unit, and how resetStyle clears a run. The local decode passes a
 * carriage return as the break and empty margins, and describe packs each entry into a short
 * string, so a case can compare whole lists at once. Record positions count from 1 for the first
 * character, because entry 0 stands before the text. Later tests cover a list that already holds
 * entries, breaks and margins chosen by the caller, and a position beyond the text.
 */
#include "output/RTFModule.h"

#include "output/ExportJob.h"
#include "support/StoredFormat.h"

#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

namespace {

const QChar CR(13);
constexpr ColorValue red = 0xFF0000;

// A style record: position, "|", 27 flags, "¬". Flags: bold, italic, underline, colour (nine digits),
// alignment, element, break, hasStyle, strikeout, space before, line spacing, left and right margin.
QString record(int position, const char* flags)
{
    return QString::number(position) + u'|' + QLatin1String(flags) + QChar(0xAC);
}

// Read by field: bold on, italic and underline off, colour 255 000 000; alignment 2, element 1,
// hasStyle set; space before 0, line spacing 1; margins 1.50 and 1.00. Where its paragraph part
// applies, describe shows it as b-r-21.50, elsewhere as b-r-0.
const char* const boldRed = "100255000000"
                            "21010"
                            "01"
                            "1.501.00";
const char* const italic = "010000000000"
                           "00000"
                           "00"
                           "0.000.00";
const char* const plain = "000000000000"
                          "31000"
                          "22"
                          "2.002.00";

QList<charProps> decode(const QString& text, const QString& style)
{
    QList<charProps> props;
    // The empty margins make the source of an entry visible: without paragraph data it ends in a
    // bare 0, while a record with alignment 0 and margin 0.00 ends in 00.00.
    RTFModule::setProps(text, style, props, QStringView(&CR, 1), QString(), QString());
    return props;
}

// b(old), i(talic), r(ed), L(ine break), then alignment and LM.
QString describe(const charProps& r)
{
    QString out;
    out += r.bold ? u'b' : u'-';
    out += r.italic ? u'i' : u'-';
    out += r.textcolor == red ? u'r' : u'-';
    out += r.isLineBreak ? u'L' : u'-';
    return out + QString::number(storedFormat(r).alignment) + storedFormat(r).LM;
}

QStringList describeAll(const QList<charProps>& props)
{
    QStringList out;
    for (const charProps& r : props)
        out << describe(r);
    return out;
}

} // namespace

TEST(RTFModuleSetProps, decodesRunsAndParagraphRecords)
{
    struct Case
    {
        const char* name;
        QString text;
        QString style;
        QStringList expected;
    };
    // The entries for this text are 0 for the leading one, 1 and 2 for ab, 3 for the break, 4 and
    // 5 for cd.
    const QString text = QStringLiteral("ab") + CR + QStringLiteral("cd");
    // In the malformed case x is no number, 2 has no bar and 1|10 has too few flags, yet the
    // italic record after them still applies. In the out of order case the italic record at 2
    // fills to the end of the text and so replaces the bold red set from 4.
    const Case cases[] = {
        {"one record at 1 styles all, paragraphs only on 1",
         text,
         record(1, boldRed),
         {"----0", "b-r-21.50", "b-r-0", "b-rL0", "b-r-0", "b-r-0"}},
        {"no records: plain, breaks flagged, empty margins",
         text,
         {},
         {"----0", "----0", "----0", "---L0", "----0", "----0"}},
        {"a record at a break formats that break alone",
         text,
         record(1, italic) + record(3, boldRed),
         {"----0", "-i--00.00", "-i--0", "b-rL21.50", "-i--0", "-i--0"}},
        {"a record inside a paragraph starts a run, its paragraph places ignored",
         text,
         record(1, italic) + record(2, boldRed),
         {"----0", "-i--00.00", "b-r-0", "b-rL0", "b-r-0", "b-r-0"}},
        {"characters before the first record stay plain",
         text,
         record(4, boldRed),
         {"----0", "----0", "----0", "---L0", "b-r-0", "b-r-0"}},
        {"records out of order refill after the lower one",
         text,
         record(4, boldRed) + record(2, italic),
         {"----0", "----0", "-i--0", "-i-L0", "-i--0", "-i--0"}},
        {"the later of two records at one place wins",
         QStringLiteral("ab"),
         record(2, boldRed) + record(2, italic),
         {"----0", "----0", "-i--0"}},
        {"a record at 0 sets the running style on the leading record",
         QStringLiteral("ab"),
         record(0, italic),
         {"-i--0", "----0", "----0"}},
        {"a line feed is no break",
         QStringLiteral("a\nb"),
         record(1, plain),
         {"----0", "----32.00", "----0", "----0"}},
        {"malformed records are skipped",
         QStringLiteral("ab"),
         QStringLiteral("x|1¬2¬1|10") + QChar(0xAC) + record(2, italic),
         {"----0", "----0", "-i--0"}},
        {"an empty text", QString(), {}, {"----0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describeAll(decode(c.text, c.style)), c.expected);
    }
}

TEST(RTFModuleSetProps, appendsAfterWhatTheArrayHoldsAndTakesTheCallersBreaksAndMargins)
{
    QList<charProps> props(2);
    RTFModule::setProps(u"a\nb", record(1, boldRed), props, u"\n", QStringLiteral("0.00"),
                        QStringLiteral("0.00"));
    // Two entries were there before; the call adds the leading one and one each for a, the line
    // feed and b.
    ASSERT_EQ(props.size(), 6);
    EXPECT_EQ(describe(props[2]), QStringLiteral("----00.00")) << "a leading record of its own";
    EXPECT_EQ(describe(props[3]), QStringLiteral("b-r-21.50"));
    EXPECT_EQ(describe(props[4]), QStringLiteral("b-rL00.00"));
    EXPECT_EQ(storedFormat(props[5]).RM, QStringLiteral("0.00"));

    // Entries 3 and 5 took their bold from the same record, so storage shared between them would
    // show here.
    props[5].bold = false;
    EXPECT_TRUE(props[3].bold) << "every character owns its record";
}

TEST(RTFModuleSetProps, aRecordOutsideTheTextFailsOutOfBounds)
{
    QList<charProps> props;
    try {
        // The text fills entries 0 to 2, which makes 3 the first position out of range. The valid
        // record stands first so that it has been applied by the time the second one throws.
        RTFModule::setProps(u"ab", record(1, boldRed) + record(3, italic), props, u"\r", {}, {});
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(failure.kind(), RuntimeException::Kind::OutOfBounds);
        EXPECT_TRUE(props[1].bold) << "records changed before the failure keep their changes";
    }
}

TEST(RTFModule, resetStyleGoesBackToPlainBlack)
{
    const ExportJob job;
    RTFRun run(job);
    run.oldTextColor = red;
    run.oldBold = run.oldItalic = run.oldUnderline = run.oldStrikeOut = true;
    RTFModule::resetStyle(run);
    EXPECT_EQ(run.oldTextColor, 0u);
    EXPECT_FALSE(run.oldBold || run.oldItalic || run.oldUnderline || run.oldStrikeOut);
}
