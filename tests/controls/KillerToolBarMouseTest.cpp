/*
 * Sends mouse events to toolbars built by the fixture and checks the signals, the order of the
 * catalogue and single pixels of the shown image. Caption widths are fixed, so the x positions in
 * the tests come from adding up cells. Update does the layout and has to run before the pointer
 * can meet a button. Menus go to the fixture's menus object, which records them; chooseTag names
 * the entry that counts as chosen, and without it the menu counts as dismissed.
 */
#include "controls/ToolbarFixture.h"

#include "app/FakeMainWindow.h"
#include "app/MethodsState.h"
#include "controls/KeyboardState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QColor hoverFace(220, 228, 242);
const QColor barBackground(236, 236, 236);

// A at 0-50, a spacer at 50-58, B at 58-108, C (disabled) at 108-158.
struct HoverBar : LabelsBar
{
    // A "Labels Only" cell is its caption plus 14 pixels, so 36 gives the 50 used here. The cells
    // end at 158 of 300, which leaves empty bar on the right and no overflow arrow.
    HoverBar() : LabelsBar(300)
    {
        button(QStringLiteral("A"));
        bar.CreateSpacer(true);
        button(QStringLiteral("B"));
        button(QStringLiteral("C"), false);
        bar.Update();
    }
    // Members are set up after the LabelsBar base and before the constructor body, so the widths
    // are in force when Update measures the captions and the spies find a finished bar to connect
    // to.
    FixedTextWidths widths{{{"A", 36}, {"B", 36}, {"C", 36}}};
    QSignalSpy over{&bar, &KillerToolBar::MouseOver};
    QSignalSpy help{&bar, &KillerToolBar::HelpTagText};
    QSignalSpy actions{&bar, &KillerToolBar::Action};
};

QStringList texts(const QSignalSpy& spy)
{
    QStringList all;
    for (const QList<QVariant>& call : spy)
        all << call.first().toString();
    return all;
}

void click(QWidget& widget, int x, int y)
{
    press(widget, x, y);
    release(widget, x, y);
}

// Command held for the length of a scope.
struct CommandHeld
{
    // The modifiers live in a shared instance, so they are reset in a destructor, which also runs
    // when an ASSERT leaves the test early.
    CommandHeld() { KeyboardState::instance().setModifiers(Qt::ControlModifier); }
    ~CommandHeld() { KeyboardState::instance().clear(); }
};

} // namespace

TEST(KillerToolBarMouse, hoverRaisesItsEventsOncePerButton)
{
    HoverBar hb;
    hover(hb.bar, 25, 5);
    hover(hb.bar, 30, 5);
    EXPECT_EQ(texts(hb.over), QStringList{QStringLiteral("A")});
    EXPECT_EQ(texts(hb.help), QStringList{QStringLiteral("A help")});
    EXPECT_EQ(Methods::toolbarButton, QStringLiteral("A"));
    EXPECT_EQ(hb.bar.shownImage().pixelColor(3, 3), hoverFace);

    hover(hb.bar, 50, 5); // a button's own edge column belongs to no button: the hover stays
    hover(hb.bar, 54, 5); // the spacer clears it, once
    hover(hb.bar, 55, 5);
    EXPECT_EQ(texts(hb.over), (QStringList{QStringLiteral("A"), QString()}));
    // The first button's exit clears the help tag, then the clearing itself does.
    EXPECT_EQ(texts(hb.help), (QStringList{QStringLiteral("A help"), QString(), QString()}));
    EXPECT_EQ(hb.bar.shownImage().pixelColor(3, 3), barBackground);

    hover(hb.bar, 130, 5); // disabled: hovered and helped, drawn plain
    EXPECT_EQ(texts(hb.over).last(), QStringLiteral("C"));
    EXPECT_EQ(texts(hb.help).last(), QStringLiteral("C help"));
    EXPECT_EQ(hb.bar.shownImage().pixelColor(111, 3), barBackground);
    hover(hb.bar, 200, 5); // past the last button, nothing overflowing: cleared
    EXPECT_EQ(texts(hb.over).last(), QString());

    hb.bar.LostFocus(true);
    hover(hb.bar, 80, 5);
    EXPECT_EQ(texts(hb.over).last(), QString());
}

TEST(KillerToolBarMouse, aHelpTagHandlerThatFailsDoesNotStopTheHover)
{
    HoverBar hb;
    // The slot runs directly inside the emit, so its exception comes back out of the signal into
    // the bar. If the bar let it through, the hover call itself would throw.
    QObject::connect(&hb.bar, &KillerToolBar::HelpTagText,
                     [](const QString&) { throw RuntimeException::nilObject(QStringLiteral("help tag")); });
    hover(hb.bar, 25, 5);
    EXPECT_EQ(texts(hb.over), QStringList{QStringLiteral("A")});
}

