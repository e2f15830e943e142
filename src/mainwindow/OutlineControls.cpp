/*
 * Makes, registers and opens the window's controls. Each maker goes through make, which parents
 * and names the control and passes it to registerControl; that appends it to the one list that
 * lookup by name and openControls both walk. Recording an event name connects nothing, while
 * bindOpen also marks the control so that openControls emits Open for it. The tab panel must be
 * set before a control is made for page 1 or above, and openControls belongs after the last
 * control is made, since it works only once.
 */
#include "mainwindow/OutlineControls.h"

#include "app/MenuBar1.h"
#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "controls/PanelTabClass.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "platform/Canvas.h"
#include "platform/CommandRouter.h"
#include "platform/ControlEvents.h"
#include "platform/Listbox.h"

#include <QStackedWidget>

QWidget* OutlineControls::pageParent(int page) const
{
    // Pages count from 1 but the stack's widgets from 0, so page 3 is widget(2). The page must
    // already be in the stack, because registerControl uses the parent unchecked.
    return page == 0 ? &mContent : mPages->widget(page - 1);
}

void OutlineControls::registerControl(QWidget* control, const QRect& rect, Locks locks, int page,
                                      int tabIndex)
{
    // The parent comes from the control, not from the page number, so it must be set already and
    // be the content area or lie inside it, as mapTo requires.
    QWidget* parent = control->parentWidget();
    // Rectangles are given in the content area; a page's children sit in the page's own coordinates.
    const QPoint offset = parent == &mContent ? QPoint() : parent->mapTo(&mContent, QPoint());
    // With a page whose corner is at (10, 40) in the content area, a control designed at (30, 100)
    // is anchored at (20, 60) in that page.
    mAnchors.anchor(control, rect.translated(-offset), locks, parent->size());
    // Lookup reads this copy, so the object name has to be set before registration, as make does;
    // renaming the object later does not change what control() finds.
    control->setProperty("ControlName", control->objectName());
    control->setProperty("TabIndex", tabIndex);
    control->setProperty("TabPanelIndex", page);
    mControls.push_back(control);
}

QWidget* OutlineControls::control(const QString& name) const
{
    // If two controls share a name, the one made first is found.
    for (QWidget* control : mControls)
        if (control->property("ControlName").toString() == name)
            return control;
    return nullptr;
}

void OutlineControls::recordBinding(QWidget* control, const char* event)
{
    // The first event creates the control's list; an event recorded twice is listed twice.
    mBindings[control].append(QLatin1String(event));
}

void OutlineControls::bindOpen(QWidget* control)
{
    recordBinding(control, "Open");
    mRaisesOpen.insert(control);
}

void OutlineControls::bindPending(QWidget* control, const char* event)
{
    recordBinding(control, event);
}

void OutlineControls::bindEditCommands(CanvasField* field)
{
    FieldEditCommands::route(*field);
    CommandRouter::registerHandler(field, MenuBar1::enableCommand(), [field] {
        field->Event_EnableMenuItems();
        return false;
    });
}

void OutlineControls::openControls()
{
    // The flag is set before anything opens, so a call made from within an Open handler returns at
    // once.
    if (std::exchange(mOpened, true))
        return;
    // In creation order, whatever page shows: a ruler gets its markers before its field opens, and a
    // field's companions exist before it asks for them.
    for (QWidget* control : mControls) {
        // The first matching class wins, and qobject_cast also accepts subclasses, so a derived
        // class needs its branch ahead of its base's. A control matching none can still emit Open
        // below.
        if (auto* field = qobject_cast<CanvasField*>(control)) {
            // A field may have been opened before this pass and must not open twice.
            if (!field->isOpen())
                field->Event_Open();
        } else if (auto* list = qobject_cast<Listbox*>(control)) {
            list->Event_Open();
        } else if (auto* canvas = qobject_cast<Canvas*>(control)) {
            canvas->Event_Open();
        } else if (auto* picture = qobject_cast<picCanvas*>(control)) {
            picture->Event_Open();
        } else if (auto* tabs = qobject_cast<PanelTabClass*>(control)) {
            tabs->Event_Open();
        } else if (auto* ruler = qobject_cast<Ruler*>(control)) {
            ruler->Event_Open();
        } else if (auto* slider = qobject_cast<CustomSlider*>(control)) {
            slider->Event_Open();
        } else if (auto* bevel = qobject_cast<CustomBevelButton*>(control)) {
            bevel->Event_Open();
        } else if (auto* powerView = qobject_cast<ListCanvas*>(control)) {
            powerView->Event_Open();
        } else if (auto* cards = qobject_cast<DragCanvas*>(control)) {
            cards->Event_Open();
        }
        // Emitted after the class's own opening, so handlers meet a control that has already run
        // it.
        if (mRaisesOpen.contains(control))
            Q_EMIT ControlEvents::of(control).Open();
    }
}

CanvasField* OutlineControls::makeField(const char* name, const QRect& rect, Locks locks, int page,
                                        int tabIndex, const FieldSettings& settings,
                                        std::initializer_list<const char*> events)
{
    auto* field = make<CanvasField>(name, rect, locks, page, tabIndex);
    applyFieldSettings(*field, settings);
    bindEditCommands(field);
    for (const char* event : events)
        recordBinding(field, event);
    return field;
}

// Both rulers share their limits; only the default indents differ (the title page's are wider).
Ruler* OutlineControls::makeRuler(const char* name, const QRect& rect, Locks locks, int page, int tabIndex,
                                  float defaultIndent)
{
    auto* ruler = make<Ruler>(name, rect, locks, page, tabIndex);
    ruler->setFocusPolicy(Qt::NoFocus);
    ruler->DefaultLeft = ruler->DefaultRight = defaultIndent;
    ruler->LeftMaxRight = ruler->RightMaxLeft = 2.5F;
    for (const char* event : {"MovedRightTab", "MovedLeftTab", "MouseUp", "MouseDrag", "DoubleClickAction"})
        recordBinding(ruler, event);
    return ruler;
}

Canvas* OutlineControls::makeCanvas(const char* name, const QRect& rect, Locks locks, int page, int tabIndex,
                                    std::initializer_list<const char*> events)
{
    auto* canvas = make<Canvas>(name, rect, locks, page, tabIndex);
    canvas->setFocusPolicy(Qt::NoFocus);
    for (const char* event : events)
        recordBinding(canvas, event);
    return canvas;
}

template <class Bar>
Bar* OutlineControls::makeScrollbar(const char* name, const QRect& rect, Locks locks, int page, int tabIndex,
                                    int lineStep, int pageStep)
{
    auto* bar = make<Bar>(name, rect, locks, page, tabIndex);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setSingleStep(lineStep);
    bar->setPageStep(pageStep);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// The template's body is in this source, so each bar type used elsewhere needs an instantiation
// here, or its callers fail to link.
template VerticalScrollbar* OutlineControls::makeScrollbar<VerticalScrollbar>(const char*, const QRect&,
                                                                              Locks, int, int, int, int);
template HorizontalScrollBar* OutlineControls::makeScrollbar<HorizontalScrollBar>(const char*, const QRect&,
                                                                                  Locks, int, int, int, int);
template ListScrollbar* OutlineControls::makeScrollbar<ListScrollbar>(const char*, const QRect&, Locks, int,
                                                                      int, int, int);
template dragScrollbar* OutlineControls::makeScrollbar<dragScrollbar>(const char*, const QRect&, Locks, int,
                                                                      int, int, int);
