/*
 * Checks the scan that turns a field's text and character records into scene rows, and the lookup
 * of the row a caret stands in. Paragraph lists are laid out as one string with a record per
 * character, copied into a CanvasFieldModel, scanned, and compared with rows written out by hand.
 * Text positions count from 1 throughout, so a paragraph's start is one more than all the
 * characters and breaks before it. An emptied first paragraph has its own test, because its format
 * does not fit on record 1.
 */
#include "mainwindow/SceneScan.h"
#include "app/App.h"
#include "editor/CanvasFieldModel.h"
#include "editor/RecordEdits.h"
#include "support/SceneChecks.h"

#include <gtest/gtest.h>

namespace {

// General equals the 0 that laidOut gives plain characters, so an element means something only on
// a break or on record 1.
constexpr int General = 0, Heading = 1, Action = 2, Dialogue = 5;

struct Paragraph
{
    int step;
    int element;
    // May be empty: the paragraph is then its closing break alone, and its row starts at that
    // break.
    QString text;
};

struct Record
{
    bool isLineBreak;
    int element;
    int stepNumber;
};

struct LaidOut
{
    QString text;
    std::vector<Record> records; // index 1 to N; index 0 unused
};

// A full script as the join lays it out: each paragraph closed by a break that carries the next
// paragraph's element and belongs to its own step; the first paragraph's format on position 1.
LaidOut laidOut(const QList<Paragraph>& paragraphs)
{
    LaidOut script;
    // The unused record 0 keeps indices level with text positions: the character at position k has
    // records[k].
    script.records.emplace_back();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        for (QChar c : p.text) {
            script.text += c;
            script.records.push_back({false, 0, p.step});
        }
        script.text += QChar(13);
        // The last paragraph has no successor, so its break carries Heading. No row is expected
        // for it: in "a leading action" that break is at 23 and the rows end with the one at 11.
        const int next = i + 1 < paragraphs.size() ? paragraphs[i + 1].element : Heading;
        script.records.push_back({true, next, p.step});
    }
    // With an empty first paragraph, record 1 is that paragraph's own break and already holds the
    // second paragraph's element, which writing here would overwrite.
    if (!paragraphs.isEmpty() && !paragraphs.first().text.isEmpty()) {
        script.records[1].isLineBreak = true;
        script.records[1].element = paragraphs.first().element;
    }
    return script;
}

// A field holding the script's text and records.
void fill(CanvasFieldModel& field, const QList<Paragraph>& paragraphs)
{
    const LaidOut script = laidOut(paragraphs);
    field.setTextValue(script.text);
    // Cut to record 0 before appending, so that record k lands at index k beside character k.
    RecordEdits(field).resize(1);
    for (std::size_t k = 1; k < script.records.size(); ++k) {
        charProps record;
        record.isLineBreak = script.records[k].isLineBreak;
        record.setElement(script.records[k].element);
        record.stepNumber = script.records[k].stepNumber;
        RecordEdits(field).append(record);
    }
}

QString title(int step)
{
    return QStringLiteral("Title %1").arg(step);
}

} // namespace