TEST(KillerToolBarMouse, aClickIsAPressAndReleaseOnOneButtonInsideTheBar)
{
    HoverBar hb;
    click(hb.bar, 25, 5);
    ASSERT_EQ(hb.actions.size(), 1);
    EXPECT_EQ(hb.actions.first().at(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(hb.actions.first().at(1).toString(), QStringLiteral("A"));
    EXPECT_EQ(hb.bar.shownImage().pixelColor(3, 3), hoverFace); // hovered again after the click

    press(hb.bar, 25, 5); // off the bar and back before the release still clicks
    drag(hb.bar, 25, 60);
    drag(hb.bar, 25, 5);
    release(hb.bar, 25, 5);
    EXPECT_EQ(hb.actions.size(), 2);

    // Pairs of a press point and a release point. A release at height() is the first row below the
    // bar, since its rows run from 0 to height() - 1. The count is checked once, after the last
    // pair.
    const QPoint noClicks[][2] = {
        {{0, 5}, {0, 5}},                 // the column at the button's own x
        {{25, 5}, {25, hb.bar.height()}}, // released below the bar
        {{25, 5}, {80, 5}},               // released over another button
        {{130, 5}, {130, 5}},             // disabled
        {{54, 5}, {54, 5}},               // a spacer
    };
    for (const auto& c : noClicks) {
        press(hb.bar, c[0].x(), c[0].y());
        release(hb.bar, c[1].x(), c[1].y());
    }
    hb.bar.LostFocus(true);
    click(hb.bar, 25, 5);
    EXPECT_EQ(hb.actions.size(), 2);
}

TEST(KillerToolBarMouse, aStickyButtonFlipsBeforeTheWindowHears)
{
    const FixedTextWidths widths;
    LabelsBar labels(300);
    labels.button(QStringLiteral("bold"), true, nullptr, true);
    labels.bar.Update();
    QList<bool> seen;
    // The handler asks for the state while the signal is being delivered. True and then false
    // shows that the flip is complete before Action goes out, which a check after the click could
    // not tell.
    QObject::connect(&labels.bar, &KillerToolBar::Action,
                     [&](const QString& name, const QString&) { seen << labels.bar.ButtonSelected(name); });
    click(labels.bar, 10, 5);
    click(labels.bar, 10, 5);
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST(KillerToolBarMouse, dropDownMenusOpenUnderTheirButton)
{
    KTBButton button;
    button.x = 200;
    button.y = 40;
    // Horizontal: x is window 100 + bar 414 + button 200 = 714, and y is window 50 + bar 29 + bar
    // height 29 = 108. The button's y of 40 plays no part.
    EXPECT_EQ(KillerToolBar::dropDownPoint({100, 50}, {414, 29, 300, 29}, button, false), QPoint(714, 108));
    // Vertical: the menu opens beside the bar, at x 10 + 60 = 70 and y 20 + 40 = 60, and the
    // button's x is left out.
    EXPECT_EQ(KillerToolBar::dropDownPoint({0, 0}, {10, 20, 60, 300}, button, true), QPoint(70, 60));

    const FixedTextWidths widths;
    LabelsBar labels(300);
    QMenu menu;
    menu.addAction(QStringLiteral("New Character to Project"))
        ->setData(QStringLiteral("AddProjectCharacter"));
    labels.button(QStringLiteral("add"), true, &menu);
    labels.bar.Update();
    QSignalSpy actions(&labels.bar, &KillerToolBar::Action);

    click(labels.bar, 10, 5); // dismissed: nothing, and the release is no click
    EXPECT_TRUE(actions.isEmpty());
    ASSERT_EQ(labels.menus->shown.size(), 1);
    EXPECT_EQ(labels.menus->shown.first(), &menu);
    EXPECT_EQ(labels.menus->points.first(), QPoint(0, labels.bar.height() + 4)); // the bar is its own window

    // With an entry chosen, its data becomes the name in Action and its text the caption; the
    // button's own name "add" is not sent.
    labels.menus->chooseTag = QStringLiteral("AddProjectCharacter");
    click(labels.bar, 10, 5);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first().at(0).toString(), QStringLiteral("AddProjectCharacter"));
    EXPECT_EQ(actions.first().at(1).toString(), QStringLiteral("New Character to Project"));
}

TEST(KillerToolBarMouse, theMainWindowRebuildsTheHighlightMenuFirst)
{
    struct MenuWindow : FakeMainWindow
    {
        void createHighlightMenu() override { ++rebuilt; }
        QMenu* highlightMenu() override { return &highlight; }
        QMenu highlight;
        int rebuilt = 0;
    };
    auto owned = std::make_unique<MenuWindow>();
    MenuWindow& window = *owned;
    App::instance().setMainWindowHost(std::move(owned));
    {
        // The inner scope ends the bar before the host goes, because its button keeps a pointer to
        // the window's menu.
        const FixedTextWidths widths;
        LabelsBar labels(300);
        QMenu own;
        labels.button(QStringLiteral("HIGHLIGHT"), true, &own);
        labels.bar.Update();
        click(labels.bar, 10, 5);
        EXPECT_EQ(window.rebuilt, 1);
        ASSERT_EQ(labels.menus->shown.size(), 1);
        EXPECT_EQ(labels.menus->shown.first(), &window.highlight);
        // Update makes new buttons from the catalogue. The window's menu is still there, so the
        // press stored it in the catalogue entry and not just in the laid-out button.
        labels.bar.Update();
        EXPECT_EQ(labels.bar.ButtonsUsed[0]->Menu, &window.highlight);
    }
    App::instance().setMainWindowHost(nullptr);
}

TEST(KillerToolBarMouse, theOverflowMenuSelectsOnlyWhatIsChosen)
{
    // Three 50-pixel cells do not fit into 120, so C is hidden. The arrow takes 17 + 8 = 25 pixels
    // at the right end, from 95 to 120, and the clicks at 110 land on it.
    const FixedTextWidths widths({{"A", 36}, {"B", 36}, {"C", 36}, {"\u00BB", 17}});
    LabelsBar labels(120);
    for (const char* name : {"A", "B", "C"})
        labels.button(QLatin1String(name), true, nullptr, true);
    labels.bar.SelectButton(QStringLiteral("A"), true, false);
    labels.bar.Update();
    QSignalSpy actions(&labels.bar, &KillerToolBar::Action);

    click(labels.bar, 110, 5); // dismissed: a cancel
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_TRUE(labels.bar.ButtonSelected(QStringLiteral("A")));
    // This menu opens at the click itself, (110, 5), moved down by 4.
    EXPECT_EQ(labels.menus->points.first(), QPoint(110, 9));

    labels.menus->chooseTag = QStringLiteral("C");
    click(labels.bar, 110, 5);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first().at(0).toString(), QStringLiteral("C"));
    EXPECT_FALSE(labels.bar.ButtonSelected(QStringLiteral("A")));
    EXPECT_TRUE(labels.bar.ButtonSelected(QStringLiteral("C")));
}

TEST(KillerToolBarMouse, theStyleMenuIsOfferedOnlyOutsidePreferenceMode)
{
    const FixedTextWidths widths;
    LabelsBar preference(300);
    press(preference.bar, 10, 5, Qt::RightButton);
    EXPECT_TRUE(preference.menus->shown.isEmpty());

    LabelsBar free(300, QStringLiteral("Test Toolbar"), false);
    // The items are recorded when the menu is shown, before the choice is applied. So item 2
    // carries the check mark although the bar ends in style 4.
    free.bar.SetToolbarStyle(2);
    free.menus->chooseTag = QStringLiteral("4");
    press(free.bar, 10, 5, Qt::RightButton);
    ASSERT_EQ(free.menus->shown.size(), 1);
    const auto& items = free.menus->items;
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[2].text, QStringLiteral("Big Icons"));
    EXPECT_TRUE(items[2].checked);
    EXPECT_TRUE(items[5].separator);
    EXPECT_EQ(items[6].text, QStringLiteral("Customize..."));
    EXPECT_EQ(items[6].tag, QStringLiteral("5"));
    EXPECT_EQ(free.bar.GetToolbarStyle(), 4);
}

