/*
 * Compares grabs of the script field taken before, during and after left scene numbering, so the
 * drawn pixels must follow the menu command as well as the flag.
 */
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QImage>

WRITER_SCENARIO(SceneNumbers, switchingThemOnAndOffRedrawsTheScriptAtOnce)
{
    OutlineWindow& w = window();
    CanvasField& script = *w.scriptPage().ScriptField;
    ASSERT_TRUE(choose(QStringLiteral("HelpSampleProject")));
    settle();
    showPage(OutlinePages::script);
    settle();
    // Were numbering already on, the first choice below would turn it off and the baseline image
    // would hold numbers.
    ASSERT_FALSE(script.sceneNumberLeft);
    const QImage plain = script.grab().toImage();

    ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
    settle();
    EXPECT_TRUE(script.sceneNumberLeft);
    // The step's script opens with its scene heading, whose format sits on character 1.
    EXPECT_EQ(script.renderer().getSceneNumber(1), 1);
    EXPECT_NE(script.grab().toImage(), plain) << "no number drawn";

    ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
    settle();
    EXPECT_FALSE(script.sceneNumberLeft);
    // Exact image equality also requires everything else drawn in the field to be unchanged.
    EXPECT_EQ(script.grab().toImage(), plain) << "the number stayed";
}
