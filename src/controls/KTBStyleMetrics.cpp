/*
 * Measures and draws the overflow arrow and draws the spacer line. The arrow needs its calls in
 * order: GetMoreArrowWidth sets the font on g, and drawMoreArrowAt draws with whatever font it
 * finds there.
 */
#include "controls/KTBStyleMetrics.h"

#include "controls/ControlText.h"
#include "controls/KTBButton.h"
#include "controls/KillerToolBar.h"
#include "platform/Graphics.h"

namespace {

const QString moreArrow = QStringLiteral("\u00BB");

} // namespace

// Bold is left as the caller set it and affects the result. The gap is added before the fraction
// is dropped: 9.6 and 8 give 17.
int KTBStyleMetrics::GetMoreArrowWidth(Graphics& g)
{
    g.TextFont = QStringLiteral("System");
    g.TextSize = 12;
    return static_cast<int>(ControlText::StringWidth(g, moreArrow) + GetButtonGap());
}

void KTBStyleMetrics::drawSpacerLine(Graphics& g, const KTBButton& button, KillerToolBar& toolbar,
                                     int verticalInset, int horizontalInset)
{
    g.ForeColor = QColor(191, 191, 197);
    if (toolbar.Vertical()) {
        const int middle = button.y + button.Height / 2;
        g.DrawLine(button.x + verticalInset, middle, button.x + button.Width - 4, middle);
    } else {
        // A cell 8 wide at x 100 gets its line at 104.
        const int middle = button.x + button.Width / 2;
        g.DrawLine(middle, button.y + horizontalInset, middle, button.y + button.Height - 4);
    }
    if (toolbar.IsDragging()) {
        g.ForeColor = Qt::black;
        g.DrawRect(button.x, button.y, button.Width, button.Height);
    }
}

void KTBStyleMetrics::drawMoreArrowAt(Graphics& g, KillerToolBar& toolbar, int left)
{
    g.ForeColor = toolbar.hasLostFocus ? QColor(180, 180, 180) : QColor(Qt::black);
    g.Bold = true;
    if (toolbar.Vertical())
        g.DrawString(moreArrow, left, g.Height() - 6);
    else
        g.DrawString(moreArrow, left + 4, 12);
    g.Bold = false;
}
