/*
 * Pins down, byte by byte, the file ScheduleBuilder makes from a laid-out script. Apart from the
 * test of the head, a test describes paragraphs, LaidOut turns them into text, character records
 * and a page table, and body() runs the builder and cuts the head off. In the expected bytes a
 * record is a four-byte length, high byte first, then a two-byte kind (1 a scene, 2 a cast name, 3
 * a scene's length) and its data. The two bytes that close a record are not counted in its length,
 * and four zero bytes end the file.
 */
#include "output/ScheduleBuilder.h"

#include "PrintGatherHost.h"

#include <gtest/gtest.h>

namespace {

const QChar CR(13);
constexpr int heading = 1;
constexpr int action = 2;
constexpr int cue = 3;

struct Paragraph
{
    int element;
    QString text;
    // Characters per laid-out line; 0 puts the paragraph on one line.
    int perLine = 0;
    // Blank lines above the paragraph; like the element, they are stored on its break record
    // alone.
    int spaceBefore = 0;
};

// A laid-out script whose paragraph formats stand only where the gatherer puts them: on the break record
// in front of each paragraph and on record 1 for the first. A break holds the number of the line it
// closes, every character the line that holds it.
struct LaidOut
{
    QString text;
    // Slot 0 of props and of pages is a filler, so that character n, counted from 1, has record n
    // and line n has entry n.
    QList<charProps> props{charProps{}};
    QList<int> pages{0};

    LaidOut(const QList<Paragraph>& paragraphs, int linesPerPage)
    {
        int line = 0;
        for (const Paragraph& p : paragraphs) {
            // The first paragraph needs text: were it empty, the second would get no CR in front
            // of it either.
            if (!text.isEmpty()) {
                text += CR;
                props << record(p, line, true);
            }
            ++line;
            int inLine = 0;
            for (const QChar c : p.text) {
                if (p.perLine > 0 && inLine == p.perLine) {
                    ++line;
                    inLine = 0;
                }
                text += c;
                // While props holds just the filler, this is the script's first character, whose
                // record must carry the format because no CR stands before it.
                props << record(p, line, props.size() == 1);
                ++inLine;
            }
        }
        for (int l = 1; l <= line; ++l)
            pages << (l - 1) / linesPerPage + 1;
    }

    static charProps record(const Paragraph& p, int line, bool isBreak)
    {
        charProps r;
        r.linenum = line;
        r.isLineBreak = isBreak;
        if (isBreak) {
            r.setElement(p.element);
            r.setSpacebefore(p.spaceBefore);
        }
        return r;
    }

