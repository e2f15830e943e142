/*
 * Checks how ListCanvas turns a script and its style string into plain text, by comparing the
 * scriptText that parseScript leaves behind with a written-out result. The script() helper builds
 * text and break records from a list of paragraphs, and flatten() hands the pair to a fresh list.
 * One test takes well-formed records for elements 1 to 7, the other hand-written strings with
 * records that cannot be read.
 */
#include "controls/ListCanvas.h"
#include "editor/EditorLayer.h"

#include <gtest/gtest.h>

namespace {

struct Paragraph
{
    int element; // -1: a line end without a break record
    QString text;
};

// A script and its style string: each paragraph after the first starts at its line end, which carries
// the break record with the paragraph's element.
std::pair<QString, QString> script(const QList<Paragraph>& paragraphs, bool firstRecord)
{
    QString text;
    QString style;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        // Positions count from 1, and this one is taken before the line end is added, so it names
        // the line end itself: "ann" then "hi" gives 1 and 4.
        const int position = static_cast<int>(text.size()) + 1;
        if (i > 0)
            text += QChar(13);
        text += p.text;
        // The element sits between the zeros and the closing 1 without a separator, so it has to
        // stay a single digit.
        if (p.element >= 0 && (i > 0 || firstRecord))
            style += QString::number(position) + QLatin1Char('|') + QString(13, QLatin1Char('0')) +
                     QString::number(p.element) + QStringLiteral("1") + QChar(0xAC);
    }
    return {text, style};
}

QString flatten(const QString& text, const QString& style)
{
    EditorLayer::install();
    ListCanvas list;
    list.setProps(text, style);
    list.parseScript(text);
    return list.scriptText;
}

QString flatten(const QList<Paragraph>& paragraphs, bool firstRecord = true)
{
    const auto [text, style] = script(paragraphs, firstRecord);
    return flatten(text, style);
}

} // namespace

TEST(PowerViewScript, paragraphsFlattenByElement)
{
    const QString cr(QChar(13));
    struct Case
    {
        const char* what;
        QList<Paragraph> paragraphs;
        QString flat;
    };
    // Elements 1, 3, 6 and 7 come out in capitals. A 4 or 5 right after a 3 is joined with a colon
    // and a space, 4 and 5 next to each other with a space; 5 after 5 keeps its line end.
    const Case cases[] = {
        {"heading then action",
         {{1, "int. kitchen - day"}, {2, "She waits."}},
         "INT. KITCHEN - DAY" + cr + "She waits."},
        {"cue, parenthetical, speech",
         {{2, "x"}, {3, "john"}, {4, "(beat)"}, {5, "hello there"}},
         "x" + cr + "JOHN: (beat) hello there"},
        {"cue, speech, parenthetical, speech",
         {{3, "ann"}, {5, "one"}, {4, "(two)"}, {5, "three"}},
         "ANN: one (two) three"},
        {"dialogue after dialogue and a transition keep their line ends",
         {{3, "bo"}, {5, "a"}, {5, "b"}, {6, "cut to:"}},
         "BO: a" + cr + "b" + cr + "CUT TO:"},
        {"a line end without a record changes nothing",
         {{1, "ext. road"}, {-1, "night"}},
         "EXT. ROAD" + cr + "NIGHT"},
        {"a shot in capitals, accents too", {{7, "close on élise"}}, "CLOSE ON ÉLISE"},
        {"the sharp s keeps its length", {{1, "straße"}}, "STRAßE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(flatten(c.paragraphs), c.flat);
    }
    // Without a record at position 1 the first paragraph is General: neither capitals nor a join.
    EXPECT_EQ(flatten({{1, "int. hall"}, {5, "hi"}}, false), "int. hall" + cr + "hi");
    EXPECT_EQ(flatten(QString(), QString()), "");
}

TEST(PowerViewScript, malformedStyleRecordsAreSkipped)
{
    const QString text = QStringLiteral("ann") + QChar(13) + QStringLiteral("hi");
    const QString good = QStringLiteral("1|000000000000031") + QChar(0xAC);
    EXPECT_EQ(flatten(text, good + QStringLiteral("4|000000000000051") + QChar(0xAC)), "ANN: hi");
    // With the second record dropped, "hi" stays in element 3 and gets capitals but no join. The
    // bad positions are no number, 99 in a text of six characters, and 0.
    const QString unreadable[] = {
        good + QStringLiteral("x|000000000000051") + QChar(0xAC) + QStringLiteral("99|000000000000051"),
        good + QStringLiteral("0|000000000000051") + QChar(0xAC) + QStringLiteral("no bar") + QChar(0xAC),
    };
    for (const QString& style : unreadable)
        EXPECT_EQ(flatten(text, style), QStringLiteral("ANN") + QChar(13) + QStringLiteral("HI"));
}
