/*
 * Shows help in three ways: as a drawn panel in the status bar, as the user guide document and as
 * a web page. showHelp paints shaded bands and then the text into a picture of the bar's size and
 * hands that picture to the bar. The guide goes through a replaceable set of functions that is
 * shared for the whole run, and its messages take the same route. Web addresses go straight to the
 * desktop opener.
 */
#include "app/MethodsHelp.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MethodsSounds.h"
#include "app/StatusBarTarget.h"
#include "app/UtilityModule.h"
#include "platform/DesktopOpener.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QUrl>

#include <iterator>
#include <memory>

namespace Methods {
namespace {

constexpr int textMargin = 7;
constexpr int largestFitSize = 12;

const QColor bandBase(241, 241, 209);
const QColor upperBandTop(255, 255, 220);
const QColor lowerBandBottom(237, 237, 186);
const QColor topEdge[] = {{212, 212, 114}, {221, 221, 140}, {235, 235, 178}};

// Each channel mixed by the ratio, the fraction dropped.
QColor mix(const QColor& from, const QColor& to, double ratio)
{
    // Halfway from bandBase to upperBandTop, blue is 209 * 0.5 + 220 * 0.5 = 214.5, which becomes
    // 214.
    const auto channel = [ratio](int a, int b) { return static_cast<int>(a * (1 - ratio) + b * ratio); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The bands' mix ratios (y / s above the split row, s / y below it) both reach 1 at the split row; saying
// so directly keeps a bar under 3 pixels, whose split row is 0, from dividing zero by zero.
double bandRatio(int numerator, int denominator)
{
    return numerator == denominator ? 1.0 : static_cast<double>(numerator) / denominator;
}

void drawRow(Graphics& g, int y, const QColor& colour)
{
    g.ForeColor = colour;
    g.DrawLine(0, y, g.Width(), y);
}

// Paints from top to bottom row by row. At a height of 20 the split row is 8: rows 0 to 8 brighten
// from the base colour, and rows 8 to 19 fade from the dark colour back towards the base. At row
// 19 the ratio is still 8 / 19, about 0.42, so the base itself is not reached.
void drawBands(Graphics& g)
{
    const int split = static_cast<int>(g.Height() / 10.0 * 4);
    for (int y = 0; y <= split; ++y)
        drawRow(g, y, mix(bandBase, upperBandTop, bandRatio(y, split)));
    // The lower band starts on the split row again, so the panel steps sharply from bright to dark there.
    for (int y = split; y < g.Height(); ++y)
        drawRow(g, y, mix(bandBase, lowerBandBottom, bandRatio(split, y)));
    // Drawn last, because these rows replace the first three rows of the upper band.
    for (int y = 0; y < static_cast<int>(std::size(topEdge)); ++y)
        drawRow(g, y, topEdge[y]);
}

// Centres the text by its ascent: a height of 20 and an ascent of 10 give 10 + 5 - 1 = 14. Font,
// size and weight must be set before the call, as the ascent is read from the current settings.
int baseline(Graphics& g)
{
    return static_cast<int>(g.Height() / 2.0 + g.TextAscent() / 2.0 - 1);
}

void drawHelpText(Graphics& g, const QString& text)
{
    g.ForeColor = Qt::black;
    g.TextFont = DisplayTextFont;
    g.TextSize = DisplayTextSize;
    g.Bold = false;
    // "Save - |Writes the project" gives the heading "Save - " and the explanation "Writes the
    // project". Without a bar the whole text is the heading and the explanation is empty.
    const QString heading = text.section(QLatin1Char('|'), 0, 0);
    const QString explanation = text.section(QLatin1Char('|'), 1, 1);
    // The fit is judged on the whole text, later fields included, though only two fields are drawn.
    const QString plain = QString(text).remove(QLatin1Char('|'));
    // The margin counts on both sides, so 14 pixels of the width are not available to the text.
    if (g.StringWidth(plain) > g.Width() - 2 * textMargin)
        g.TextSize = UtilityModule::checkWidth(plain, largestFitSize, 2 * textMargin, g);
    g.Bold = true;
    // Measured while bold is on, since the explanation starts where the bold heading ends.
    const int headingWidth = static_cast<int>(g.StringWidth(heading));
    g.DrawString(heading, textMargin, baseline(g));
    g.Bold = false;
    g.DrawString(explanation, textMargin + headingWidth, baseline(g));
}

constexpr int noteIcon = 0;

// The desktop had no program for the guide: the user can still open it by hand.
void tellGuideNotOpened(const QString& path)
{
    // Goes through userGuideDesktop() instead of calling showMsgBox, so a replaced showMessage
    // receives this message too.
    userGuideDesktop().showMessage(
        QStringLiteral("Storyloom Help"), QStringLiteral("User Guide could not be opened"),
        QStringLiteral("The desktop has no program that opens it. The guide is at ") + path +
            QLatin1Char('.'),
        noteIcon, QStringLiteral("&OK"), App::instance().mainWindowIfOpen(), false);
}

} // namespace

void openWebAddress(const QUrl& address)
{
    // The address is captured by value, so it stays valid even if the answer comes after this
    // function has returned.
    DesktopOpener::open(address, [address](bool opened) {
        if (!opened)
            showMsgBox(QStringLiteral("Web Page Unavailable"),
                       QStringLiteral("The web page could not be opened"),
                       QStringLiteral("The desktop has no web browser that opens it. The page is at ") +
                           address.toString() + QLatin1Char('.'),
                       noteIcon, QStringLiteral("&OK"), App::instance().mainWindowIfOpen(), false);
    });
}

void showHelp(const QString& text)
{
    withTrail("Methods.showHelp", [&] {
        if (text.isEmpty())
            return;
        // Stored only after the empty check, so an empty text does not wipe out the last one
        // shown.
        zuzodIvudText = text;
        StatusBarTarget& bar = App::instance().mainWindowHost().statusBar();
        // The panel has the bar's size at this moment; after a resize it has to be drawn anew.
        auto panel = std::make_shared<Picture>(bar.Width(), bar.Height());
        drawBands(panel->graphics());
        drawHelpText(panel->graphics(), text);
        bar.setPic(panel);
        bar.drawPic();
    });
}

UserGuideDesktop& userGuideDesktop()
{
    // Made on the first call and returned by reference, so functions put in its place stay in
    // force for later calls.
    static UserGuideDesktop desktop{
        [](const FolderItem& document) {
            const QString path = document.AbsolutePath();
            DesktopOpener::open(QUrl::fromLocalFile(path), [path](bool opened) {
                if (!opened)
                    tellGuideNotOpened(path);
            });
        },
        [](const QString& windowTitle, const QString& heading, const QString& explanation, int iconKind,
           const QString& button1Caption, QWidget* parent, bool showSecondButton) {
            return showMsgBox(windowTitle, heading, explanation, iconKind, button1Caption, parent,
                              showSecondButton);
        },
    };
    return desktop;
}

void showHelpFile()
{
    withTrail("Methods.showHelpFile", [] {
        // The guide is looked for on each call, and both outcomes, opening it or reporting it
        // missing, go through the replaceable functions.
        const FolderItem guide = MacApplicationFolder.Child(QStringLiteral("User Guide.pdf"));
        if (guide.Exists()) {
            userGuideDesktop().openDocument(guide);
            return;
        }
        userGuideDesktop().showMessage(QStringLiteral("Help File Unavailable"),
                                       QStringLiteral("User Guide could not be found"),
                                       QStringLiteral("Please contact Storyloom Support."), noteIcon,
                                       QStringLiteral("&OK"), App::instance().mainWindowIfOpen(), false);
    });
}

} // namespace Methods
