/*
 * Tests a status bar with a main label, numbered sections placed from the right edge, and a
 * progress display that takes over the label's place. Label 0 is the main one and sections count
 * from 1, so section n is sections()[n - 1]. Some tests fix the text widths so that fitting and
 * cutting can be worked out by hand, and others count paint events to show that needless redraws
 * are left out. Hover help goes to the main window's bar, which a fake window records, while
 * clicks are reported by the bar's own signal.
 */
#include "app/FakeMainWindow.h"
#include "controls/PaintCounter.h"
#include "controls/ToolbarFixture.h"

#include "controls/StatusBarClass.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

TEST(StatusBarClass, labelsSectionsAndProgress)
{
    StatusBarClass bar;
    bar.resize(780, 20);
    bar.reset();
    EXPECT_TRUE(bar.ProgressActive);
    bar.setMaximum(1000);
    // A value above the maximum is stored as the maximum.
    bar.setValue(5000);
    EXPECT_EQ(bar.Value(), 1000);
    // Setting a label ends the progress display that reset() began.
    bar.setLabel(QStringLiteral("Step 1"), 0);
    EXPECT_FALSE(bar.ProgressActive);
    EXPECT_EQ(bar.label(), QStringLiteral("Step 1"));

    bar.addSection(QStringLiteral("Step 3 of 40"), 1, 115, true, false, false, QString(), false, QString(),
                   QString());
    // The fifth argument lets a section grow to fit its label, so this one ends wider than the 120
    // asked for; the one before keeps its 115.
    bar.addSection(QStringLiteral("A PowerView section whose name is long"), 2, 120, true, true, false,
                   QString(), false, QString(), QString());
    ASSERT_EQ(bar.sections().size(), 2u);
    EXPECT_EQ(bar.sections()[0].width, 115);
    EXPECT_GT(bar.sections()[1].width, 120);
    bar.setLabel(QStringLiteral("Step 4 of 40"), 1);
    EXPECT_EQ(bar.sections()[0].label, QStringLiteral("Step 4 of 40"));
    bar.setLabel(QStringLiteral("ignored"), 7);
    bar.resetSections(true);
    EXPECT_TRUE(bar.sections().empty());
}

TEST(StatusBarClass, aClickOnAClickableSectionReportsItsLabel)
{
    StatusBarClass bar;
    bar.resize(780, 20);
    bar.setLabel(QString(), 0);
    bar.addSection(QStringLiteral("Step Mode"), 1, 115, true, false, true, QStringLiteral("Switch Mode"),
                   true, QString(), QStringLiteral("Grey"));
    bar.addSection(QStringLiteral("Page 1 of 2"), 2, 115, true, false, false, QString(), false, QString(),
                   QString());
    QSignalSpy clicks(&bar, &StatusBarClass::MouseClick);
    // Section 1 covers 665 to 780 and section 2 covers 550 to 665, so x 600 lands on the one that
    // is not clickable and adds no signal.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(700, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(600, 10));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().first().toString(), QStringLiteral("Step Mode"));
}

namespace {

// A shown bar whose redraws can be counted.
struct ShownBar
{
    ShownBar()
    {
        bar.resize(400, 22);
        bar.show();
        // Showing the window paints it, so the count is set to zero only once the window is
        // exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
        counter.paints = 0;
    }
    StatusBarClass bar;
    // Declared after the bar, because its constructor installs the filter on it.
    PaintCounter counter{bar};
};

void addPlain(StatusBarClass& bar, const QString& label, int index, int width, bool resize = true,
              bool resizeToFit = false)
{
    bar.addSection(label, index, width, resize, resizeToFit, false, QString(), false, QString(), QString());
}

} // namespace