namespace {

// A (40), B (50), C (40) and D (40) on a bar that allows reordering.
struct DragBar : LabelsBar
{
    // Each cell is the caption plus 14: A 0-40, B 40-90, C 90-130, D 130-170. The last argument
    // turns preference mode off.
    DragBar() : LabelsBar(400, QStringLiteral("Test Toolbar"), false)
    {
        for (const char* name : {"A", "B", "C", "D"})
            button(QLatin1String(name));
        bar.Update();
    }
    QString order() const
    {
        QString names;
        for (const KTBList& entry : bar.ButtonsAvail)
            names += entry.Name;
        return names;
    }
    FixedTextWidths widths{{{"A", 26}, {"B", 36}, {"C", 26}, {"D", 26}}};
    QSignalSpy actions{&bar, &KillerToolBar::Action};
};

} // namespace

TEST(KillerToolBarMouse, aDraggedButtonChangesPlaceAtTheNeighboursFarEdge)
{
    const CommandHeld command;
    DragBar right;
    // The press takes B 20 pixels from its left edge, so a pointer at x puts B's left edge at x -
    // 20 and its right edge at x + 30. At 99 the right edge is 129, one short of C's end; at 100
    // it is 130 and the two change places.
    press(right.bar, 60, 5);
    drag(right.bar, 99, 5); // B's x 79: C's far edge (130) not reached
    EXPECT_EQ(right.order(), QStringLiteral("ABCD"));
    drag(right.bar, 100, 5);
    EXPECT_EQ(right.order(), QStringLiteral("ACBD"));
    release(right.bar, 100, 5);
    EXPECT_TRUE(right.actions.isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(right.bar.ButtonsAvail[i].Index, i);
    EXPECT_FALSE(right.bar.IsDragging());

    DragBar left;
    press(left.bar, 60, 5);
    drag(left.bar, 21, 5);
    EXPECT_EQ(left.order(), QStringLiteral("ABCD"));
    drag(left.bar, 20, 5); // B's x 0: A's far edge
    EXPECT_EQ(left.order(), QStringLiteral("BACD"));
    release(left.bar, 20, 5);

    DragBar jump;
    press(jump.bar, 60, 5);
    // The pointer passes both C and D in one step, yet B only goes past C.
    drag(jump.bar, 390, 5);
    EXPECT_EQ(jump.order(), QStringLiteral("ACBD")); // one exchange per move
    release(jump.bar, 390, 5);
}

TEST(KillerToolBarMouse, noReorderingWhereItIsSwitchedOff)
{
    const CommandHeld command;
    DragBar locked;
    locked.bar.NoCustomize = true;
    press(locked.bar, 60, 5);
    // The press still starts a drag, so the release is no click even though no button may move.
    EXPECT_TRUE(locked.bar.IsDragging());
    drag(locked.bar, 150, 5);
    release(locked.bar, 150, 5);
    EXPECT_EQ(locked.order(), QStringLiteral("ABCD"));
    EXPECT_TRUE(locked.actions.isEmpty());

    const FixedTextWidths widths;
    LabelsBar preference(300);
    preference.button(QStringLiteral("A"));
    preference.bar.Update();
    QSignalSpy actions(&preference.bar, &KillerToolBar::Action);
    click(preference.bar, 10, 5); // a Command-press in preference mode is a plain press
    EXPECT_EQ(actions.size(), 1);
    EXPECT_FALSE(preference.bar.IsDragging());
}

TEST(KillerToolBarMouse, aPressedButtonLooksPressedOnlyWhileThePointerIsOnIt)
{
    const QColor pressedFace(190, 200, 222);
    HoverBar hb;
    press(hb.bar, 25, 5);
    EXPECT_EQ(hb.bar.shownImage().pixelColor(3, 3), pressedFace);
    drag(hb.bar, 80, 5); // onto B: A is drawn released
    EXPECT_EQ(hb.bar.shownImage().pixelColor(3, 3), barBackground);
    drag(hb.bar, 200, 5); // past the last button: nothing changes
    drag(hb.bar, 20, 5);  // back on A: pressed again
    EXPECT_EQ(hb.bar.shownImage().pixelColor(3, 3), pressedFace);
    release(hb.bar, 20, 5);
    EXPECT_EQ(hb.actions.size(), 1);

    {
        const CommandHeld command; // a spacer is taken only with Command, and never clicks
        press(hb.bar, 54, 5);
        release(hb.bar, 54, 5);
    }
    EXPECT_EQ(hb.actions.size(), 1);
}

TEST(KillerToolBarMouse, anInactiveWindowsOverflowArrowStillOpensItsMenu)
{
    const FixedTextWidths widths({{"A", 36}, {"B", 36}, {"C", 36}, {"\u00BB", 17}});
    LabelsBar labels(120);
    for (const char* name : {"A", "B", "C"})
        labels.button(QLatin1String(name));
    labels.bar.Update();
    // Without the focus a click on a button is ignored, but the arrow still has to lead to the
    // hidden entries.
    labels.bar.LostFocus(true);
    labels.menus->chooseTag = QStringLiteral("C");
    QSignalSpy actions(&labels.bar, &KillerToolBar::Action);
    click(labels.bar, 110, 5);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first().at(0).toString(), QStringLiteral("C"));
}
