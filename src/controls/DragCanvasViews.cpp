#include "controls/DragCanvas.h"

#include "platform/FailureTrail.h"
#include "platform/RuntimeException.h"

void DragCanvas::setColors()
{
    withTrail("DragCanvas.setColors", [&] {
        if (mPics.empty())
            return;
        int step = 0;
        for (const auto& card : mPics) {
            // A help tag keeps the picture it was made with.
            if (card->hTag)
                continue;
            if (SceneMode) {
                // A scene row that cannot be read takes the step of the card before it.
                try {
                    step = host ? host->sceneStep(card->index) : card->index;
                } catch (const RuntimeException&) {
                }
            } else {
                step = card->index;
            }
            if (host)
                card->headerColor = host->stepColor(step);
            card->image.reset();
        }
        if (maximized) {
            if (hitCard)
                maxhColor = hitCard->headerColor;
            refreshCanvas();
        } else {
            drawPic();
        }
    });
}

QString DragCanvas::getSceneContent(int start, int end) const
{
    return withTrail("DragCanvas.getSceneContent",
                     [&] { return host ? host->sceneContent(start, end) : QString(); });
}
