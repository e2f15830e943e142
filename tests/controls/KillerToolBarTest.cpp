/*
 * Checks how a toolbar's catalogue is built and how it becomes a layout. Setup fixes the name,
 * style and icon size, the Create calls append entries to ButtonsAvail, and Update turns the
 * visible ones into measured cells in ButtonsUsed. State changes and reordering work on the
 * catalogue, so without a redraw the cells lag behind until the next Update. Most expected sizes
 * are sums of fixed caption widths, icon sizes and gaps, so a change to one gap moves many of the
 * numbers.
 */
#include "controls/ToolbarFixture.h"

#include "controls/KTBStyleFudge.h"
#include "controls/KTBWindow.h"
#include "platform/Graphics.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// For an odd width the right part gets the extra column: 33 would give 16 columns on the left and
// 17 on the right.
std::shared_ptr<Picture> stripOf(int width, int height, const QColor& left, const QColor& right)
{
    auto strip = std::make_shared<Picture>(width, height);
    Graphics& g = strip->graphics();
    g.ForeColor = left;
    g.FillRect(0, 0, width / 2, height);
    g.ForeColor = right;
    g.FillRect(width / 2, 0, width - width / 2, height);
    return strip;
}

QColor colourAt(Picture& picture, int x, int y)
{
    return picture.image().pixelColor(x, y);
}

} // namespace

TEST(KillerToolBar, setupRepairsTheStyleAndTheFlagsGiveTheStyleBack)
{
    KillerToolBar unset;
    EXPECT_EQ(unset.GetToolbarStyle(), 4); // no flags before Setup: "Labels Only"

    for (const int given : {7, -1}) {
        KillerToolBar bar;
        bar.Setup(QStringLiteral("Top Toolbar"), 0, 0, 300, 20, false, std::make_shared<KTBStylePlain>(),
                  given, true, 16);
        // Setup turns a style outside the range into 0, big icons with captions, while
        // SetToolbarStyle below ignores such a value and keeps the current style.
        EXPECT_EQ(bar.GetToolbarStyle(), 0);
        EXPECT_EQ(bar.DefaultStyle, 0);
        EXPECT_TRUE(bar.UseIcon() && bar.UseCaption() && !bar.SmallIcon);
    }

    LabelsBar labels(300);
    labels.bar.SetToolbarStyle(6);
    EXPECT_EQ(labels.bar.GetToolbarStyle(), 4);
    labels.bar.SetToolbarStyle(5);
    const QList<KTBWindow*> opened = labels.bar.findChildren<KTBWindow*>();
    ASSERT_EQ(opened.size(), 1);
    // The dialog is a child of the bar and would be deleted with it. Deleting it here first is
    // allowed, because a QObject leaves its parent when it is destroyed.
    const std::unique_ptr<KTBWindow> dialog(opened.front());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Customize Test Toolbar"));
    EXPECT_EQ(dialog->ToolBarStyle->count(), 5);
    EXPECT_EQ(dialog->ToolBarStyle->currentIndex(), 4);
    EXPECT_EQ(labels.bar.GetToolbarStyle(), 4);
}

