#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

void CanvasField::setTextAndStyle(const QString& text, const QString& style)
{
    withTrail("CanvasField.setTextAndStyle", [&] {
        const FlagGuard loading(mEditPass.dataChange, true);
        resetForData();
        mText = UtilityModule::convertText(text);
        if (mText.isEmpty()) {
            RecordEdits(*this).paragraphRecord(1).setAlignment(getAlignment(paragraphFormatOn(1).element));
            RecordEdits(*this).paragraphRecord(1).setLM(QStringLiteral("0.00"));
            RecordEdits(*this).paragraphRecord(1).setRM(QStringLiteral("0.00"));
            ForcesetStyle = true;
            mCaret.setCaret();
            drawTextPic();
            return;
        }
        SelStart += textLength();
        buildCharProps(mText, QStringLiteral("add"));
        applyStyleString(style);
        Pages = 0;
        wrapText(QString(), false, textLength());
        if (updatingElements)
            return;
        showLoadedText(false);
    });
}

// A loaded text shown from the caret's line: the caret where it is drawn, otherwise at least its typing
// style (a caret beyond the rendered lines has no place to stand yet).
void CanvasField::showLoadedText(bool scrollToCaret)
{
    currentline = getLine(SelStart);
    if (mSpelling.liveSpell)
        mSpelling.updateSpell = true;
    if (scrollToCaret)
        mViewport.scrollCheck(0);
    mRenderer.renderText(true);
    mCaret.setCharPos();
    ForcesetStyle = true;
    if (mRenderer.textOnline.contains(currentline))
        mCaret.setCaret();
    else
        mFormatting.setStyle();
    drawTextPic();
}

void CanvasField::setText(const QString& text, bool resetScroll)
{
    withTrail("CanvasField.setText", [&] {
        const FlagGuard loading(mEditPass.dataChange, true);
        resetForData();
        addText(UtilityModule::convertText(text));
        if (resetScroll && mViewport.myVerticalScrollbar()) {
            mViewport.myVerticalScrollbar()->setValue(1);
            redrawField(false);
        } else {
            drawTextPic();
        }
    });
}

void CanvasField::setTextForStyle(const QString& text)
{
    withTrail("CanvasField.setTextForStyle", [&] {
        const FlagGuard loading(mEditPass.dataChange, true);
        resetForData();
        addText(text);
    });
}

void CanvasField::updateText()
{
    withTrail("CanvasField.updateText", [&] {
        if (mViewport.myVerticalScrollbar())
            mViewport.myVerticalScrollbar()->setValue(1);
        redrawField(false);
    });
}