TEST(StatusBarClass, progressRedrawsAreRationed)
{
    struct Step
    {
        int value;
        int stored;
        int paints;
    };
    struct Case
    {
        int maximum;
        std::vector<Step> steps;
    };
    // The step is the maximum divided by 200, but at least 1. Climbs add up until they reach it:
    // for 1000, going to 3 is too little and going on to 5 draws. For 400 the step is 2, so after
    // the drop to 1 the climbs to 2 and 3 together draw once. The paint numbers are running
    // totals.
    const Case cases[] = {
        {1000, {{3, 3, 0}, {5, 5, 1}, {4, 4, 1}, {1000, 1000, 2}, {1500, 1000, 2}}}, // step 5; full stays
        {200, {{1, 1, 1}, {2, 2, 2}}},                                               // step 1
        {201, {{1, 1, 1}, {2, 2, 2}}},                                               // 201 / 200: still 1
        {400, {{1, 1, 0}, {2, 2, 1}, {1, 1, 1}, {2, 2, 1}, {3, 3, 2}}}, // down adds nothing; up counts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        ShownBar shown;
        shown.bar.reset();
        EXPECT_TRUE(shown.bar.ProgressActive);
        shown.bar.setMaximum(c.maximum);
        shown.counter.paints = 0;
        for (const Step& step : c.steps) {
            shown.bar.setValue(step.value);
            EXPECT_EQ(shown.bar.getValue(), step.stored);
            // No events are processed in between, so the bar has to paint within setValue itself,
            // not at the next turn of the event loop.
            EXPECT_EQ(shown.counter.paints, step.paints);
        }
        shown.bar.setLabel(QStringLiteral("done"), 3);
        EXPECT_FALSE(shown.bar.ProgressActive);
    }

    ShownBar fresh; // before any maximum is set every value redraws
    fresh.bar.setProgressActive(true);
    fresh.bar.setValue(1);
    fresh.bar.setValue(2);
    EXPECT_EQ(fresh.counter.paints, 2);
}

// The caret's step and element are set again after every key: a label the bar shows already draws
// nothing, a new one draws, and one a progress display drew over is drawn again as it was.
TEST(StatusBarClass, aLabelTheBarShowsAlreadyDrawsNothing)
{
    ShownBar shown;
    StatusBarClass& bar = shown.bar;
    addPlain(bar, QStringLiteral("Page 1 of 2"), 1, 115);
    bar.setLabel(QStringLiteral("Step 1"), 0);
    // Delivers the paints still pending from the setup, so that the count below belongs to the
    // repeated labels alone.
    QCoreApplication::processEvents();
    shown.counter.paints = 0;
    // The key changes when the image is drawn on, so an equal key shows that the image was left
    // alone, not merely that no paint arrived.
    const qint64 pixels = bar.shownImage().cacheKey();
    bar.setLabel(QStringLiteral("Step 1"), 0);
    bar.setLabel(QStringLiteral("Page 1 of 2"), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.counter.paints, 0);
    EXPECT_EQ(bar.shownImage().cacheKey(), pixels);

    bar.setLabel(QStringLiteral("Step 2"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.counter.paints > 0; }));
    EXPECT_EQ(shown.counter.paints, 1);
    // A deep copy, kept apart from what the progress display draws next.
    const QImage texts = bar.shownImage().copy();
    bar.reset();
    bar.setMaximum(10);
    bar.setValue(5);
    ASSERT_NE(bar.shownImage(), texts);
    // The label text has not changed, but progress was drawn over it, so this call must not be
    // skipped as a repeat.
    bar.setLabel(QStringLiteral("Step 2"), 0);
    EXPECT_EQ(bar.shownImage(), texts);
}