TEST(KillerToolBar, iconsAreCutFromStripsAndFittedIntoTheirSquare)
{
    struct Case
    {
        int width, height, size, expectedWidth, expectedHeight;
    };
    // The longer side becomes the wanted size and the other follows in proportion with the
    // fraction dropped: 30 x 20 into 16 gives 16 x 10, from 10.67. Small pictures are enlarged as
    // well.
    const Case cases[] = {{64, 32, 32, 32, 16},
                          {20, 40, 16, 8, 16},
                          {30, 20, 16, 16, 10},
                          {48, 48, 32, 32, 32},
                          {16, 16, 32, 32, 32}};
    for (const Case& c : cases) {
        Picture source(c.width, c.height);
        const auto resized = KillerToolBar::IconResize(source, c.size);
        EXPECT_EQ(resized->Width(), c.expectedWidth);
        EXPECT_EQ(resized->Height(), c.expectedHeight);
    }

    // A strip of odd width: column 32 belongs to neither half.
    auto odd = stripOf(32, 16, Qt::red, Qt::blue);
    Picture wide(33, 16);
    wide.graphics().DrawPicture(*odd, 0, 0);
    wide.graphics().ForeColor = Qt::green;
    wide.graphics().FillRect(32, 0, 1, 16);
    // Half of 33 is 16, so the mask is columns 16 to 31 and its last column is still blue. Cut
    // from column 17, it would end on the green one.
    const auto mask = KillerToolBar::ExtractMask(wide);
    EXPECT_EQ(mask->Width(), 16);
    EXPECT_EQ(colourAt(*mask, 15, 8), QColor(Qt::blue));

    // A 64 x 32 strip as large icon and mask: the left half is the icon, the right half its mask.
    LabelsBar labels(300);
    labels.bar.Setup(QStringLiteral("Top Toolbar"), 0, 0, 300, 20, false, labels.style, 2, true, 32);
    auto strip = stripOf(64, 32, Qt::red, Qt::blue);
    auto square = squareIcon(32);
    labels.bar.CreateButton(QStringLiteral("cut"), QStringLiteral("Cut"), QString(), strip, strip, square,
                            square, true, true, nullptr, false);
    // A reference into the catalogue, read again after setButtonIcon below to show that the entry
    // is changed in place.
    const KTBList& entry = labels.bar.ButtonsAvail.back();
    EXPECT_EQ(entry.Icon->Width(), 32);
    EXPECT_EQ(colourAt(*entry.Icon, 31, 5), QColor(Qt::red));
    EXPECT_EQ(colourAt(*entry.IconMask, 0, 5), QColor(Qt::blue));
    EXPECT_EQ(entry.Icon16->Width(), 16); // as wide as the cut large icon: scaled to 16

    const auto small = stripOf(32, 16, Qt::green, Qt::black);
    // The name is matched without regard to case. The new pair is a 32 x 16 strip as well, so it
    // is cut in the same way into a green icon and a black mask.
    labels.bar.setButtonIcon(QStringLiteral("CUT"), small, small, 16, false);
    EXPECT_EQ(entry.Icon->Width(), 16);
    EXPECT_EQ(colourAt(*entry.Icon, 15, 3), QColor(Qt::green));
    EXPECT_EQ(colourAt(*entry.IconMask, 0, 3), QColor(Qt::black));
    EXPECT_EQ(entry.Icon16->Width(), 16); // the small pair stays
}

