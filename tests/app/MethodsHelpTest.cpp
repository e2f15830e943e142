#include "app/App.h"
#include "app/MethodsHelp.h"
#include "app/Methods.h"
#include "app/MethodsSounds.h"
#include "app/UtilityModule.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/TestEnvironment.h"

#include "ExpectTrail.h"
#include "FakeMainWindow.h"

#include <QMainWindow>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class HelpPanel : public ::testing::Test
{
protected:
    void SetUp() override { Methods::setDisplayFont(); }

    // The panel showHelp draws for the text on a bar of that size.
    QImage panelFor(const QString& text, int width = 600, int height = 20)
    {
        RecordingStatusBar bar(width, height);
        link->statusBarOverride = &bar;
        Methods::showHelp(text);
        link->statusBarOverride = nullptr;
        return bar.picture ? bar.picture->image() : QImage();
    }

    // The columns that hold text ink (pixels darker than any band colour).
    static std::pair<int, int> inkColumns(const QImage& panel)
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < panel.width(); ++x)
            for (int y = 0; y < panel.height(); ++y)
                if (qGray(panel.pixel(x, y)) < 100) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        return {first, last};
    }

    InstalledFakeMainWindow link;
    FlagGuard<QString> lastText{Methods::zuzodIvudText, QString()};
};

TEST_F(HelpPanel, bandsAndTopEdgeFollowTheirColourTable)
{
    // A 20-pixel bar splits at row 8; the colours come from the band formulas with fractions dropped.
    struct Row
    {
        int y;
        QColor colour;
    };
    const Row rows[] = {
        {0, {212, 212, 114}},  {1, {221, 221, 140}},  {2, {235, 235, 178}}, // top edge
        {3, {246, 246, 213}},  {7, {253, 253, 218}},                        // upper band, r = y / 8
        {8, {237, 237, 186}},                                               // split row: lower band
        {16, {239, 239, 197}}, {19, {239, 239, 199}},                       // lower band, r = 8 / y
    };
    const QImage panel = panelFor("A|b", 300, 20);
    ASSERT_EQ(panel.size(), QSize(300, 20));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.y);
        EXPECT_EQ(panel.pixelColor(299, row.y), row.colour);
    }
}

TEST_F(HelpPanel, barsUnderThreePixelsShowOnlyTheirTopEdge)
{
    const QColor edge[] = {{212, 212, 114}, {221, 221, 140}, {235, 235, 178}};
    for (int height = 1; height <= 3; ++height) {
        SCOPED_TRACE(height);
        const QImage panel = panelFor("T|b", 200, height);
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(panel.pixelColor(199, y), edge[y]);
    }
}

TEST_F(HelpPanel, showsTheTextOnTheBarAtOnceAndRemembersIt)
{
    RecordingStatusBar bar(400, 18);
    link->statusBarOverride = &bar;
    Methods::showHelp("Status Bar - |Relevant information is displayed here.");
    ASSERT_TRUE(bar.picture);
    EXPECT_EQ(bar.picture->Width(), 400);
    EXPECT_EQ(bar.picture->Height(), 18);
    EXPECT_EQ(bar.draws, 1);
    EXPECT_EQ(Methods::zuzodIvudText, "Status Bar - |Relevant information is displayed here.");

    const auto shown = bar.picture;
    Methods::showHelp("");
    EXPECT_EQ(bar.picture, shown);
    EXPECT_EQ(bar.draws, 1);
    EXPECT_EQ(Methods::zuzodIvudText, "Status Bar - |Relevant information is displayed here.");
}

TEST_F(HelpPanel, drawsOnlyTheFirstTwoFieldsFromTheLeftMargin)
{
    struct Case
    {
        const char* text;
        const char* sameAs;
    };
    const Case cases[] = {
        {"Outline - ", "Outline - |"},                               // no "|": the whole text as heading
        {"Outline - |Your steps.|Hidden", "Outline - |Your steps."}, // a third field is never drawn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(panelFor(c.text), panelFor(c.sameAs));
    }
    // The heading starts at the margin of 7; a glyph's own side bearing adds a pixel or two.
    const int firstInk = inkColumns(panelFor("Outline - |Your steps.")).first;
    EXPECT_GE(firstInk, 7);
    EXPECT_LE(firstInk, 9);
}

