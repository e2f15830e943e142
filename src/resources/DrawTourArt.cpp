// Draws the getting-started tour's pictures: the topic buttons' two backgrounds and one page for each
// topic, a titled sketch of that part of the main window. Run at build time; the pictures are ours, made
// from shapes and a few words alone.
#include "ArtProgram.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

namespace {

// windowArea is fixed for this size: it leaves 16 at each side, as 16 + 406 + 16 makes 438.
// Changing the page alone would not move or stretch the sketches.
constexpr int pageWidth = 438;
constexpr int pageHeight = 305;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 25;

const QColor ink(50, 60, 80);
const QColor frame(150, 160, 175);
const QColor paper(252, 252, 250);
const QColor panel(232, 236, 242);
const QColor accent(70, 110, 175);
const QColor soft(200, 214, 236);

// The sketched main window inside a page, below its title.
const QRect windowArea(16, 64, 406, 226);

// The gradient runs straight down because both its ends have x 0. It covers the whole picture, so
// the new image, whose pixels start out undefined, needs no separate fill.
QImage topicButton(const QColor& top, const QColor& bottom, const QColor& edge)
{
    QImage image(buttonWidth, buttonHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, buttonHeight);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.fillRect(image.rect(), shade);
    p.setPen(edge);
    // An outline reaches one pixel past the rectangle's size, so 80 by 25 would put the right and
    // bottom edges outside the picture; the brush is still unset, which keeps the shading visible.
    p.drawRect(0, 0, buttonWidth - 1, buttonHeight - 1);
    return image;
}

// Sizes are in pixels, so the text fills the same space whatever the resolution. If DejaVu Sans is
// not installed, Qt picks a substitute with other letter widths.
QFont sans(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Rows of text stood for by grey bars, from the widths given, one every `step` pixels.
void textBars(QPainter& p, int x, int y, const QList<int>& widths, int step = 9)
{
    // The pen stays off after the call, so a caller that writes text next must set one again or
    // nothing appears. A width of 0 paints no bar but still advances y, which is how the sketches
    // make a blank line between paragraphs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 176, 186));
    for (int width : widths) {
        p.drawRect(x, y, width, 3);
        y += step;
    }
}

// Sets both pen and brush itself, so it can follow textBars or any other drawing without a reset.
void box(QPainter& p, const QRect& r, const QColor& fill)
{
    p.setPen(frame);
    p.setBrush(fill);
    p.drawRect(r);
}

// The main window's frame: a toolbar strip, a content area and a status bar; returns the content area.
QRect windowFrame(QPainter& p)
{
    // The panel is painted first, since the toolbar and status bar lie on top of it.
    box(p, windowArea, panel);
    const QRect toolbar(windowArea.left(), windowArea.top(), windowArea.width(), 18);
    box(p, toolbar, QColor(222, 226, 234));
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    for (int i = 0; i < 14; ++i)
        p.drawRect(toolbar.left() + 6 + i * 16, toolbar.top() + 4, 11, 10);
    box(p, QRect(windowArea.left(), windowArea.bottom() - 12, windowArea.width(), 12), QColor(236, 236, 228));
    // Gives a rectangle at (20, 85), 398 by 186. Its last row is 270, clear of the status bar that
    // starts at 277; the 40 taken off the height covers both bars and the gaps around them.
    return QRect(windowArea.left() + 4, toolbar.bottom() + 4, windowArea.width() - 8,
                 windowArea.height() - 40);
}

// The step list down the left of the content area; returns the space to its right.
QRect stepList(QPainter& p, const QRect& content, int rows, int selected)
{
    const QRect list(content.left(), content.top(), 120, content.height());
    box(p, list, paper);
    for (int row = 0; row < rows; ++row) {
        // Rows are 14 high and are not checked against the list's height: with 186 available, 13
        // rows fit, as 1 + 13 * 14 is 183. A selected value outside the rows marks none.
        const QRect line(list.left() + 1, list.top() + 1 + row * 14, list.width() - 1, 14);
        if (row == selected)
            p.fillRect(line, soft);
        // The remainder varies the widths without random numbers, so every run draws the same
        // list: rows 0 to 3 get 60, 83, 66 and 89. The longest possible bar, 99, still fits the
        // 120 of the list.
        textBars(p, line.left() + 6, line.top() + 5, {60 + (row * 23) % 40});
    }
    // Starts 5 pixels beyond the list's last column; for the usual content area this gives x 145
    // and width 272.
    return QRect(list.right() + 6, content.top(), content.right() - list.right() - 6, content.height());
}

void highlight(QPainter& p, const QRect& r)
{
    p.setPen(QPen(QColor(220, 120, 40), 2));
    // Without this the brush left by earlier drawing would fill the frame and hide what it marks.
    // The frame is drawn 3 outside the given rectangle, so callers pass the bounds of the part
    // itself and call this after drawing it.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 4, 4);
}

void overview(QPainter& p)
{
    // The window has to be painted before the list on top of it, which holds here because
    // arguments are evaluated before the call.
    const QRect right = stepList(p, windowFrame(p), 12, 2);
    box(p, QRect(right.left(), right.top(), right.width(), 22), paper);
    textBars(p, right.left() + 6, right.top() + 9, {120});
    box(p, QRect(right.left(), right.top() + 28, right.width(), right.height() - 28), paper);
    textBars(p, right.left() + 8, right.top() + 38, {230, 250, 210, 240, 160, 0, 220, 245, 190});
}

void interface(QPainter& p)
{
    const QRect content = windowFrame(p);
    stepList(p, content, 10, 0);
    // Wide enough for the 14 toolbar squares, which run from x 22 to 241, inside the marked span
    // from 18 to 246.
    highlight(p, QRect(windowArea.left() + 2, windowArea.top() + 1, 228, 16));
    highlight(p, QRect(windowArea.left() + 2, windowArea.bottom() - 11, windowArea.width() - 4, 10));
    // The page tabs above the fields.
    for (int tab = 0; tab < 6; ++tab)
        box(p, QRect(content.left() + 126 + tab * 44, content.top(), 40, 12), tab == 0 ? soft : paper);
    // Covers the six tabs exactly: five steps of 44 plus the last tab's 40 make 260. A different
    // number or width of tabs needs this figure changed too.
    highlight(p, QRect(content.left() + 126, content.top(), 260, 12));
}

void outline(QPainter& p)
{
    const QRect content = windowFrame(p);
    const QRect right = stepList(p, content, 12, 4);
    // Repeats the list's bounds from stepList, whose return value describes only the space beside
    // it; the 120 has to match the width used there.
    highlight(p, QRect(content.left(), content.top(), 120, content.height()));
    box(p, QRect(right.left(), right.top(), right.width(), 22), paper);
    textBars(p, right.left() + 6, right.top() + 9, {140});
    box(p, QRect(right.left(), right.top() + 28, right.width(), right.height() - 28), paper);
    textBars(p, right.left() + 8, right.top() + 38, {240, 250, 200, 0, 230, 180});
}

void characters(QPainter& p)
{
    const QRect content = windowFrame(p);
    const QRect names(content.left(), content.top(), 100, content.height());
    box(p, names, paper);
    for (int row = 0; row < 6; ++row) {
        p.setPen(Qt::NoPen);
        p.setBrush(row == 1 ? accent : frame);
        p.drawEllipse(names.left() + 6, names.top() + 6 + row * 18, 10, 10);
        textBars(p, names.left() + 22, names.top() + 10 + row * 18, {50 + row * 5});
    }
    const int left = names.right() + 6;
    // Takes off the gap of 6 before halving, so two columns and the gap fit the space: (417 - 125
    // - 6) / 2 gives 143.
    const int width = (content.right() - left - 6) / 2;
    const int height = (content.height() - 6) / 2;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row, so field 2 is the lower left
        // one.
        const QRect field(left + (i % 2) * (width + 6), content.top() + (i / 2) * (height + 6), width,
                          height);
        box(p, field, paper);
        textBars(p, field.left() + 6, field.top() + 8, {width - 30, width - 50, width - 20, width - 70});
    }
}

void structure(QPainter& p)
{
    const QRect content = windowFrame(p);
    const QColor sections[] = {QColor(120, 170, 220), QColor(140, 200, 140), QColor(230, 190, 110),
                               QColor(210, 130, 130)};
    const int shares[] = {25, 25, 30, 20};
    int x = content.left();
    for (int i = 0; i < 4; ++i) {
        // The shares add up to 100 and each width is rounded down, so the row cannot overrun the
        // content: 398 gives 99, 99, 119 and 79, together 396. The 2 taken off the box separates
        // neighbouring sections.
        const int width = content.width() * shares[i] / 100;
        box(p, QRect(x, content.top() + 10, width - 2, 34), sections[i]);
        for (int point = 0; point < 2; ++point)
            box(p, QRect(x + 6 + point * (width / 2), content.top() + 52, width / 2 - 12, 16),
                sections[i].lighter(130));
        x += width;
    }
    // Starts below the points, which end at 68 under the content's top.
    box(p, QRect(content.left(), content.top() + 80, content.width(), content.height() - 80), paper);
    textBars(p, content.left() + 8, content.top() + 90, {300, 340, 260, 320, 200, 310});
}

void screenplay(QPainter& p)
{
    const QRect content = windowFrame(p);
    const QRect sheet(content.left() + 60, content.top(), content.width() - 120, content.height());
    box(p, sheet, paper);
    p.setFont(sans(8, true));
    p.setPen(ink);
    p.drawText(sheet.left() + 20, sheet.top() + 16, QStringLiteral("INT. KITCHEN - NIGHT"));
    textBars(p, sheet.left() + 20, sheet.top() + 26, {220, 200, 120});
    p.setFont(sans(8, false));
    // textBars has switched the pen off, so it is set again before each piece of text; the font
    // survives and needs setting only when it changes.
    p.setPen(ink);
    p.drawText(sheet.left() + 110, sheet.top() + 66, QStringLiteral("MARA"));
    textBars(p, sheet.left() + 70, sheet.top() + 74, {130, 110});
    textBars(p, sheet.left() + 20, sheet.top() + 100, {230, 180});
    p.setPen(ink);
    p.drawText(sheet.left() + 110, sheet.top() + 132, QStringLiteral("JONAH"));
    textBars(p, sheet.left() + 70, sheet.top() + 140, {120});
}

void organize(QPainter& p)
{
    const QRect content = windowFrame(p);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            // The steps of 78 and 54 leave gaps of 8 between cards of 70 by 46. The last column
            // ends at 408 and the last row at 245, both inside the content area.
            const QRect card(content.left() + 6 + column * 78, content.top() + 6 + row * 54, 70, 46);
            box(p, card, paper);
            // Painted after the card's box, whose fill would otherwise hide the strip. The middle
            // card of the fifteen gets a colour of its own.
            p.fillRect(card.left() + 1, card.top() + 1, card.width() - 1, 8,
                       row == 1 && column == 2 ? QColor(230, 190, 110) : soft);
            textBars(p, card.left() + 6, card.top() + 16, {54, 48, 36}, 8);
        }
}

