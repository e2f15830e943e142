#include "EditorTestSupport.h"
#include "FullScriptFixture.h"
#include "ScriptFieldHost.h"

#include "editor/ElementTable.h"
#include "editor/ParagraphTable.h"
#include "editor/RecordEdits.h"
#include "support/ParagraphChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace FullScriptFixture;
using ParagraphChecks::madeAfresh;

namespace {

constexpr int heading = ElementTable::SceneHeading;
constexpr int action = ElementTable::Action;
// An element the case does not name: the last marker's, which formats no paragraph a step stores.
constexpr int unnamed = -1;

struct Expected
{
    int start;
    int length;
    int step;
    int formatRecord;
    int element;
};

void expectParagraphs(const CanvasField& field, const QList<Expected>& expected)
{
    const ParagraphTable& table = field.paragraphs();
    ASSERT_EQ(table.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        const Expected& e = expected[k];
        EXPECT_EQ(table[k].start, e.start);
        EXPECT_EQ(table[k].length, e.length);
        EXPECT_EQ(table[k].step, e.step);
        EXPECT_EQ(table[k].formatRecord, e.formatRecord);
        EXPECT_EQ(table[k].format, e.formatRecord == 0 ? field.emptiedFirstParagraph().format
                                                       : field.wholeRecord(e.formatRecord).sharedFormats());
        if (e.element != unnamed)
            EXPECT_EQ(table[k].element(), e.element);
    }
    EXPECT_EQ(table, madeAfresh(field)) << "the kept table differs from one made afresh";
}

void selectAndBackspace(ScriptFieldHost& host, int start, int length)
{
    host.field->setSelection(start, length, false);
    host.key(Qt::Key_Backspace);
}

} // namespace

// One entry a paragraph, the first included: an emptied one is an entry of length 0 whose format is kept
// before its text, beside the records for the whole text's first paragraph, on a step's marker for a later
// step's first.
TEST(ParagraphTable, holdsEveryParagraphWithItsStartLengthStepAndFormat)
{
    struct Case
    {
        const char* name;
        std::function<void(ScriptFieldHost&)> make;
        QList<Expected> paragraphs;
    };
    const Case cases[] = {
        {"an empty text", [](ScriptFieldHost& h) { h.script("", {heading}, 1); }, {{1, 0, 1, 1, heading}}},
        {"a heading and an action",
         [](ScriptFieldHost& h) {
             h.script("INT. A|Go.", {heading, action}, 1);
         },
         {{1, 6, 1, 1, heading}, {8, 3, 1, 7, action}}},
        {"an empty last paragraph",
         [](ScriptFieldHost& h) {
             h.script("Go.|", {action, action}, 1);
         },
         {{1, 3, 1, 1, action}, {5, 0, 1, 4, action}}},
        {"the first paragraph emptied",
         [](ScriptFieldHost& h) {
             h.script("INT. A|Go.", {heading, action}, 1);
             selectAndBackspace(h, 1, 6);
         },
         {{1, 0, 1, 0, heading}, {2, 3, 1, 1, action}}},
        {"steps closed by their markers",
         [](ScriptFieldHost& h) {
             loadSteps(*h.field,
                       {{para("INT. A|Go."), record(1, heading) + record(7, action)},
                        {"INT. B", record(1, heading)}},
                       1);
         },
         {{1, 6, 1, 1, heading}, {8, 3, 1, 7, action}, {12, 6, 2, 11, heading}, {19, 0, 2, 18, unnamed}}},
        {"a later step's first paragraph emptied",
         [](ScriptFieldHost& h) {
             loadSteps(*h.field,
                       {{"INT. A", record(1, heading)},
                        {para("INT. B|Go."), record(1, heading) + record(7, action)}},
                       1);
             selectAndBackspace(h, 8, 6);
         },
         {{1, 6, 1, 1, heading}, {8, 0, 2, 7, heading}, {9, 3, 2, 8, action}, {13, 0, 2, 12, unnamed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        c.make(host);
        expectParagraphs(*host.field, c.paragraphs);
    }
}

// Records inserted, removed and rewritten at random places, a few at a time between two reads of the
// table, breaks and the text's opening break among them: the kept table must come out as one made afresh.
TEST(ParagraphTable, splicedFromTheNotedChangesEqualsATableMadeAfresh)
{
    auto field = EditorTestSupport::makeModel(true);
    EditorTestSupport::load(*field, para("INT. A|Go.||He runs.|INT. B|Stop."));
    std::mt19937 random(152);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto syncText = [&field] {
        QString text;
        for (int k = 1; k <= field->propsBound(); ++k)
            text += field->characterFields(k).isLineBreak && k > 1 ? QChar(13) : QChar('x');
        if (field->propsBound() >= 1 && field->charAt(1) == QChar(13))
            text[0] = QChar(13);
        field->setTextValue(text);
    };
    for (int round = 0; round < 1000 && !::testing::Test::HasFailure(); ++round) {
        for (int change = 1 + pick(3); change > 0; --change) {
            RecordEdits edits(*field);
            const int bound = field->propsBound();
            const int at = 1 + pick(bound);
            charProps made;
            made.isLineBreak = pick(3) == 0;
            made.setElement(pick(6));
            made.stepNumber = 1;
            switch (pick(4)) {
            case 0:
                edits.insert(at, QList<charProps>(1 + pick(4), made));
                break;
            case 1:
                if (at > 1)
                    edits.remove(at, std::min(1 + pick(4), bound - at + 1));
                break;
            case 2:
                edits[at].isLineBreak = !field->characterFields(at).isLineBreak;
                break;
            default:
                edits.paragraphRecord(at).setElement(pick(6));
            }
            edits.paragraphRecord(1).isLineBreak = true;
        }
        syncText();
        // The text opens with a break now and then, its emptied paragraph kept in a format of its own or not.
        if (pick(8) == 0) {
            QString text = field->Text();
            text[0] = text[0] == QChar(13) ? QChar('x') : QChar(13);
            field->setTextValue(text);
            charProps emptied;
            emptied.setElement(pick(6));
            field->setEmptiedFirstParagraph({.kept = pick(2) == 0, .format = emptied.sharedFormats()});
        }
        SCOPED_TRACE(round);
        EXPECT_EQ(field->paragraphs(), madeAfresh(*field));
    }
}
