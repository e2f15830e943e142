/*
 * Loads a small outline and checks what the reference panel shows as the user switches between
 * outline and script or picks another step. ToggleReference flips RefScriptView and gives the
 * shared RefSceneField the text, margins, font and zoom of the new view, while a change of row in
 * ReferenceList refreshes the title and text and may move the user's own list. The view is kept
 * from one call to the next, so the order of toggles and row changes in a test matters.
 */
#include "ReferenceFixture.h"

#include "platform/Canvas.h"

#include <QComboBox>

class ReferencePageTest : public ReferenceFixture
{
protected:
    // The user's steps must exist before the outline opens, because the load chooses its reference
    // step from the user's selected one.
    void load(int userStepCount, int referenceSteps = 3)
    {
        userSteps(userStepCount, 0);
        OutlineSketch sketch;
        sketch.steps = referenceSteps;
        ReferenceOutlines::OpenReference(*window, QStringLiteral("onLoad"),
                                         write(QStringLiteral("r.slr"), sketch));
    }
};

TEST_F(ReferencePageTest, TheToggleSwitchesBetweenOutlineAndScriptSettings)
{
    load(3);
    // A zoom other than 1.0 shows that script view takes its value from the script page's field.
    window->scriptPage().ScriptField->Zoom = 1.5F;
    prefs().PutBoolean(QStringLiteral("PageView"), false);
    CanvasField& content = *window->referencePanel().RefSceneField;

    ReferenceOutlines::ToggleReference(*window);
    EXPECT_TRUE(window->referencePanel().RefScriptView);
    EXPECT_EQ(content.Text(), QStringLiteral("SCRIPT 1"));
    EXPECT_TRUE(content.ScriptFormat);
    EXPECT_EQ(QList<int>({content.LeftMargin, content.RightMargin, content.TopMargin, content.BottomMargin}),
              QList<int>({108, 72, 36, 48}));
    EXPECT_EQ(content.TextFont, QStringLiteral("Courier"));
    EXPECT_EQ(content.TextSize, 12);
    EXPECT_FLOAT_EQ(content.Zoom, 1.5F);
    EXPECT_TRUE(content.PrintWrap);
    EXPECT_FALSE(content.PageView);
    // Held by reference, so the check after the second toggle reads the updated settings without
    // fetching them again.
    const FieldPageSettings& page = content.pageSettings();
    EXPECT_TRUE(page.hasHeader && page.hasFooter);
    EXPECT_TRUE(window->commandSurface().ZoomMenu->isEnabled());

    ReferenceOutlines::ToggleReference(*window);
    EXPECT_FALSE(window->referencePanel().RefScriptView);
    EXPECT_EQ(content.Text(), QStringLiteral("Content 1"));
    EXPECT_FALSE(content.ScriptFormat);
    EXPECT_EQ(QList<int>({content.LeftMargin, content.RightMargin, content.TopMargin, content.BottomMargin}),
              QList<int>({0, 0, 0, 0}));
    EXPECT_EQ(content.TextFont, QStringLiteral("Arial"));
    EXPECT_EQ(content.TextSize, 14);
    // Outline view goes back to 1.0 although the script page is still at 1.5, and the zoom menu is
    // disabled with it.
    EXPECT_FLOAT_EQ(content.Zoom, 1.0F);
    EXPECT_FALSE(content.PrintWrap || content.PageView);
    EXPECT_FALSE(page.hasHeader || page.hasFooter);
    EXPECT_FALSE(window->commandSurface().ZoomMenu->isEnabled());
}

TEST_F(ReferencePageTest, NoToggleWithoutAScriptOrAnOutline)
{
    load(3);
    window->ReferenceList->setListIndex(1); // step 2 has no script
    ReferenceOutlines::ToggleReference(*window);
    EXPECT_FALSE(window->referencePanel().RefScriptView);
    EXPECT_EQ(content(), QStringLiteral("Content 2"));

    // In script view, a step without a script says so, and the toggle still returns to the outline.
    window->ReferenceList->setListIndex(0);
    // Script view has to be entered on step 1, since the toggle refuses to enter it on step 2.
    ReferenceOutlines::ToggleReference(*window);
    window->ReferenceList->setListIndex(1);
    EXPECT_EQ(content(), QStringLiteral("No Script Available."));
    ReferenceOutlines::ToggleReference(*window);
    EXPECT_FALSE(window->referencePanel().RefScriptView);

    // Step 1 does have a script, so the cleared flag is the one thing that can stop this toggle.
    Methods::refAvailable = false;
    window->ReferenceList->setListIndex(0);
    ReferenceOutlines::ToggleReference(*window);
    EXPECT_FALSE(window->referencePanel().RefScriptView);
}

TEST_F(ReferencePageTest, ChoosingAReferenceStepFollowsWithTheUsersStepWhenItExists)
{
    // Twelve reference steps against ten of the user's leave the last two without a partner.
    load(10, 12);
    window->ReferenceList->setListIndex(2);
    EXPECT_EQ(window->OutlineList->ListIndex(), 2);
    EXPECT_EQ(title(), QStringLiteral("3. Heist step 3"));

    window->ReferenceList->setListIndex(11);
    // Index 11 does not exist among ten steps. The user's list stays on 2 instead of being moved
    // to its last row, while the reference text still follows the choice.
    EXPECT_EQ(window->OutlineList->ListIndex(), 2);
    EXPECT_EQ(title(), QStringLiteral("12. Heist step 12"));

    // While a load runs nothing is shown from the half-built list.
    {
        // Both flags are raised as in a load, so choosing row 4 must leave the title of step 12 in
        // place.
        const FlagGuard processing(Methods::ProcessingData, true);
        const FlagGuard byCode(Methods::IndexChange, true);
        window->ReferenceList->setListIndex(4);
    }
    EXPECT_EQ(title(), QStringLiteral("12. Heist step 12"));
}

TEST_F(ReferencePageTest, TheIconDrawsTheStoredFace)
{
    load(3);
    const auto face = [&] {
        // The fixed size makes the pixel positions below valid: with a height of 40 the bottom
        // edge is y = 39.
        window->referencePanel().RefIcon->resize(32, 40);
        QImage image = window->referencePanel().RefIcon->grab().toImage();
        return image;
    };
    const QImage outlineFace = face();
    EXPECT_EQ(outlineFace.pixelColor(5, 39), QColor(Qt::black));
    EXPECT_EQ(outlineFace.pixelColor(5, 0), QColor(127, 157, 185));
    ReferenceOutlines::ToggleReference(*window);
    EXPECT_NE(face(), outlineFace);
    // Step 2 is chosen while still in script view, so the next toggle leads back to the outline.
    window->ReferenceList->setListIndex(1);
    ReferenceOutlines::ToggleReference(*window);
    // Outline view on a step without a script: the blank face.
    const QImage blank = face();
    // Rows 0 and 39 are left out because they hold the icon's edges.
    for (int y = 1; y < 39; ++y)
        ASSERT_EQ(blank.pixelColor(16, y), QColor(Qt::white)) << y;
}