TEST(StatusBarClass, sectionsAreAddedAndFittedToTheirLabels)
{
    const FixedTextWidths widths({{"wide", 115}, {"fits", 200}, {"short", 12}});
    StatusBarClass bar;
    bar.resize(600, 22);
    // Number 0 belongs to the main label, so no section is added.
    addPlain(bar, QStringLiteral("zero"), 0, 50);
    EXPECT_TRUE(bar.sections().empty());
    addPlain(bar, QStringLiteral("a"), 1, 100);
    addPlain(bar, QStringLiteral("b"), 2, 100, true, true);
    // With two sections present, number 5 is appended as the third. As its number does not match
    // that place, it keeps the width 60.
    addPlain(bar, QStringLiteral("fits"), 5, 60, true, true);
    ASSERT_EQ(bar.sections().size(), 3u);
    EXPECT_EQ(bar.sections()[2].width, 60); // not fitted: 5 is not its place

    // The same label widens the section twice and then settles: at 140 the room, width less 25, is
    // 115, exactly the label's width.
    for (const int expected : {125, 140, 140}) {
        bar.setLabel(QStringLiteral("wide"), 1);
        EXPECT_EQ(bar.sections()[0].width, expected);
    }
    // A short label takes the section back to the width it was added with, not down to the label's
    // own width.
    bar.setLabel(QStringLiteral("short"), 1);
    EXPECT_EQ(bar.sections()[0].width, 100);
    bar.setLabel(QStringLiteral("fits"), 2); // straight to the label's width + 30
    EXPECT_EQ(bar.sections()[1].width, 230);

    addPlain(bar, QStringLiteral("short"), 2, 70); // re-added: width and start width anew
    EXPECT_EQ(bar.sections()[1].width, 70);
    EXPECT_EQ(bar.sections()[1].startWidth, 70);
    bar.setLabel(QStringLiteral("wide"), 1);
    bar.reset(); // keeps the label, the sections and the maximum
    EXPECT_EQ(bar.sections().size(), 3u);
    // No maximum was set here, so 100 is the one the bar starts with.
    EXPECT_EQ(bar.getMaximum(), 100);
}

TEST(StatusBarClass, labelsAreCutToTheirRoom)
{
    const FixedTextWidths widths; // 6 pixels a character
    StatusBarClass bar;
    bar.resize(200, 22); // no sections: room 150, reached by 25 characters
    Picture picture(10, 10);
    Graphics& g = picture.graphics();
    const QString x24(24, QLatin1Char('x'));
    struct Case
    {
        QString text;
        QString cut;
    };
    // The cut falls after the character that reaches the room, if more text follows. In the second
    // case the 25th character, "a", reaches 25 * 6 = 150 and five more follow, so "..." takes
    // their place. In the fourth case nothing follows it, so the text stays whole.
    const Case cases[] = {
        {QString(), QString()},
        {x24 + QStringLiteral("abcdef"), x24 + QStringLiteral("a...")},
        {x24 + QStringLiteral(" yz"), x24 + QStringLiteral("...")}, // the prefix is trimmed
        {x24 + QStringLiteral("a"), x24 + QStringLiteral("a")}, // only the last character reaches the room
        {x24, x24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bar.truncateLabel(g, c.text, 0), c.cut) << c.text.toStdString();

    // The room is 55 - 25 = 30, which the fifth character reaches.
    addPlain(bar, QStringLiteral("s"), 1, 55, false); // a section's room: its width - 25
    EXPECT_EQ(bar.truncateLabel(g, QStringLiteral("abcdefgh"), 1), QStringLiteral("abcde..."));
    addPlain(bar, QStringLiteral("t"), 2, 150, false); // the main label's room: 200 - 205 - 25
    // The room is -30, so the very first character reaches it. Here that is a space, which is
    // trimmed away and leaves only the dots.
    EXPECT_EQ(bar.truncateLabel(g, QStringLiteral(" abc"), 0), QStringLiteral("..."));
    EXPECT_EQ(bar.truncateLabel(g, QStringLiteral("abc"), 0), QStringLiteral("a..."));
    EXPECT_EQ(bar.truncateLabel(g, QString(), 0), QString());
}

TEST(StatusBarClass, clickableSectionsShowTheirHelpAndReportClicks)
{
    InstalledFakeMainWindow window;
    // The bar under test sends its help here, to the main window's bar, so the calls are read from
    // this one and not from its own label.
    RecordingStatusBar& main = window->bar;
    StatusBarClass bar;
    bar.resize(600, 22);
    // The sections cover 500 to 600, 400 to 500 and 300 to 400, in the order added; the third is
    // not clickable.
    bar.addSection(QStringLiteral("Step Mode"), 1, 100, false, false, true, QStringLiteral("Switch Mode"),
                   true, QString(), QStringLiteral("Purple"));
    bar.addSection(QStringLiteral("Step 2"), 2, 100, false, false, true,
                   QStringLiteral("Click to Goto Step 2"), false, QString(), QString());
    addPlain(bar, QStringLiteral("Page 1"), 3, 100, false);
    ASSERT_EQ(bar.sections()[1].left, 400);
    QSignalSpy clicks(&bar, &StatusBarClass::MouseClick);
    const auto rebuilds = [&] { return main.calls.filter(QStringLiteral("resetSections")).size(); };
    const auto helps = [&] { return main.calls.filter(QStringLiteral("setLabel 0")); };

    QEnterEvent enter(QPointF(550, 5), QPointF(550, 5), QPointF(550, 5));
    QCoreApplication::sendEvent(&bar, &enter); // x 0 before any move: no section
    EXPECT_TRUE(helps().isEmpty());
    // Three moves within one section ask for its help once. x 500 still counts as section 1, and x
    // 400 below as section 2.
    hover(bar, 550, 5);
    hover(bar, 560, 5);
    hover(bar, 500, 5); // the seam belongs to the right-hand section
    EXPECT_EQ(helps(), QStringList{QStringLiteral("setLabel 0 \"Switch Mode\"")});
    hover(bar, 400, 5);
    EXPECT_EQ(helps().size(), 2);
    EXPECT_EQ(rebuilds(), 0);
    hover(bar, 350, 5); // not clickable: the texts come back once
    hover(bar, 340, 5);
    EXPECT_EQ(rebuilds(), 1);
    // The texts were already restored by the move to 350, so this leave adds nothing. After the
    // move to 450 help is showing again, and the next leave restores them a second time.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(rebuilds(), 1);
    hover(bar, 450, 5);
    QCoreApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(rebuilds(), 2);

    // Only the release decides: the press lies on no section, and the release counts by its x
    // alone, even far below the bar.
    press(bar, 10, 5);
    release(bar, 450, 300); // whatever y
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().first().toString(), QStringLiteral("Step 2"));
    press(bar, 10, 5);
    // Released over section 3, which is not clickable: no signal, and the remembered label and
    // index are cleared.
    release(bar, 350, 5);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_TRUE(bar.clickedLabel.isEmpty());
    EXPECT_EQ(bar.sectionIndex, -1);
}