void analyze(QPainter& p)
{
    const QRect content = windowFrame(p);
    const QRect graph(content.left() + 110, content.top(), content.width() - 110, content.height());
    box(p, graph, paper);
    for (int i = 0; i < 5; ++i)
        textBars(p, content.left() + 4, content.top() + 8 + i * 20, {90});
    const QColor lines[] = {QColor(200, 70, 70), QColor(70, 130, 200), QColor(80, 160, 90)};
    for (int l = 0; l < 3; ++l) {
        p.setPen(QPen(lines[l], 2));
        // Each curve starts 20 higher than the one before, so the three stay apart at the left
        // edge.
        QPoint last(graph.left() + 6, graph.bottom() - 30 - l * 20);
        for (int step = 1; step <= 10; ++step) {
            // Multiplying before dividing keeps rounding from piling up, so step 10 lands exactly
            // 6 + 276 from the graph's left. The remainder makes a repeatable zigzag: the first
            // curve rises by 37 at step 1 and 74 at step 2, then drops to 1 at step 3. It stays
            // below 110, so even the third curve's highest point remains inside the graph.
            const QPoint next(graph.left() + 6 + step * (graph.width() - 12) / 10,
                              graph.bottom() - 20 - ((step * (37 + l * 19)) % 110) - l * 10);
            p.drawLine(last, next);
            last = next;
        }
    }
}

