#pragma once

#include <QList>
#include <QString>

#include <memory>

class CanvasField;
class CanvasFieldModel;
class FieldTimer;
class Picture;
class SluglineTimer;

// Going to a scene: the caret moves to the scene's start and the heading's line fades into a highlight
// and back, one prepared frame per tick of the field's slugline timer.
class FieldHeadingAnimation
{
public:
    FieldHeadingAnimation(CanvasField& field, const CanvasFieldModel& model);

    // Going to a scene: a running animation ends before the caret moves, and the heading's highlight plays
    // once the caret is at the scene.
    void endAnimation();
    void playHeading(int sceneStart);
    // One tick of the animation: draws the next frame; the last one ends the animation.
    void drawSlugLinePic();
    // Ends the animation, whether by its last frame or by a scroll, and shows the text under the heading
    // again; a selection made while it played (Find Next, shifted arrows) stays.
    void resetSlugTimer();
    static double slugFrameOpacity(int frame);
    // The tick period in milliseconds of an animation speed from 1 (slow) to 10 (fast); 0 for others.
    static int slugTickPeriod(int speed);
    FieldTimer* sluglineTimer();

    // The heading the render pass keeps while slugStartPos names its line: its text, its line's picture,
    // where its text and scene numbers stand on that picture, and the picture's y on the control.
    int slugStartPos = 0;
    QString sluglineText;
    std::shared_ptr<Picture> sluglinePic;
    int sluglineYPos = 0;
    int sluglineXPos = 0;
    QString slugSceneNumber;
    int slugSceneLeftX = 0;
    int slugSceneRightX = 0;
    int sluglineCanvasYPos = 0;
    // The frames, and the next one a tick draws.
    QList<std::shared_ptr<Picture>> sluglinePics;
    int lastSlugIndex = 0;

private:
    bool sceneStartOnScreen(int sceneStart) const;
    void buildSlugFrames(int sceneStart);

    CanvasField& mField;
    const CanvasFieldModel& mModel;
    // A child of the field, made on first use.
    SluglineTimer* ownSluglineTimer = nullptr;
};
