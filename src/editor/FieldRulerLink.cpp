#include "editor/FieldRulerLink.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <QScopeGuard>

FieldRulerLink::FieldRulerLink(CanvasField& field) : mField(field) {}

Ruler* FieldRulerLink::myRuler() const
{
    return mRuler;
}

void FieldRulerLink::setRuler(Ruler* ruler)
{
    mRuler = ruler;
    if (mField.isOpen())
        bindRuler();
}

void FieldRulerLink::bindRuler()
{
    if (!mRuler)
        return;
    mRuler->myCanvas = &mField;
    mRuler->myScrollbar = mField.viewport().myHorizontalScrollbar().data();
    mRuler->rulerDPI = CanvasFieldGlobals::screenDPI;
    mRuler->rulerWidth = mField.PageWidth;
}

void FieldRulerLink::redrawRuler()
{
    if (mRuler)
        mRuler->renderRuler();
}

void FieldRulerLink::zoomRuler(float ratio)
{
    if (!mRuler)
        return;
    mRuler->zoom = ratio;
    mRuler->renderRuler();
}

void FieldRulerLink::fitRulerWidth()
{
    if (mRuler)
        mRuler->rulerWidth = mField.PageWidth;
}

void FieldRulerLink::updateRuler(int position)
{
    withTrail("CanvasField.updateRuler", [&] {
        if (!mRuler)
            return;
        // The markers stand at zoom 1, whatever the field's zoom.
        FieldViewport& viewport = mField.viewport();
        const float shownRatio = viewport.zoomratio;
        viewport.zoomratio = 1.0F;
        const auto restoreRatio = qScopeGuard([&] { viewport.zoomratio = shownRatio; });
        const bool hasRecord = mField.holdsParagraphFormat(position);
        const CharFormats::Entry& format =
            hasRecord ? mField.paragraphFormatOn(position) : CharFormats::at(0);
        const auto indent = [&](const QString& own, bool left) {
            const double inches = NumberText::val(own);
            if (inches > 0)
                return static_cast<int>(inches * CanvasFieldGlobals::screenDPI);
            if (mField.ScriptFormat && hasRecord)
                return left ? mField.viewport().getLM(position) : mField.viewport().getRM(position);
            return left ? mField.LeftMargin : mField.RightMargin;
        };
        const int left = indent(format.LM, true);
        const int right = mRuler->rulerWidth - indent(format.RM, false);
        // A key that only moves the caret into a paragraph of other margins may draw no whole text after
        // it: markers that move are drawn at once.
        const bool moved = left != mRuler->LeftPos || right != mRuler->RightPos;
        mRuler->LeftPos = left;
        mRuler->RightPos = right;
        if (mField.editPass().typing && !moved)
            rulerUpdate = true;
        else
            mRuler->renderRuler();
    });
}

void FieldRulerLink::showRulerDivider(const QImage& divider, int x)
{
    mRulerDivider = divider;
    mRulerDividerX = x;
    mField.update();
}

void FieldRulerLink::hideRulerDivider()
{
    mRulerDivider = QImage();
    mField.update();
}
