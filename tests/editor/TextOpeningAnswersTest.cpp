#include "FullScriptFixture.h"
#include "ScriptFieldHost.h"

#include "editor/ElementTable.h"
#include "editor/ParagraphTable.h"
#include "editor/render/FieldRenderer.h"
#include "editor/scenes/FieldScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace FullScriptFixture;

namespace {

constexpr int heading = ElementTable::SceneHeading;
constexpr int action = ElementTable::Action;

void selectAndBackspace(ScriptFieldHost& host, int start, int length)
{
    host.field->setSelection(start, length, false);
    host.key(Qt::Key_Backspace);
}

bool isSceneBreak(const CanvasField& f, int k)
{
    return k >= 1 && k <= f.propsBound() && f.characterFields(k).isLineBreak &&
           f.paragraphFormatOn(k).element == heading;
}

int headingBreakBefore(const CanvasField& f, int position)
{
    for (int k = std::min(position, f.propsBound()); k >= 1; --k)
        if (isSceneBreak(f, k))
            return k;
    return 0;
}

// Each paragraph as start:formatRecord:element.
QString tableAnswers(const CanvasField& f)
{
    QStringList entries;
    const ParagraphTable& table = f.paragraphs();
    for (qsizetype k = 0; k < table.size(); ++k)
        entries << QStringLiteral("%1:%2:%3")
                       .arg(table[k].start)
                       .arg(table[k].formatRecord)
                       .arg(table[k].element());
    return entries.join(u' ');
}

// Each line as the record that lays it out, its element, whether it opens a scene and the number beside it.
QString lineAnswers(CanvasField& f)
{
    f.setSceneNumbering(true, false);
    QStringList lines;
    const TextOpening opening = f.textOpening();
    for (int line = 1; line <= f.lines; ++line) {
        const int start = f.nLines.value(line);
        const int record = f.lineFormatRecord(start, f.getLastBreak(start == 1 ? 1 : start - 1));
        const bool opens = opening.opensScene(start, [&f](int k) { return isSceneBreak(f, k); });
        lines << QStringLiteral("%1:%2:%3%4#%5")
                     .arg(start)
                     .arg(record)
                     .arg(f.paragraphFormatOn(record).element)
                     .arg(opens ? "o" : "")
                     .arg(f.renderer().sceneNumberBeside(line));
    }
    return lines.join(u' ');
}

// The heading record each position stands under and the scene a quiet selection takes from it, written
// at the first position of each run of positions that answer alike.
QString sceneAnswers(CanvasField& f)
{
    QStringList runs;
    QString last;
    const int length = f.textLength();
    for (int p = 1; p <= length; ++p) {
        const int before = f.textOpening().headingRecordBefore(
            headingBreakBefore(f, p), [&f] { return f.paragraphFormatAt(1).element; });
        f.scenes().selectScene(p, true);
        const QString answer = QStringLiteral("%1:%2+%3").arg(before).arg(f.SelStart).arg(f.SelLength);
        f.DeselectText();
        if (answer != last)
            runs << QString::number(p) + u'=' + answer;
        last = answer;
    }
    return runs.join(u' ');
}

// Where the step under the case opens: the record that lays out its first line, and whether it opens
// with an emptied paragraph.
QString stepAnswers(const CanvasField& f, int first)
{
    const TextOpening opening = f.openingAt(first);
    return QStringLiteral("%1:%2")
        .arg(opening.lineFormatRecord(first, f.getLastBreak(first)))
        .arg(opening.opensWithEmptiedParagraph() ? "emptied" : "");
}

} // namespace

// The readers of a text's opening (the paragraph table, the layout's line records, the scene rules and the
// step openings of the full script) over every way a text or a step can open. The lines read
// start:record:element, "o" when the line opens a scene, then the number beside it; the scenes read
// position=heading record:selected start+length.
TEST(TextOpeningAnswers, eachReaderOverEachOpening)
{
    struct Case
    {
        const char* name;
        std::function<void(ScriptFieldHost&)> make;
        int stepStart;
        QString table;
        QString lines;
        QString scenes;
        QString step;
    };
    const QList<FullScriptJoin::StoredStep> before{{"INT. A", record(1, heading)}};
    const auto steps = [before](const FullScriptJoin::StoredStep& last) {
        return [before, last](ScriptFieldHost& h) {
            loadSteps(*h.field, before + QList{last}, 1);
            h.field->Pages = 0;
            h.field->wrapText(QString(), false, h.field->textLength());
        };
    };
    const Case cases[] = {
        {"a plain text",
         [](ScriptFieldHost& h) {
             h.script("INT. A|Go.|INT. B", {heading, action, heading}, 1);
         },
         1, "1:1:1 8:7:2 12:11:1", "1:1:1o#1 8:7:2#0 12:11:1o#2", "1=1:1+11 11=11:1+11 12=11:12+5", "1:"},
        {"a shared opening break",
         [](ScriptFieldHost& h) {
             h.script("|INT. A|Go.|INT. B", {heading, action, heading}, 1);
         },
         1, "1:1:1 2:1:1 9:8:2 13:12:1", "1:1:1o#1 2:1:1#2 9:8:2#0 13:12:1o#3",
         "1=1:1+12 12=12:1+12 13=12:13+5", "1:"},
        {"an emptied first paragraph",
         [](ScriptFieldHost& h) {
             h.script("INT. A|Go.|INT. B", {heading, action, heading}, 1);
             selectAndBackspace(h, 1, 6);
         },
         1, "1:0:1 2:1:2 6:5:1", "1:0:1#1 2:1:2#0 6:5:1o#2", "1=0:1+5 5=5:1+5 6=5:6+5", "0:emptied"},
        {"a plain last step", steps({para("INT. B|Go."), record(1, heading) + record(7, action)}), 8,
         "1:1:1 8:7:1 15:14:2 19:18:1", "1:1:1o#1 8:7:1o#2 15:14:2#0 19:18:1o#0",
         "1=1:1+7 7=7:1+7 8=7:8+10 18=18:8+10", "7:"},
        {"a last step opening with a break",
         steps({para("|INT. B|Go."), record(1, heading) + record(8, action)}), 8,
         "1:1:1 8:7:1 9:8:1 16:15:2 20:19:1", "1:1:1o#1 8:7:1o#2 9:8:1o#3 16:15:2#0 20:19:1o#0",
         "1=1:1+7 7=7:1+7 8=8:8+1 9=8:9+10 19=19:9+10", "7:emptied"},
        {"a last step with its first paragraph emptied",
         [steps](ScriptFieldHost& h) {
             steps({para("INT. B|Go."), record(1, heading) + record(7, action)})(h);
             selectAndBackspace(h, 8, 6);
         },
         8, "1:1:1 8:7:1 9:8:2 13:12:1", "1:1:1o#1 8:7:1o#2 9:8:2#0 13:12:1o#0",
         "1=1:1+7 7=7:1+7 8=7:8+4 12=12:8+4", "7:emptied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        c.make(host);
        CanvasField& f = *host.field;
        EXPECT_EQ(tableAnswers(f), c.table);
        EXPECT_EQ(lineAnswers(f), c.lines);
        EXPECT_EQ(sceneAnswers(f), c.scenes);
        EXPECT_EQ(stepAnswers(f, c.stepStart), c.step);
    }
}
