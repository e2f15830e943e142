#include "../mainwindow/ShellFixture.h"
#include "../output/SpotlightScript.h"
#include "MenuRowChecks.h"
#include "SpotlightSteps.h"

#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "dialogs/spotlight/SpotlightWindow.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/UpperLayers.h"
#include "output/SpotlightBands.h"
#include "output/SpotlightPicture.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

using namespace SpotlightScript;

namespace {

// A main window with characters and steps, the dialogs installed as the program does and the spotlight's
// collections counted by the pictures they leave.
class SpotlightWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        for (const char* name : {"John", "Mary", "Pete"})
            window->characterPanel().CharacterList->AddRow(
                {QLatin1String(name), QString(), QLatin1String(name)});
    }

    void TearDown() override
    {
        if (ImplicitInstance<SpotlightWindow>::exists())
            ImplicitInstance<SpotlightWindow>::release();
        ShellFixture::TearDown();
    }

    void setSteps(const QList<SpotlightRow>& rows) { setSpotlightSteps(*window, rows); }

    SpotlightWindow& open()
    {
        window->runGlitchTimer(QStringLiteral("Spotlight"));
        settle();
        return SpotlightWindow::instance();
    }

    // Lets the deferred-action timer run what was posted.
    // The collection runs from the main window's deferred-action timer.
    void settle() const { waitForDeferredAction(); }

    static QStringList rows(const QComboBox& menu)
    {
        QStringList texts;
        for (int i = 0; i < menu.count(); ++i)
            texts << menu.itemText(i);
        return texts;
    }

    static void wheel(QWidget* target, int notches)
    {
        const QPointF at(5, 5);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    }

    // The collections so far, as seen at each look: every one leaves a new picture on the canvas, made
    // while the one before still stands; the empty state leaves none.
    int runs()
    {
        const SpotlightBands* shown = SpotlightWindow::instance().DialogueCanvas->bands();
        if (shown && shown != lastBands)
            ++collections;
        lastBands = shown;
        return collections;
    }

    const SpotlightBands* lastBands = nullptr;
    int collections = 0;
};

const QList<SpotlightRow> twoScenes{
    step(QStringLiteral("Park"), {{Cue, "MARY"},
                                  {Speech, "Hi."},
                                  {Cue, "JOHN"},
                                  {Speech, "Hello Mary."},
                                  {Cue, "PETE"},
                                  {Speech, "Hey."}}),
    step(QStringLiteral("Road"), {{Cue, "PETE"}, {Speech, "Go."}, {Cue, "JOHN"}, {Speech, "Bye Pete."}}),
};

TEST_F(SpotlightWindowTest, OpensOnTheEmptyPicture)
{
    CanvasFieldGlobals::ACText = QStringLiteral("Pe");
    SpotlightWindow& spotlight = open();
    EXPECT_EQ(spotlight.height(), 376);
    EXPECT_EQ(spotlight.windowTitle(), QStringLiteral("Dialogue Spotlight"));
    EXPECT_FALSE(spotlight.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(spotlight.isModal());
    EXPECT_TRUE(spotlight.isVisible());
    EXPECT_EQ(rows(*spotlight.CharacterMenu), (QStringList{"Select Character", "John", "Mary", "Pete"}));
    EXPECT_EQ(spotlight.CharacterMenu->currentIndex(), 0);
    EXPECT_EQ(spotlight.ExtensionsMenu->currentText(), QStringLiteral("Include Extensions (VO, OS etc)"));
    EXPECT_EQ(rows(*spotlight.TalkingToMenu), QStringList{"Talking to..."});
    EXPECT_TRUE(spotlight.TalkingToMenu->isEnabled());
    EXPECT_EQ(spotlight.DialogueScrollbar->maximum(), 0);
    EXPECT_TRUE(CanvasFieldGlobals::ACText.isEmpty()) << "opening ended the auto-completion";
    EXPECT_EQ(runs(), 0);
    const QImage shown = spotlight.DialogueCanvas->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), SpotlightPicture::frameColour);
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, 317), SpotlightPicture::frameColour);
    // Asking again brings the same window forward.
    EXPECT_EQ(&open(), &spotlight);
}

