/*
 * Reads the wizards' header back as an image and checks its band, its arrows and its text. A test
 * draws the header with setPanel or setHeader, takes it through headerOf and lets arrowsOf and
 * whiteSpans turn pixels into x positions. Both compare exact colours, so they depend on the
 * arrow's fill and pure white appearing nowhere else in the header.
 */
#include "OutputWizardFixture.h"

#include "app/MethodsSounds.h"
#include "controls/picCanvas.h"
#include "mainwindow/ResourcePicture.h"
#include "platform/FontFamilies.h"
#include "platform/Picture.h"

#include <QFontMetricsF>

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
        // Just the step from another colour into the arrow's counts, so an arrow many columns wide
        // gives one x.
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

// The column spans of the header's white text, a span ending where no white follows for 8 columns:
// wider than any gap between two letters, narrower than the arrow with its spaces.
QList<std::pair<int, int>> whiteSpans(const QImage& header)
{
    QList<std::pair<int, int>> spans;
    for (int x = 0; x < header.width(); ++x) {
        bool white = false;
        for (int y = 0; y < header.height() && !white; ++y)
            white = header.pixelColor(x, y) == QColor(Qt::white);
        if (!white)
            continue;
        // A span's end is its last white column. With one ending at 40, white at 48 extends it and
        // white at 49 starts a new one.
        if (!spans.isEmpty() && x - spans.back().second <= 8)
            spans.back().second = x;
        else
            spans.append({x, x});
    }
    return spans;
}

TEST_F(OutputWizards, theHeaderBandRunsFromItsEdgeLineToBlack)
{
    PrintWindow& print = openPrint();
    const QImage header = headerOf(print);
    ASSERT_EQ(header.size(), QSize(588, 35));
    // The band is read at the right edge, where the short trail's text does not reach and the
    // background shows alone.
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
    // The first trail entry already holds two names with an arrow between them, so position 0
    // shows one arrow and position 2 shows three.
    for (int position = 0; position < 3; ++position) {
        exporter.setPanel(position);
        arrows[position] = arrowsOf(headerOf(exporter));
        EXPECT_EQ(arrows[position].size(), position + 1) << position;
    }
    EXPECT_EQ(arrows[1].mid(0, 1), arrows[0]) << "the trail grows to the right";
    EXPECT_EQ(arrows[2].mid(0, 2), arrows[1]);

    // A reference outline leaves the step page out: two arrows on its options page, not three.
    exporter.exportDictionary.setValue(QStringLiteral("slr"), true);
    // The header is drawn again by setPanel, after the option is set. With the step page out,
    // arrows stand after the heading and after Save As, just where position 1 had them.
    exporter.setPanel(2);
    EXPECT_EQ(arrowsOf(headerOf(exporter)), arrows[1]);
    PrintWindow& print = openPrint();
    print.printDictionary.setValue(QStringLiteral("slr"), true);
    print.setPanel(1);
    EXPECT_EQ(arrowsOf(headerOf(print)).size(), 2) << "the print wizard never leaves a page out";
}

TEST_F(OutputWizards, theHeaderWritesEachNameAtItsPlaceBetweenTheArrows)
{
    struct HeaderCase
    {
        bool print;
        const char* kind;
        int index;
        bool reference;
        QStringList names;
    };
    const HeaderCase cases[] = {
        {false, "Outline", 2, false, {"Export Outline", "Save As", "Select Steps", "Options"}},
        {false, "Outline", 2, true, {"Export Outline", "Save As", "Options"}},
        {false, "Tasks", 1, false, {"Export Story Tasks", "Save As", "Options"}},
        {true, "Outline", 1, false, {"Print Outline", "Select Steps", "Options"}},
        {true, "Spotlight", 0, false, {"Print Dialogue Spotlight", "Options"}},
    };
    // Has to equal the font the header is written in; kerning in the metrics could move the
    // expected places of the names and arrows.
    QFont font(FontFamilies::installedFamily(Methods::DisplayTextFont));
    font.setPointSizeF(Methods::DisplayTextSize);
    font.setBold(true);
    font.setKerning(false);
    const QImage arrow = resourcePicture(QStringLiteral("arrow.gif")).image();
    // Where the wedge begins within its picture, on the row that arrowsOf reads.
    const int arrowRow = 35 / 2 + 1 - int(35 / 2.0 - arrow.height() / 2.0 + 2);
    // The header row is 35 / 2 + 1 = 18, less the arrow's top. A picture 15 high, for instance,
    // would start at int(17.5 - 7.5 + 2) = 12 and be read at its row 6.
    int wedge = 0;
    while (wedge < arrow.width() && !isArrowPixel(arrow.pixelColor(wedge, arrowRow)))
        ++wedge;
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.print ? " print " : " export ") + std::to_string(c.index));
        OutputWizard& wizard = c.print ? static_cast<OutputWizard&>(openPrint()) : openExport();
        wizard.chooseKind(QLatin1String(c.kind));
        (c.print ? static_cast<PrintWindow&>(wizard).printDictionary : ExportWindow::instance().exportDictionary)
            .setValue(QStringLiteral("slr"), c.reference);
        // Comes last because it draws the header from the kind and the option. The option is
        // written even when false, as a true from an earlier case could otherwise stay.
        wizard.setPanel(c.index);
        const QImage header = headerOf(wizard);
        const QFontMetricsF metrics(font, &header);
        QList<int> arrows;
        QList<std::pair<int, int>> spans;
        int x = 20;
        for (const QString& name : c.names) {
            const int start = x;
            // The sum is cut to a whole number after each name. An advance of 100.6 from 20 gives
            // 125: the name's span is 20 to 120, and an arrow 16 wide at 125 puts the next name at
            // 146.
            x = int(x + metrics.horizontalAdvance(name) + 5);
            spans.append({start, x - 5});
            if (&name != &c.names.back()) {
                arrows << x + wedge;
                x += arrow.width() + 5;
            }
        }
        EXPECT_EQ(arrowsOf(header), arrows);
        const QList<std::pair<int, int>> white = whiteSpans(header);
        ASSERT_EQ(white.size(), spans.size());
        for (int n = 0; n < spans.size(); ++n) {
            SCOPED_TRACE(c.names.at(n).toStdString());
            // The ink of a name lies within its advance, short of it by a letter's side bearings at most.
            EXPECT_GE(white.at(n).first, spans.at(n).first);
            EXPECT_LE(white.at(n).first, spans.at(n).first + 2);
            EXPECT_LE(white.at(n).second, spans.at(n).second);
            EXPECT_GE(white.at(n).second, spans.at(n).second - 3);
        }
    }
}

TEST_F(OutputWizards, aTrailWiderThanTheHeaderIsCutAtItsEdge)
{
    PrintWindow& print = openPrint();
    // The trail is written straight into the wizard and drawn by setHeader alone, so no page has
    // to exist for these names.
    print.indexArray = {QStringLiteral("Print Outline > Select Steps"), QString(120, u'W')};
    print.index = 1;
    print.setHeader();
    const QImage header = headerOf(print);
    EXPECT_EQ(header.size(), QSize(588, 35));
    int white = 0;
    // Ten columns are read because a single one could fall in a gap between two letters.
    for (int x = header.width() - 10; x < header.width(); ++x)
        for (int y = 0; y < header.height(); ++y)
            white += header.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 0) << "the text runs on to the edge";
}

} // namespace
