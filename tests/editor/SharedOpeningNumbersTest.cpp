#include "EditorTestSupport.h"
#include "ScriptFieldHost.h"

#include "editor/ElementTable.h"
#include "editor/render/FieldRenderer.h"

#include <gtest/gtest.h>

// A text that opens with a break whose record formats its first line and its second: the empty heading on
// line 1 is scene 1 and the heading on line 2 scene 2, the next heading scene 3.
TEST(SharedOpeningNumbers, theFirstTwoLinesAreTwoScenes)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script("|INT. A|Go.|INT. B",
                {ElementTable::SceneHeading, ElementTable::Action, ElementTable::SceneHeading}, 1);
    ASSERT_TRUE(f.textOpening().opensWithSharedBreak());
    f.setSceneNumbering(true, false);
    const QList<int> numbers{1, 2, 0, 3};
    for (int line = 1; line <= numbers.size(); ++line)
        EXPECT_EQ(f.renderer().sceneNumberBeside(line), numbers[line - 1]) << "line " << line;
}
