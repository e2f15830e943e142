/*
 * Keeps the card list and the grid geometry behind the scroll bar. Cards are placed as they are
 * appended, each from the one before it. When the width or the number across changes, the cards
 * are laid out again first, and the scroll target and range follow from the new places. Moving the
 * bar comes back through its valueChanged signal and repaints, unless noRender is set. While a
 * card is enlarged the bar counts text lines, so grid scroll values are kept in the oldScroll
 * fields instead.
 */
#include "controls/DragCanvas.h"

#include "app/MethodsSounds.h"
#include "app/UtilityModule.h"
#include "controls/DragTimer.h"
#include "controls/KTBMenuPresenter.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"

#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>

dragScrollbar::dragScrollbar(QWidget* parent) : FailureGuarded(Qt::Vertical, parent)
{
    // Nothing happens until Event_Open sets myCanvas; after that, noRender lets the canvas change
    // the bar without a repaint for each step.
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (myCanvas && !myCanvas->noRender)
            myCanvas->scrollPic();
    });
}

DragCanvas::DragCanvas(QWidget* parent) : FailureGuarded(parent)
{
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs their full definitions.
DragCanvas::~DragCanvas() = default;

// The padding is counted on both outer edges as well as between cards: 640 wide, 3 across and
// padding 10 give (640 - 40) / 3 = 200.
int DragCanvas::cardWidth() const
{
    const int across = std::max(cardsAcross, 1);
    // A canvas too narrow for its cards still gets cards a pixel wide.
    return std::max(int((width() - padding * (across + 1)) / double(across)), 1);
}

int DragCanvas::cardHeight(bool limited) const
{
    const double natural = cardWidth() / 1.5;
    const int room = height() - 2 * padding;
    // A 200 wide card is 133 high; with limited set on a canvas 120 high, the room of 100 wins. A
    // canvas lower than its padding still yields 1.
    return std::max(limited && room < natural ? room : int(natural), 1);
}

void DragCanvas::createCard(int width, int height, const QString& title, const QString& content,
                            const QColor& color, int x, int y, int index, bool helpTag)
{
    withTrail("DragCanvas.createPic", [&] {
        const int across = std::max(cardsAcross, 1);
        const int count = int(mPics.size());
        // Rows count from 1: with 3 across, the fourth card finds count 3 and gets row 2.
        const int row = 1 + count / across;
        // Help tags and animation frames keep the size and place passed in. Grid cards follow the
        // last card: with 200 x 133 cards and padding 10, x runs 10, 220, 430, then the fourth
        // card starts at x 10, y 153.
        if (!helpTag && !animating) {
            width = cardWidth();
            height = cardHeight(false);
            const DragPic* last = mPics.empty() ? nullptr : mPics.back().get();
            x = !last || last->row != row ? padding : last->x + width + padding;
            y = !last ? padding : last->row == row ? last->y : last->y + height + padding;
        }
        auto card = std::make_shared<DragPic>();
        card->x = x;
        card->y = y;
        card->width = width;
        card->height = height;
        card->title = UtilityModule::convertText(title);
        card->content = UtilityModule::convertText(content);
        card->headerColor = color;
        card->index = index;
        card->row = row;
        card->hTag = helpTag;
        if (helpTag)
            card->image = tagPicture(card->title, width, height);
        addCard(card);
    });
}

void DragCanvas::addCard(const std::shared_ptr<DragPic>& card)
{
    withTrail("DragCanvas.addPic", [&] {
        // Compares pointers, so two cards with equal contents are both kept.
        if (std::find(mPics.begin(), mPics.end(), card) == mPics.end())
            mPics.push_back(card);
    });
}

int DragCanvas::gridCardCount() const
{
    int n = int(mPics.size());
    // An enlarged copy or a help tag sits at the end of the list, and one entry is taken off even
    // if both conditions hold.
    if (n > 0 && (maximized || mPics.back()->hTag))
        --n;
    if (dragCard)
        --n;
    return std::max(n, 0);
}

void DragCanvas::setScrollMax()
{
    withTrail("DragCanvas.setScrollbar", [&] {
        if (!myScrollbar)
            return;
        const int h = cardHeight(true);
        const int n = gridCardCount();
        // Rounds up, so a part-filled row counts: 7 cards at 3 across make 3 rows. With cards 133
        // high and padding 10 the sheet is 439 high, and a canvas of 400 gets a maximum of 39.
        const int rows = n == 0 ? 0 : (n + std::max(cardsAcross, 1) - 1) / std::max(cardsAcross, 1);
        const int total = std::max(n == 0 ? height() : h * rows + padding * (rows + 1), height());
        if (maximized) {
            // The scroll bar counts the enlarged card's lines; the grid's range waits for the restore.
            oldScrollMax = total - height();
            oldScrollPageStep = h * rows;
            oldScrollLineStep = h / 5;
            return;
        }
        // Lowering the maximum can pull the value down and emit valueChanged, which must not paint
        // halfway through these changes.
        const FlagGuard quiet(noRender, true);
        myScrollbar->setMaximum(total - height());
        myScrollbar->setPageStep(h * rows);
        myScrollbar->setSingleStep(h / 5);
    });
}

void DragCanvas::resizeCard(int position, int row, int x, int y, int width, int height)
{
    withTrail("DragCanvas.resizeCard", [&] {
        DragPic& card = *mPics.at(size_t(position));
        card.row = row;
        card.x = x;
        card.y = y;
        card.width = width;
        card.height = height;
        // The finished picture was drawn for the old size.
        card.image.reset();
    });
}

void DragCanvas::setCardsAcross(int across)
{
    withTrail("DragCanvas.setCardsCross", [&] {
        // The animation's steps were worked out from the present grid, and its moving card is the
        // last list entry.
        if (animating)
            return;
        clearHelpTag();
        cardsAcross = std::clamp(across, 1, 10);
        // Must come before getScrollValue, which reads the new card positions.
        layOutCards(cardHeight(true));
        if (myScrollbar) {
            // While a card is enlarged the bar counts its lines: the grid's value waits beside it.
            const int target = getScrollValue(maximized && hitCard ? hitCard->index : currentIndex);
            if (target != (maximized ? oldScrollValue : myScrollbar->value())) {
                // The range goes first because the bar clamps a value to it. Moving the bar then
                // paints through its signal, so drawPic below serves only an unchanged target.
                setScrollMax();
                if (!maximized) {
                    setScrollbar(target, true);
                } else {
                    oldScrollValue = target;
                    setOldScrollValues();
                }
                return;
            }
        }
        if (!maximized)
            drawPic();
    });
}

void DragCanvas::resize()
{
    withTrail("DragCanvas.resize", [&] {
        if (maximized) {
            resizeMaximized();
            return;
        }
        setScrollMax();
        setCardsAcross(cardsAcross);
    });
}

void DragCanvas::refreshCanvas()
{
    withTrail("DragCanvas.resfreshCanvas", [&] { resize(); });
}

void DragCanvas::reset(bool redraw)
{
    withTrail("DragCanvas.reset", [&] {
        mPics.clear();
        dragCard.reset();
        currentIndex = 0;
        // Tested before maximized is cleared just below; afterwards the bar's line counting could
        // no longer be told.
        if (maximized && myScrollbar) {
            // The grid's range starts at 0 again; the enlarged card's lines started at 1.
            const FlagGuard quiet(noRender, true);
            myScrollbar->setMinimum(0);
        }
        maximized = false;
        // A refill in the middle of an animation must not leave the timer laying out cards that are gone.
        animating = false;
        if (myTimer)
            myTimer->setMode(WindowTimer::Mode::Off);
        viewIndex = 0;
        hasNotesIcon = hasScriptIcon = hasOutlineIcon = false;
        // Before the first opening no starting font has been recorded, and copying it would wipe
        // the owner's settings.
        if (mOpened) {
            TextFont = mStartFont;
            TextSize = mStartSize;
        }
        oldDragIndex = oldDropIndex = -1;
        if (!redraw)
            return;
        if (myScrollbar) {
            const FlagGuard quiet(noRender, true);
            myScrollbar->setMaximum(0);
            myScrollbar->setValue(0);
        }
        drawPic();
    });
}

void DragCanvas::setScrollbar(int value, bool render)
{
    withTrail("DragCanvas.setScrollbar", [&] {
        if (!myScrollbar)
            return;
        // Asking for a render does not lift a suppression already set by a caller.
        const FlagGuard quiet(noRender, !render || noRender);
        myScrollbar->setValue(value);
    });
}

// Keeps the present value if the card is already wholly visible. Otherwise it walks back to the
// row above: with cards 133 high, padding 10 and a canvas of 300, a row 3 card spans 296 to 429,
// and row 2 at y 153 gives 143, whose view reaches 433. An invalid position or a missing bar gives
// 0.
int DragCanvas::getScrollValue(int position)
{
    return withTrail("DragCanvas.getscrollValue", [&] {
        if (!myScrollbar || position < 0 || position >= int(mPics.size()))
            return 0;
        const DragPic& target = *mPics[size_t(position)];
        const int view = height() - padding;
        const auto shownFrom = [&](int value) {
            return value <= target.y && target.y + target.height <= value + view;
        };
        if (shownFrom(myScrollbar->value()))
            return myScrollbar->value();
        if (target.row == 1)
            return 1;
        // The row above the target at the top, or the target's own row where two rows do not fit.
        for (int k = position; k >= 0; --k) {
            const DragPic& earlier = *mPics[size_t(k)];
            if (earlier.row == target.row)
                continue;
            const int top = earlier.y - padding;
            if (shownFrom(top) || view < target.height)
                return top;
            if (view - target.height < target.height)
                return target.y - padding;
        }
        return 0;
    });
}

void DragCanvas::setIndex(int position, bool scroll, bool redraw)
{
    withTrail("DragCanvas.setIndex", [&] {
        // A position outside the list leaves the current card as it was.
        if (position < 0 || position >= int(mPics.size()))
            return;
        currentIndex = position;
        // Scrolls silently, since the redraw below paints once if wanted. With a card enlarged the
        // bar holds text lines, so a grid value must not go into it.
        if (scroll && myScrollbar && !maximized)
            setScrollbar(getScrollValue(position), false);
        if (redraw)
            drawPic();
    });
}

void DragCanvas::setFont(const QString& font, int size, bool refresh)
{
    TextFont = font;
    TextSize = size;
    // Character widths depend on the font, so they are renewed before anything is laid out with
    // it.
    createFontArrays();
    if (refresh)
        refreshCanvas();
}

void DragCanvas::Event_Open()
{
    // Every show event comes through here. The flag is set before the signals go out, so a handler
    // that calls back in does not open the canvas twice.
    if (std::exchange(mOpened, true))
        return;
    withTrail("DragCanvas.Open", [&] {
        label = QStringLiteral("Zoom");
        myTimer = new dragTimer(this);
        myTimer->myCanvas = this;
        if (cardsAcross == 0)
            cardsAcross = 3;
        if (padding == 0)
            padding = 10;
        if (cardPadding == 0)
            cardPadding = 10;
        if (TextFont.isEmpty())
            TextFont = Methods::DisplayTextFont;
        if (TextSize == 0)
            TextSize = Methods::DisplayTextSize;
        // Taken after the defaults are filled in, because reset returns to these values.
        mStartFont = TextFont;
        mStartSize = TextSize;
        // The owner assigns myScrollbar while handling this signal, so the bar can be tied to the
        // canvas only afterwards.
        Q_EMIT setControls();
        if (myScrollbar)
            myScrollbar->myCanvas = this;
        createArrows();
        createFontArrays();
        buildMenu();
        // Help tags follow the pointer with no button down.
        setMouseTracking(true);
        Q_EMIT Open();
    });
}

void DragCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void DragCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Q_EMIT GotFocus();
}
