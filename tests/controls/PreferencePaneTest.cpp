/*
 * Tests a pane of sections whose options are built from text specs. The fixture shows a 300 by 400
 * pane, and the tests add sections, open one and send real mouse and key events at positions
 * worked out from the header and item heights. Results are read from the items' state, from the
 * itemSelection and KeyDown signals, from GetData and from grabbed pixels. Open sections push the
 * later ones down, so a click position holds only for the section that is open at that moment.
 */
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/radioItem.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Heights of a section's header and of one item. With the first section open, item 2 begins at 22
// + 2 * 50 = 122.
constexpr int header = 22;
constexpr int band = 50;

// A pane of the export wizard's kind, 300 by 400, filled once it is open.
struct PaneFixture
{
    PaneFixture()
    {
        pane.resize(300, 400);
        pane.show();
    }

    // The pane takes ownership of the section. The reference returned is good until the pane
    // deletes its sections.
    PreferencePaneSection& add(const char* name, const QStringList& recipes)
    {
        pane.AddSection(std::make_unique<PreferencePaneSection>(QString::fromLatin1(name),
                                                                QString::fromLatin1(name), 300, recipes));
        return *pane.Sections.back();
    }

    // Clicks the middle of item `index` of the open first section, or a point inside it.
    void clickItem(int index, QPoint inside = {150, 25}, int sectionTop = 0)
    {
        // With the defaults, item 2 is clicked at y = 0 + 22 + 100 + 25 = 147.
        QTest::mouseClick(&pane, Qt::LeftButton, {},
                          QPoint(inside.x(), sectionTop + header + index * band + inside.y()));
    }

    QList<bool> values(const PreferencePaneSection& section) const
    {
        QList<bool> on;
        for (const auto& item : section.Items)
            on << item->isOn();
        return on;
    }

    PreferencePane pane;
};

// The fields are kind, name, title, description and default. A default of "1" starts the item on,
// "0" starts it off, and an empty one leaves its value unset.
const QStringList contentSpecs = {
    "r|titlecontent|Step Title & Content|Export the title and content for each step.|1",
    "r|title|Step Title Only|Export only the title for each step.|",
    "r|content|Step Content Only|Export only the content for each step.|0",
};

} // namespace

