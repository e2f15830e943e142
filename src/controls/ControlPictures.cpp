/*
 * Draws the pictures of tabs, drawers, radio buttons and checkboxes in code and hands them out by
 * name. recipes() pairs each name with a size and a paint function; named() answers from its cache
 * or else paints the matching recipe on a new Picture and stores it. Callers get a reference to
 * the one shared picture, so a change made through it shows wherever that name is used.
 */
#include "controls/ControlPictures.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QHash>

#include <functional>
#include <memory>

namespace {

using Painter = std::function<void(Graphics&)>;

// A tab face: a rounded top, a fill lighter towards the top and a darker outline.
Painter tabFace(const QColor& top, const QColor& bottom, const QColor& outline)
{
    // The colours are captured by copy, since the painter is kept in the recipe table long after
    // the arguments are gone.
    return [=](Graphics& g) {
        const int w = g.Width();
        const int h = g.Height();
        for (int y = 0; y < h; ++y) {
            // Runs from 0 in the top row to 1 in the bottom one: at height 30, row 29 gives 29 /
            // 29. A height of 1 would divide by zero, so it takes the top colour.
            const double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0;
            g.ForeColor = QColor::fromRgbF(top.redF() + (bottom.redF() - top.redF()) * t,
                                           top.greenF() + (bottom.greenF() - top.greenF()) * t,
                                           top.blueF() + (bottom.blueF() - top.blueF()) * t);
            g.DrawLine(1, y, w - 2, y);
        }
        g.ForeColor = outline;
        // The sides start at row 2 and the top line at column 2, which leaves the outermost corner
        // pixels unpainted and makes the corners look round. The bottom edge gets no outline.
        g.DrawLine(0, 2, 0, h - 1);
        g.DrawLine(w - 1, 2, w - 1, h - 1);
        g.DrawLine(2, 0, w - 3, 0);
    };
}

void drawStripBackground(Graphics& g)
{
    for (int y = 0; y < g.Height(); ++y) {
        // Multiplying before the integer division keeps the steps: at height 30 the last row gives
        // 236 - 580 / 30 = 217, whereas y / height would be 0 in every row.
        const int shade = 236 - y * 20 / qMax(1, g.Height());
        g.ForeColor = QColor(shade, shade, shade + 2);
        g.DrawLine(0, y, g.Width() - 1, y);
    }
}

// A drawer: a small box, open (a tray pulled out) or closed. White is left out when drawn.
void drawDrawer(Graphics& g, bool open)
{
    g.ForeColor = QColor(90, 90, 100);
    g.DrawRect(3, 5, 12, 10);
    g.ForeColor = QColor(180, 185, 200);
    g.FillRect(4, 6, 10, 8);
    g.ForeColor = QColor(90, 90, 100);
    if (open) {
        g.DrawRect(5, 11, 8, 7);
        g.ForeColor = QColor(120, 140, 190);
        g.FillRect(6, 12, 6, 5);
    } else {
        g.DrawLine(7, 10, 11, 10);
    }
}

void drawRadio(Graphics& g, bool on)
{
    g.ForeColor = QColor(110, 110, 120);
    // The ring is what remains of the full disc once the smaller one, inset by 2 pixels, is
    // painted over it, so the order matters.
    g.FillOval(0, 0, 24, 24);
    g.ForeColor = on ? QColor(70, 120, 220) : QColor(245, 245, 248);
    g.FillOval(2, 2, 20, 20);
    if (on) {
        g.ForeColor = QColor(20, 20, 20);
        g.FillOval(8, 8, 8, 8);
    }
}

void drawCheckbox(Graphics& g, bool on)
{
    g.ForeColor = QColor(110, 110, 120);
    g.DrawRect(0, 0, 24, 28);
    g.ForeColor = on ? QColor(70, 120, 220) : QColor(245, 245, 248);
    g.FillRect(1, 1, 22, 26);
    if (on) {
        g.ForeColor = QColor(20, 20, 20);
        // Set after the frame is drawn, so that only the check mark gets the thicker pen.
        g.PenWidth = 2;
        g.DrawLine(6, 14, 10, 19);
        g.DrawLine(10, 19, 18, 8);
    }
}

// The size is that of the Picture made for the recipe; tabFace and drawStripBackground read it
// back from the graphics, while the other painters use fixed coordinates that have to fit in it.
struct PictureRecipe
{
    const char* name;
    int width;
    int height;
    Painter paint;
};

const std::vector<PictureRecipe>& recipes()
{
    // Built once, on the first call. OpenDrawer.gif paints the closed drawer and CloseDrawer.gif
    // the open one, so the name does not tell the state drawn.
    static const std::vector<PictureRecipe> all = {
        {"bluetabsmall.gif", 78, 20,
         tabFace(QColor(170, 200, 245), QColor(90, 140, 220), QColor(60, 90, 150))},
        {"greytabsmall.gif", 78, 20,
         tabFace(QColor(238, 238, 238), QColor(200, 200, 200), QColor(130, 130, 130))},
        {"bluetab.gif", 104, 30, tabFace(QColor(170, 200, 245), QColor(90, 140, 220), QColor(60, 90, 150))},
        {"greytab.gif", 104, 30,
         tabFace(QColor(238, 238, 238), QColor(200, 200, 200), QColor(130, 130, 130))},
        {"tabbg.gif", 8, 30, drawStripBackground},
        {"OpenDrawer.gif", 18, 18, [](Graphics& g) { drawDrawer(g, false); }},
        {"CloseDrawer.gif", 18, 18, [](Graphics& g) { drawDrawer(g, true); }},
        {"radioon.gif", 24, 24, [](Graphics& g) { drawRadio(g, true); }},
        {"radiooff.gif", 24, 24, [](Graphics& g) { drawRadio(g, false); }},
        {"checkboxon.gif", 25, 29, [](Graphics& g) { drawCheckbox(g, true); }},
        {"checkboxoff.gif", 25, 29, [](Graphics& g) { drawCheckbox(g, false); }},
    };
    return all;
}

} // namespace

namespace ControlPictures {

Picture& named(const QString& name)
{
    static QHash<QString, std::shared_ptr<Picture>> made;
    // Keys are in lower case to match the case-insensitive comparison with the recipes below;
    // otherwise two spellings of a name would make two pictures.
    if (const auto found = made.constFind(name.toLower()); found != made.constEnd())
        return **found;
    for (const PictureRecipe& recipe : recipes()) {
        if (name.compare(QLatin1String(recipe.name), Qt::CaseInsensitive) != 0)
            continue;
        auto picture = std::make_shared<Picture>(recipe.width, recipe.height);
        recipe.paint(picture->graphics());
        picture->image();
        // The hash shares ownership of the picture, so the returned reference outlives this local
        // pointer and stays valid when later inserts move the entries.
        made.insert(name.toLower(), picture);
        return *picture;
    }
    throw RuntimeException::nilObject(QStringLiteral("no picture named ") + name);
}

} // namespace ControlPictures