void present(QPainter& p)
{
    const QRect content = windowFrame(p);
    // Counts down so that the rearmost sheet is painted first and the front one, at offset 0, ends
    // up on top; only that one gets text.
    for (int sheet = 2; sheet >= 0; --sheet) {
        // The 14 taken off the height makes room for the rear sheet's shift of 12, so it too ends
        // inside the content area.
        const QRect page(content.left() + 120 + sheet * 12, content.top() + sheet * 6, 130,
                         content.height() - 14);
        box(p, page, paper);
        if (sheet == 0)
            textBars(p, page.left() + 12, page.top() + 14, {100, 90, 106, 60, 0, 96, 100, 80, 104, 70});
    }
    // A printer beside the pages.
    box(p, QRect(content.left() + 16, content.top() + 60, 70, 40), QColor(222, 226, 234));
    box(p, QRect(content.left() + 26, content.top() + 46, 50, 16), paper);
}

struct Page
{
    // Used as the picture's file name, without the extension, so it has to be unique or a later
    // page would overwrite an earlier one.
    const char* name;
    const char* title;
    const char* line;
    // Called with a painter that already holds the page's background, title and line; it must not
    // be empty, as calling an empty std::function throws.
    std::function<void(QPainter&)> sketch;
};

const Page pages[] = {
    {"overviewPic", "Overview", "Your story from first idea to finished script, in one window.", overview},
    {"interfacePic", "Interface", "Toolbars on top, page tabs above the fields, status below.", interface},
    {"outlinePic", "Outline", "Steps in the list on the left; each holds a title and its content.", outline},
    {"charactersPic", "Characters", "Each character with four fields of notes and the steps they are in.",
     characters},
    {"structurePic", "Structure", "Sections and points lay the story's shape over the steps.", structure},
    {"screenplayPic", "Screenplay", "The script, formatted as you type, element by element.", screenplay},
    {"organizePic", "Organize", "Step cards to shuffle, colour and regroup.", organize},
    {"analyzePic", "Analyze", "Graphs of the story's factors from step to step.", analyze},
    {"presentPic", "Present", "Print, preview and export the outline, script and reports.", present},
};