// The window as wide as its menus need, its canvas and scroll bar filling the band under the toolbar.
void expectMenusWholeInTheWindow(const SpotlightWindow& spotlight)
{
    for (const QComboBox* menu : {spotlight.CharacterMenu, spotlight.ExtensionsMenu, spotlight.TalkingToMenu})
        expectEveryRowShownWhole(*menu, 143);
    expectApartWithin({spotlight.CharacterMenu, spotlight.ExtensionsMenu, spotlight.TalkingToMenu},
                      spotlight.spotlightToolbar->geometry());
    expectApartWithin({spotlight.spotlightToolbar, spotlight.DialogueCanvas, spotlight.DialogueScrollbar,
                       spotlight.StatusBar},
                      spotlight.rect());
    EXPECT_GE(spotlight.width(), 472);
    EXPECT_EQ(spotlight.height(), 376);
    EXPECT_EQ(spotlight.spotlightToolbar->width(), spotlight.width());
    EXPECT_EQ(spotlight.StatusBar->width(), spotlight.width());
    EXPECT_EQ(spotlight.DialogueCanvas->width() + spotlight.DialogueScrollbar->width(), spotlight.width());
    EXPECT_EQ(spotlight.DialogueScrollbar->geometry(), QRect(spotlight.DialogueCanvas->width(), 36, 19, 318));
}

TEST_F(SpotlightWindowTest, EveryMenuShowsItsRowsWholeAndTheWindowHoldsThem)
{
    const QString longName = QStringLiteral("Mary Winterbottom-Fotheringay");
    window->characterPanel().CharacterList->AddRow({longName, QString(), longName});
    setSteps(
        {step(QStringLiteral("Hall"),
              {{Cue, "JOHN"}, {Speech, "Hello."}, {Cue, "MARY WINTERBOTTOM-FOTHERINGAY"}, {Speech, "Hi."}})});
    SpotlightWindow& spotlight = open();
    expectMenusWholeInTheWindow(spotlight);
    EXPECT_GT(spotlight.ExtensionsMenu->width(), 143);
    EXPECT_GT(spotlight.width(), 472) << "the toolbar needs more than the design width";
    EXPECT_LE(std::abs(spotlight.geometry().center().x() - window->geometry().center().x()), 1)
        << "centred once its width is known";
    EXPECT_EQ(spotlight.DialogueCanvas->myPic->Width(), spotlight.DialogueCanvas->width());

    // The long name spoken to widens the window after the run; the picture follows the wider canvas.
    const int opened = spotlight.width();
    spotlight.CharacterMenu->setCurrentIndex(1);
    settle();
    settle();
    ASSERT_EQ(spotlight.TalkingToMenu->count(), 2);
    EXPECT_GT(spotlight.width(), opened);
    expectMenusWholeInTheWindow(spotlight);
    ASSERT_TRUE(spotlight.DialogueCanvas->bands());
    EXPECT_EQ(spotlight.DialogueCanvas->bands()->width(), spotlight.DialogueCanvas->width());
}

// A name wider than the screen grows the window only as far as the screen has room: the menus are cut
// down, the widest first, and none below its design width.
TEST_F(SpotlightWindowTest, AVeryLongNameKeepsTheWindowWithinTheScreen)
{
    const QString longName = QStringLiteral("Winterbottom-").repeated(16).left(200);
    window->characterPanel().CharacterList->AddRow({longName, QString(), longName});
    setSteps({step(QStringLiteral("Hall"),
                   {{Cue, "JOHN"}, {Speech, "Hello."}, {Cue, longName.toUpper()}, {Speech, "Hi."}})});
    // Shown, as the program shows it: until the spotlight is shown, its frame is taken to be this one's.
    window->show();
    SpotlightWindow& spotlight = open();
    const QRect screen = spotlight.screen()->availableGeometry();
    ASSERT_GT(QFontMetrics(spotlight.CharacterMenu->font()).horizontalAdvance(longName), screen.width());
    const auto expectWithinTheScreen = [&] {
        EXPECT_LE(spotlight.frameGeometry().width(), screen.width());
        expectApartWithin({spotlight.CharacterMenu, spotlight.ExtensionsMenu, spotlight.TalkingToMenu},
                          spotlight.spotlightToolbar->geometry());
        expectEveryRowShownWhole(*spotlight.ExtensionsMenu, 143);
        EXPECT_GE(spotlight.TalkingToMenu->width(), 143);
        EXPECT_EQ(spotlight.DialogueCanvas->width() + spotlight.DialogueScrollbar->width(),
                  spotlight.width());
    };
    expectWithinTheScreen();

    // John speaks to the long name: the talking-to menu takes it, and the window still keeps its bound.
    spotlight.CharacterMenu->setCurrentIndex(1);
    settle();
    settle();
    ASSERT_EQ(spotlight.TalkingToMenu->count(), 2);
    expectWithinTheScreen();
    EXPECT_LT(std::abs(spotlight.CharacterMenu->width() - spotlight.TalkingToMenu->width()), 2)
        << "both long menus cut alike";
}