TEST(PreferencePane, itemsFromSpecs)
{
    // The kind is read without regard to case, and one that is not "c" gives a radio item. Even
    // the empty spec makes an item, hence four.
    PreferencePaneSection section(
        "import", "Import As...", 300,
        {"r|outline|New Outline|Import a file as an outline.|1", "C|split|Split Into Steps", "x|other", ""});
    ASSERT_EQ(section.Count(), 4);
    EXPECT_EQ(section.Items[0]->Title, "New Outline");
    EXPECT_EQ(section.Items[0]->Description, "Import a file as an outline.");
    EXPECT_TRUE(section.Items[0]->isOn());
    EXPECT_EQ(dynamic_cast<radioItem*>(section.Items[1].get()), nullptr) << "\"C\" makes a check item";
    EXPECT_TRUE(section.Items[1]->Description.isEmpty());
    EXPECT_FALSE(section.Items[1]->Value.isValid()) << "no default: unset";
    EXPECT_NE(dynamic_cast<radioItem*>(section.Items[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<radioItem*>(section.Items[3].get()), nullptr) << "an empty kind is a radio item";
    EXPECT_EQ(section.Height(), header) << "closed";
    section.Visible = true;
    EXPECT_EQ(section.Height(), header + 4 * band);
    // The open height was worked out by the call above, so a fifth item leaves it at 222 instead
    // of raising it to 272.
    section.AddItem(std::make_unique<radioItem>("late"));
    EXPECT_EQ(section.Height(), header + 4 * band) << "the open height is kept once computed";
}

TEST(PreferencePane, choosingARadioItemReportsItAndClearsTheGroup)
{
    PaneFixture f;
    auto& section = f.add("content", contentSpecs);
    f.pane.openSection(0, true);
    QSignalSpy selections(&f.pane, &PreferencePane::itemSelection);
    f.clickItem(2);
    EXPECT_EQ(f.values(section), QList<bool>({false, false, true}));
    // A second click on the chosen radio item must not turn it off, yet it is reported again.
    f.clickItem(2);
    EXPECT_EQ(f.values(section), QList<bool>({false, false, true}));
    ASSERT_EQ(selections.count(), 2) << "every release reports, even without a change";
    EXPECT_EQ(selections.at(1), QVariantList({"content", true}));
}

TEST(PreferencePane, linkedItems)
{
    PaneFixture f;
    auto& section =
        f.add("organize", {"r|none|None||", "r|parent|Parent||1", "r|both|Both||", "c|key|Key||1"});
    // Both links are indexes into the same section. Choosing item 0 turns off item 3, and item 3
    // cannot be turned on while item 0 is chosen.
    section.Items[0]->linked = {3};
    section.Items[3]->linkedParent = 0;
    f.pane.openSection(0, true);

    f.clickItem(0);
    EXPECT_EQ(f.values(section), QList<bool>({true, false, false, false})) << "choosing none clears key";
    f.clickItem(3);
    EXPECT_FALSE(section.Items[3]->isOn()) << "held off while none is chosen";
    f.clickItem(1);
    f.clickItem(3);
    EXPECT_EQ(f.values(section), QList<bool>({false, true, false, true}));
    // "Both" has no linked list, so choosing it clears only the other radio items and Key stays
    // on.
    f.clickItem(2);
    EXPECT_TRUE(section.Items[3]->isOn()) << "a check item not listed keeps its state";
}

TEST(PreferencePane, colourSwatchHitBox)
{
    struct Case
    {
        QPoint at; // inside the item
        bool asks;
    };
    // In a pane 300 wide, x 255 and 278 hit the swatch while 279 misses it; y 12 and 35 hit while
    // 11 misses.
    const Case cases[] = {
        {{300 - 22, 35}, true},
        {{300 - 45, 12}, true},
        {{300 - 22, 11}, false},
        {{300 - 21, 20}, false},
    };
    for (const auto& c : cases) {
        // Packs both coordinates into one number for the failure message: (278, 35) gives 27835.
        SCOPED_TRACE(c.at.x() * 100 + c.at.y());
        PaneFixture f;
        auto& section = f.add("titlecolor", {"r|default|Default Color||1", "r|custom|Custom Color||"});
        section.Items[1]->colorPicker = true;
        section.Items[1]->colorValue = Qt::red;
        f.pane.openSection(0, true);
        bool asked = false;
        // The chooser is set for the class, not for one item, and this one refers to locals of the
        // loop body. Each round replaces it, and the last line of the test puts in one that holds
        // no references.
        radioItem::setColorChooser([&](const QString& prompt, const QColor& start) -> std::optional<QColor> {
            asked = true;
            EXPECT_EQ(prompt, "Select a Color");
            EXPECT_EQ(start, QColor(Qt::red));
            return QColor(Qt::blue);
        });
        f.clickItem(1, c.at);
        EXPECT_EQ(asked, c.asks);
        EXPECT_TRUE(section.Items[1]->isOn()) << "the click chooses the item as well";
        EXPECT_EQ(section.Items[1]->colorValue, c.asks ? QColor(Qt::blue) : QColor(Qt::red));
        // The section's data gives the chosen item's colour under "color", whether or not the
        // chooser was asked.
        EXPECT_EQ(section.GetData().Value("color"), section.Items[1]->colorValue);
    }
    radioItem::setColorChooser([](const QString&, const QColor&) { return std::nullopt; });
}

TEST(PreferencePane, headerClicksOpenOneSectionAndTheContentRuleGreysTitles)
{
    PaneFixture f;
    auto& content = f.add("content", contentSpecs);
    auto& format = f.add("titleformat", {"c|bold|Bold||"});
    auto& info = f.add("info", {"c|titlepage|Title Page|Include a title page.|"});
    f.pane.openSection(0, true);
    // With the three content items showing, the next header begins at 22 + 150 = 172.
    const int formatTop = header + 3 * band;

    QTest::mouseClick(&f.pane, Qt::LeftButton, {}, QPoint(100, formatTop + 5));
    EXPECT_TRUE(format.Visible);
    EXPECT_FALSE(content.Visible);
    EXPECT_FALSE(info.Visible);

    // Opening content again moves the format header back down to 172, so the same click position
    // reaches it below.
    f.pane.openSection(0, true);
    // Choosing content without titles greys the titleformat section, while info, which does not
    // depend on titles, stays enabled.
    f.clickItem(2); // "Step Content Only"
    EXPECT_FALSE(format.enabled);
    EXPECT_TRUE(info.enabled);
    QTest::mouseClick(&f.pane, Qt::LeftButton, {}, QPoint(100, formatTop + 5));
    EXPECT_FALSE(format.Visible) << "a greyed section does not open";
    EXPECT_TRUE(content.Visible) << "a click on a greyed, closed header changes nothing";

    f.clickItem(0);
    EXPECT_TRUE(format.enabled);
    const auto data = f.pane.GetData();
    // The keys keep the order in which the sections were added; they are not sorted.
    EXPECT_EQ(data.Keys(), QStringList({"content", "titleformat", "info"}));
    EXPECT_TRUE(data.Value("content").Value("titlecontent").toBool());
    // An option without a default that nobody clicked yields an invalid value, which a reader can
    // tell from false.
    EXPECT_FALSE(data.Value("info").Value("titlepage").isValid());
}

TEST(PreferencePane, backgroundAndFrame)
{
    struct Case
    {
        int sections;
        QColor nearBottom;
    };
    // Two or more sections: the gradient runs from white to grey 128; fewer keep the plain fill.
    for (const Case c : {Case{0, Qt::white}, Case{1, Qt::white}, Case{2, QColor(128, 128, 128)}}) {
        SCOPED_TRACE(c.sections);
        PaneFixture f;
        for (int i = 0; i < c.sections; ++i)
            f.add("s", {});
        f.pane.RefreshPic();
        const QImage shown = f.pane.grab().toImage();
        // Column 0 is the frame's left edge. The second pixel is taken at column 5 and row 398 to
        // stay inside the frame, whose bottom edge is row 399.
        EXPECT_EQ(shown.pixelColor(0, 200), QColor(128, 128, 128)) << "the grey frame";
        EXPECT_EQ(shown.pixelColor(5, 398), c.nearBottom) << "two rows above the bottom";
    }
}

TEST(PreferencePane, aPaneResizedAfterItsRefreshIsComposedAgain)
{
    PaneFixture f;
    f.add("s", {});
    f.pane.RefreshPic();
    // No RefreshPic follows the resize, so the grab has to notice that the composed picture no
    // longer has the pane's size.
    f.pane.resize(320, 420);
    const QImage shown = f.pane.grab().toImage();
    EXPECT_EQ(shown.pixelColor(319, 200), QColor(128, 128, 128)) << "the frame at the new right edge";
    EXPECT_EQ(shown.pixelColor(5, 418), QColor(Qt::white));
}

TEST(PreferencePane, keysGoToTheFocusedSectionOnly)
{
    PaneFixture f;
    QSignalSpy keys(&f.pane, &PreferencePane::KeyDown);
    QTest::keyClick(&f.pane, Qt::Key_A);
    EXPECT_EQ(keys.count(), 0) << "no section: not handled";

    f.add("content", contentSpecs);
    f.pane.openSection(0, true);
    // The click gives the section the keyboard. The later click at y 390, below everything, takes
    // it away again, so the count stays at 1.
    f.clickItem(0);
    QTest::keyClick(&f.pane, Qt::Key_A);
    EXPECT_EQ(keys.count(), 1);
    QTest::mouseClick(&f.pane, Qt::LeftButton, {}, QPoint(10, 390)); // below the last section
    QTest::keyClick(&f.pane, Qt::Key_B);
    EXPECT_EQ(keys.count(), 1);
}

// The arrows walk the headers and the open section's options, Space chooses as a click does, and a
// header chosen by Space opens its section.
TEST(PreferencePane, theArrowsAndSpaceChooseOptionsWithoutTheMouse)
{
    PaneFixture f;
    auto& content = f.add("content", contentSpecs);
    auto& split = f.add("split", {"c|split|Split Into Steps|Analyze document and split into steps.|1"});
    f.pane.Sections.front()->SetFocus();
    f.pane.openSection(0, true);
    QSignalSpy selections(&f.pane, &PreferencePane::itemSelection);

    // From the header, three Downs reach items 0, 1 and 2, and Up returns to item 1, which Space
    // then chooses.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(&f.pane, key);
    QTest::keyClick(&f.pane, Qt::Key_Space);
    EXPECT_EQ(f.values(content), QList<bool>({false, true, false}));
    EXPECT_EQ(selections.count(), 1);

    // Down goes from item 1 to item 2 and then to the closed split header. The third Down has
    // nowhere further to go, so Space still acts on that header.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(&f.pane, key);
    EXPECT_TRUE(split.Visible) << "Space on a header opens its section";
    EXPECT_FALSE(content.Visible);
    QTest::keyClick(&f.pane, Qt::Key_Down);
    // The option starts on by its default, so the first Space turns it off and the second turns it
    // on again.
    QTest::keyClick(&f.pane, Qt::Key_Space);
    EXPECT_EQ(f.values(split), QList<bool>({false}));
    QTest::keyClick(&f.pane, Qt::Key_Down);
    QTest::keyClick(&f.pane, Qt::Key_Space);
    EXPECT_EQ(f.values(split), QList<bool>({true})) << "Down past the last option stays on it";
}

// A pane filled anew, with no section holding the keyboard, still takes the arrows and Space: Down lands
// on the first header and the options follow.
TEST(PreferencePane, aPaneFilledAnewTakesTheArrowsFromItsFirstHeader)
{
    PaneFixture f;
    f.add("format", contentSpecs).SetFocus();
    // Deletes the section that held the keyboard, so the refilled pane starts with no focused
    // section. The reference returned by the first add is dead from here on.
    f.pane.DeleteAllSections();
    auto& refilled = f.add("content", contentSpecs);
    f.pane.openSection(0, true);
    // The first Down lands on the header, the next three on items 0, 1 and 2. Were the header
    // skipped, the fourth Down would have to stop at the last item.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(&f.pane, key);
    EXPECT_EQ(f.values(refilled), QList<bool>({false, false, true}));
}

// Escape, and Return that no owner hears, go on to the window, which cancels or presses its default
// button.
TEST(PreferencePane, escapeAndAnUnheardReturnGoOnToTheWindow)
{
    PaneFixture f;
    f.add("content", contentSpecs);
    f.pane.Sections.front()->SetFocus();
    const auto accepted = [&f](Qt::Key key) {
        // The event is built by hand because its accepted flag is what the test reads: a key the
        // pane leaves unaccepted is one Qt can pass on to the window.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.pane, &press);
        return press.isAccepted();
    };
    EXPECT_FALSE(accepted(Qt::Key_Escape));
    EXPECT_FALSE(accepted(Qt::Key_Return));
    EXPECT_TRUE(accepted(Qt::Key_Down));
    // An empty listener is enough: whether Return is accepted depends on KeyDown having a
    // receiver, not on what that receiver does. Escape is passed on either way.
    QObject::connect(&f.pane, &PreferencePane::KeyDown, [](const QString&) {});
    EXPECT_TRUE(accepted(Qt::Key_Return)) << "the owner hears it";
    EXPECT_FALSE(accepted(Qt::Key_Escape));
}

TEST(PreferencePane, openSectionOutOfRangeChangesNoFlag)
{
    PaneFixture f;
    auto& first = f.add("a", {});
    auto& second = f.add("b", {});
    // With false as the second argument the other sections stay open; with true they are closed.
    f.pane.openSection(0, false);
    f.pane.openSection(1, false);
    EXPECT_TRUE(first.Visible && second.Visible) << "several open at once";
    // An index outside the range must not close the others either, although true asks for that.
    // The valid call with true at the end shows that it would have.
    f.pane.openSection(5, true);
    f.pane.openSection(-1, true);
    EXPECT_TRUE(first.Visible && second.Visible);
    f.pane.openSection(1, true);
    EXPECT_FALSE(first.Visible);
}

TEST(PreferencePane, chosenItemsHaveTheirOwnBand)
{
    PaneFixture f;
    f.add("content", contentSpecs);
    f.pane.openSection(0, true);
    // Item 0 is on through its default of "1", without a click. The rows read are 22 + 45 = 67 and
    // 22 + 50 + 45 = 117, the same height within each band.
    const QImage shown = f.pane.grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, header + 45), QColor(237, 237, 255)) << "the chosen first item";
    EXPECT_EQ(shown.pixelColor(200, header + band + 45), QColor(Qt::white));
}

TEST(PreferencePane, panesOfAlmostNoHeightStillCompose)
{
    for (const int height : {0, 1, 2}) {
        SCOPED_TRACE(height);
        PreferencePane pane;
        pane.resize(100, height);
        // Two sections are the least that bring in the gradient, so it too is composed at heights
        // of 0, 1 and 2.
        for (const char* name : {"a", "b"})
            pane.AddSection(std::make_unique<PreferencePaneSection>(name, name, 100, QStringList{}));
        pane.RefreshPic();
        ASSERT_NE(pane.panePic, nullptr);
        // A picture of height 0 has no row to read, so there only its existence is checked.
        if (height > 0) {
            EXPECT_EQ(pane.panePic->graphics().Pixel(50, 0), QColor(128, 128, 128)) << "the frame's top edge";
        }
    }
}
