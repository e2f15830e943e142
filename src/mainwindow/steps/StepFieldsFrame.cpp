#include "mainwindow/steps/StepFields.h"

#include "mainwindow/OutlineWindow.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "editor/CanvasField.h"
#include "platform/Canvas.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QPainter>

#include <type_traits>

namespace {

const QColor labelBackground(66, 82, 255);
const QColor frameColour(127, 157, 185);
const QColor labelShadow(14, 48, 158);

// The current step within 1 to the row count; 0 only while the list has no rows.
int boundedStep(int step, int count)
{
    if (step >= 1 && step <= count)
        return step;
    return step > count ? count : 1;
}

// "N." in white over four shadow copies, the digits centred in the square; from step 100 on the label
// moves left so its period still fits.
QImage stepNumberPicture(int step, int width, int height)
{
    Picture picture(width, height);
    Graphics& g = picture.graphics();
    g.ForeColor = labelBackground;
    g.FillRect(0, 0, width, height);
    g.PenWidth = 1;
    g.ForeColor = frameColour;
    g.DrawRect(0, 0, width, height);
    const bool arial = Methods::ArialIndex >= 0;
    g.TextFont = arial ? Methods::DisplayTextFont : QStringLiteral("System");
    g.TextSize = arial ? 14 : 12;
    g.Bold = true;
    const QString number = QString::number(step);
    double x = width / 2.0 - g.StringWidth(number) / 2.0;
    if (step >= 100)
        x -= arial ? 2 : 1;
    const int left = NumberText::toInt32(x);
    const int baseline = NumberText::toInt32(height / 2.0 + g.TextAscent() / 2.0);
    const QString label = number + QLatin1Char('.');
    g.ForeColor = labelShadow;
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        g.DrawString(label, left + dx, baseline + dy);
    g.ForeColor = Qt::white;
    g.DrawString(label, left, baseline);
    return picture.image();
}

} // namespace

void StepFields::setStepCanvas(int step)
{
    withTrail("OutlineWindow.setStepCanvas", [&] {
        Methods::CurrentStep = boundedStep(step, mWindow.OutlineList->ListCount());
        StepCanvas->update();
    });
}

// Every paint bounds the current step again, so a paint after rows were removed shows the last one. The 0
// that setStepCanvas gives an empty list stays on show.
void StepFields::StepCanvas_Paint(QPainter& g)
{
    const int count = mWindow.OutlineList->ListCount();
    if (count > 0 || Methods::CurrentStep != 0)
        Methods::CurrentStep = boundedStep(Methods::CurrentStep, count);
    g.drawImage(0, 0, stepNumberPicture(Methods::CurrentStep, StepCanvas->width(), StepCanvas->height()));
}

void StepFields::bindStepFrame()
{
    // These canvases replace every pixel at each paint: nothing is erased first.
    for (Canvas* canvas : {StepCanvas, ACIcon, SpiralCanvas, EdgeCanvas})
        canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    const auto paint = [this](auto* control, void (StepFields::*handler)(QPainter&)) {
        connect(control, &std::remove_pointer_t<decltype(control)>::Paint, this, handler);
    };
    paint(StepCanvas, &StepFields::StepCanvas_Paint);
    paint(ACIcon, &StepFields::ACIcon_Paint);
    paint(SpiralCanvas, &StepFields::SpiralCanvas_Paint);
    paint(EdgeCanvas, &StepFields::EdgeCanvas_Paint);
    paint(NotesField, &StepFields::NotesField_Paint);
    ACIcon->MouseDownHandler = [this](int x, int y) { return ACIcon_MouseDown(x, y); };
    connect(ACIcon, &Canvas::MouseEnter, this, &StepFields::ACIcon_MouseEnter);
}