// A main label cut to its room (a long reason an auto-save failed, in a narrow window) is whole in the
// tooltip over it; a label that fits, and the sections, have none.
TEST(StatusBarClass, aCutMainLabelIsWholeInItsTooltip)
{
    const FixedTextWidths widths; // 6 pixels a character
    StatusBarClass bar;
    bar.resize(300, 22);
    addPlain(bar, QStringLiteral("Page 1"), 1, 100, false); // the main label's room: 300 - 100 - 25
    bar.show();
    const auto tooltipAt = [&bar](int x) {
        // The old tooltip must be gone first, or its text could be read as the answer to the new
        // event.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at(x, 10);
        // Sent by hand, so that no real pointer or hover delay is needed; it carries the position
        // both in the bar and on the screen.
        QHelpEvent help(QEvent::ToolTip, at, bar.mapToGlobal(at));
        QCoreApplication::sendEvent(&bar, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString note =
        QStringLiteral("The last auto-save failed: The folder \"/media/stick\" is gone. Your "
                       "changes are kept here and saved at the next try.");
    // The note has 115 characters, 690 pixels at 6 each, against a room of 175.
    bar.setLabel(note, 0);
    EXPECT_EQ(tooltipAt(20), note);
    EXPECT_EQ(tooltipAt(250), QString()) << "over a section";
    bar.setLabel(QStringLiteral("Step 3"), 0);
    EXPECT_EQ(tooltipAt(20), QString());
    // The room is now 1200 - 100 - 25 = 1075, so the 690 pixels of the note fit.
    bar.resize(1200, 22);
    bar.setLabel(note, 0);
    EXPECT_EQ(tooltipAt(20), QString()) << "the note fits a wide window";
}
