/*
 * Checks the square that shows the current step's number: how a requested step is bounded by the
 * outline's rows, and which pixels the paint produces. The expected label is drawn separately into
 * a Picture from the same font and position rules, and the white pixels of both images are
 * compared. Tests set the rows, then the step, then grab the canvas, and the grab itself bounds
 * the step again.
 */
#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

namespace {

const QColor background(66, 82, 255);
const QColor frame(127, 157, 185);
const QColor shadow(14, 48, 158);

// The pixels of pure white: where the label itself shows (its shadows lie under it).
QList<QPoint> whiteInk(const QImage& image)
{
    // Only exact white counts, so blended edge pixels are left out of both images alike.
    QList<QPoint> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Qt::white)
                ink.append({x, y});
    return ink;
}

struct LabelFont
{
    QString family;
    int size;
    int shift;
};

// The label alone, white on the background, where the step number's rules put it in a 40-pixel square.
QList<QPoint> expectedInk(const QString& number, const LabelFont& font)
{
    Picture picture(40, 40);
    Graphics& g = picture.graphics();
    // Covers the whole square first, so that white found later can come from the label alone.
    g.ForeColor = background;
    g.FillRect(0, 0, 40, 40);
    g.TextFont = font.family;
    g.TextSize = font.size;
    g.Bold = true;
    const int shift = number.toInt() >= 100 ? font.shift : 0;
    // The width is that of the number without its dot, so the digits are centred and the dot hangs
    // to their right. At 100 or more, the font's shift moves the label further left.
    const double x = 20 - g.StringWidth(number) / 2 - shift;
    const double y = 20 + g.TextAscent() / 2;
    g.ForeColor = Qt::white;
    g.DrawString(number + QLatin1Char('.'), NumberText::toInt32(x), NumberText::toInt32(y));
    return whiteInk(picture.image());
}

class StepNumber : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        savedArial = Methods::ArialIndex;
        savedFont = Methods::DisplayTextFont;
        setRows(3);
    }
    void TearDown() override
    {
        Methods::ArialIndex = savedArial;
        Methods::DisplayTextFont = savedFont;
        ShellFixture::TearDown();
    }

    void setRows(int count)
    {
        // The flag is on for the whole rebuild, marking the row changes as made by code.
        const FlagGuard byCode(Methods::ProcessingData, true);
        window->OutlineList->DeleteAllRows();
        for (int row = 1; row <= count; ++row)
            window->OutlineList->AddRow(QString::number(row) + QLatin1Char('.'));
    }
    // Grabbing renders the widget, so its paint code runs on each call.
    QImage drawn() const { return window->stepFields().StepCanvas->grab().toImage(); }

    std::int32_t savedArial = -1;
    QString savedFont;
};

} // namespace

TEST_F(StepNumber, boundsTheRequestByTheRowCount)
{
    struct Case
    {
        int rows;
        int request;
        int current;
    };
    // Requests below 1 give 1 and requests above the row count give the count. With no rows, 5
    // therefore becomes 0, while 0 and -1 become 1.
    const Case cases[] = {{3, 2, 2}, {3, 0, 1}, {3, -4, 1}, {3, 7, 3}, {0, 5, 0}, {0, 0, 1}, {0, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rows, step %2").arg(c.rows).arg(c.request).toStdString());
        setRows(c.rows);
        // No case expects 99, so a call that left the step alone would fail.
        Methods::CurrentStep = 99;
        window->stepFields().setStepCanvas(c.request);
        EXPECT_EQ(Methods::CurrentStep, c.current);
    }
}

TEST_F(StepNumber, everyPaintBoundsAgainAndDrawsTheLabel)
{
    Methods::ArialIndex = -1;
    const LabelFont system{QStringLiteral("System"), 12, 1};
    // Set directly, past the three rows and without setStepCanvas, so only the paint can bring it
    // down to 3.
    Methods::CurrentStep = 9;
    const QImage image = drawn();
    EXPECT_EQ(Methods::CurrentStep, 3) << "rows were removed since";
    EXPECT_EQ(whiteInk(image), expectedInk(QStringLiteral("3"), system));
    EXPECT_EQ(image.pixelColor(0, 0), frame);
    EXPECT_EQ(image.pixelColor(39, 20), frame);
    EXPECT_EQ(image.pixelColor(20, 39), frame);
    EXPECT_EQ(image.pixelColor(2, 2), background);
    EXPECT_TRUE(image.pixelColor(39, 39) == frame);
    // Looks for the shadow colour anywhere inside the frame, without fixing its place.
    bool shadowShows = false;
    for (int x = 1; x < 39 && !shadowShows; ++x)
        for (int y = 1; y < 39 && !shadowShows; ++y)
            shadowShows = image.pixelColor(x, y) == shadow;
    EXPECT_TRUE(shadowShows);

    // Every drawing is made afresh: the same step gives the same picture.
    window->stepFields().setStepCanvas(2);
    const QImage two = drawn();
    window->stepFields().setStepCanvas(3);
    window->stepFields().setStepCanvas(2);
    EXPECT_EQ(drawn(), two);

    // With no rows, step 4 is bounded to 0 and the label reads "0.".
    setRows(0);
    window->stepFields().setStepCanvas(4);
    EXPECT_EQ(whiteInk(drawn()), expectedInk(QStringLiteral("0"), system));
}

TEST_F(StepNumber, fromStep100TheLabelMovesLeftByItsFontsShift)
{
    // Enough rows that 117 is not cut down to the row count.
    setRows(120);
    struct Case
    {
        int arialIndex;
        LabelFont font;
    };
    // Arial installed but not rendering leaves the display font "System", at Arial's size and shift.
    const Case cases[] = {{4, {QStringLiteral("System"), 14, 2}}, {-1, {QStringLiteral("System"), 12, 1}}};
    Methods::DisplayTextFont = QStringLiteral("System");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arialIndex);
        Methods::ArialIndex = c.arialIndex;
        // 99 is the last step without the shift, 100 the first with it.
        for (const int step : {99, 100, 117}) {
            window->stepFields().setStepCanvas(step);
            EXPECT_EQ(whiteInk(drawn()), expectedInk(QString::number(step), c.font)) << step;
        }
    }
}
