#include "controls/CardForm.h"

#include <gtest/gtest.h>

using CardForm::Mark;

namespace {

struct Paragraph
{
    int element;
    QString text;
};

// A script of paragraphs as the field holds it: each paragraph after the first opens with its
// carriage return, which carries the paragraph's record; the first character opens the first.
struct Script
{
    QString text;
    std::vector<Mark> marks{Mark{}};

    explicit Script(std::initializer_list<Paragraph> paragraphs)
    {
        for (const Paragraph& p : paragraphs) {
            const bool first = text.isEmpty();
            if (!first)
                text += QChar(13);
            marks.push_back({true, p.element});
            for (qsizetype i = first ? 1 : 0; i < p.text.size(); ++i)
                marks.push_back({});
            text += p.text;
        }
    }

    CardForm::MarkAt markAt() const
    {
        return [this](int k) { return k >= 0 && k < int(marks.size()) ? marks[std::size_t(k)] : Mark{}; };
    }
    int records() const { return int(marks.size()) - 1; }
    int firstElement() const { return marks.size() > 1 ? marks[1].element : 0; }
};

enum
{
    heading = 1,
    action = 2,
    cue = 3,
    paren = 4,
    speech = 5,
};

} // namespace

TEST(CardForm, StepScriptsJoinCuesWithTheirSpeech)
{
    const struct
    {
        const char* name;
        Script script;
        QString expected;
    } cases[] = {
        {"cue after action",
         Script{{action, QStringLiteral("He waits.")},
                {cue, QStringLiteral("Mary")},
                {speech, QStringLiteral("Hi.")}},
         QStringLiteral("He waits.\rMARY: Hi.")},
        {"cue, parenthetical, speech",
         Script{{cue, QStringLiteral("John")},
                {paren, QStringLiteral("(quietly)")},
                {speech, QStringLiteral("Hello.")}},
         QStringLiteral("JOHN: (quietly) Hello.")},
        {"speech then parenthetical",
         Script{{cue, QStringLiteral("Ann")},
                {speech, QStringLiteral("No.")},
                {paren, QStringLiteral("(beat)")}},
         QStringLiteral("ANN: No. (beat)")},
        {"speech after action stays apart",
         Script{{action, QStringLiteral("Go.")}, {speech, QStringLiteral("Yes.")}},
         QStringLiteral("Go.\rYes.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardForm::parseScript(c.script.text, c.script.marks), c.expected) << c.name;
    EXPECT_EQ(CardForm::parseScript(QString(), CardForm::marksFromStyle(QString(), QString())), QString());
}

namespace {

// A style record that opens a paragraph of the element at the 1-based start.
QString paragraphRecord(int start, int element)
{
    return QString::number(start) + QStringLiteral("|0000000000000") + QString::number(element) +
           QStringLiteral("100000.000.00") + QChar(0xAC);
}

} // namespace

TEST(CardForm, StyleRecordsMarkParagraphStartsAndSkipThoseOutsideTheText)
{
    // Records at 1 (action), 10 (character) and 15 (dialogue); one at 99 lies past the text.
    const QString style =
        paragraphRecord(1, 2) + paragraphRecord(10, 3) + paragraphRecord(15, 5) + paragraphRecord(99, 3);
    const QString text = QStringLiteral("He waits.\rMary\rHi.");
    const std::vector<Mark> marks = CardForm::marksFromStyle(text, style);
    ASSERT_EQ(marks.size(), std::size_t(text.size()) + 1);
    EXPECT_TRUE(marks[10].paragraphStart);
    EXPECT_EQ(marks[15].element, 5);
    EXPECT_EQ(CardForm::parseScript(text, marks), QStringLiteral("He waits.\rMARY: Hi."));
}

// A step whose first paragraph an edit emptied opens with a break, and its string keeps the emptied
// paragraph's record before the break's own at 1: the speech joins an emptied cue as it joins an empty one
// lower down ("He waits.\r\rHi." with an empty cue before "Hi." shows "He waits.\r: Hi.").
TEST(CardForm, AnEmptiedFirstParagraphIsTheFirstOfTwoRecordsAtOne)
{
    const struct
    {
        const char* name;
        QString text;
        QString style;
        QString expected;
    } cases[] = {
        {"emptied cue above speech", QStringLiteral("\rHi."),
         paragraphRecord(1, cue) + paragraphRecord(1, speech), QStringLiteral(": Hi.")},
        {"emptied speech, one record: the break's format is its own", QStringLiteral("\rHi."),
         paragraphRecord(1, speech), QStringLiteral("\rHi.")},
        {"no break at the start: the last record at 1 holds", QStringLiteral("Hi."),
         paragraphRecord(1, cue) + paragraphRecord(1, speech), QStringLiteral("Hi.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardForm::parseScript(c.text, CardForm::marksFromStyle(c.text, c.style)), c.expected)
            << c.name;
}

TEST(CardForm, ScenesDropTheirHeadingAndOpenBlankLines)
{
    const Script script{{heading, QStringLiteral("INT. KITCHEN - DAY")},
                        {action, QStringLiteral("John enters.")},
                        {cue, QStringLiteral("John")},
                        {paren, QStringLiteral("(quietly)")},
                        {speech, QStringLiteral("Hello.")},
                        {heading, QStringLiteral("INT. HALL - DAY")},
                        {action, QStringLiteral("Quiet.")}};
    const int nextHeading = int(script.text.indexOf(QStringLiteral("\rINT. HALL"))) + 1;
    EXPECT_EQ(CardForm::sceneContent(script.text, script.markAt(), script.records(), script.firstElement(), 1,
                                     nextHeading),
              QStringLiteral("John enters.\r\rJOHN: (quietly) Hello.\r\r"));
    // The second scene starts on its heading's first character.
    EXPECT_EQ(CardForm::sceneContent(script.text, script.markAt(), script.records(), script.firstElement(),
                                     nextHeading + 1, int(script.text.size())),
              QStringLiteral("Quiet."));
    // A start on a carriage return keeps everything after it, in the case it was typed.
    const int actionBreak = int(script.text.indexOf(QStringLiteral("\rJohn enters"))) + 1;
    EXPECT_EQ(CardForm::sceneContent(script.text, script.markAt(), script.records(), script.firstElement(),
                                     actionBreak, actionBreak + 12),
              QStringLiteral("John enters."));
    EXPECT_EQ(CardForm::sceneContent(script.text, script.markAt(), 0, heading, 1, 10), QString());
}

// A first cue emptied by an edit: the break at 1 carries the speech's record, and the cue's element comes
// with the call. The speech joins it as it joins an empty cue lower down.
TEST(CardForm, SpeechUnderAnEmptiedFirstCueJoinsIt)
{
    const Script script{{speech, QStringLiteral("\rHello.")}};
    EXPECT_EQ(CardForm::sceneContent(script.text, script.markAt(), script.records(), cue, 1,
                                     int(script.text.size())),
              QStringLiteral(": Hello."));
}
