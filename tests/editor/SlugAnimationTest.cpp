/*
 * Checks the highlight that plays over a scene heading when gotoScene moves the caret there. With
 * the preference on and the heading in sight, gotoScene prepares 51 pictures of the line, stops
 * the caret's timer and starts the slugline timer, whose ticks play the pictures and then let the
 * caret blink again. The tests call Event_Action themselves in place of waiting, and set the
 * preferences before gotoScene.
 */
#include "EditorTestSupport.h"
#include "FullScriptFixture.h"
#include "ScriptFieldHost.h"

#include "editor/CanvasFieldTimer.h"
#include "editor/FieldTimer.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

using namespace FullScriptFixture;

namespace {

void threeScenes(CanvasField& f)
{
    const QString style = record(1, 1) + record(7, 2);
    loadSteps(
        f, {{para("INT. A|Act a"), style}, {para("INT. B|Act b"), style}, {para("INT. C|Act c"), style}}, 1);
}

} // namespace

TEST(SlugAnimation, tickPeriodBySpeed)
{
    // Speeds 1 to 9 give 50 less five times the speed, so 5 gives 25. Speed 10 would come to 0 and
    // gives 1 instead, since 0 is the answer outside 1 to 10.
    const QList<std::pair<int, int>> periods{{1, 45}, {5, 25}, {9, 5}, {10, 1}, {0, 0}, {11, 0}, {-3, 0}};
    for (const auto& [speed, period] : periods)
        EXPECT_EQ(FieldHeadingAnimation::slugTickPeriod(speed), period) << speed;
    // The opacity climbs by 0.04 a frame to 1.0 at frame 25 and falls the same way to 0 at frame
    // 50, which makes 51 frames with a plain one at either end.
    EXPECT_DOUBLE_EQ(FieldHeadingAnimation::slugFrameOpacity(0), 0.0);
    EXPECT_DOUBLE_EQ(FieldHeadingAnimation::slugFrameOpacity(1), 0.04);
    EXPECT_DOUBLE_EQ(FieldHeadingAnimation::slugFrameOpacity(25), 1.0);
    EXPECT_DOUBLE_EQ(FieldHeadingAnimation::slugFrameOpacity(49), 0.04);
    EXPECT_DOUBLE_EQ(FieldHeadingAnimation::slugFrameOpacity(50), 0.0);
}

TEST(SlugAnimation, fiftyOneFramesThenTheCaretBlinksAgain)
{
    PreferenceSwitch animation(QStringLiteral("SlugAnimation"), true);
    App::instance().prefs().PutInteger(QStringLiteral("slugAnimationSpeed"), 9);
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    const FieldHeadingAnimation& heading = f.renderer().headingAnimation();
    threeScenes(f);
    f.gotoScene(14, 0);
    EXPECT_EQ(f.SelStart, 14);
    // The checks below index frames 0, 25 and 50, so a shorter list must end the test here.
    ASSERT_EQ(heading.sluglinePics.size(), 51);
    ASSERT_TRUE(heading.sluglinePic);
    EXPECT_TRUE(heading.sluglineText.startsWith(QStringLiteral("INT. B")));
    FieldTimer* timer = f.sluglineTimer();
    EXPECT_EQ(timer->Mode(), 2);
    EXPECT_EQ(timer->Period(), 5);
    EXPECT_EQ(f.myTimer->Mode(), 0);
    // QImage calls pictures of different formats unequal, so the line is converted before it is
    // compared with the frames.
    const QImage line = heading.sluglinePic->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(heading.sluglinePics[0]->image(), line);
    EXPECT_EQ(heading.sluglinePics[50]->image(), line);
    // The full highlight: the gradient's edge colour along the top row.
    EXPECT_EQ(heading.sluglinePics[25]->image().pixelColor(0, 0), QColor(129, 88, 179));
    const QColor nearTop = heading.sluglinePics[25]->image().pixelColor(line.width() - 1, 1);
    EXPECT_TRUE(nearTop.red() >= 162 && nearTop.red() <= 193 && nearTop.blue() >= 202)
        << nearTop.name().toStdString();
    for (int tick = 0; tick < 51; ++tick)
        timer->Event_Action();
    EXPECT_EQ(timer->Mode(), 0);
    EXPECT_TRUE(heading.sluglinePics.isEmpty());
    EXPECT_EQ(heading.lastSlugIndex, 0);
    EXPECT_EQ(f.myTimer->Mode(), 2);
}

TEST(SlugAnimation, onlyTheCaretMovesWhenOffOrOutOfSight)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    {
        PreferenceSwitch animation(QStringLiteral("SlugAnimation"), false);
        f.setSelection(2, 3, false);
        f.gotoScene(27, 30);
        EXPECT_FALSE(f.TextSelected);
        EXPECT_EQ(f.SelStart, 30);
        EXPECT_TRUE(f.renderer().headingAnimation().sluglinePics.isEmpty());
    }
    PreferenceSwitch animation(QStringLiteral("SlugAnimation"), true);
    QList<FullScriptJoin::StoredStep> many;
    for (int k = 0; k < 40; ++k)
        many.append({para("INT. A|Act a"), record(1, 1) + record(7, 2)});
    loadSteps(f, many, 1);
    f.updateCharPos(1, false);
    // The 40 steps must run past the window, or there would be no line below the last visible one.
    ASSERT_LT(f.lastline, f.lines);
    // The last visible line counts as on screen; the line after it does not.
    const int lastShown = f.nLines[f.lastline];
    const int below = f.nLines[f.lastline + 1];
    f.gotoScene(lastShown, 1);
    EXPECT_EQ(f.renderer().headingAnimation().sluglinePics.size(), 51);
    f.gotoScene(below, 1);
    // The 51 frames of the call before were not ticked through, so this call itself has dropped
    // them.
    EXPECT_TRUE(f.renderer().headingAnimation().sluglinePics.isEmpty());
}

// Find Next can select a word while the heading still plays: the animation's end draws the text again
// and the word stays selected for Replace.
TEST(SlugAnimation, aSelectionMadeWhileTheHeadingPlaysOutlastsItsEnd)
{
    PreferenceSwitch animation(QStringLiteral("SlugAnimation"), true);
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    f.gotoScene(14, 0);
    FieldTimer* timer = f.sluglineTimer();
    ASSERT_EQ(timer->Mode(), 2);
    // "Act" lies at 8 to 10 in scene A, while the heading of scene B plays.
    f.setSelection(8, 3, false);
    for (int tick = 0; tick < 51 && timer->Mode() == 2; ++tick)
        timer->Event_Action();
    EXPECT_EQ(timer->Mode(), 0);
    EXPECT_TRUE(f.TextSelected);
    EXPECT_EQ(f.SelStart, 8);
    EXPECT_EQ(f.SelText, QStringLiteral("Act"));
    EXPECT_TRUE(f.SelectionVisible);
}
