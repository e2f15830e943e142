/*
 * Redraws the attached field and its ruler when the bar's value changes, then emits ValueChanged;
 * a mouse press goes to focusFieldForScrollBar before QScrollBar handles it.
 */
#include "editor/HorizontalScrollBar.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldScrollBarFocus.h"

#include <QMouseEvent>

HorizontalScrollBar::HorizontalScrollBar(QWidget* parent) : FailureGuarded(Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, &HorizontalScrollBar::Event_ValueChanged);
}

void HorizontalScrollBar::Event_ValueChanged()
{
    CanvasField* field = myCanvas.data();
    // The QPointer is null until myCanvas is set and again once the field is destroyed; a change
    // then ends here, with no ValueChanged emitted.
    if (!field || value() < minimum() || value() > maximum() || maximum() < 0)
        return;
    field->SetPic();
    field->viewport().rulerLink().redrawRuler();
    if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField)
        CanvasFieldGlobals::ACField->rePosAC();
    Q_EMIT ValueChanged();
}

bool HorizontalScrollBar::Event_MouseDown(int, int)
{
    focusFieldForScrollBar(myCanvas.data());
    // False makes mousePressEvent pass the press on to QScrollBar; true would swallow it and the
    // slider could not be dragged.
    return false;
}

void HorizontalScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (!Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y()))
        QScrollBar::mousePressEvent(event);
}
