#include "ReaderFixture.h"

#include "app/MsgWindow.h"
#include "project/MethodsReader.h"
#include "project/ProjectLayer.h"
#include "undo/UndoableListbox.h"

namespace {

class SampleProject : public ReaderFixture
{
};

} // namespace

TEST_F(SampleProject, theFileTheBuildWritesOpensWithItsStory)
{
    ProjectLayer::install();
    QStringList messages;
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        messages << box.TitleText->text();
        box.Button1->click();
    });
    const FolderItem sample(QStringLiteral(STORYLOOM_SAMPLE_PROJECT));
    Methods::OpenOutline(sample, QStringLiteral("Recent"));
    MsgWindow::setModalRunner({});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->Document, sample);
    EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("The Last Ferry"));
    ASSERT_EQ(window->OutlineList->ListCount(), 5);
    EXPECT_EQ(window->OutlineList->Cell(4, 1), QStringLiteral("Light Again"));
    EXPECT_TRUE(window->OutlineList->Cell(2, 6).startsWith(QStringLiteral("INT. FERRY - WHEELHOUSE - DAY")));
    EXPECT_EQ(window->STList->ListCount(), 2);
    EXPECT_EQ(window->CharacterList->ListCount(), 2);
}
