/*
 * Drives the tip window through the main window's dialog layer and checks which tip opens, how the
 * buttons step through the list and what the preferences hold afterwards. The fixture swaps in a
 * known tip list and a modal hook that shows the window, notes its tip in shownTips and hands it
 * to act, so openFromTheMenu returns only after act has answered. A test therefore sets the stored
 * "Tip#" and, where needed, act before it opens the window.
 */
#include "../mainwindow/ShellFixture.h"

#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/tips/TipWindow.h"
#include "mainwindow/UpperLayers.h"
#include "support/RecordingSoundPlayer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <limits>

namespace {

constexpr int lastTip = 58;

// A real tip window over fifty-nine tips "Tip 0" to "Tip 58"; each opening is answered by `act`.
class TipWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        Methods::setSoundPlayer(std::make_unique<RecordingSoundPlayer>(calls));
        prefs().PutBoolean(QStringLiteral("PlaySound"), true);
        savedTips = Methods::tipArray;
        Methods::tipArray.clear();
        for (int i = 0; i <= lastTip; ++i)
            Methods::tipArray << QStringLiteral("Tip %1").arg(i);
        // The tip is noted before act runs, because act may step to another one. The hook reads
        // act at the time of the call, so a test can change it between two openings.
        Methods::setModalShow([this](QWidget& shown) {
            auto& tips = dynamic_cast<TipWindow&>(shown);
            tips.show();
            shownTips << tips.currentTip;
            act(tips);
        });
    }

    void TearDown() override
    {
        if (ImplicitInstance<TipWindow>::exists())
            ImplicitInstance<TipWindow>::release();
        // The player records into this fixture's calls, so it is taken out before the fixture is
        // destroyed.
        Methods::setSoundPlayer(nullptr);
        Methods::tipArray = savedTips;
        Methods::TipsDone = false;
        ShellFixture::TearDown();
    }

    void openFromTheMenu() { window->upperLayers().dialogs().showTipWindow(); }

    std::function<void(TipWindow&)> act = [](TipWindow& tips) { tips.close(); };
    QList<int> shownTips;
    QStringList savedTips;
};

TEST_F(TipWindowTest, aStoredPlaceOpensTheNextTipBroughtIntoRange)
{
    // The stored tip plus one opens: 58 gives 59, past the end, so 0, while -2 gives -1 and goes
    // to 58. The largest int has no successor and must still end at 0.
    const std::pair<int, int> cases[] = {
        {0, 1}, {lastTip, 0}, {-1, 0}, {-2, lastTip}, {500, 0}, {std::numeric_limits<int>::max(), 0},
    };
    for (const auto& [stored, shown] : cases) {
        prefs().PutInteger(QStringLiteral("Tip#"), stored);
        shownTips.clear();
        openFromTheMenu();
        EXPECT_EQ(shownTips, QList<int>{shown}) << stored;
    }
}

TEST_F(TipWindowTest, nextAndBackWrapAndEachTipIsRemembered)
{
    // Stored 57 opens 58. Next wraps to 0, the first Back returns to 58 and the second to 57,
    // which is the place stored at the end.
    prefs().PutInteger(QStringLiteral("Tip#"), lastTip - 1);
    act = [](TipWindow& tips) {
        EXPECT_EQ(tips.tipInfo->text(), QStringLiteral("Tip 58"));
        tips.nextButton->click();
        EXPECT_EQ(tips.tipInfo->text(), QStringLiteral("Tip 0"));
        tips.backButton->click();
        tips.backButton->click();
        EXPECT_EQ(tips.currentTip, lastTip - 1);
        tips.close();
    };
    openFromTheMenu();
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("Tip#")), lastTip - 1);
    // One opening and three clicks account for the four sounds; the close adds none.
    EXPECT_EQ(calls.filter(QStringLiteral("sound")),
              (QStringList{"sound popler", "sound console", "sound console", "sound console"}));
}

TEST_F(TipWindowTest, theCloseButtonPassesOverOneTipAndTheCloseBoxDoesNot)
{
    // With 10 on show the button passes over 11, so 12 opens next. From 57 the tip passed over is
    // 58, and from 58 none is left, so 0 follows both.
    const std::pair<int, int> afterCloseButton[] = {{10, 12}, {56, 58}, {57, 0}, {lastTip, 0}};
    for (const auto& [onShow, next] : afterCloseButton) {
        prefs().PutInteger(QStringLiteral("Tip#"), onShow - 1);
        act = [](TipWindow& tips) { tips.closePushButton->click(); };
        openFromTheMenu();
        shownTips.clear();
        act = [](TipWindow& tips) { tips.close(); };
        openFromTheMenu();
        EXPECT_EQ(shownTips, QList<int>{next}) << onShow;
    }
    // act is still the plain close from the loop, so stored 9 opens 10 and then 11.
    prefs().PutInteger(QStringLiteral("Tip#"), 9);
    openFromTheMenu();
    shownTips.clear();
    openFromTheMenu();
    EXPECT_EQ(shownTips, QList<int>{11});
}

TEST_F(TipWindowTest, theCheckBoxIsStoredOnEveryCloseAndTheTipShownTidied)
{
    // Tidying halves pairs of spaces in a single pass: two become one, but three become two, as
    // after "Then". The text in tipArray must stay as it was.
    Methods::tipArray[1] = QStringLiteral("Press Ctrl and  \"G\".  Then   go.");
    prefs().PutInteger(QStringLiteral("Tip#"), 0);
    prefs().PutBoolean(QStringLiteral("Tips"), true);
    act = [](TipWindow& tips) {
        EXPECT_EQ(tips.tipInfo->text(), QStringLiteral("Press Ctrl and \"G\". Then  go."));
        EXPECT_TRUE(tips.startupCheckbox->isChecked());
        tips.startupCheckbox->setChecked(false);
        QTest::keyClick(&tips, Qt::Key_Escape);
    };
    openFromTheMenu();
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("Tips")));
    EXPECT_EQ(Methods::tipArray[1], QStringLiteral("Press Ctrl and  \"G\".  Then   go."));
    EXPECT_FALSE(TipWindow::isOpen());
}

TEST_F(TipWindowTest, theMenuNeedsATipAndLeavesTheAutomaticTipUnused)
{
    openFromTheMenu();
    EXPECT_EQ(shownTips.size(), 1);
    EXPECT_FALSE(Methods::TipsDone);
    // With an empty list nothing is shown, so the count stays at the one opening above.
    Methods::tipArray.clear();
    openFromTheMenu();
    EXPECT_EQ(shownTips.size(), 1);
}

} // namespace
