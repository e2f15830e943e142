#pragma once

#include <QImage>
#include <QPointer>

class CanvasField;
class Ruler;

// The field's side of its ruler: the binding, the indent markers of the paragraph at the caret, the zoom
// the ruler draws at, and the dotted line a dragged marker draws across the field.
class FieldRulerLink
{
public:
    explicit FieldRulerLink(CanvasField& field);

    Ruler* myRuler() const;
    // Binds a ruler to the field: now when the field is open, else when it opens.
    void setRuler(Ruler* ruler);
    void bindRuler();
    // The markers of the paragraph at the position; while typing the ruler waits for the burst's redraw.
    void updateRuler(int position);
    // Redraws the ruler bound to the field, when it has one.
    void redrawRuler();
    // Gives the field's ruler, when it has one, the new zoom ratio and redraws it.
    void zoomRuler(float ratio);
    // The ruler spans the field's page.
    void fitRulerWidth();
    // The dotted line a dragged ruler marker draws across the field; painted over the shown picture.
    void showRulerDivider(const QImage& divider, int x);
    void hideRulerDivider();
    const QImage& rulerDivider() const { return mRulerDivider; }
    int rulerDividerX() const { return mRulerDividerX; }

    // Set by updateRuler while typing: the next whole redraw redraws the ruler.
    bool rulerUpdate = false;

private:
    CanvasField& mField;
    QPointer<Ruler> mRuler;
    QImage mRulerDivider;
    int mRulerDividerX = 0;
};