QImage drawPage(const Page& page)
{
    QImage image(pageWidth, pageHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(frame);
    p.drawRect(0, 0, pageWidth - 1, pageHeight - 1);
    p.setFont(sans(20, true));
    p.setPen(accent);
    // The y given here is the text's baseline, not its top; the baselines at 30 and 50 keep both
    // lines above the window sketch, which begins at 64.
    p.drawText(16, 30, QString::fromUtf8(page.title));
    p.setFont(sans(11, false));
    p.setPen(ink);
    p.drawText(16, 50, QString::fromUtf8(page.line));
    page.sketch(p);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    return runArtProgram(argc, argv, [](const QString& folder) {
        const auto save = [&folder](const QImage& image, const char* name) {
            // The name is joined straight onto the folder, so the folder has to end with a
            // separator for the picture to land inside it.
            return image.save(folder + QLatin1String(name) + QStringLiteral(".png"), "PNG");
        };
        if (!save(topicButton(QColor(150, 190, 245), QColor(70, 120, 205), QColor(50, 90, 160)),
                  "gsbuttonblue") ||
            !save(topicButton(QColor(246, 246, 246), QColor(205, 205, 210), QColor(150, 150, 158)),
                  "gsbuttongrey"))
            return false;
        // Stops at the first picture that cannot be saved and reports failure; those already
        // written stay on disk.
        for (const Page& page : pages)
            if (!save(drawPage(page), page.name))
                return false;
        return true;
    });
}
