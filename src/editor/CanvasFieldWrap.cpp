/*
 * Lays the text out into lines and pages through LineWrapper, either whole or from a page start
 * near an edit. Both wrap entry points go through layOut, which may redo a pass that stopped
 * early, and only then report to linesLaidOut. The width lookups are const yet fill shared caches
 * on first use through measuring callbacks.
 */
#include "editor/CanvasFieldModel.h"
#include "editor/LineWrapper.h"
#include "platform/FailureTrail.h"

void CanvasFieldModel::wrapText(const QString& editKind, bool cacheCheck, int editPosition)
{
    withTrail("CanvasField.WrapText", [&] {
        layOut(editPosition, 0);
        const bool caretInView = firstline <= currentline && currentline <= lastline;
        linesLaidOut(cacheCheck && caretInView ? editKind : QString());
    });
}

void CanvasFieldModel::wrapAfterLine(int editedLine)
{
    withTrail("CanvasField.WrapText", [&] {
        layOut(0, Pages >= 1 ? pageStartOf(std::max(editedLine - 1, 1)) : 0);
        linesLaidOut(QString());
    });
}

void CanvasFieldModel::layOut(int editPosition, int firstLine)
{
    // A pass from no pages to the text's end, for no typed key, is the text laid out anew.
    const bool whole = Pages == 0 && firstLine == 0 && editPosition == textLength() && !typedWithinParagraph;
    // Cleared first, so a partial pass never leaves an outdated basis behind.
    mWholeLayout.reset();
    LineWrapper pass(*this, editPosition, firstLine);
    const bool stoppedEarly = pass.run();
    // An early stop trusts the old tail of the tables; when that tail does not add up, lay out the whole
    // text rather than leave a layout the caret and the drawing cannot rely on.
    if (stoppedEarly && !pass.tablesAddUp()) {
        ++wrapFallbacks;
        Pages = 0;
        LineWrapper(*this, textLength()).run();
    }
    // Decided before the pass, so a fallback after a partial pass records no basis.
    if (whole)
        mWholeLayout = layoutBasis();
}

CanvasFieldModel::LayoutBasis CanvasFieldModel::layoutBasis() const
{
    LayoutBasis basis{textLength(),
                      ScriptFormat,
                      SmartBreaks,
                      PageView,
                      PrintWrap,
                      Zoom,
                      PageWidth,
                      PageHeight,
                      LeftMargin,
                      RightMargin,
                      TopMargin,
                      BottomMargin,
                      getHeaderOffset(false),
                      getFooterOffset(false)};
    // Under PrintWrap these stay at their defaults, so resizing the control leaves the basis
    // unchanged.
    if (!PrintWrap) {
        basis.controlWidth = controlWidth();
        basis.minWrapWidth = MinWrapWidth;
        basis.padding = Padding;
    }
    return basis;
}

void CanvasFieldModel::updateWrap()
{
    withTrail("CanvasField.updateWrap", [&] {
        updateWrapPos = 0;
        wrapText(QString(), false, textLength());
    });
}

const QList<double>& CanvasFieldModel::wrapWidths(int style) const
{
    if (style == 0)
        return WrapregWidths;
    QList<double>* const styled[] = {&WrapboldWidths, &WrapitalicWidths, &WrapbiuWidths};
    // Styles 1 to 3 map to entries 0 to 2; style must not exceed 3.
    return styledTable(*styled[style - 1], style, false);
}

const QList<double>& CanvasFieldModel::styledTable(QList<double>& table, int style, bool display) const
{
    if (table.size() <= 1 && measureStyledTable)
        table = measureStyledTable(style, display);
    return table;
}

double CanvasFieldModel::wideWidth(const QString& character, int style) const
{
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character.at(0).unicode();
    // Style fills the high 32 bits, so style 2 with U+4E00 gives 0x200004E00.
    const quint64 key = quint64(style) << 32 | code;
    if (const auto it = wideWidths.constFind(key); it != wideWidths.constEnd())
        return *it;
    // Fallback without a callback, cached like a measured width.
    double measured = WrapregWidths.value('M');
    if (measureWideCharacter)
        measured = measureWideCharacter(character, style);
    wideWidths.insert(key, measured);
    return measured;
}
