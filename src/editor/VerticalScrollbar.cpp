#include "editor/VerticalScrollbar.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldScrollBarFocus.h"

#include <QMouseEvent>

VerticalScrollbar::VerticalScrollbar(QWidget* parent) : FailureGuarded(Qt::Vertical, parent)
{
    connect(this, &QScrollBar::valueChanged, this, &VerticalScrollbar::Event_ValueChanged);
}

void VerticalScrollbar::Event_ValueChanged()
{
    CanvasField* field = myCanvas.data();
    if (!field)
        return;
    // A click in the track moves by one screen of lines in page layout, whatever the page step is.
    if (field->PrintWrap) {
        if (value() == lastScrollValue + pageStep())
            setValue(lastScrollValue + field->linesperscreen);
        else if (value() == lastScrollValue - pageStep())
            setValue(lastScrollValue - field->linesperscreen);
    }
    field->validScroll(value());
    // Outside a key the scroll draws the whole screen. On a page a typed line is then drawn as a full
    // redraw would draw it, so the next key can take this screen as its own.
    const bool wholeScreen = !field->typing && field->PageView;
    field->renderText(true);
    field->setYPos();
    const bool caretOnScreen =
        field->firstline <= field->currentline && field->currentline <= field->lastline;
    if (!field->TextSelected && caretOnScreen) {
        field->NoSelChange = true;
        field->setCaret();
        if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField)
            CanvasFieldGlobals::ACField->rePosAC();
    }
    if (!field->pictureAfterScroll)
        field->SetPic();
    if (wholeScreen) {
        // The next key compares its picture update with this screen: the first key after a scroll then
        // draws its own line, not the whole screen again.
        field->lastFirstLine = field->firstline;
        field->lastLineCount = field->lines;
    }
    lastScrollValue = value();
    Q_EMIT ValueChanged();
}

bool VerticalScrollbar::Event_MouseDown(int, int)
{
    focusFieldForScrollBar(myCanvas.data());
    return false;
}

void VerticalScrollbar::mousePressEvent(QMouseEvent* event)
{
    if (!Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y()))
        QScrollBar::mousePressEvent(event);
}
