/*
 * Chooses Help > Sample Project and checks that the outline list, the title field and the scene
 * field all show the sample's first step.
 */
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

WRITER_SCENARIO(SampleProject, opensOnItsFirstStepWithTitleAndSummary)
{
    OutlineWindow& w = window();
    ASSERT_TRUE(choose(QStringLiteral("HelpSampleProject")));
    settle();
    // Asserted rather than expected, since the cell read below needs row 0.
    ASSERT_EQ(w.OutlineList->ListCount(), 5);
    EXPECT_EQ(w.OutlineList->ListIndex(), 0);
    EXPECT_EQ(w.OutlineList->Cell(0, 1), QStringLiteral("The Last Ferry"));
    EXPECT_EQ(w.stepFields().TitleField->Text(), QStringLiteral("The Last Ferry"));
    EXPECT_TRUE(w.stepFields().SceneField->Text().startsWith(
        QStringLiteral("Mara, a ferry pilot, makes the final crossing")))
        << w.stepFields().SceneField->Text().toStdString();
}
