/*
 * Plays a short glow over a scene heading by preparing all its frames before the first is shown.
 * playHeading has the renderer draw the field with slugStartPos set, which captures the heading's
 * line, then builds the frames and starts the slugline timer. Each drawSlugLinePic call paints one
 * frame and moves lastSlugIndex on, and resetSlugTimer redraws the field and releases the frames
 * after the last. A filled sluglinePics is the sign that an animation is under way, and the
 * field's own timer rests meanwhile.
 */
#include "editor/render/FieldHeadingAnimation.h"

#include "app/App.h"
#include "app/MethodsScript.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/SluglineTimer.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QPainter>

#include <cmath>

// The highlight is lilac; its frames blend it over the heading's line at an opacity that rises to full
// at the middle frame and falls back to none at the last.

namespace {

// An index, not a count: frames run from 0 to 50, which makes 51 pictures.
constexpr int lastFrame = 50;

// The frames' form: one the blend draws on directly.
QImage compatible(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The highlight laid over the line at an opacity: the line alone at 0, the highlight alone at 1.
std::shared_ptr<Picture> blend(const QImage& line, const QImage& highlight, double opacity)
{
    // The copy shares its pixels with line until the painter starts writing, then detaches, so
    // line stays unchanged for the next frame.
    QImage frame = line;
    QPainter painter(&frame);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, highlight);
    painter.end();
    return std::make_shared<Picture>(frame);
}

} // namespace

FieldHeadingAnimation::FieldHeadingAnimation(CanvasField& field, const CanvasFieldModel& model)
    : mField(field), mModel(model)
{}

double FieldHeadingAnimation::slugFrameOpacity(int frame)
{
    // Frame 10 gives 0.4, frame 25 gives 1.0, frame 26 gives 0.96 and frame 50 gives 0.
    return frame <= 25 ? 4.0 * frame / 100.0 : (200.0 - 4.0 * frame) / 100.0;
}

int FieldHeadingAnimation::slugTickPeriod(int speed)
{
    if (speed == 10)
        return 1;
    // Speed 1 gives 45 and speed 9 gives 5. The formula would reach 0 at speed 10, hence the
    // separate answer of 1 above; a speed outside 1 to 10 gives 0.
    return speed >= 1 && speed <= 9 ? 50 - 5 * speed : 0;
}

FieldTimer* FieldHeadingAnimation::sluglineTimer()
{
    // Made on first use and kept. It starts in mode 0, so asking for it does not set it going;
    // playHeading puts its own period in place of this one before switching the mode.
    if (!ownSluglineTimer) {
        ownSluglineTimer = new SluglineTimer(&mField, &mField);
        ownSluglineTimer->setPeriod(65);
        ownSluglineTimer->setMode(0);
    }
    return ownSluglineTimer;
}

bool FieldHeadingAnimation::sceneStartOnScreen(int sceneStart) const
{
    const int bound = static_cast<int>(mModel.nLines.size()) - 1;
    // An empty nLines gives a bound of -1 and ends here, before anything is indexed.
    if (bound < mModel.firstline || mModel.firstline < 0)
        return false;
    // lastline can point past the lines that now exist; then lines, cut to the bound, stands in
    // for it.
    const int lastShown = mModel.lastline <= bound ? mModel.lastline : std::min(mModel.lines, bound);
    if (lastShown < 0)
        return false;
    // Both ends count, so a heading that starts the last shown line is still on screen.
    return mModel.nLines[mModel.firstline] <= sceneStart && sceneStart <= mModel.nLines[lastShown];
}

void FieldHeadingAnimation::endAnimation()
{
    // No tick may meet frames being replaced.
    if (!sluglinePics.isEmpty())
        resetSlugTimer();
    slugStartPos = 0;
}

void FieldHeadingAnimation::playHeading(int sceneStart)
{
    const PrefContainer& prefs = App::instance().prefs();
    if (!prefs.GetBoolean(QStringLiteral("SlugAnimation")) || !sceneStartOnScreen(sceneStart))
        return;
    // The old picture is dropped first so that a null pointer after the render means this
    // heading's line was not captured. slugStartPos is set for this one render only, or later
    // renders would capture again.
    sluglinePic.reset();
    slugStartPos = sceneStart;
    mField.renderer().renderText(true);
    slugStartPos = 0;
    if (!sluglinePic)
        return;
    buildSlugFrames(sceneStart);
    lastSlugIndex = 0;
    if (sluglinePics.size() != lastFrame + 1) {
        sluglinePics.clear();
        return;
    }
    if (mField.myTimer)
        mField.myTimer->setMode(0);
    FieldTimer* timer = sluglineTimer();
    timer->setPeriod(slugTickPeriod(prefs.GetInteger(QStringLiteral("slugAnimationSpeed"))));
    timer->setMode(2);
}

