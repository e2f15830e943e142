/*
 * Checks which record TextOpening uses for the lines at the top of a text, and which breaks it
 * counts as real. Each case pairs an opening with a record 0, builds the same small text around
 * them and puts the same questions to the opening. Only record 0 and the opening differ between
 * cases, so a changed answer comes from one of those two.
 */
#include "editor/TextOpening.h"
#include "editor/ElementTable.h"
#include "support/StoredFormat.h"

#include "app/charProps.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

charProps paragraphBreakRecord(int element)
{
    charProps record;
    record.isLineBreak = true;
    record.setElement(element);
    return record;
}

// The records of Chr(13) "INT. A" Chr(13) "Go.": the opening break at 1 heads "INT. A", the break at 8
// heads the action; record 0 as the case keeps it.
QList<charProps> openingRecords(const charProps& beforeText)
{
    // Eleven characters (1 + 6 + 1 + 3) and record 0 make twelve records.
    QList<charProps> records(12);
    records[0] = beforeText;
    records[1] = paragraphBreakRecord(ElementTable::SceneHeading);
    records[8] = paragraphBreakRecord(ElementTable::Action);
    return records;
}

} // namespace

TEST(TextOpening, theRecordBeforeTheTextFormatsOnlyAnEmptiedFirstParagraph)
{
    struct Case
    {
        const char* name;
        TextOpening opening;
        charProps beforeText;
        int lineOneRecord;
        int lowestBreak;
        // Differs from lowestBreak only for a shared opening break: 2 against 1.
        int lowestBreakOfItsOwn;
        bool lineTwoOpensScene;
        // The index of the heading's record, so 0 is a find and -1 means none.
        int headingBeforeTheText;
    };
    const Case cases[] = {
        {"no opening break", {false, false}, {}, 1, 2, 2, false, -1},
        {"a shared opening break", {true, false}, {}, 1, 1, 2, false, -1},
        {"an emptied heading",
         {true, true},
         paragraphBreakRecord(ElementTable::SceneHeading),
         0,
         1,
         1,
         true,
         0},
        {"an emptied action", {true, true}, paragraphBreakRecord(ElementTable::Action), 0, 1, 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<charProps> records = openingRecords(c.beforeText);
        const auto headingBreakAt = [&records](int k) {
            return records[k].isLineBreak && storedFormat(records[k]).element == ElementTable::SceneHeading;
        };
        EXPECT_EQ(c.opening.lineFormatRecord(1, 1), c.lineOneRecord);
        EXPECT_EQ(c.opening.lineFormatRecord(9, 8), 8);
        EXPECT_EQ(c.opening.lowestBreak(), c.lowestBreak);
        EXPECT_EQ(c.opening.lowestBreakOfItsOwn(), c.lowestBreakOfItsOwn);
        EXPECT_EQ(c.opening.opensScene(2, headingBreakAt), c.lineTwoOpensScene);
        // The break at 8 carries an action, so no scene opens after it.
        EXPECT_FALSE(c.opening.opensScene(9, headingBreakAt));
        EXPECT_EQ(c.opening.headingRecordBefore(0, [&records] { return storedFormat(records[0]).element; }),
                  c.headingBeforeTheText);
    }
}