TEST(KillerToolBar, theCatalogueRecordsEachKindOfEntry)
{
    LabelsBar labels(300);
    labels.button(QStringLiteral("open"));
    labels.bar.CreateSpacer(false);
    QWidget first;
    QWidget second;
    first.resize(80, 20);
    labels.bar.CreateControl(QStringLiteral("zoom"), QStringLiteral("Zoom"), QString(), true, &first, true);
    // This control asks to stretch too, but the zoom control already has that role, so the entry
    // is recorded as not stretching.
    labels.bar.CreateControl(QStringLiteral("page"), QStringLiteral("Page"), QString(), true, &second, true);
    // Without a widget the call throws and must leave the catalogue as it was, hence four entries
    // below and not five.
    EXPECT_THROW(labels.bar.CreateControl(QStringLiteral("none"), QString(), QString(), true, nullptr, true),
                 RuntimeException);

    const auto& entries = labels.bar.ButtonsAvail;
    ASSERT_EQ(entries.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(entries[i].Index, i);
    const KTBList& spacer = entries[1];
    EXPECT_TRUE(spacer.IsSpace && spacer.Enabled && !spacer.DefaultVisible);
    EXPECT_EQ(spacer.Caption, QStringLiteral("----"));
    EXPECT_TRUE(spacer.Name.isEmpty());
    EXPECT_EQ(spacer.Icon->Width(), 1);
    EXPECT_TRUE(entries[2].Stretch);
    EXPECT_EQ(entries[2].DefaultWidth, 80);
    EXPECT_FALSE(entries[3].Stretch);
    EXPECT_FALSE(first.isVisible());
}

TEST(KillerToolBar, barHeightFollowsTheStyleIconsAndName)
{
    const FixedTextWidths widths;
    struct Case
    {
        QString name;
        int style;
        int icon; // 0: no button at all
        bool visible;
        int height;
    };
    // Setup's 99 is replaced in all rows. Big icons give 32 + 13 = 45, and 13 is left when there
    // is no button. A button that is not visible still counts for the tallest icon. "Labels Only"
    // is a 14-pixel line plus 7. "Main Toolbar" is 36 in either style, and the "bottom TOOLBAR"
    // row shows that names are compared without regard to case.
    const Case cases[] = {
        {"Top Toolbar", 1, 32, true, 24},    {"Top Toolbar", 3, 32, true, 24},
        {"Top Toolbar", 4, 32, true, 21},    {"Top Toolbar", 2, 32, true, 45},
        {"Top Toolbar", 2, 32, false, 45},   {"Top Toolbar", 2, 0, true, 13},
        {"Top Toolbar", 0, 32, true, 57}, // 32 + 1.5 x 8 + a 14-pixel line - 1
        {"Main Toolbar", 0, 32, true, 36},   {"Main Toolbar", 4, 0, true, 36},
        {"bottom TOOLBAR", 4, 32, true, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 style %2").arg(c.name).arg(c.style).toStdString());
        KillerToolBar bar;
        QSignalSpy resized(&bar, &KillerToolBar::Resized);
        bar.Setup(c.name, 10, 5, 400, 99, false, std::make_shared<KTBStylePlain>(), c.style, true, 32);
        if (c.icon) {
            auto icon = squareIcon(c.icon);
            bar.CreateButton(QStringLiteral("b"), QStringLiteral("B"), QString(), icon, icon, icon, icon,
                             c.visible, true, nullptr, false);
        }
        bar.Update();
        EXPECT_EQ(bar.height(), c.height);
        ASSERT_FALSE(resized.isEmpty());
        EXPECT_EQ(resized.last().at(3).toInt(), c.height);
    }

    KillerToolBar vertical;
    // A vertical bar keeps the height it was given, even under the name that fixes a horizontal
    // one at 36.
    vertical.Setup(QStringLiteral("Main Toolbar"), 0, 0, 60, 300, true, std::make_shared<KTBStylePlain>(), 2,
                   true, 16);
    vertical.Update();
    EXPECT_EQ(vertical.height(), 300);
}

TEST(KillerToolBar, cellsAreMeasuredByStyle)
{
    const FixedTextWidths widths({{"Narrow", 20.6},
                                  {"Wider", 50.9},
                                  {"Beside", 40.6},
                                  {"Drop", 30.2},
                                  {"Short caption", 60},
                                  {"Longer caption", 90}});
    struct Case
    {
        int style;
        QString caption;
        bool dropDown;
        int control; // width of an embedded control, 0 for a button
        int width;
    };
    // Caption widths lose their fraction. Style 0 takes the wider of icon and caption plus 21: 32
    // + 21 = 53 and 50 + 21 = 71. A drop-down adds 12 for its arrow: 30 + 14 + 12 = 56. A control
    // with a short caption takes its own width plus 14, so 114; the 90-pixel caption leads to a
    // different sum and the smaller 107.
    const Case cases[] = {
        {0, "Narrow", false, 0, 53},           {0, "Wider", false, 0, 71},
        {1, "Beside", false, 0, 74},           {4, "Drop", true, 0, 56},
        {0, "Short caption", false, 100, 114}, {0, "Longer caption", false, 100, 107},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        KillerToolBar bar;
        bar.Setup(QStringLiteral("Top Toolbar"), 0, 0, 800, 20, false, std::make_shared<KTBStylePlain>(),
                  c.style, true, 32);
        QMenu menu;
        QWidget control;
        // Sized before CreateControl, which takes the widget's width at that moment as the default
        // width.
        control.resize(c.control, 20);
        if (c.control) {
            bar.CreateControl(QStringLiteral("c"), c.caption, QString(), true, &control, false);
        } else {
            auto icon = squareIcon(32);
            bar.CreateButton(QStringLiteral("b"), c.caption, QString(), icon, icon, icon, icon, true, true,
                             c.dropDown ? &menu : nullptr, false);
        }
        bar.Update();
        ASSERT_EQ(bar.ButtonsUsed.size(), 1u);
        EXPECT_EQ(bar.ButtonsUsed[0]->Width, c.width);
    }
}

// The main window names its bars after their variables; the name Setup gave still chooses the spacing
// and the height.
TEST(KillerToolBar, theSetupNameKeepsItsSpecialCasesWhenTheWindowRenamesTheBar)
{
    const FixedTextWidths widths({{"Drop", 30.2}});
    KillerToolBar characters;
    characters.Setup(QStringLiteral("Character Toolbar"), 0, 306, 165, 0, false,
                     std::make_shared<KTBStyleFudge>(), 4, true, 16);
    // The object name changes between Setup and Update, so a layout that went by objectName()
    // would miss the special spacing.
    characters.setObjectName(QStringLiteral("characterToolbar"));
    QMenu menu;
    auto icon = squareIcon(16);
    characters.CreateButton(QStringLiteral("b"), QStringLiteral("Drop"), QString(), icon, icon, icon, icon,
                            true, true, &menu, false);
    characters.Update();
    ASSERT_EQ(characters.ButtonsUsed.size(), 1u);
    EXPECT_EQ(characters.ButtonsUsed[0]->Width, 46 + 12) << "the style's gap of 8 around the caption";
    EXPECT_EQ(characters.Name(), QStringLiteral("Character Toolbar"));

    KillerToolBar console;
    console.Setup(QStringLiteral("Bottom Toolbar"), 0, 0, 400, 0, false, std::make_shared<KTBStylePlain>(), 4,
                  true, 32);
    console.setObjectName(QStringLiteral("bottomToolbar"));
    console.Update();
    EXPECT_EQ(console.height(), 22);
}

TEST(KillerToolBar, layoutPlacesVisibleEntriesEdgeToEdge)
{
    // With 14 added, the cells are 40 and 55 wide. The first spacer is not visible and gets no
    // cell, so the x positions are 0, 40 and 40 + 8 = 48.
    const FixedTextWidths widths({{"Forty", 26}, {"Fifty-five", 41}});
    LabelsBar labels(400);
    labels.bar.CreateSpacer(false);
    labels.button(QStringLiteral("Forty"));
    labels.bar.CreateSpacer(true);
    labels.button(QStringLiteral("Fifty-five"));
    labels.bar.Update();

    const auto& used = labels.bar.ButtonsUsed;
    ASSERT_EQ(used.size(), 3u);
    const int xs[] = {0, 40, 48};
    const int widthsUsed[] = {40, 8, 55};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(used[i]->x, xs[i]);
        EXPECT_EQ(used[i]->Width, widthsUsed[i]);
        EXPECT_EQ(used[i]->y, 0);
        EXPECT_EQ(used[i]->Height, labels.bar.height());
        EXPECT_EQ(used[i]->Index, i);
    }
    // Index counts the cells, IndexAvail points into the catalogue, where the invisible spacer
    // still holds place 0.
    EXPECT_EQ(used[0]->IndexAvail, 1);
    EXPECT_EQ(used[1]->Name, QStringLiteral("Space"));

    // A vertical bar: full-width cells stacked, a spacer as high as the spacer width.
    KillerToolBar vertical;
    vertical.Setup(QStringLiteral("Side"), 0, 0, 60, 400, true, labels.style, 3, true, 16);
    auto icon = squareIcon(24);
    vertical.CreateButton(QStringLiteral("a"), QStringLiteral("A"), QString(), icon, icon, icon, icon, true,
                          true, nullptr, false);
    vertical.CreateSpacer(true);
    vertical.Update();
    ASSERT_EQ(vertical.ButtonsUsed.size(), 2u);
    EXPECT_EQ(vertical.ButtonsUsed[0]->Width, 60);
    EXPECT_EQ(vertical.ButtonsUsed[0]->Height, 16 + 7); // small icons without labels: 16 + one inset
    EXPECT_EQ(vertical.ButtonsUsed[1]->y, 23);
    EXPECT_EQ(vertical.ButtonsUsed[1]->Height, 8);
}

TEST(KillerToolBar, theStretchableControlFillsTheFreeWidthDownToItsDefault)
{
    const FixedTextWidths widths;
    KillerToolBar bar;
    bar.Setup(QStringLiteral("Main Toolbar"), 0, 0, 420, 20, false, std::make_shared<KTBStylePlain>(), 2,
              true, 32);
    QWidget zoom;
    zoom.resize(100, 20);
    auto icon = squareIcon(32);
    for (int i = 0; i < 6; ++i) // six 46-pixel buttons and the 114-pixel control cell end at 390
        bar.CreateButton(QString::number(i), QString(), QString(), icon, icon, icon, icon, true, true,
                         nullptr, false);
    bar.CreateControl(QStringLiteral("zoom"), QString(), QString(), true, &zoom, true);
    // The cells end at 6 x 46 + 114 = 390, which leaves 30 of the 420 pixels. The control takes
    // them and grows from 100 to 130.
    bar.Update();
    EXPECT_EQ(bar.lastButtonEnd(), 420);
    EXPECT_EQ(zoom.width(), 130);

    bar.resize(500, bar.height());
    // The stretch starts again from the default width and not from the current 130: 500 - 390 =
    // 110, so 210.
    bar.Update();
    EXPECT_EQ(zoom.width(), 210);
    EXPECT_EQ(bar.lastButtonEnd(), 500);

    // Narrower than the buttons: the control stops at its default width and the arrow shows.
    bar.resize(300, bar.height());
    bar.Update();
    EXPECT_EQ(zoom.width(), 100);
    bar.refreshToolbar();
    EXPECT_TRUE(bar.hasMoreButtons());

    // In "Labels Only" nothing stretches.
    bar.resize(600, bar.height());
    // No Update follows, since setting the style lays the bar out by itself.
    bar.SetToolbarStyle(4);
    EXPECT_EQ(zoom.width(), 100);
}

TEST(KillerToolBar, stateOperationsWorkOnTheFirstMatchingEntry)
{
    LabelsBar labels(300);
    labels.button(QStringLiteral("save"), true);
    labels.button(QStringLiteral("save"), false);
    labels.button(QStringLiteral("paste"));
    labels.bar.Update();
    auto& entries = labels.bar.ButtonsAvail;

    // EnableButton takes the first match whose value differs, so here the second "save" changes.
    // SelectButton and setButtonColor below act on the first one.
    labels.bar.EnableButton(QStringLiteral("save"), true, false);
    EXPECT_TRUE(entries[1].Enabled); // the first already held the value
    labels.bar.SelectButton(QStringLiteral("SAVE"), true, false);
    labels.bar.setButtonColor(QStringLiteral("save"), Qt::red, false);
    EXPECT_TRUE(entries[0].Selected && !entries[1].Selected);
    EXPECT_EQ(entries[0].buttonColor, QColor(Qt::red));
    EXPECT_FALSE(labels.bar.ButtonsUsed[0]->Selected); // shown after the next Update
    EXPECT_FALSE(labels.bar.ButtonSelected(QStringLiteral("nothing")));
    EXPECT_FALSE(labels.bar.ButtonEnabled(QStringLiteral("nothing")));

    const KTBButton* before = labels.bar.ButtonsUsed[2].get();
    // The changes above have not been shown yet, so this redraw lays out the whole bar and makes
    // new buttons. With nothing pending, the one button would be redrawn in place.
    labels.bar.EnableButton(QStringLiteral("Paste"), false, true);
    EXPECT_NE(labels.bar.ButtonsUsed[2].get(), before);
    EXPECT_FALSE(labels.bar.ButtonsUsed[2]->Enabled);
    before = labels.bar.ButtonsUsed[2].get();
    labels.bar.EnableButton(QStringLiteral("Paste"), false, true);
    EXPECT_EQ(labels.bar.ButtonsUsed[2].get(), before); // nothing changed, nothing laid out

    labels.bar.EnableAll(true);
    EXPECT_NE(labels.bar.ButtonsUsed[2].get(), before); // laid out even so
    labels.bar.DeselectAllButtons();
    EXPECT_FALSE(entries[0].Selected);
}

TEST(KillerToolBar, reorderingMovesAcrossEntriesNotShown)
{
    LabelsBar labels(300);
    for (const char* name : {"A", "H", "B"})
        labels.button(QLatin1String(name));
    labels.bar.ButtonsAvail[1].Visible = false;
    const auto order = [&] {
        QString names;
        for (const KTBList& entry : labels.bar.ButtonsAvail)
            names += entry.Name;
        return names;
    };
    // Both arguments are catalogue positions, and the hidden H counts like the others. The entry
    // is taken out and put in at the target: AHB becomes BAH, then AHB again, then ABH.
    labels.bar.ReplaceArrayItem(2, 0); // B before A
    EXPECT_EQ(order(), QStringLiteral("BAH"));
    labels.bar.ReplaceArrayItem(0, 2); // B after H
    EXPECT_EQ(order(), QStringLiteral("AHB"));
    labels.bar.ReplaceArrayItem(2, 1);
    EXPECT_EQ(order(), QStringLiteral("ABH"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(labels.bar.ButtonsAvail[i].Index, i);
    EXPECT_EQ(labels.bar.ButtonsAvail[1].DefaultIndex, 2); // B keeps the place it was created at
    // Position 5 is past the three entries, which is an error and not a silent no-op.
    EXPECT_THROW(labels.bar.ReplaceArrayItem(5, 0), RuntimeException);
}

TEST(KillerToolBar, captionsBreakAtSpacesIntoLinesNarrowerThanTheLimit)
{
    const FixedTextWidths widths({{" aa bb", 53}}); // 6 pixels a character otherwise; lines 14 high
    struct Case
    {
        QString caption;
        int height; // lines x 14 + 2 x 7 on a bar 60 wide: the limit is 53
    };
    // A cell is as high as its lines x 14 + 14. "aaaa" is 24 wide and fits. Two of the four-letter
    // words together reach at least 54, over the limit of 53, so the second caption takes three
    // lines. " aa bb" is set to exactly 53 and breaks; a line is measured with its leading space,
    // which is why the table has that key.
    const Case cases[] = {
        {"aaaa", 28},
        {"aaaa bbbb cccc", 56},
        {"aa bb", 42},      // a line exactly as wide as the limit does not fit
        {"abcdefghij", 28}, // a first word too wide keeps no empty line above it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        KillerToolBar bar;
        bar.Setup(QStringLiteral("Side"), 0, 0, 60, 400, true, std::make_shared<KTBStylePlain>(), 4, true,
                  16);
        auto icon = squareIcon(16);
        bar.CreateButton(QStringLiteral("b"), c.caption, QString(), icon, icon, icon, icon, true, true,
                         nullptr, false);
        bar.Update();
        EXPECT_EQ(bar.ButtonsUsed[0]->Height, c.height);
    }

    // Drawn from the last line up: the last on the baseline, each earlier one a line higher.
    KillerToolBar bar;
    Picture picture(60, 60);
    Graphics& g = picture.graphics();
    g.TextSize = 11;
    // The last line has its baseline at 50 and the others at 36 and 22, 14 apart. The three row
    // ranges below cover the letters just above each baseline.
    bar.DrawMultiLineText(g, QStringLiteral("aaaa bbbb cccc"), 0, 50, 53, 60);
    const auto inkInRows = [&](int top, int bottom, int fromX) {
        const QImage& image = picture.image();
        for (int y = top; y <= bottom; ++y)
            for (int x = fromX; x < 60; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkInRows(44, 50, 0));
    EXPECT_TRUE(inkInRows(30, 36, 0));
    EXPECT_TRUE(inkInRows(16, 22, 0));
    EXPECT_FALSE(inkInRows(0, 10, 0));
    EXPECT_FALSE(inkInRows(0, 59, 0) && !inkInRows(0, 59, 17)); // centred: each 24-pixel line starts at 18
}

TEST(KillerToolBar, laysOutAndPaintsWithTheDesktopsFonts)
{
    // No fixed widths are in force here, so the caption sizes depend on the installed fonts, and
    // most checks are comparisons instead of exact numbers.
    KillerToolBar bar;
    bar.Setup(QStringLiteral("Top Toolbar"), 0, 0, 600, 20, false, std::make_shared<KTBStylePlain>(), 0, true,
              32);
    auto icon = squareIcon(32);
    for (const char* caption : {"New", "Open", "Find and Replace"})
        bar.CreateButton(QLatin1String(caption), QLatin1String(caption), QString(), icon, icon, icon, icon,
                         true, true, nullptr, false);
    bar.Update();
    ASSERT_EQ(bar.ButtonsUsed.size(), 3u);
    EXPECT_GT(bar.height(), 45); // the tallest icon, the gaps and a caption line
    // Exact all the same, because "New" is narrower than the 32-pixel icon, which then sets the
    // width.
    EXPECT_EQ(bar.ButtonsUsed[0]->Width, 32 + 21);
    EXPECT_GT(bar.ButtonsUsed[2]->Width, bar.ButtonsUsed[1]->Width);
    EXPECT_EQ(bar.totalVisibleButtons(), 2);
    const QImage shown = bar.shownImage();
    // Column 26 is the middle of a 53-pixel cell, so it falls inside the centred icon.
    EXPECT_EQ(shown.pixelColor(bar.ButtonsUsed[1]->x + 26, 8), QColor(Qt::blue)); // the icon
}