TEST(SceneScan, rowsOfTheScriptByItsParagraphs)
{
    using Rows = QList<SceneScan::Row>;
    struct Case
    {
        const char* name;
        QList<Paragraph> paragraphs;
        bool scriptMode;
        Rows rows;
    };
    // A row reads text, start, step, scene number, with 0 for a row that is no numbered scene. In
    // "three headings in the first step", "INT. A" and its break take 1 to 7, "a" and its break 8
    // and 9, so the next heading starts at 10.
    const Case cases[] = {
        {"empty text", {}, true, {}},
        {"a leading action",
         {{1, Action, "Bob runs."}, {1, Heading, "INT. HOUSE"}, {1, Action, "x"}},
         true,
         {{"", 1, 1, 0}, {"INT. HOUSE", 11, 1, 1}}},
        {"three headings in the first step",
         {{1, Heading, "INT. A"},
          {1, Action, "a"},
          {1, Heading, "ext. b"},
          {1, Action, "b"},
          {1, Heading, "INT. C"},
          {1, Action, "c"}},
         true,
         {{"INT. A", 1, 1, 1}, {"EXT. B", 10, 1, 2}, {"INT. C", 19, 1, 3}}},
        {"an empty heading takes the next number",
         {{1, Heading, "INT. A"}, {1, Action, "a"}, {1, Heading, ""}, {1, Action, "b"}},
         true,
         {{"INT. A", 1, 1, 1}, {"", 10, 1, 2}}},
        {"a step starting with action after dialogue",
         {{1, Heading, "INT. A"}, {1, Dialogue, "Hi."}, {2, Action, "Bob runs."}},
         true,
         {{"INT. A", 1, 1, 1}, {"", 12, 2, 0}}},
        {"a second step opening with a heading",
         {{1, Heading, "INT. A"}, {1, Action, "a"}, {2, Heading, "INT. B"}, {2, General, "b"}},
         true,
         {{"INT. A", 1, 1, 1}, {"INT. B", 10, 2, 2}}},
        {"a later step's emptied first heading takes the next number",
         {{1, Heading, "INT. A"},
          {1, Action, "a"},
          {2, Heading, ""},
          {2, Action, "b"},
          {2, Heading, "INT. C"},
          {2, Action, "c"}},
         true,
         {{"INT. A", 1, 1, 1}, {"", 10, 2, 2}, {"INT. C", 13, 2, 3}}},
        {"a step without script is its break's row",
         {{1, Heading, "INT. A"}, {1, Action, "a"}, {2, Heading, ""}, {3, Heading, "INT. C"}, {3, Action, "c"}},
         true,
         {{"INT. A", 1, 1, 1}, {"", 10, 2, 2}, {"INT. C", 11, 3, 3}}},
        {"capitals one for one",
         {{1, Heading, "int. straße"}, {1, Action, "a"}, {1, Heading, "ext. é"}, {1, Action, "b"}},
         true,
         {{"INT. STRAßE", 1, 1, 1}, {"EXT. É", 15, 1, 2}}},
        {"Script Mode off: one row per step",
         {{1, Heading, "INT. A"}, {1, Action, "a"}, {2, Action, "b"}, {3, General, ""}},
         false,
         {{"Title 1", 1, 1, 0}, {"Title 2", 10, 2, 0}, {"Title 3", 12, 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFieldModel field;
        fill(field, c.paragraphs);
        // The title function is passed in both modes, but the expected rows show titles only with
        // Script Mode off.
        EXPECT_EQ(SceneScan::scan(field, c.scriptMode, title), c.rows);
    }
}

TEST(SceneScan, theCaretsRowIsTheLastStartingAtOrBeforeIt)
{
    // The first row starts at 3, leaving carets 1 and 2 before every row, for which -1 is
    // expected.
    const QList<SceneScan::Row> rows{{"A", 3, 1, 1}, {"B", 10, 1, 2}, {"C", 20, 2, 3}};
    for (const auto& [caret, row] : std::initializer_list<std::pair<int, int>>{
             {1, -1}, {2, -1}, {3, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {99, 2}})
        EXPECT_EQ(SceneScan::rowAtCaret(rows, caret), row) << "caret " << caret;
}

// A first paragraph emptied by an edit keeps its format on the record before the text and record 1 formats
// the paragraph after it: its row is that of an empty paragraph lower down, a heading numbered among the
// scenes, another element the plain row of its step's start.
TEST(SceneScan, anEmptiedFirstParagraphIsARowOfItsOwnElement)
{
    using Rows = QList<SceneScan::Row>;
    struct Case
    {
        const char* name;
        int emptied;
        QList<Paragraph> below;
        Rows rows;
    };
    const Case cases[] = {
        {"a heading above action",
         Heading,
         {{1, Action, "a"}, {1, Heading, "INT. B"}, {1, Action, "b"}},
         {{"", 1, 1, 1}, {"INT. B", 4, 1, 2}}},
        {"action above a heading",
         Action,
         {{1, Heading, "INT. B"}, {1, Action, "b"}},
         {{"", 1, 1, 0}, {"INT. B", 2, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFieldModel field;
        // The emptied paragraph's element reaches no record here, since laidOut writes the first
        // element only when there is text. It is handed over separately below.
        fill(field, QList<Paragraph>{{1, c.emptied, ""}} + c.below);
        charProps format;
        format.setElement(c.emptied);
        field.keepEmptiedFirstParagraph(format.sharedFormats());
        // Makes sure the field is in the state under test before its rows are compared.
        ASSERT_TRUE(field.opensWithEmptiedParagraph());
        EXPECT_EQ(SceneScan::scan(field, true, title), c.rows);
    }
}