TEST_F(SpotlightWindowTest, TheToolbarFollowsTheWindowsActivationAndClosingMakesTheNextWindowNew)
{
    SpotlightWindow& spotlight = open();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&spotlight, &deactivate);
    EXPECT_TRUE(spotlight.spotlightToolbar->hasLostFocus);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&spotlight, &activate);
    EXPECT_FALSE(spotlight.spotlightToolbar->hasLostFocus);

    spotlight.CharacterMenu->setCurrentIndex(1);
    spotlight.close();
    EXPECT_TRUE(spotlight.closedForGood());
    settle();
    SpotlightWindow& next = open();
    EXPECT_FALSE(next.closedForGood());
    EXPECT_EQ(next.CharacterMenu->currentIndex(), 0);
    EXPECT_EQ(next.lastCharIndex, 0);
}

TEST_F(SpotlightWindowTest, MenusPostOneCollectionForSeveralChangesAndKeepTheTalkingToMenuInStep)
{
    setSteps(twoScenes);
    SpotlightWindow& spotlight = open();

    // Extension first, then the character: one collection reads both.
    spotlight.ExtensionsMenu->setCurrentIndex(1);
    spotlight.CharacterMenu->setCurrentIndex(1);
    EXPECT_EQ(runs(), 0);
    settle();
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(rows(*spotlight.TalkingToMenu), (QStringList{"Talking to...", "Mary", "Pete"}));
    EXPECT_EQ(spotlight.lastCharIndex, 1);
    EXPECT_EQ(spotlight.lastExtIndex, 1);
    EXPECT_EQ(spotlight.lastTalkIndex, 0);

    // A person: filtered, the menu kept with the person chosen.
    spotlight.TalkingToMenu->setCurrentIndex(2);
    EXPECT_TRUE(spotlight.talkingToAction);
    settle();
    EXPECT_EQ(runs(), 2);
    EXPECT_FALSE(spotlight.talkingToAction);
    EXPECT_EQ(spotlight.TalkingToMenu->currentText(), QStringLiteral("Pete"));
    EXPECT_EQ(spotlight.TalkingToMenu->count(), 3);

    // "Talking to..." again: unfiltered, rebuilt.
    spotlight.TalkingToMenu->setCurrentIndex(0);
    settle();
    EXPECT_EQ(runs(), 3);
    EXPECT_EQ(rows(*spotlight.TalkingToMenu), (QStringList{"Talking to...", "Mary", "Pete"}));

    // Only voice-over: the menu disabled, the run gathers no names.
    spotlight.ExtensionsMenu->setCurrentIndex(2);
    EXPECT_FALSE(spotlight.TalkingToMenu->isEnabled());
    settle();
    EXPECT_EQ(runs(), 4);
    EXPECT_EQ(rows(*spotlight.TalkingToMenu), QStringList{"Talking to..."});
    spotlight.ExtensionsMenu->setCurrentIndex(0);
    EXPECT_TRUE(spotlight.TalkingToMenu->isEnabled());
    settle();
    EXPECT_EQ(runs(), 5);

    // Back to "Select Character": the empty picture, no collection, the menu reduced.
    spotlight.CharacterMenu->setCurrentIndex(0);
    settle();
    EXPECT_EQ(runs(), 5);
    EXPECT_EQ(spotlight.DialogueScrollbar->maximum(), 0);
    EXPECT_EQ(rows(*spotlight.TalkingToMenu), QStringList{"Talking to..."});
    EXPECT_EQ(spotlight.lastCharIndex, 0);

    // An extension change without a character posts nothing.
    spotlight.ExtensionsMenu->setCurrentIndex(1);
    settle();
    EXPECT_EQ(runs(), 5);
}

