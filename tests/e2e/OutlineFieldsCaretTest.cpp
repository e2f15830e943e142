#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "mainwindow/tasks/StoryTaskPanel.h"

#include <QImage>

// A word typed into the title of a step on the outline page, or of a story task, then the keyboard taken on
// to the text below with Tab or with a click: the title shows its text and no caret, as it draws itself
// without the keyboard.
WRITER_SCENARIO(OutlineFieldsCaret, aTitleLeftForTheTextBelowShowsNoCaret)
{
    OutlineWindow& w = window();
    const struct
    {
        const char* name;
        OutlinePages::Page page;
        CanvasField* title;
        CanvasField* below;
    } pages[] = {
        {"a step", OutlinePages::outline, w.stepFields().TitleField, w.stepFields().SceneField},
        {"a story task", OutlinePages::storyTasks, w.storyTaskPanel().STTitleField,
         w.storyTaskPanel().STInfoField},
    };
    for (const auto& p : pages) {
        showPage(p.page);
        for (const bool byTab : {true, false}) {
            SCOPED_TRACE(std::string(p.name) + (byTab ? ", Tab" : ", a click"));
            clickToEnd(*p.title);
            type(QStringLiteral(" Storm"));
            if (byTab)
                press(Qt::Key_Tab);
            else
                click(*p.below);
            settle();
            ASSERT_EQ(focused(), p.below);
            const QImage shown = p.title->grab().toImage();
            p.title->renderer().drawTextPic();
            EXPECT_EQ(shown, p.title->grab().toImage()) << "a caret stays drawn in the title";
        }
    }
}
