#include "mainwindow/steps/StepFields.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/ResourcePicture.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QPainter>

#include <memory>

namespace {

const QColor frameColour(127, 157, 185);

// A canvas is drawn whole off screen, white first, and goes on in one piece.
template <class Draw> void paintWhole(QPainter& onto, const QWidget& canvas, Draw draw)
{
    Picture picture(canvas.width(), canvas.height());
    Graphics& g = picture.graphics();
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, picture.Width(), picture.Height());
    draw(g, picture.Width(), picture.Height());
    onto.drawImage(0, 0, picture.image());
}

// Copies of a tile down the canvas, one step of the spiral's height apart, the last one cut off.
void tileDown(Graphics& g, Picture& tile, int height)
{
    const int step = resourcePicture(QStringLiteral("spiral.gif")).Height();
    int y = 0;
    do {
        g.DrawPicture(tile, 0, y);
        y += step;
    } while (y < height);
}

} // namespace

bool StepFields::ACIcon_MouseDown(int, int)
{
    // The title goes into its row under the format it was typed in.
    mWindow.SaveData();
    CanvasFieldGlobals::ACOff();
    TitleField->setFormat(!TitleField->SlugFormat);
    App::instance().prefs().PutBoolean(QStringLiteral("titleSlug"), TitleField->SlugFormat);
    ACIcon->update();
    return false;
}

// The help tag changes only as the pointer enters, so after a click it keeps its old text until then.
void StepFields::ACIcon_MouseEnter()
{
    ACIcon->setCursor(Qt::PointingHandCursor);
    ACIcon->setToolTip(TitleField->SlugFormat ? QStringLiteral("Turn Off Scene Heading Format")
                                              : QStringLiteral("Turn On Scene Heading Format"));
}

// The toggle closes the title box on the right: top and bottom lines meet the title field's frame.
void StepFields::ACIcon_Paint(QPainter& onto)
{
    paintWhole(onto, *ACIcon, [this](Graphics& g, int w, int h) {
        if (TitleField->SlugFormat) {
            Picture& icon = resourcePicture(QStringLiteral("sicon.gif"));
            g.DrawPicture(icon, -25, static_cast<int>((h - icon.Height()) / 2.0));
        } else {
            Picture& arrow = resourcePicture(QStringLiteral("backArrow.gif"));
            arrow.mask().graphics().DrawPicture(resourcePicture(QStringLiteral("backArrowMask.gif")), 0, 0);
            g.DrawPicture(arrow, static_cast<int>((w - arrow.Width()) / 2.0),
                          static_cast<int>((h - arrow.Height()) / 2.0));
        }
        g.ForeColor = frameColour;
        g.DrawLine(-1, 0, w, 0);
        g.DrawLine(-1, h - 1, w, h - 1);
        g.DrawLine(w - 1, 0, w - 1, h - 1);
    });
}

void StepFields::SpiralCanvas_Paint(QPainter& onto)
{
    paintWhole(onto, *SpiralCanvas, [](Graphics& g, int w, int h) {
        tileDown(g, resourcePicture(QStringLiteral("spiral.gif")), h);
        g.ForeColor = frameColour;
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(0, h - 1, w, h - 1);
        g.DrawLine(0, 0, 0, h);
    });
}

void StepFields::EdgeCanvas_Paint(QPainter& onto)
{
    paintWhole(onto, *EdgeCanvas, [](Graphics& g, int w, int h) {
        tileDown(g, resourcePicture(QStringLiteral("edge.gif")), h);
        g.ForeColor = frameColour;
        g.DrawLine(-1, 0, w, 0);
        g.DrawLine(w - 1, 0, w - 1, h - 1);
        g.DrawLine(-1, h - 1, w, h - 1);
    });
}

// The notes field's outermost columns turn white between its top and bottom frame lines, so the spiral
// and the edge join the page.
void StepFields::NotesField_Paint(QPainter& g)
{
    const int w = NotesField->width();
    const int h = NotesField->height();
    g.setPen(Qt::white);
    g.drawLine(0, 1, 0, h - 2);
    g.drawLine(w - 1, 1, w - 1, h - 2);
}
