/*
 * Prepares and plays a short highlight over a scene heading. gotoScene moves the caret and has
 * renderText fill sluglinePic with the heading, then buildSlugFrames draws the same text on a
 * gradient and blends the two pictures into 51 frames before the slugline timer starts. Each call
 * of drawSlugLinePic puts the frame at lastSlugIndex on bgPic and moves the index on. After the
 * last frame resetSlugTimer drops the frames and sets both timers back.
 */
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

// Going to a scene: the caret moves to the scene's start and the heading's line fades into a lilac
// highlight and back, one prepared frame per tick of the slugline timer.

namespace {

// Frames are numbered from 0 to this one inclusive, so a complete set holds 51 pictures.
constexpr int lastFrame = 50;

// The frames' form: one the blend draws on directly.
QImage compatible(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The highlight laid over the line at an opacity: the line alone at 0, the highlight alone at 1.
std::shared_ptr<Picture> blend(const QImage& line, const QImage& highlight, double opacity)
{
    // QImage shares its data until it is written to, so painting on this copy leaves the line
    // intact for the next frame.
    QImage frame = line;
    QPainter painter(&frame);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, highlight);
    painter.end();
    return std::make_shared<Picture>(frame);
}

} // namespace

// Rises by 0.04 a frame and falls at the same rate: frame 0 gives 0, 25 gives 1, 26 gives 0.96 and
// 50 gives 0 again, so the animation starts and ends on the plain line.
double CanvasField::slugFrameOpacity(int frame)
{
    return frame <= 25 ? 4.0 * frame / 100.0 : (200.0 - 4.0 * frame) / 100.0;
}

// Speeds 1 to 9 shorten the period by 5 a step, from 45 down to 5; 10 gives 1, and any other value
// gives 0.
int CanvasField::slugTickPeriod(int speed)
{
    if (speed == 10)
        return 1;
    return speed >= 1 && speed <= 9 ? 50 - 5 * speed : 0;
}

FieldTimer* CanvasField::sluglineTimer()
{
    // Created on first use and left in mode 0, so asking for the timer does not start an
    // animation; gotoScene replaces the period of 65 with one from the preferences.
    if (!ownSluglineTimer) {
        ownSluglineTimer = new SluglineTimer(this, this);
        ownSluglineTimer->setPeriod(65);
        ownSluglineTimer->setMode(0);
    }
    return ownSluglineTimer;
}

bool CanvasField::sceneStartOnScreen(int sceneStart) const
{
    const int bound = static_cast<int>(nLines.size()) - 1;
    if (bound < firstline || firstline < 0)
        return false;
    // lastline can lie past the end of nLines; lines, itself held to the last index, then takes
    // its place.
    const int lastShown = lastline <= bound ? lastline : std::min(lines, bound);
    if (lastShown < 0)
        return false;
    return nLines[firstline] <= sceneStart && sceneStart <= nLines[lastShown];
}

void CanvasField::gotoScene(int sceneStart, int caretPosition)
{
    withTrail("CanvasField.gotoScene", [&] {
        // A running animation ends first, so that no tick meets frames being replaced.
        if (!sluglinePics.isEmpty())
            resetSlugTimer();
        sceneStart = std::clamp(sceneStart, 1, propsBound() + 1);
        slugStartPos = 0;
        if (TextSelected)
            DeselectText();
        updateCharPos(caretPosition >= 1 ? caretPosition : sceneStart, true);
        const PrefContainer& prefs = App::instance().prefs();
        if (!prefs.GetBoolean(QStringLiteral("SlugAnimation")) || !sceneStartOnScreen(sceneStart))
            return;
        sluglinePic.reset();
        // Non-zero only around this render, which has to fill sluglinePic; if the picture is still
        // null afterwards, the jump ends with the caret moved and no animation.
        slugStartPos = sceneStart;
        renderText(true);
        slugStartPos = 0;
        if (!sluglinePic)
            return;
        buildSlugFrames(sceneStart);
        lastSlugIndex = 0;
        if (sluglinePics.size() != lastFrame + 1) {
            sluglinePics.clear();
            return;
        }
        if (myTimer)
            myTimer->setMode(0);
        FieldTimer* timer = sluglineTimer();
        timer->setPeriod(slugTickPeriod(prefs.GetInteger(QStringLiteral("slugAnimationSpeed"))));
        timer->setMode(2);
    });
}

