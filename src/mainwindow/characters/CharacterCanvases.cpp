/*
 * Draws the frame pictures around the answer fields from the active field, the selected step
 * character and the present sizes of the controls. setCharCanvas turns the active field into a
 * question number, which places the ball in the left strip and picks the question to outline. Each
 * picture is built off screen at its control's size and then handed to the canvas, so nothing is
 * kept here between calls. The side strips take their line positions from the answer fields and
 * question strips, so the page must be laid out before they are drawn.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsSounds.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ResourcePicture.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <array>
#include <memory>

// The frame around the four answers: a left strip with a rail and a ball beside the question being
// answered, the four questions naming the selected step character, a bottom bar and a right strip.
// Every call draws all seven pictures anew.

namespace {

const QColor background(111, 139, 169);
const QColor frame(62, 6, 206);
const QColor outline(14, 48, 158);

struct Question
{
    // Kept in three pieces so that the name can be drawn in a font of its own, while whole()
    // serves for measuring and for drawing in one font.
    QString prefix;
    QString name;
    QString suffix;
    QString whole() const { return prefix + name + suffix; }
};

// A new picture of the size of the control, filled with the background; the frame colour is set.
std::shared_ptr<Picture> newPicture(const QWidget& sizeOf)
{
    // A control that has no width or height yet still gets a picture of at least 1 by 1.
    auto pic = std::make_shared<Picture>(std::max(1, sizeOf.width()), std::max(1, sizeOf.height()));
    Graphics& g = pic->graphics();
    g.ForeColor = background;
    g.FillRect(0, 0, pic->Width(), pic->Height());
    g.ForeColor = frame;
    return pic;
}

void show(picCanvas& canvas, std::shared_ptr<Picture> pic)
{
    canvas.setPic(std::move(pic));
    canvas.drawPic();
}

void drawTopAndBottom(Graphics& g)
{
    // The lowest pixel row is H - 1, so a line at H would fall outside the picture.
    const int W = g.Width();
    const int H = g.Height();
    g.DrawLine(0, 0, W, 0);
    g.DrawLine(0, H - 1, W, H - 1);
}

// One text, outlined when highlighted, at its place.
void drawText(Graphics& g, const QString& text, int x, int y, bool highlighted)
{
    // Four copies shifted one pixel diagonally form the outline. They go first so that the white
    // text covers their middle. The fore colour stays white afterwards, so frame lines have to be
    // drawn before any text.
    if (highlighted) {
        g.ForeColor = outline;
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            g.DrawString(text, x + dx, y + dy);
    }
    g.ForeColor = Qt::white;
    g.DrawString(text, x, y);
}

// The height of answer field k (1 to 4).
int answerHeight(const CharacterPanel& panel, int k)
{
    return panel.answerFields()[size_t(k) - 1]->height();
}

// The top of answer field k (the bottom of its question's strip), from the top of the first question's.
int answerTop(const CharacterPanel& panel, int k)
{
    // Subtracting the first strip's y turns window coordinates into picture coordinates: if the
    // first strip is 23 high, the first answer starts at 23.
    const picCanvas* question = panel.questionStrips()[size_t(k) - 1];
    return question->y() + question->height() - panel.CharCanvas2->y();
}

// The left strip: the frame beside the answers, the rail, and the ball beside the question focused
// (1 to 4, 0 for none).
void drawLeftStrip(const CharacterPanel& panel, int focused)
{
    auto pic = newPicture(*panel.CharCanvas1);
    Graphics& g = pic->graphics();
    const int W = pic->Width();
    const int H = pic->Height();
    drawTopAndBottom(g);
    g.DrawLine(0, 0, 0, H);
    // The inner edge is drawn beside the answers only, which leaves the frame open where the
    // question strips join it. The first line stops one pixel earlier than the others: with top 23
    // and height 80 it runs to 102.
    for (int k = 1; k <= 4; ++k)
        g.DrawLine(W - 1, answerTop(panel, k), W - 1,
                   answerTop(panel, k) + answerHeight(panel, k) - (k == 1 ? 1 : 0));
    const double c = W / 2.0;
    const std::array<std::pair<QColor, int>, 4> rail = {std::pair{QColor(205, 205, 205), 13},
                                                        {QColor(220, 220, 220), 12},
                                                        {QColor(230, 230, 230), 12},
                                                        {QColor(240, 240, 240), 13}};
    // Four one-pixel columns shade the rail from darker to lighter. A strip 20 wide gives columns
    // 9 to 12, and the outer two start a pixel lower and end a pixel higher, which rounds the
    // ends.
    for (int i = 0; i < 4; ++i) {
        g.ForeColor = rail[i].first;
        const int x = static_cast<int>(c - 1 + i);
        g.DrawLine(x, rail[i].second, x, H - rail[i].second);
    }
    Picture& ball = resourcePicture(QStringLiteral("ball.gif"));
    ball.mask().graphics().DrawPicture(resourcePicture(QStringLiteral("ballmask.gif")), 0, 0);
    if (focused > 0) {
        // The first ball is centred on y 13. Each later top adds the answer heights above it and
        // 23 more than the one before: with answers 80 high the tops are 107, 210 and 313. The
        // index is focused - 1, so focused must not exceed 4.
        const int tops[] = {static_cast<int>(13 - ball.Height() / 2.0), answerHeight(panel, 1) + 27,
                            answerHeight(panel, 1) + answerHeight(panel, 2) + 50,
                            answerHeight(panel, 1) + answerHeight(panel, 2) + answerHeight(panel, 3) + 73};
        g.DrawPicture(ball, static_cast<int>(W / 2.0 - ball.Width() / 2.0 + 1), tops[focused - 1]);
    }
    show(*panel.CharCanvas1, pic);
}

// Mirrors the left strip without the rail: the outer edge is on the right, and the inner edge at x
// 0 starts one pixel above each answer.
void drawRightStrip(const CharacterPanel& panel)
{
    auto pic = newPicture(*panel.charCanvas7);
    Graphics& g = pic->graphics();
    const int W = pic->Width();
    const int H = pic->Height();
    drawTopAndBottom(g);
    g.DrawLine(W - 1, 0, W - 1, H);
    for (int k = 1; k <= 4; ++k)
        g.DrawLine(0, answerTop(panel, k) - 1, 0,
                   answerTop(panel, k) + answerHeight(panel, k) - (k == 1 ? 1 : 0));
    show(*panel.charCanvas7, pic);
}

} // namespace

void CharacterPanel::setCharCanvas()
{
    withTrail("OutlineWindow.setCharCanvas", [&] {
        // Fields 10 to 13 are the four answers, so 12 gives question 3. Every other field gives 0,
        // which means no ball and no outlined question.
        const int focused = w.ActiveField >= 10 && w.ActiveField <= 13 ? w.ActiveField - 9 : 0;
        drawLeftStrip(*this, focused);
        auto bottom = newPicture(*charCanvas6);
        drawTopAndBottom(bottom->graphics());
        show(*charCanvas6, bottom);
        drawQuestions(focused);
        drawRightStrip(*this);
    });
}

// The four questions, naming the selected step character; the focused one outlined.
void CharacterPanel::drawQuestions(int focused)
{
    const UndoableListbox& step = *StepCharacterList;
    const int selected = step.ListIndex();
    // Without a selection a placeholder stands in for the name, and the test further down
    // recognises it by its text.
    const QString name = selected >= 0 ? step.Cell(selected, 0) : QStringLiteral("your Character");
    const bool endsInS = name.endsWith(QLatin1Char('s'), Qt::CaseInsensitive);
    // A name ending in s in either case takes a bare apostrophe, so "James" gives "James' story"
    // and "Anna" gives "Anna's story". The placeholder takes "'s".
    const QString possessive = selected >= 0 && endsInS ? QStringLiteral("'") : QStringLiteral("'s");
    const PrefContainer& prefs = App::instance().prefs();
    const bool systemFont = prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"));
    const QString font = Methods::ArialIndex >= 0 ? Methods::DisplayTextFont : QStringLiteral("System");
    const int size = Methods::ArialIndex >= 0 ? Methods::DisplayTextSize : 12;
    const std::array<picCanvas*, 4> questions = questionStrips();
    const Question texts[] = {
        {QStringLiteral("What does "), name, QStringLiteral(" want or need in this step?")},
        {QStringLiteral("What does "), name, QStringLiteral(" get or learn in this step?")},
        {QStringLiteral("What conflict or dilemma does "), name, QStringLiteral(" face in this step?")},
        systemFont ? Question{QStringLiteral("How does this step move "), name,
                              possessive + QStringLiteral(" story forward?")}
                   : Question{QStringLiteral("How does this step move the story of "), name,
                              QStringLiteral(" forward?")},
    };
    for (int k = 1; k <= 4; ++k) {
        // All four pictures take the size of the first strip, so the strips are expected to be
        // equally large.
        auto pic = newPicture(*CharCanvas2);
        Graphics& g = pic->graphics();
        const int W = pic->Width();
        const int H = pic->Height();
        drawTopAndBottom(g);
        const Question& q = texts[k - 1];
        // The outline also needs a working field, which the ball does not, so the ball can stand
        // beside a question that is not outlined.
        const bool highlighted = k == focused && CanvasFieldGlobals::WorkingCanvasField != nullptr;
        g.TextFont = font;
        g.TextSize = size;
        g.Bold = highlighted;
        // Measured only after font, size and bold are set, since each of them changes the width. A
        // text that leaves less than 20 pixels free gets a new size from checkWidth.
        if (W - 20 < g.StringWidth(q.whole()))
            g.TextSize = UtilityModule::checkWidth(q.whole(), 12, 20, g);
        // Centres the text: a strip 400 wide with a text of 300 starts it at x 50. For y, a height
        // of 23 and an ascent of 11 give 17.
        const int x = static_cast<int>(W / 2.0 - g.StringWidth(q.whole()) / 2.0);
        const int y = static_cast<int>(H / 2.0 + g.TextAscent() / 2.0);
        // Only a character's name takes the chosen display font, and only while one is chosen.
        const QString dsFont = prefs.GetString(QStringLiteral("DSFont"));
        if (systemFont || name.compare(QLatin1String("your Character"), Qt::CaseInsensitive) == 0) {
            drawText(g, q.whole(), x, y, highlighted);
        } else {
            // Each piece starts where the one before it ends, measured in the font that piece was
            // drawn in. That is why x2 is taken before the font changes and x3 before it changes
            // back.
            drawText(g, q.prefix, x, y, highlighted);
            const int x2 = static_cast<int>(x + g.StringWidth(q.prefix));
            g.TextFont = dsFont;
            drawText(g, q.name, x2, y, highlighted);
            const int x3 = static_cast<int>(x2 + g.StringWidth(q.name));
            g.TextFont = font;
            drawText(g, q.suffix, x3, y, highlighted);
        }
        show(*questions[k - 1], pic);
    }
}
