#include "controls/DragCanvas.h"

#include "controls/DragTimer.h"
#include "platform/FailureTrail.h"

namespace {

// Frames of a grow or shrink: fewer when one wide card has little way to go.
constexpr int framesOneAcross = 4;
constexpr int framesSeveralAcross = 7;
constexpr int growingHeader = 20;
constexpr int shrinkingHeader = 40;

} // namespace

void DragCanvas::animateCard()
{
    withTrail("DragCanvas.animateCard", [&] {
        const bool shrinking = maximized;
        if (shrinking) {
            viewIndex = 0;
            // A grid place scrolled out of sight is brought into view before the card shrinks into it.
            if (hitCard && (hitCard->y < oldScrollValue || hitCard->y > oldScrollValue + height()))
                oldScrollValue = getScrollValue(hitCard->index);
            resetScrollbar();
        }
        const int o = scrollValue();
        if (!hitCard || !myTimer)
            return;
        if (showingHelpTag)
            clearHelpTag();
        animating = true;
        timerMax = cardsAcross == 1 ? framesOneAcross : framesSeveralAcross;
        std::shared_ptr<DragPic> target = hitCard;
        if (shrinking && !mPics.empty()) {
            // The card's place in the grid, or, with none, the enlarged card itself.
            target = mPics.back();
            const auto place = std::find_if(mPics.begin(), mPics.end(), [this](const auto& card) {
                return card->index == hitCard->index;
            });
            if (place != mPics.end())
                target = *place;
        }
        const DragPic& t = *target;
        XInterval = t.x / timerMax;
        YInterval = (t.y - o) / timerMax;
        widthInterval = (width() - t.width) / timerMax;
        heightInterval = (height() - t.height) / timerMax;
        if (shrinking) {
            mPics.pop_back();
            maximized = false;
            increasing = false;
            timerCounter = timerMax;
            lastHeaderHeight = shrinkingHeader;
            createCard(width() - widthInterval, height() - heightInterval, t.title, t.content, t.headerColor,
                       XInterval, o + YInterval, t.index, false);
        } else {
            increasing = true;
            timerCounter = 1;
            lastHeaderHeight = growingHeader;
            createCard(t.width + widthInterval, t.height + heightInterval, t.title, t.content, t.headerColor,
                       getX(t.x - XInterval), getY(t.y - YInterval), t.index, false);
        }
        myTimer->setMode(WindowTimer::Mode::Multiple);
    });
}

void DragCanvas::setSize()
{
    withTrail("DragCanvas.setSize", [&] {
        if (mPics.empty())
            return;
        const int v = scrollValue();
        const bool lastFrame = increasing ? timerCounter >= timerMax : timerCounter <= 1;
        const std::shared_ptr<DragPic> q = mPics.back();
        mPics.pop_back();
        if (lastFrame) {
            // The truncated steps stop short of the target: the last frame jumps to it.
            myTimer->setMode(WindowTimer::Mode::Off);
            if (increasing) {
                createCard(width(), height(), q->title, q->content, q->headerColor, 0, v, q->index, false);
                maximized = true;
                maxhTitle = q->title;
                maxhColor = q->headerColor;
                createMaxPic(*q);
            }
            animating = false;
        } else if (increasing) {
            createCard(q->width + widthInterval, q->height + heightInterval, q->title, q->content,
                       q->headerColor, getX(q->x - XInterval), getY(q->y - YInterval), q->index, false);
        } else {
            createCard(q->width - widthInterval, q->height - heightInterval, q->title, q->content,
                       q->headerColor, getX(q->x + XInterval), getY(q->y + YInterval), q->index, false);
        }
        drawPic();
        // A scene card's deletion waits for its card to be enlarged: its second half runs now.
        static const QString deleteSceneCard = QStringLiteral("DeleteSceneCard");
        if (increasing && lastFrame && maximized && host && host->glitchAction() == deleteSceneCard)
            host->runGlitchTimer(deleteSceneCard);
    });
}