void CanvasField::buildSlugFrames(int sceneStart)
{
    const int w = sluglinePic->Width();
    const int h = sluglinePic->Height();
    Picture highlight(w, h);
    Graphics& g = highlight.graphics();
    UtilityModule::DrawGradient(g, 0, h, QColor(193, 165, 228), QColor(162, 131, 202), QColor(129, 88, 179),
                                -1, 0);
    g.ForeColor = Qt::black;
    g.TextFont = TextFont;
    g.TextSize = sluglinePic->graphics().TextSize;
    const double ascentValue = g.TextAscent();
    double x = sluglineXPos;
    int p = sceneStart;
    const int editable = EditableTextLength();
    // i walks the captured text and p the records of the same characters; p stops at the editable
    // length, which leaves out the closing step marker of the full script.
    for (int i = 0; i < sluglineText.size() && p <= editable; ++i, ++p) {
        const charProps& c = props[std::clamp(p, 1, propsBound())];
        g.Bold = Styled ? c.bold : Bold;
        g.Underline = Styled ? c.underline : Underline;
        g.Italic = Styled ? c.italic : Italic;
        g.ForeColor = QColor::fromRgb(Styled ? c.textcolor : TextColor);
        const double w = getStringWidth(p, ScriptFormat);
        // The break that ends the line has no glyph of its own.
        if (sluglineText.at(i) != paragraphBreak)
            g.DrawString(sluglineText.mid(i, 1), static_cast<int>(x), sluglineYPos);
        if (Styled && c.strikeout) {
            g.PenWidth = g.PenHeight = std::max(static_cast<int>(Zoom), 1);
            // A third of the ascent above the baseline: with a baseline of 40 and an ascent of 12
            // the stroke is at 36.
            const int y = static_cast<int>(sluglineYPos - ascentValue / 3);
            g.DrawLine(static_cast<int>(x), y, static_cast<int>(x + w), y);
            g.PenWidth = g.PenHeight = 1;
        }
        x += w;
    }
    if (!slugSceneNumber.isEmpty() && ScriptFormat) {
        g.Bold = mPageSettings.sceneNumberBold;
        if (sceneNumberLeft)
            g.DrawString(slugSceneNumber, slugSceneLeftX, sluglineYPos);
        if (sceneNumberRight)
            g.DrawString(slugSceneNumber, slugSceneRightX, sluglineYPos);
    }
    const QImage line = compatible(sluglinePic->image());
    const QImage fill = compatible(highlight.image());
    sluglinePics.clear();
    sluglinePics.reserve(lastFrame + 1);
    for (int i = 0; i <= lastFrame; ++i)
        sluglinePics.append(blend(line, fill, slugFrameOpacity(i)));
}

void CanvasField::drawSlugLinePic()
{
    withTrail("CanvasField.drawSluglinepic", [&] {
        int x = setOffsets(textpic ? textpic->Width() : 0);
        int y = sluglineCanvasYPos;
        if (!PageView) {
            ++y;
            if (PrintWrap)
                ++x;
        }
        screenImage();
        Graphics& back = bgPic->graphics();
        if (lastSlugIndex >= 0 && lastSlugIndex < sluglinePics.size() && sluglinePics[lastSlugIndex])
            back.DrawPicture(*sluglinePics[lastSlugIndex], x, y);
        if (PageView)
            back.DrawLine(x, y, x, y + Lineheight);
        update();
        // The index moves on after drawing, so frame 50 is still drawn and the same call, finding
        // 51, ends the animation.
        ++lastSlugIndex;
        if (lastSlugIndex > lastFrame)
            resetSlugTimer();
    });
}

void CanvasField::resetSlugTimer()
{
    withTrail("CanvasField.resetSlugTimer", [&] {
        lastSlugIndex = 0;
        {
            const FlagGuard quiet(Methods::noSceneChange, true);
            updatePic(true);
        }
        sluglineTimer()->setMode(0);
        sluglinePics.clear();
        if (myTimer)
            myTimer->setMode(2);
    });
}