TEST_F(SpotlightWindowTest, ShowsTheCollectionAndLeavesNoProgressBehind)
{
    setSteps(twoScenes);
    SpotlightWindow& spotlight = open();
    spotlight.CharacterMenu->setCurrentIndex(1);
    settle();
    ASSERT_TRUE(spotlight.DialogueCanvas->bands());
    EXPECT_EQ(spotlight.DialogueCanvas->bands()->width(), spotlight.DialogueCanvas->width());
    EXPECT_EQ(spotlight.DialogueCanvas->bands()->height(), 318);
    EXPECT_EQ(spotlight.DialogueScrollbar->maximum(), 0);
    EXPECT_FALSE(spotlight.StatusBar->ProgressActive);
    EXPECT_EQ(spotlight.characterNames, (QStringList{"Mary", "Pete"}));

    // A run from a talking-to choice clears the choice and leaves the menu as it was.
    spotlight.talkingToAction = true;
    spotlight.parseScript();
    EXPECT_FALSE(spotlight.talkingToAction);
    EXPECT_EQ(spotlight.TalkingToMenu->count(), 3);
    EXPECT_FALSE(spotlight.StatusBar->ProgressActive);
}

TEST_F(SpotlightWindowTest, TheWheelScrollsTheBandAndNeverAMenu)
{
    QList<Paragraph> script;
    for (int i = 0; i < 40; ++i)
        script << Paragraph{Cue, "JOHN"} << Paragraph{Speech, QStringLiteral("Line %1.").arg(i)};
    setSteps({step(QStringLiteral("Long"), script)});
    SpotlightWindow& spotlight = open();
    spotlight.CharacterMenu->setCurrentIndex(1);
    settle();
    const int maximum = spotlight.DialogueScrollbar->maximum();
    ASSERT_GT(maximum, 20);
    EXPECT_EQ(spotlight.DialogueCanvas->bandOffset(), 0);

    // One notch is the desktop's lines per notch, five band pixels each.
    const int notch = 5 * QApplication::wheelScrollLines();
    ASSERT_GT(maximum, notch);
    wheel(spotlight.CharacterMenu, 1);
    EXPECT_EQ(spotlight.DialogueScrollbar->value(), notch);
    EXPECT_EQ(spotlight.CharacterMenu->currentIndex(), 1);
    EXPECT_EQ(spotlight.DialogueCanvas->bandOffset(), notch);
    wheel(spotlight.DialogueCanvas, -5);
    EXPECT_EQ(spotlight.DialogueScrollbar->value(), 0);
    wheel(spotlight.TalkingToMenu, 100000);
    EXPECT_EQ(spotlight.DialogueScrollbar->value(), maximum);
    EXPECT_EQ(runs(), 1);

    // The last band ends on the frame, and an expose paints the band where it stands.
    const QImage shown = spotlight.DialogueCanvas->grab().toImage();
    const SpotlightBands& bands = *spotlight.DialogueCanvas->bands();
    const QImage full = bands.draw(0, bands.height())->image();
    EXPECT_EQ(shown.pixelColor(200, 317), SpotlightPicture::frameColour);
    for (int y = 1; y < 317; ++y)
        for (int x = 1; x < shown.width() - 1; ++x)
            ASSERT_EQ(shown.pixelColor(x, y), full.pixelColor(x, maximum + y)) << x << "," << y;

    // A new collection starts at the top without drawing through the scroll bar.
    spotlight.ExtensionsMenu->setCurrentIndex(1);
    settle();
    EXPECT_EQ(spotlight.DialogueScrollbar->value(), 0);
    EXPECT_EQ(spotlight.DialogueCanvas->bandOffset(), 0);
}

} // namespace
