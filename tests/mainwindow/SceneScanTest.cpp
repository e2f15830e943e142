#include "mainwindow/SceneScan.h"
#include "app/App.h"

#include <gtest/gtest.h>

namespace {

constexpr int General = 0, Heading = 1, Action = 2, Dialogue = 5;

struct Paragraph
{
    int step;
    int element;
    QString text;
};

// A full script as the join lays it out: each paragraph closed by a break that carries the next
// paragraph's element and belongs to its own step; the first paragraph's format on position 1.
SceneScan::Snapshot script(const QList<Paragraph>& paragraphs, int caret = 1)
{
    SceneScan::Snapshot snapshot;
    snapshot.records.emplace_back();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        for (QChar c : p.text) {
            snapshot.text += c;
            snapshot.records.push_back({false, 0, p.step});
        }
        snapshot.text += QChar(13);
        const int next = i + 1 < paragraphs.size() ? paragraphs[i + 1].element : Heading;
        snapshot.records.push_back({true, next, p.step});
    }
    if (!paragraphs.isEmpty() && !paragraphs.first().text.isEmpty()) {
        snapshot.records[1].isLineBreak = true;
        snapshot.records[1].element = paragraphs.first().element;
    }
    snapshot.caret = caret;
    return snapshot;
}

QString title(int step)
{
    return QStringLiteral("Title %1").arg(step);
}

} // namespace

namespace SceneScan {

void PrintTo(const Row& row, std::ostream* out)
{
    *out << "{\"" << row.heading.toStdString() << "\", " << row.start << ", " << row.step << ", " << row.scene
         << "}";
}

} // namespace SceneScan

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
        const Rows rows = SceneScan::scan(script(c.paragraphs), c.scriptMode, title);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(SceneScan, slicedScanGivesTheWholeScansRows)
{
    QList<Paragraph> paragraphs;
    for (int step = 1; step <= 40; ++step) {
        paragraphs.append({step, Heading, QStringLiteral("int. place %1").arg(step)});
        paragraphs.append({step, Action, QStringLiteral("Something happens here.")});
        paragraphs.append({step, Dialogue, QStringLiteral("Words.")});
    }
    const SceneScan::Snapshot snapshot = script(paragraphs);
    SceneScan::Scanner sliced(snapshot, true, title);
    int slices = 0;
    for (int until = 7; !sliced.advance(until); until += 7)
        ++slices;
    EXPECT_GT(slices, 10);
    EXPECT_EQ(sliced.rows(), SceneScan::scan(snapshot, true, title));
    EXPECT_EQ(sliced.rows().size(), 40);
}

TEST(SceneScan, theCaretsRowIsTheLastStartingAtOrBeforeIt)
{
    const QList<SceneScan::Row> rows{{"A", 3, 1, 1}, {"B", 10, 1, 2}, {"C", 20, 2, 3}};
    for (const auto& [caret, row] : std::initializer_list<std::pair<int, int>>{
             {1, -1}, {2, -1}, {3, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {99, 2}})
        EXPECT_EQ(SceneScan::rowAtCaret(rows, caret), row) << "caret " << caret;
}
