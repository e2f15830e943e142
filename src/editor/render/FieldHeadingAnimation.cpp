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

constexpr int lastFrame = 50;

// The frames' form: one the blend draws on directly.
QImage compatible(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The highlight laid over the line at an opacity: the line alone at 0, the highlight alone at 1.
std::shared_ptr<Picture> blend(const QImage& line, const QImage& highlight, double opacity)
{
    QImage frame = line;
    QPainter painter(&frame);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, highlight);
    painter.end();
    return std::make_shared<Picture>(frame);
}

} // namespace

FieldHeadingAnimation::FieldHeadingAnimation(CanvasField& field) : mField(field) {}

double FieldHeadingAnimation::slugFrameOpacity(int frame)
{
    return frame <= 25 ? 4.0 * frame / 100.0 : (200.0 - 4.0 * frame) / 100.0;
}

int FieldHeadingAnimation::slugTickPeriod(int speed)
{
    if (speed == 10)
        return 1;
    return speed >= 1 && speed <= 9 ? 50 - 5 * speed : 0;
}

FieldTimer* FieldHeadingAnimation::sluglineTimer()
{
    if (!ownSluglineTimer) {
        ownSluglineTimer = new SluglineTimer(&mField, &mField);
        ownSluglineTimer->setPeriod(65);
        ownSluglineTimer->setMode(0);
    }
    return ownSluglineTimer;
}

bool FieldHeadingAnimation::sceneStartOnScreen(int sceneStart) const
{
    const CanvasField& f = mField;
    const int bound = static_cast<int>(f.nLines.size()) - 1;
    if (bound < f.firstline || f.firstline < 0)
        return false;
    const int lastShown = f.lastline <= bound ? f.lastline : std::min(f.lines, bound);
    if (lastShown < 0)
        return false;
    return f.nLines[f.firstline] <= sceneStart && sceneStart <= f.nLines[lastShown];
}

void FieldHeadingAnimation::gotoScene(int sceneStart, int caretPosition)
{
    withTrail("CanvasField.gotoScene", [&] {
        // A running animation ends first, so that no tick meets frames being replaced.
        if (!sluglinePics.isEmpty())
            resetSlugTimer();
        sceneStart = std::clamp(sceneStart, 1, mField.propsBound() + 1);
        slugStartPos = 0;
        if (mField.TextSelected)
            mField.DeselectText();
        mField.updateCharPos(caretPosition >= 1 ? caretPosition : sceneStart, true);
        const PrefContainer& prefs = App::instance().prefs();
        if (!prefs.GetBoolean(QStringLiteral("SlugAnimation")) || !sceneStartOnScreen(sceneStart))
            return;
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
    });
}

void FieldHeadingAnimation::buildSlugFrames(int sceneStart)
{
    const int w = sluglinePic->Width();
    const int h = sluglinePic->Height();
    Picture highlight(w, h);
    Graphics& g = highlight.graphics();
    UtilityModule::DrawGradient(g, 0, h, QColor(193, 165, 228), QColor(162, 131, 202), QColor(129, 88, 179),
                                -1, 0);
    g.ForeColor = Qt::black;
    g.TextFont = mField.TextFont;
    g.TextSize = sluglinePic->graphics().TextSize;
    const double ascentValue = g.TextAscent();
    double x = sluglineXPos;
    int p = sceneStart;
    const int editable = mField.EditableTextLength();
    for (int i = 0; i < sluglineText.size() && p <= editable; ++i, ++p) {
        const charProps& c = mField.props[std::clamp(p, 1, mField.propsBound())];
        g.Bold = mField.Styled ? c.bold : mField.Bold;
        g.Underline = mField.Styled ? c.underline : mField.Underline;
        g.Italic = mField.Styled ? c.italic : mField.Italic;
        g.ForeColor = QColor::fromRgb(mField.Styled ? c.textcolor : mField.TextColor);
        const double w = mField.getStringWidth(p, mField.ScriptFormat);
        // The break that ends the line has no glyph of its own.
        if (sluglineText.at(i) != paragraphBreak)
            g.DrawString(sluglineText.mid(i, 1), static_cast<int>(x), sluglineYPos);
        if (mField.Styled && c.strikeout) {
            g.PenWidth = g.PenHeight = std::max(static_cast<int>(mField.Zoom), 1);
            const int y = static_cast<int>(sluglineYPos - ascentValue / 3);
            g.DrawLine(static_cast<int>(x), y, static_cast<int>(x + w), y);
            g.PenWidth = g.PenHeight = 1;
        }
        x += w;
    }
    if (!slugSceneNumber.isEmpty() && mField.ScriptFormat) {
        g.Bold = mField.pageSettings().sceneNumberBold;
        if (mField.sceneNumberLeft)
            g.DrawString(slugSceneNumber, slugSceneLeftX, sluglineYPos);
        if (mField.sceneNumberRight)
            g.DrawString(slugSceneNumber, slugSceneRightX, sluglineYPos);
    }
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
        if (!mField.PageView) {
            ++y;
            if (mField.PrintWrap)
                ++x;
        }
        mField.renderer().screenImage();
        Graphics& back = mField.renderer().bgPic->graphics();
        if (lastSlugIndex >= 0 && lastSlugIndex < sluglinePics.size() && sluglinePics[lastSlugIndex])
            back.DrawPicture(*sluglinePics[lastSlugIndex], x, y);
        if (mField.PageView)
            back.DrawLine(x, y, x, y + mField.Lineheight);
        mField.update();
        ++lastSlugIndex;
        if (lastSlugIndex > lastFrame)
            resetSlugTimer();
    });
}

void FieldHeadingAnimation::resetSlugTimer()
{
    withTrail("CanvasField.resetSlugTimer", [&] {
        lastSlugIndex = 0;
        {
            const FlagGuard quiet(Methods::noSceneChange, true);
            mField.updatePic(true);
        }
        sluglineTimer()->setMode(0);
        sluglinePics.clear();
        if (mField.myTimer)
            mField.myTimer->setMode(2);
    });
}