void FieldHeadingAnimation::buildSlugFrames(int sceneStart)
{
    const int w = sluglinePic->Width();
    const int h = sluglinePic->Height();
    Picture highlight(w, h);
    Graphics& g = highlight.graphics();
    // At full opacity the highlight hides the line completely, so the heading's text is drawn
    // again on top of the gradient; without it the words would fade out towards the middle frame.
    UtilityModule::DrawGradient(g, 0, h, QColor(193, 165, 228), QColor(162, 131, 202), QColor(129, 88, 179),
                                -1, 0);
    g.ForeColor = Qt::black;
    g.TextFont = mModel.TextFont;
    g.TextSize = sluglinePic->graphics().TextSize;
    const double ascentValue = g.TextAscent();
    double x = sluglineXPos;
    int p = sceneStart;
    const int editable = mField.EditableTextLength();
    for (int i = 0; i < sluglineText.size() && p <= editable; ++i, ++p) {
        // The clamp keeps the lookup within the existing records even if p runs past them.
        const CharacterFields& c = mModel.characterFields(std::clamp(p, 1, mModel.propsBound()));
        g.Bold = mModel.Styled ? c.bold : mModel.Bold;
        g.Underline = mModel.Styled ? c.underline : mModel.Underline;
        g.Italic = mModel.Styled ? c.italic : mModel.Italic;
        g.ForeColor = QColor::fromRgb(mModel.Styled ? c.textcolor : mModel.TextColor);
        // The advance is the field's own width for this character, not one measured here, so that
        // the glyphs fall on those in the captured line and the blend shows no doubled text.
        const double w = mField.getStringWidth(p, mModel.ScriptFormat);
        // The break that ends the line has no glyph of its own.
        if (sluglineText.at(i) != paragraphBreak)
            g.DrawString(sluglineText.mid(i, 1), static_cast<int>(x), sluglineYPos);
        if (mModel.Styled && c.strikeout) {
            // The strike is as thick as the whole part of the zoom, at least 1: zoom 2.5 gives 2
            // and zoom 0.5 gives 1. The pen goes back to 1 afterwards.
            g.PenWidth = g.PenHeight = std::max(static_cast<int>(mModel.Zoom), 1);
            const int y = static_cast<int>(sluglineYPos - ascentValue / 3);
            g.DrawLine(static_cast<int>(x), y, static_cast<int>(x + w), y);
            g.PenWidth = g.PenHeight = 1;
        }
        x += w;
    }
    if (!slugSceneNumber.isEmpty() && mModel.ScriptFormat) {
        g.Bold = mField.pageSettings().sceneNumberBold;
        if (mModel.sceneNumberLeft)
            g.DrawString(slugSceneNumber, slugSceneLeftX, sluglineYPos);
        if (mModel.sceneNumberRight)
            g.DrawString(slugSceneNumber, slugSceneRightX, sluglineYPos);
    }
    // Both images are converted once here rather than for each of the 51 blends.
    const QImage line = compatible(sluglinePic->image());
    const QImage fill = compatible(highlight.image());
    sluglinePics.clear();
    sluglinePics.reserve(lastFrame + 1);
    for (int i = 0; i <= lastFrame; ++i)
        sluglinePics.append(blend(line, fill, slugFrameOpacity(i)));
}

void FieldHeadingAnimation::drawSlugLinePic()
{
    withTrail("CanvasField.drawSluglinepic", [&] {
        int x =
            mField.renderer().setOffsets(mField.renderer().textpic ? mField.renderer().textpic->Width() : 0);
        int y = sluglineCanvasYPos;
        if (!mModel.PageView) {
            ++y;
            if (mModel.PrintWrap)
                ++x;
        }
        mField.renderer().screenImage();
        Graphics& back = mField.renderer().bgPic->graphics();
        // A call that finds no picture at this index draws no frame but still advances the count.
        if (lastSlugIndex >= 0 && lastSlugIndex < sluglinePics.size() && sluglinePics[lastSlugIndex])
            back.DrawPicture(*sluglinePics[lastSlugIndex], x, y);
        // Drawn after the frame, which would otherwise cover this line at its left edge.
        if (mModel.PageView)
            back.DrawLine(x, y, x, y + mField.Lineheight);
        mField.update();
        ++lastSlugIndex;
        // Frame 50 is still painted; the index then becomes 51 and the animation ends in the same
        // call.
        if (lastSlugIndex > lastFrame)
            resetSlugTimer();
    });
}

void FieldHeadingAnimation::resetSlugTimer()
{
    withTrail("CanvasField.resetSlugTimer", [&] {
        lastSlugIndex = 0;
        {
            // The flag is held for the redraws alone and returns to its former value before the
            // timers change.
            const FlagGuard quiet(Methods::noSceneChange, true);
            // A whole redraw drops the selection, so a selected field draws its text and selection anew.
            if (mModel.TextSelected) {
                mField.renderer().renderText(true);
                mField.renderer().renderSelection();
            } else {
                mField.updatePic(true);
            }
        }
        // The ticking stops before the frames go, and clearing them tells endAnimation that
        // nothing is left to stop. The field's own timer, halted by playHeading, then resumes.
        sluglineTimer()->setMode(0);
        sluglinePics.clear();
        if (mField.myTimer)
            mField.myTimer->setMode(2);
    });
}