    // The file after the 238 bytes of its head.
    QByteArray body(int lineHeight = 12, int eighth = 12) const
    {
        const ScheduleBuilder::Layout layout{text,  props,      static_cast<int>(text.size()),
                                             pages, lineHeight, eighth};
        const QByteArray file = ScheduleBuilder(layout).build();
        EXPECT_TRUE(file.startsWith(ScheduleBuilder::header()));
        return file.mid(238);
    }
};

QByteArray bytes(std::initializer_list<int> values)
{
    // Appending value by value keeps zero bytes, at which a plain C string would end.
    QByteArray out;
    for (const int v : values)
        out.append(static_cast<char>(v));
    return out;
}

class Schedule : public ::testing::Test
{
protected:
    InstalledPrintGatherWindow window;
};

TEST_F(Schedule, TheHeadNamesTheCategories)
{
    const QByteArray head = ScheduleBuilder::header();
    ASSERT_EQ(head.size(), 238);
    EXPECT_EQ(head.left(14), QByteArray("SSI*") + bytes({0, 0x23, 0, 0, 0, 0xE2, 0, 0, 0, 0}));
    // The explicit size keeps the inner NULs: 12 + 1 + 6 + 1 = 20.
    EXPECT_EQ(head.mid(14, 20), QByteArray("Cast Members\0Extras\0", 20));
    EXPECT_EQ(head.right(8), QByteArray("Notes\0", 6) + bytes({0, 0x23}));
}

TEST_F(Schedule, OneSceneByteForByte)
{
    const LaidOut script({{heading, QStringLiteral("INT. ROOM")}}, 50);
    // 0x12 is 18: two bytes of kind, two of scene number, 13 characters and one zero. The heading
    // counts two line heights, 24 over 12, hence 2 eighths.
    EXPECT_EQ(script.body(), bytes({0, 0, 0, 0x12, 0, 1, 0, 1}) + "1\t1\tINT. ROOM" + bytes({0, 0, 0x23}) +
                                 bytes({0, 0, 0, 8, 0, 3, 0, 1, 0, 0, 0, 2}) +
                                 bytes({0x7F, 0xFF, 0, 0, 0, 0}));
}

TEST_F(Schedule, WithoutScenesTheFileClosesAfterTheHead)
{
    EXPECT_EQ(LaidOut({{action, QStringLiteral("Nothing here.")}}, 50).body(), bytes({0, 0, 0, 0}));
    EXPECT_EQ(LaidOut({{cue, QStringLiteral("john")}}, 50).body(),
              bytes({0, 0, 0, 10, 0, 2, 0, 0, 0, 0}) + "JOHN" + bytes({0, 0x23, 0, 0, 0, 0}))
        << "a cue without a scene is cast of scene 0";
}

TEST_F(Schedule, TheCastIsEveryCueOnceCutAtItsBracket)
{
    // Mary speaks before the first heading and still lands in scene 1, after John: the names come
    // sorted. "(V.O.)" has nothing before its bracket and adds no name.
    const LaidOut script({{cue, QStringLiteral("MARY (V.O.)")},
                          {heading, QStringLiteral("int. hall")},
                          {cue, QStringLiteral("JOHN")},
                          {cue, QStringLiteral("(V.O.)")},
                          {cue, QStringLiteral("john (CONT'D)")},
                          {heading, QStringLiteral("EXT. YARD")}},
                         50);
    const QByteArray body = script.body();
    const QByteArray john = bytes({0, 0, 0, 0x0A, 0, 2, 0, 1, 0, 0}) + "JOHN" + bytes({0, 0x23});
    const QByteArray mary = bytes({0, 0, 0, 0x0A, 0, 2, 0, 1, 0, 0}) + "MARY" + bytes({0, 0x23});
    const QByteArray hall = bytes({0, 0, 0, 0x12, 0, 1, 0, 1}) + "1\t1\tINT. HALL" + bytes({0, 0, 0x23});
    EXPECT_TRUE(body.startsWith(QByteArray(hall + john + mary))) << body.toHex(' ').toStdString();
    EXPECT_EQ(body.count("JOHN"), 1);
    EXPECT_TRUE(body.contains(QByteArray(bytes({0, 0, 0, 0x12, 0, 1, 0, 2}) + "1\t2\tEXT. YARD")));
}

TEST_F(Schedule, LengthsInPagesAndEighths)
{
    struct Case
    {
        const char* name;
        int lineHeight;
        int eighth;
        int pages;
        int eighths;
    };
    // The heading's own height and its line, then 20 single-spaced lines: 22 line heights.
    const Case cases[] = {
        {"264 over 81 is 3.26 eighths", 12, 81, 0, 3},
        {"330 over 44 is 7.5 eighths, a page", 15, 44, 1, 0},
        {"no text area gives no length", 12, 0, 0, 0},
    };
    const LaidOut script({{heading, QStringLiteral("INT. ROOM")}, {action, QString(20, u'a'), 1}}, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(script.body(c.lineHeight, c.eighth)
                        .endsWith(bytes({0, 3, 0, 1, 0, c.pages, 0, c.eighths, 0x7F, 0xFF, 0, 0, 0, 0})));
    }
    const LaidOut spaced({{heading, QStringLiteral("INT. ROOM")}, {action, QStringLiteral("a"), 0, 2}}, 60);
    EXPECT_TRUE(spaced.body(12, 12).endsWith(bytes({0, 3, 0, 1, 0, 0, 0, 5, 0x7F, 0xFF, 0, 0, 0, 0})))
        << "a paragraph's blank lines before it count on its first line";
}

TEST_F(Schedule, HeadingRecordsCarryPageNumberAndText)
{
    // A line a page: six one-line scenes, five lines of action, then scene 7 on page 12.
    QList<Paragraph> paragraphs;
    for (int k = 1; k <= 6; ++k)
        paragraphs.append({heading, QStringLiteral("S")});
    paragraphs.append({action, QStringLiteral("abcde"), 1});
    paragraphs.append({heading, QString(248, u'H') + QChar(9) + QChar(0)});
    // The length passes one byte here: 4 + 5 + 248 + 2 + 1 = 260, written as 1, 4.
    const QByteArray body = LaidOut(paragraphs, 1).body();
    EXPECT_TRUE(body.contains(QByteArray(bytes({0, 0, 1, 4, 0, 1, 0, 7}) + "12\t7\t" + QByteArray(248, 'H') +
                                         "  " + bytes({0, 0, 0x23}))))
        << "a TAB or NUL in a heading becomes a blank";

    QList<Paragraph> many(300, Paragraph{heading, QStringLiteral("S")});
    EXPECT_TRUE(LaidOut(many, 50).body().contains(QByteArray(bytes({0, 1, 1, 0x2C}) + "6\t300\tS")));
}

TEST_F(Schedule, AHeadingOpeningAPageIsReportedOnThatPage)
{
    const LaidOut script({{action, QString(100, u'a'), 1}, {heading, QStringLiteral("INT. ROOM")}}, 50);
    EXPECT_TRUE(script.body().startsWith(QByteArray(bytes({0, 0, 0, 0x12, 0, 1, 0, 1}) + "3\t1\tINT. ROOM")));
}

} // namespace
