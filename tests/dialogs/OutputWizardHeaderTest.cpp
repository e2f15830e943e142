#include "OutputWizardFixture.h"

#include "controls/picCanvas.h"

namespace {

// The arrow picture's fill, which no text or band colour matches.
bool isArrowPixel(const QColor& c)
{
    return c == QColor(214, 230, 248);
}

// The arrows along the header's middle row, as the x where each begins.
QList<int> arrowsOf(const QImage& header)
{
    QList<int> starts;
    bool inArrow = false;
    const int y = header.height() / 2 + 1;
    for (int x = 0; x < header.width(); ++x) {
        const bool arrow = isArrowPixel(header.pixelColor(x, y));
        if (arrow && !inArrow)
            starts << x;
        inArrow = arrow;
    }
    return starts;
}

QImage headerOf(OutputWizard& wizard)
{
    return wizard.headerCanvas->myPic->image();
}

TEST_F(OutputWizards, theHeaderBandRunsFromItsEdgeLineToBlack)
{
    PrintWindow& print = openPrint();
    const QImage header = headerOf(print);
    ASSERT_EQ(header.size(), QSize(588, 35));
    const int right = header.width() - 1;
    EXPECT_EQ(header.pixelColor(right, 0), QColor(15, 145, 224));
    EXPECT_EQ(header.pixelColor(right, 1), QColor(77, 169, 232));
    EXPECT_EQ(header.pixelColor(right, 34), QColor(Qt::black));
    EXPECT_EQ(print.headerCanvas->geometry(), QRect(0, 0, 588, 35));
}

TEST_F(OutputWizards, theHeaderShowsThePagesWalkedWithAnArrowBetween)
{
    ExportWindow& exporter = openExport();
    QList<int> arrows[3];
    for (int position = 0; position < 3; ++position) {
        exporter.setPanel(position);
        arrows[position] = arrowsOf(headerOf(exporter));
        EXPECT_EQ(arrows[position].size(), position + 1) << position;
    }
    EXPECT_EQ(arrows[1].mid(0, 1), arrows[0]) << "the trail grows to the right";
    EXPECT_EQ(arrows[2].mid(0, 2), arrows[1]);

    // A reference outline leaves the step page out: two arrows on its options page, not three.
    ExportModule::exportDictionary.setValue(QStringLiteral("slr"), true);
    exporter.setPanel(2);
    EXPECT_EQ(arrowsOf(headerOf(exporter)), arrows[1]);
    PrintWindow& print = openPrint();
    PrintModule::printDictionary.setValue(QStringLiteral("slr"), true);
    print.setPanel(1);
    EXPECT_EQ(arrowsOf(headerOf(print)).size(), 2) << "the print wizard never leaves a page out";
}

TEST_F(OutputWizards, aTrailWiderThanTheHeaderIsCutAtItsEdge)
{
    PrintWindow& print = openPrint();
    print.indexArray = {QStringLiteral("Print Outline > Select Steps"), QString(120, u'W')};
    print.index = 1;
    print.setHeader();
    const QImage header = headerOf(print);
    EXPECT_EQ(header.size(), QSize(588, 35));
    int white = 0;
    for (int x = header.width() - 10; x < header.width(); ++x)
        for (int y = 0; y < header.height(); ++y)
            white += header.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 0) << "the text runs on to the edge";
}

} // namespace
