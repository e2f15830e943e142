#include "FirstLineSession.h"

#include "editor/CanvasField.h"

void FirstLineSession::toFirstLine(const FirstLinePlace& place)
{
    chooseView(place.fullScript);
    if (place.fullScript) {
        toStartOfStep(place.step + 1);
    } else {
        clickStep(place.step);
        caretToTop();
    }
}

int FirstLineSession::paragraphAtCaret() const
{
    const CanvasField& field = scriptField();
    return static_cast<int>(field.Text().left(field.SelStart - 1).count(QLatin1Char('\r')));
}

void FirstLineSession::selectTheParagraphsWords()
{
    const CanvasField& field = scriptField();
    const auto beforeBreak = [&field] {
        const int end = field.SelStart + field.SelLength;
        return end <= field.textLength() && field.charAt(end) != QLatin1Char('\r');
    };
    for (int k = 0; k < 400 && beforeBreak(); ++k)
        press(Qt::Key_Right, Qt::ShiftModifier);
}
