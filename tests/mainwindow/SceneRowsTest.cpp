#include "mainwindow/SceneRows.h"
#include "editor/CanvasFieldModel.h"
#include "editor/RecordEdits.h"
#include "support/SceneChecks.h"

#include <gtest/gtest.h>

namespace {

constexpr int Heading = 1, Action = 2, Dialogue = 5;
const QChar paragraphEnd(13);

QString title(int step)
{
    return QStringLiteral("Title %1").arg(step);
}

// The records of text written into step `step`: its breaks open paragraphs of the elements, in order.
QList<charProps> recordsOf(const QString& text, int step, QList<int> elements)
{
    QList<charProps> records;
    for (const QChar c : text) {
        charProps record;
        record.stepNumber = step;
        record.isLineBreak = c == paragraphEnd;
        if (record.isLineBreak)
            record.setElement(elements.takeFirst());
        records.append(record);
    }
    return records;
}

void insertText(CanvasFieldModel& field, int position, const QString& text, int step, const QList<int>& elements)
{
    field.setTextValue(field.Text().insert(position - 1, text));
    RecordEdits(field).insert(position, recordsOf(text, step, elements));
}

void removeText(CanvasFieldModel& field, int position, int count)
{
    field.setTextValue(field.Text().remove(position - 1, count));
    RecordEdits(field).remove(position, count);
}

void setElement(CanvasFieldModel& field, int record, int element)
{
    RecordEdits(field).paragraphRecord(record).setElement(element);
}

// The first paragraph's format on record 1, which then stands for the first character and a break at once.
void openWith(CanvasFieldModel& field, int element)
{
    RecordEdits(field).paragraphRecord(1).isLineBreak = true;
    setElement(field, 1, element);
}

// Where the text first has `text`, counted from 1.
int positionOf(const CanvasFieldModel& field, const QString& text)
{
    const auto at = field.Text().indexOf(text);
    EXPECT_GE(at, 0) << text.toStdString();
    return static_cast<int>(at) + 1;
}

// Three steps laid out as the full script joins them: each break carries the element of the paragraph it
// opens, record 1 that of the first; the second step opens with action.
void fill(CanvasFieldModel& field)
{
    struct Part
    {
        QString text;
        int step;
        QList<int> elements;
    };
    const Part parts[] = {
        {"INT. A\ra1\ra2\rINT. B\rb1\r", 1, {Action, Action, Heading, Action, Action}},
        {"c1\rINT. C\rhi\rc2\r", 2, {Heading, Dialogue, Action, Heading}},
        {"INT. D\rd1\rEXT. E\re1", 3, {Action, Heading, Action}},
    };
    RecordEdits(field).resize(1);
    for (const Part& part : parts)
        insertText(field, field.textLength() + 1, part.text, part.step, part.elements);
    openWith(field, Heading);
}

} // namespace

// A walk of edits, each kept on top of the last: after every one the kept rows are those a whole scan finds,
// scene numbers and starts after the edit included, and the splice they tell leads to them.
TEST(SceneRows, keptRowsEqualAWholeScanAfterEveryEdit)
{
    struct Edit
    {
        const char* name;
        std::function<void(CanvasFieldModel&)> apply;
    };
    const Edit edits[] = {
        {"a letter typed in a heading",
         [](CanvasFieldModel& f) { insertText(f, positionOf(f, "INT. B") + 6, "X", 1, {}); }},
        {"a heading typed after an action",
         [](CanvasFieldModel& f) { insertText(f, positionOf(f, "a2") + 2, "\rINT. NEW", 1, {Heading}); }},
        {"an action made a heading", [](CanvasFieldModel& f) { setElement(f, positionOf(f, "c2") - 1, Heading); }},
        {"a heading made an action",
         [](CanvasFieldModel& f) { setElement(f, positionOf(f, "EXT. E") - 1, Action); }},
        {"a heading cut whole", [](CanvasFieldModel& f) { removeText(f, positionOf(f, "INT. C") - 1, 7); }},
        {"a cut across two steps",
         [](CanvasFieldModel& f) {
             const int from = positionOf(f, "b1") + 1;
             removeText(f, from, positionOf(f, "hi") - from);
         }},
        {"headings pasted into the last step",
         [](CanvasFieldModel& f) {
             insertText(f, positionOf(f, "d1") + 2, "\rINT. P\rp\rEXT. Q", 3, {Heading, Action, Heading});
         }},
        {"a heading cut low down, then a letter typed above it, before one scan",
         [](CanvasFieldModel& f) {
             removeText(f, positionOf(f, "EXT. Q") - 1, 7);
             insertText(f, positionOf(f, "a1") + 1, "y", 1, {});
         }},
        {"the first paragraph made an action", [](CanvasFieldModel& f) { setElement(f, 1, Action); }},
        {"the first paragraph made a heading again", [](CanvasFieldModel& f) { setElement(f, 1, Heading); }},
        {"the last paragraph emptied", [](CanvasFieldModel& f) { removeText(f, f.textLength() - 1, 2); }},
        {"the text cut whole", [](CanvasFieldModel& f) { removeText(f, 1, f.textLength()); }},
        {"a script pasted into the empty text",
         [](CanvasFieldModel& f) {
             insertText(f, 1, "INT. R\rr\rINT. S", 1, {Action, Heading});
             openWith(f, Heading);
         }},
    };
    CanvasFieldModel field;
    fill(field);
    SceneRows kept;
    QList<SceneScan::Row> before = kept.scan(field, true, title);
    ASSERT_EQ(before, SceneScan::scan(field, true, title));
    kept.takeSplice();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply(field);
        const QList<SceneScan::Row> rows = kept.scan(field, true, title);
        EXPECT_EQ(rows, SceneScan::scan(field, true, title));
        // How the rows changed, as the scene list reads it.
        EXPECT_EQ(SceneScan::splicedRows(before, kept.takeSplice(), rows), rows);
        before = rows;
    }
}

// Without Script Mode a row carries its step's title, which no edit of the text reports: those rows are
// scanned whole, and so are the first rows again in Script Mode.
TEST(SceneRows, rowsWithoutScriptModeAreScannedWhole)
{
    CanvasFieldModel field;
    fill(field);
    SceneRows kept;
    kept.scan(field, true, title);
    const auto retitled = [](int step) { return QStringLiteral("Renamed %1").arg(step); };
    EXPECT_EQ(kept.scan(field, false, retitled), SceneScan::scan(field, false, retitled));
    insertText(field, positionOf(field, "a2") + 2, "\rINT. NEW", 1, {Heading});
    EXPECT_EQ(kept.scan(field, true, title), SceneScan::scan(field, true, title));
}
