/*
 * Composes what a field shows: background and border go onto bgPic, then the page picture and the
 * caret, and the result is put on screen. bgPic is kept between calls and replaced when the
 * field's size changes, while updateBackground asks for a fresh fill at the same size. Giving a
 * watermark a font changes the field's own font, so that path lays the text out again.
 */
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

// Working minimal forms of the selection and page-view services the renderer calls; the selection
// layer fills them in.

void CanvasField::createBGPic(bool redrawBorder)
{
    withTrail("CanvasField.createBGPic", [&] {
        // A field with no width or height yet still gets a picture of at least 1 by 1.
        const int w = std::max(width(), 1);
        const int h = std::max(height(), 1);
        const bool replaced = !bgPic || bgPic->Width() != w || bgPic->Height() != h;
        if (replaced)
            bgPic = std::make_unique<Picture>(w, h);
        Graphics& g = bgPic->graphics();
        if (replaced || updateBackground) {
            g.ForeColor = QColor::fromRgb(BackColor);
            g.FillRect(0, 0, w, h);
            // The fill has covered the old border, so it is drawn again even when the caller did
            // not ask for it.
            redrawBorder = true;
        }
        if (redrawBorder) {
            g.ForeColor = QColor::fromRgb(BorderColor);
            g.PenWidth = g.PenHeight = 1;
            if (borderLeft)
                g.DrawLine(0, 0, 0, h - 1);
            if (borderRight)
                g.DrawLine(w - 1, 0, w - 1, h - 1);
            if (borderTop)
                g.DrawLine(0, 0, w - 1, 0);
            if (borderBottom) {
                if (objectName() == QLatin1String("RefTitleField"))
                    g.ForeColor = Qt::black;
                g.DrawLine(0, h - 1, w - 1, h - 1);
            }
            g.PenWidth = g.PenHeight = 3;
        }
        updateBackground = false;
    });
}

void CanvasField::drawPage(Picture& pic, bool showCaret)
{
    withTrail("CanvasField.drawPage", [&] {
        createBGPic(true);
        const int x0 = setOffsets(pic.Width());
        Graphics& g = bgPic->graphics();
        g.ForeColor = QColor::fromRgb(bgColor);
        // The strips beside the page start at row 1 and stop one row short of the bottom, which
        // keeps the top and bottom border lines. With width 600, x0 50 and a page 400 wide, the
        // right strip starts at 450 and is 150 wide.
        if (x0 > 0)
            g.FillRect(1, 1, x0, height() - 2);
        if (x0 + pic.Width() < width())
            g.FillRect(x0 + pic.Width(), 1, width() - x0 - pic.Width(), height() - 2);
        // Equal source and target sizes copy the page unscaled, and the - 1 leaves the field's
        // last column and row uncovered.
        g.DrawPicture(pic, x0, 0, width() - x0 - 1, height() - 1, 0, 0, width() - x0 - 1, height() - 1);
        // The caret goes onto bgPic and not onto pic, so the page picture can be drawn again
        // without it.
        if (showCaret) {
            g.ForeColor = QColor::fromRgb(TextColor);
            g.PenWidth = g.PenHeight = 2;
            drawCaretLine(g, x0, 1);
        }
        showOnScreen();
    });
}

void CanvasField::drawSelPic()
{
    withTrail("CanvasField.drawSelPic", [&] {
        if (seltextpic)
            showPicture(*seltextpic);
        else
            drawTextPic();
    });
}

void CanvasField::renderSelection()
{
    withTrail("CanvasField.renderSelection", [&] {
        SelectionVisible = false;
        drawTextPic();
    });
}

void CanvasField::showWaterMark(const QString& text, const QString& fontName)
{
    withTrail("CanvasField.showWaterMark", [&] {
        watermark = text;
        // The width tables must be measured for the new font before the text is wrapped and
        // rendered with them.
        if (!fontName.isEmpty()) {
            TextFont = fontName;
            createFontArrays();
            Pages = 0;
            wrapText(QString(), QString(), false, textLength());
            renderText(true);
            SetPic();
            return;
        }
        refreshField(false);
    });
}

void CanvasField::drawPageTop(Picture&, int, int, int) {}

void CanvasField::drawPageBottom(Picture&, int, int, int, int) {}

void CanvasField::drawHeader(Picture&, int, int) {}

void CanvasField::drawFooter(Picture&, int, int) {}
