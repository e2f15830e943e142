#include "editor/CanvasField.h"

#include "platform/FailureTrail.h"

CanvasField::CanvasField(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CanvasField::setText(const QString& text, bool resetScroll)
{
    withTrail("CanvasField.setText", [&] {
        mText = text;
        refreshField(resetScroll);
    });
}

void CanvasField::refreshField(bool full)
{
    withTrail("CanvasField.refreshField", [&] {
        if (full)
            Redraw = true;
        update();
    });
}

void CanvasField::redrawField(bool focus)
{
    withTrail("CanvasField.redrawField", [&] {
        Redraw = true;
        update();
        if (focus)
            setFocus();
    });
}

void CanvasField::updateFont(const QString& fontName)
{
    withTrail("CanvasField.updateFont", [&] {
        TextFont = fontName;
        redrawField(false);
    });
}