TEST_F(HelpPanel, textTooWideForTheBarShrinksUntilItFits)
{
    const QString wide =
        "Step Cards - |Drag the cards to reorder the steps of your outline and click to edit.";
    const int width = 250;
    const auto [first, last] = inkColumns(panelFor(wide, width));
    EXPECT_GE(first, 7);
    EXPECT_LT(last, width - 3) << "the text runs to the edge instead of shrinking";

    // The fit is judged with every field, so a long hidden third field shrinks the two that are drawn.
    const QString shortText = "Tabs - |Pages.";
    EXPECT_EQ(panelFor(shortText + "|", width), panelFor(shortText, width));
    EXPECT_NE(panelFor(shortText + "|" + wide, width), panelFor(shortText, width));
}

TEST_F(HelpPanel, missingStatusBarFailsWithTheTrail)
{
    App::instance().setMainWindowHost(nullptr);
    expectFailureTrail([] { Methods::showHelp("Anything|at all"); }, "Methods.showHelp");
}

TEST(CheckWidth, largestSizeThatFitsOrOne)
{
    struct Case
    {
        QString text;
        int pictureWidth;
        int margin;
    };
    const Case cases[] = {
        {"Short", 300, 14},
        {"A heading and a somewhat longer explanation", 200, 14},
        {"Never fits", 10, 14},
        {"", 100, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Picture picture(c.pictureWidth, 10);
        Graphics& g = picture.graphics();
        const int size = UtilityModule::checkWidth(c.text, 12, c.margin, g);
        ASSERT_GE(size, 1);
        ASSERT_LE(size, 12);
        EXPECT_EQ(g.TextSize, size);
        const int room = c.pictureWidth - c.margin;
        if (size > 1) {
            EXPECT_LE(g.StringWidth(c.text), room);
        }
        if (size < 12) {
            g.TextSize = size + 1;
            EXPECT_GT(g.StringWidth(c.text), room);
        }
    }
}

struct ShownMessage
{
    QString title;
    QString heading;
    QString explanation;
    int icon;
    QString button;
    QWidget* parent;
    bool secondButton;

    bool operator==(const ShownMessage&) const = default;
};

class UserGuide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Methods::userGuideDesktop() = {
            [this](const FolderItem& document) { opened << document.AbsolutePath(); },
            [this](const QString& title, const QString& heading, const QString& explanation, int icon,
                   const QString& button, QWidget* parent, bool secondButton) {
                messages.push_back({title, heading, explanation, icon, button, parent, secondButton});
                return true;
            },
        };
        link->shownWindow = &main;
        link->windowExists = true;
    }
    void TearDown() override { Methods::userGuideDesktop() = saved; }

    Methods::UserGuideDesktop saved = Methods::userGuideDesktop();
    FlagGuard<FolderItem> appFolder{Methods::MacApplicationFolder,
                                    FolderItem(TestEnvironment::makeFolder("application"))};
    InstalledFakeMainWindow link;
    QMainWindow main;
    QStringList opened;
    std::vector<ShownMessage> messages;
};

TEST_F(UserGuide, opensTheGuideBesideTheApplication)
{
    const QString guide = Methods::MacApplicationFolder.AbsolutePath() + "/User Guide.pdf";
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Methods::showHelpFile();
    EXPECT_EQ(opened, QStringList{guide});
    EXPECT_TRUE(messages.empty());
}

TEST_F(UserGuide, missingGuideIsReportedOncePerRequest)
{
    const ShownMessage expected{"Help File Unavailable",
                                "User Guide could not be found",
                                "Please contact Storyloom Support.",
                                0,
                                "&OK",
                                &main,
                                false};
    Methods::showHelpFile();
    Methods::MacApplicationFolder = FolderItem(); // no application folder at all: the guide is missing too
    Methods::showHelpFile();
    EXPECT_EQ(messages, std::vector<ShownMessage>({expected, expected}));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
